// Record files: a four-byte decimal count, a table of 256 16-bit offsets, and the
// records, each a run of NUL-terminated strings. Records are read into the text pool.
#pragma once

constexpr int MAX_RECORDS = 255;
constexpr int TEXT_POOL_SIZE = 4000;

// Results of read_record besides 1 (read); every failure leaves the list, the
// pool and text_pool_top untouched.
constexpr int RECORD_CANNOT_OPEN = -1;
constexpr int RECORD_OUT_OF_RANGE = -6;

extern char text_pool[TEXT_POOL_SIZE];
extern char* text_pool_top;
extern int keep_case;

int count_records(const char* path);  // negative when the file cannot be opened
// Fills list (with room for slots pointers, the terminating null included).
int read_record(char** list, int slots, const char* path, int n);
void reset_text_pool();
