// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/curriculum.h"

#include <cstring>

const char* const subject_menu[] = {
    "1. Positive/ Negative Numbers",
    "2. Monomials and Polynomials",
    "3. Factoring",
    "4. Equations",
    "5. Systems of Equations",
    "6. Exit",
    nullptr,
};

const char* const activity_menu[] = {
    "1. Study the Steps",
    "2. Build Your Skill",
    "3. Solve It",
    "4. New Subject",
    "5. New Topic",
    "6. Exit",
    nullptr,
};

const char* const custom_menu[] = {"1. Solve It!", "2. New file", "3. Exit", nullptr};

// Row 0 is the teacher's file: it has no topic menu, only a placeholder that is never shown.
// The slots left out stay null, so every row ends with its null pointer.
const char* const topic_menus[SUBJECT_ROWS][TOPIC_SLOTS] = {
    {"    "},
    {"1. Add", "2. Subtract", "3. Multiply", "4. Divide"},
    {"1. Add Monomials", "2. Add Polynomials", "3. Subtract Monomials", "4. Subtract Polynomials",
     "5. Multiply Monomials", "6. Multiply Polynomials by Monomials", "7. Multiply Polynomials"},
    {"1. Find the Greatest Common Factor", "2. Factor Polynomials",
     "3. Find the Difference of Squares", "4. Factor Trinomials",
     "5. Factor Polynomials Completely"},
    {"1. Solve the Form x+a=b", "2. Solve the Form ax+b=c", "3. Solve by Factoring"},
    {"1. Solve by Addition/ Subtraction", "2. Solve by Substitution"},
};

const std::int16_t first_topic[SUBJECT_ROWS + 1] = {0, 1, 5, 12, 17, 20, 22};

char custom_file_name[CUSTOM_NAME_SIZE] = "                                       ";

const char* const file_names[GLOBAL_TOPICS] = {
    custom_file_name, "SIGNED.ADD", "SIGNED.SUB",  "SIGNED.MUL", "SIGNED.DIV",  "MONO.ADD",
    "POLY.ADD",       "MONO.SUB",   "POLY.SUB",    "MONO.MUL",   "POLYMON.MUL", "POLY.MUL",
    "FAC.GCF",        "FAC.POL",    "FAC.SQR",     "FAC_2.TRI",  "FACPOLY.CMP", "FIRST.DEG",
    "FIRST_W.CON",    "FIRST.FAC",  "LIN_ADD.SUB", "LINEAR.SUB",
};

// The leading blanks centre each line under the problem; they are part of the texts.
const char* const instruction_lines[SUBJECT_ROWS][INSTRUCTION_SLOTS] = {
    {"    "},
    {"     Find the sum. <Enter>", "  Find the difference. <Enter>", "   Find the product. <Enter>",
     "   Find the quotient. <Enter>"},
    {"     Find the sum. <Enter>", "     Find the sum. <Enter>", "  Find the difference. <Enter>",
     "  Find the difference. <Enter>", "   Find the product. <Enter>",
     "   Find the product. <Enter>", "   Find the product. <Enter>"},
    {"Find the greatest common factor.", "   Find the factors. <Enter>",
     "   Find the factors. <Enter>", "   Find the factors. <Enter>",
     "   Factor completely. <Enter>"},
    {"  Solve the equation. <Enter>", "  Solve the equation. <Enter>",
     "  Solve the equation. <Enter>"},
    {"  Solve the equations. <Enter>", "  Solve the equations. <Enter>"},
};

const char BUILD_PREFIX[] = "L";

// Every topic starts at its first problem each time the program starts; nothing is kept.
std::int16_t next_problem[2][GLOBAL_TOPICS] = {
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
};

void reset_curriculum_state() {
    std::memset(custom_file_name, ' ', CUSTOM_NAME_SIZE - 1);
    custom_file_name[CUSTOM_NAME_SIZE - 1] = 0;
    for (auto& mode : next_problem)
        for (auto& first : mode)
            first = 1;
}
