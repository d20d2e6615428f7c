// SPDX-License-Identifier: GPL-3.0-or-later
// The record reader. A file is refused whole when it breaks the layout (the
// count, the offsets, its length, a string without its NUL) or when its record
// does not fit the pool or the caller's list: nothing is half-read, and the
// strings of the previous record stay usable after a failed read.
#include "data/record_file.h"

#include <cstring>

#include "platform/pc.h"

char text_pool[TEXT_POOL_SIZE];
char* text_pool_top = text_pool;
int keep_case = 0;

namespace {

unsigned char record_head[RECORD_HEAD_BYTES];
// A record is checked here before it may overwrite anything in the pool.
char record_bytes[TEXT_POOL_SIZE];

int read_fully(int handle, void* buffer, int count) {
    auto* at = static_cast<unsigned char*>(buffer);
    int total = 0;
    while (total < count) {
        int got = pc::file_read(handle, at + total, count - total);
        if (got <= 0) {
            break;
        }
        total += got;
    }
    return total;
}

int table_entry(int k) {
    return record_head[4 + 2 * k] | record_head[5 + 2 * k] << 8;
}

bool is_atoi_space(unsigned char b) {
    return b == ' ' || (b >= '\t' && b <= '\r');
}

void fold_string(char* s) {
    for (; *s != 0; ++s) {
        unsigned char b = static_cast<unsigned char>(*s);
        unsigned char low = b & 0x7F;
        if (low >= 'A' && low <= 'Z') {
            *s = static_cast<char>((b & 0x80) | (low - 'A' + 'a'));
        }
    }
}

// True when the file holds a byte at offset - 1, so that an offset of this
// value does not point past its end.
bool file_reaches(int handle, int offset) {
    unsigned char byte;
    return offset == 0 || (pc::file_seek(handle, offset - 1) && read_fully(handle, &byte, 1) == 1);
}

// An empty path names no file.
int open_file(const char* path) {
    return path[0] == 0 ? -1 : pc::file_open(path);
}

int read_open_record(int handle, char** list, int slots, int n) {
    if (read_fully(handle, record_head, RECORD_HEAD_BYTES) < RECORD_HEAD_BYTES) {
        return RECORD_MALFORMED;
    }
    int count = parse_record_count(record_head);
    if (count > MAX_RECORDS) {
        return RECORD_MALFORMED;
    }
    if (n < 1 || n > count) {
        return RECORD_OUT_OF_RANGE;
    }
    for (int k = 0; k <= count; ++k) {
        if (table_entry(k) >= RECORD_OFFSET_LIMIT ||
            (k > 0 && table_entry(k) < table_entry(k - 1))) {
            return RECORD_MALFORMED;
        }
    }
    int start = table_entry(n - 1);
    int length = table_entry(n) - start;
    if (length > TEXT_POOL_SIZE - static_cast<int>(text_pool_top - text_pool)) {
        return RECORD_TOO_BIG;
    }
    if (!pc::file_seek(handle, start) || read_fully(handle, record_bytes, length) < length) {
        return RECORD_MALFORMED;
    }
    if (length > 0 && record_bytes[length - 1] != 0) {
        return RECORD_MALFORMED;
    }
    int strings = 0;
    for (int p = 0; p < length; ++p) {
        strings += record_bytes[p] == 0;
    }
    if (strings >= slots) {
        return RECORD_TOO_MANY_STRINGS;
    }
    bool last_byte_read = length > 0 && table_entry(n) == table_entry(count);
    if (!last_byte_read && !file_reaches(handle, table_entry(count))) {
        return RECORD_MALFORMED;
    }
    std::memcpy(text_pool_top, record_bytes, length);
    split_record(text_pool_top, list, length);
    text_pool_top += length;
    return 1;
}

}  // namespace

int parse_record_count(const unsigned char* header) {
    int i = 0;
    while (i < 4 && is_atoi_space(header[i])) {
        ++i;
    }
    bool negative = false;
    if (i < 4 && (header[i] == '+' || header[i] == '-')) {
        negative = header[i] == '-';
        ++i;
    }
    int value = 0;
    for (; i < 4 && header[i] >= '0' && header[i] <= '9'; ++i) {
        value = value * 10 + (header[i] - '0');
    }
    return negative ? -value : value;
}

void split_record(char* bytes, char** list, int length) {
    int i = 0;
    for (int p = 0; p < length; p += static_cast<int>(std::strlen(bytes + p)) + 1) {
        list[i++] = bytes + p;
    }
    list[i] = nullptr;
    if (!keep_case) {
        while (i > 0) {
            fold_string(list[--i]);
        }
    }
}

int count_records(const char* path) {
    int handle = open_file(path);
    if (handle < 0) {
        return RECORD_CANNOT_OPEN;
    }
    unsigned char header[4];
    int got = read_fully(handle, header, 4);
    pc::file_close(handle);
    int count = got == 4 ? parse_record_count(header) : RECORD_MALFORMED;
    return count > MAX_RECORDS ? RECORD_MALFORMED : count;
}

bool record_file_opens(const char* path) {
    int handle = open_file(path);
    if (handle >= 0) {
        pc::file_close(handle);
    }
    return handle >= 0;
}

int read_record(char** list, int slots, const char* path, int n) {
    int handle = open_file(path);
    if (handle < 0) {
        return RECORD_CANNOT_OPEN;
    }
    int result = read_open_record(handle, list, slots, n);
    pc::file_close(handle);
    return result;
}

void reset_text_pool() {
    text_pool_top = text_pool;
}

void reset_record_reader() {
    reset_text_pool();
    keep_case = 0;
}
