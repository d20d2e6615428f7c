// The program's first minute: title, the start-up questions, and the small
// pieces the menus share (the line editor, the key wait, the farewell).
#pragma once

extern char title_text[];
extern char answer_buffer[4];
extern char filefile_path[80];
extern char disk_test_path[80];

// Every static of the lesson as the program loads it: tests run the program again
// and again in one process.
void reset_program_state();
void start_program();  // the start sequence and dialog; goes on into the menu loop
void start_up_dialog();
int line_input(int column, int row, int max_length, char* buffer);
int wait_key_with_cursor(int row, int column);
[[noreturn]] void say_farewell(int column);
