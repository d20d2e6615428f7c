// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's own problem files, listed in record 1 of FILEFILE, offered in
// pages of eight.
#include "app/file_chooser.h"

#include <cstring>

#include "app/menu_picker.h"
#include "app/start_up.h"
#include "data/disk_error.h"
#include "data/file_list.h"
#include "data/record_file.h"
#include "device/screen.h"
#include "lesson/curriculum.h"
#include "lesson/lesson_state.h"
#include "platform/pc.h"
#include "text/print.h"

int custom_file_names = 0;

namespace {

constexpr int PAGE_ITEMS = 8;
constexpr int LINE_SIZE = 3 + FILE_NAME_CHARS + 1;  // digit, point, blank, the name and its NUL
constexpr int MORE_FILES_INDEX = PAGE_ITEMS;

const char MORE_FILES_ITEM[] = "9. More Files";

// The note below the subjects, in the panel under their prompt.
constexpr int NOTE_ROW = 162;
constexpr int NOTE_COLUMN = 3;
const char LIST_NOTE[] = "The teacher's list of files,";
const char UNREADABLE_NOTE[] = "FILEFILE, cannot be read.";
const char EMPTY_NOTE[] = "FILEFILE, names none to show.";
// Set by each reading of the list: what the note says when it offers nothing.
const char* list_fault = EMPTY_NOTE;

// Room for every string a record can hold (each takes at least its NUL in the
// pool), so that a list longer than the chooser shows is still read, and only
// its first names offered.
constexpr int FILE_LIST_SLOTS = TEXT_POOL_SIZE + 1;
char* custom_file_list[FILE_LIST_SLOTS];
const char* shown_names[MAX_FILE_NAMES];
char chooser_lines[PAGE_ITEMS][LINE_SIZE];
const char* chooser_menu[PAGE_ITEMS + 2];

// A name from the teacher's list is opened below the data disk's folder; one
// that could lead elsewhere, or one too long for its line, is not offered.
bool can_offer(const char* name) {
    int length = static_cast<int>(std::strlen(name));
    if (length == 0 || length > FILE_NAME_CHARS)
        return false;
    return std::strpbrk(name, "/\\:") == nullptr && std::strstr(name, "..") == nullptr;
}

// Nothing to offer from a list that cannot be read; whoever set up the disk
// learns on standard error where it lay.
int unreadable_list() {
    list_fault = UNREADABLE_NOTE;
    pc::report_unreadable(filefile_path);
    return 0;
}

// Reads the names again at every call, so that the list is always the disk's.
// Returns how many can be offered.
int read_file_names() {
    list_fault = EMPTY_NOTE;
    for (;;) {
        // A count the table cannot hold, or a negative one, leaves no record to read.
        int count = count_records(filefile_path);
        if (count < 0)
            return unreadable_list();
        if (count == 0)
            return 0;
        int result = read_record(custom_file_list, FILE_LIST_SLOTS, filefile_path, 1);
        if (result == 1)
            break;
        // The file opened a moment ago: a failure to open it now is the disk's
        // fault, worth another try. A record the reader refuses (one too big
        // for the text pool among them) stays refused.
        if (result != RECORD_CANNOT_OPEN || !show_data_disk_error(filefile_path))
            return unreadable_list();
    }
    reset_text_pool();
    int n = 0;
    for (int i = 0; i < MAX_FILE_NAMES && custom_file_list[i] != nullptr; i++)
        if (can_offer(custom_file_list[i]))
            shown_names[n++] = custom_file_list[i];
    return n;
}

void draw_page() {
    clear_screen();
    fill_rect(0, 191, 0, 39, 2);
    fill_rect(8, 120, 1, 38, 0);
    fill_rect(130, 180, 1, 38, 0);
    print_at(150, 8, "Your choice? <Enter>   ");
}

}  // namespace

int choose_custom_file(char* destination) {
    lesson.topic_index = 0;
    custom_file_names = read_file_names();
    int n = custom_file_names;
    for (int start = 0; start < n; start += PAGE_ITEMS) {
        int m = 0;
        for (; m < PAGE_ITEMS && start + m < n; m++) {
            char* line = chooser_lines[m];
            line[0] = static_cast<char>('1' + m);
            line[1] = '.';
            line[2] = ' ';
            std::strcpy(line + 3, shown_names[start + m]);
            chooser_menu[m] = line;
        }
        int items = m;
        if (m == PAGE_ITEMS && start + PAGE_ITEMS < n)
            chooser_menu[items++] = MORE_FILES_ITEM;
        chooser_menu[items] = nullptr;

        draw_page();
        int k = menu_pick(chooser_menu, 24, 9, 150, 29, 0);
        if (k < 0)
            return 0;
        if (k == MORE_FILES_INDEX)
            continue;
        std::strcpy(destination, chooser_lines[k] + 3);
        return 1;
    }
    return 0;
}

void draw_file_list_note() {
    print_at(NOTE_ROW, NOTE_COLUMN, LIST_NOTE);
    print_at(NOTE_ROW + 10, NOTE_COLUMN, list_fault);
}
