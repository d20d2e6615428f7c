// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/harness/trace.h"

#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace pc {
namespace {

// Text as a JSON string body: quotes, backslashes and control bytes escaped,
// at most max_length bytes of the input taken.
std::string json_escape(const char* text, std::size_t max_length) {
    std::string out;
    if (text == nullptr)
        return out;
    // The limit is tested before the byte is read, so text without a terminator is not read past
    // max_length. A zero byte ends the text early, even inside a std::string.
    for (std::size_t i = 0; i < max_length && text[i] != 0; ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 32 || c > 126) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace

void TraceFile::line(const char* format, ...) {
    // With no file, or after a failure, the line is dropped quietly, so the event methods can be
    // called without checking first.
    std::FILE* f = file_.get();
    if (f == nullptr || file_.failed())
        return;
    std::va_list args;
    va_start(args, format);
    std::vfprintf(f, format, args);
    va_end(args);
    file_.flush();
}

void TraceFile::key(std::int64_t t_us, int code, int scan) {
    line("{\"t\":%" PRId64 ",\"ev\":\"key\",\"code\":%d,\"scan\":%d}\n", t_us, code, scan);
}

void TraceFile::event(std::int64_t t_us, const char* name, long a, long b, long c) {
    // The name is cut to 32 input bytes, counted before escaping. The temporary string lives until
    // the call to line returns, so its c_str() stays valid.
    line("{\"t\":%" PRId64 ",\"ev\":\"%s\",\"a\":%ld,\"b\":%ld,\"c\":%ld}\n", t_us,
         json_escape(name, 32).c_str(), a, b, c);
}

void TraceFile::shot(std::int64_t t_us, const std::string& name) {
    line("{\"t\":%" PRId64 ",\"ev\":\"shot\",\"name\":\"%s\"}\n", t_us,
         json_escape(name.c_str(), name.size()).c_str());
}

void TraceFile::said(std::int64_t t_us, const std::string& text) {
    line("{\"t\":%" PRId64 ",\"ev\":\"say\",\"text\":\"%s\"}\n", t_us,
         json_escape(text.c_str(), text.size()).c_str());
}

void TraceFile::exit(std::int64_t t_us, int status) {
    line("{\"t\":%" PRId64 ",\"ev\":\"exit\",\"status\":%d}\n", t_us, status);
}

void TraceFile::frame(std::int64_t t_us, std::uint64_t screen, std::int64_t wall_us) {
    // Zero is a real wall time and is written; only a negative one leaves the field out. The hash
    // goes out as a quoted string of 16 hex digits, since many JSON readers hold numbers as
    // doubles and would round a 64-bit value.
    if (wall_us >= 0)
        line("{\"t\":%" PRId64 ",\"ev\":\"frame\",\"screen\":\"%016" PRIx64 "\",\"wall\":%" PRId64
             "}\n",
             t_us, screen, wall_us);
    else
        line("{\"t\":%" PRId64 ",\"ev\":\"frame\",\"screen\":\"%016" PRIx64 "\"}\n", t_us, screen);
}

void TraceFile::sound(std::int64_t t_us, long handed, long short_samples, long max_queue_us,
                      long lost, std::int64_t wall_us) {
    // lost comes before wall_us in the parameters but after it in the line, so the arguments below
    // must follow the format, not the signature.
    line("{\"t\":%" PRId64
         ",\"ev\":\"sound\",\"handed\":%ld,\"short\":%ld,\"max_queue_us\":%ld,\"wall\":%" PRId64
         ",\"lost\":%ld}\n",
         t_us, handed, short_samples, max_queue_us, wall_us, lost);
}

std::uint64_t screen_hash(const std::uint8_t* video, std::size_t bytes) {
    // FNV-1a, 64 bits.
    std::uint64_t h = 14695981039346656037ULL;
    // The byte is mixed in before the multiplication, which wraps modulo 2^64. Each step depends
    // on the one before, so the order of the bytes counts as well as their values.
    for (std::size_t i = 0; i < bytes; ++i)
        h = (h ^ video[i]) * 1099511628211ULL;
    return h;
}

}  // namespace pc
