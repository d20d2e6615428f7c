// SPDX-License-Identifier: GPL-3.0-or-later
// Record files: a four-byte decimal count, a table of 256 16-bit offsets, and the
// records, each a run of NUL-terminated strings. Records are read into the text pool.
#pragma once

constexpr int MAX_RECORDS = 255;
constexpr int TEXT_POOL_SIZE = 4000;
constexpr int RECORD_HEAD_BYTES = 4 + 2 * 256;  // the count and the offset table
constexpr int RECORD_OFFSET_LIMIT = 32768;      // offsets are signed 16-bit values

// Results of read_record besides 1 (read); every failure leaves the list, the
// pool and text_pool_top untouched.
constexpr int RECORD_CANNOT_OPEN = -1;
constexpr int RECORD_MALFORMED = -2;         // the file breaks the layout
constexpr int RECORD_TOO_BIG = -3;           // more bytes than the pool has left
constexpr int RECORD_TOO_MANY_STRINGS = -4;  // more strings than the list has slots
constexpr int RECORD_OUT_OF_RANGE = -6;

extern char text_pool[TEXT_POOL_SIZE];
extern char* text_pool_top;
extern int keep_case;

// The count of the file's header; negative when the file cannot be opened, and
// RECORD_MALFORMED for a file shorter than its header or a count above
// MAX_RECORDS, which no table can hold.
int count_records(const char* path);
// Whether the file opens, whatever it holds.
bool record_file_opens(const char* path);
// Fills list (with room for slots pointers, the terminating null included).
int read_record(char** list, int slots, const char* path, int n);
void reset_text_pool();
// The pool and keep_case as the program loads them, for tests that run it again.
void reset_record_reader();

// The count that four header bytes hold, read as atoi reads them.
int parse_record_count(const unsigned char* header);
// Points list at the strings of length bytes (which end in a NUL, and hold fewer
// strings than list has slots) and folds them to lower case unless keep_case is set.
void split_record(char* bytes, char** list, int length);
