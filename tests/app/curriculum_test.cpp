// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/curriculum.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace {

int count_items(MenuItems items) {
    int n = 0;
    while (items[n] != nullptr)
        n++;
    return n;
}

TEST(Curriculum, SubjectsAndTopicsNumberEveryTopicOnce) {
    EXPECT_EQ(first_topic[0], 0);
    EXPECT_EQ(first_topic[SUBJECT_ROWS], GLOBAL_TOPICS);
    std::set<int> seen;
    for (int subject = 1; subject < SUBJECT_ROWS; subject++) {
        int topics = count_items(topic_menus[subject]);
        EXPECT_EQ(first_topic[subject] + topics, first_topic[subject + 1]) << subject;
        for (int topic = 0; topic < topics; topic++) {
            EXPECT_TRUE(seen.insert(first_topic[subject] + topic).second);
            // The topic's instruction line stands at the same place as its menu item.
            EXPECT_NE(instruction_lines[subject][topic], nullptr) << subject << " " << topic;
            const char* item = topic_menus[subject][topic];
            EXPECT_EQ(item[0], '1' + topic);
            EXPECT_EQ(std::string(item + 1, 2), ". ");
        }
        EXPECT_LT(topics, TOPIC_SLOTS);  // room for the null that ends the menu
        for (int topic = topics; topic < INSTRUCTION_SLOTS; topic++)
            EXPECT_EQ(instruction_lines[subject][topic], nullptr);
    }
    EXPECT_EQ(seen.size(), 21u);
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 21);
    EXPECT_EQ(count_items(topic_menus[2]), 7);  // the one row that fills all seven slots
}

TEST(Curriculum, FileNamesFitTheDiskAndTheTeachersEntryIsTheBuffer) {
    EXPECT_EQ(file_names[0], custom_file_name);
    EXPECT_EQ(std::strlen(custom_file_name), 39u);
    EXPECT_EQ(std::string(custom_file_name).find_first_not_of(' '), std::string::npos);
    std::set<std::string> names;
    for (int t = 1; t < GLOBAL_TOPICS; t++) {
        std::string name = std::string(BUILD_PREFIX) + file_names[t];
        size_t point = name.find('.');
        ASSERT_NE(point, std::string::npos) << name;
        EXPECT_LE(point, 8u) << name;
        EXPECT_LE(name.size() - point - 1, 3u) << name;
        EXPECT_TRUE(names.insert(file_names[t]).second) << name;
    }
    EXPECT_STREQ(file_names[12], "FAC.GCF");
}

TEST(Curriculum, TextsAsTheStudentSeesThem) {
    EXPECT_EQ(count_items(subject_menu), 6);
    EXPECT_EQ(count_items(activity_menu), 6);
    EXPECT_EQ(count_items(custom_menu), 3);
    EXPECT_STREQ(subject_menu[0], "1. Positive/ Negative Numbers");
    EXPECT_STREQ(activity_menu[1], "2. Build Your Skill");
    EXPECT_STREQ(custom_menu[0], "1. Solve It!");
    EXPECT_STREQ(topic_menus[0][0], "    ");
    EXPECT_EQ(topic_menus[0][1], nullptr);
    EXPECT_STREQ(topic_menus[2][5], "6. Multiply Polynomials by Monomials");
    // Leading blanks are part of the lines; only topic 12's line has no <Enter>.
    EXPECT_STREQ(instruction_lines[1][0], "     Find the sum. <Enter>");
    EXPECT_STREQ(instruction_lines[3][0], "Find the greatest common factor.");
    EXPECT_STREQ(instruction_lines[5][1], "  Solve the equations. <Enter>");
    EXPECT_STREQ(instruction_lines[0][0], "    ");
}

// The table as the program loads it is the table the reset gives back, which is
// all a test of one binary can see: tests before this one moved through topics.
TEST(Curriculum, EveryTopicStartsAtProblemOne) {
    for (auto& mode : next_problem)
        for (auto& first : mode)
            first = 7;
    reset_curriculum_state();
    for (int mode = 0; mode < 2; mode++)
        for (int t = 0; t < GLOBAL_TOPICS; t++)
            EXPECT_EQ(next_problem[mode][t], 1) << mode << " " << t;
}

}  // namespace
