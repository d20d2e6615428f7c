/*
 * Writes a program's run as text, one JSON object a line, each with its time "t" and its kind
 * "ev". A successful open sets the file that the event methods share; while there is none they do
 * nothing, so callers need not check. Names pass through json_escape on their way into a line, and
 * screen_hash boils a block of bytes down to one 64-bit number.
 */
#include "platform/trace.h"

#include <cinttypes>
#include <cstring>

namespace pc {
namespace {

// Text as a JSON string body: quotes, backslashes and control bytes escaped,
// at most max_length bytes of the input taken.
std::string json_escape(const char* text, std::size_t max_length) {
    std::string out;
    if (text == nullptr)
        return out;
    // The limit is tested first, so no byte past max_length is read.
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

bool TraceFile::open(const std::string& path) {
    // Opening again first closes the earlier file, which would otherwise leak.
    close();
    file_ = std::fopen(path.c_str(), "w");
    // Whole lines as they happen, so a trace can be watched while the program
    // runs and nothing is lost when it is killed.
    if (file_ != nullptr)
        std::setvbuf(file_, nullptr, _IOLBF, 4096);
    return file_ != nullptr;
}

void TraceFile::close() {
    if (file_ != nullptr)
        std::fclose(file_);
    // Cleared so that a second close does nothing and later events are dropped.
    file_ = nullptr;
}

void TraceFile::key(std::int64_t t_us, int code, int scan) {
    if (file_ != nullptr)
        std::fprintf(file_, "{\"t\":%" PRId64 ",\"ev\":\"key\",\"code\":%d,\"scan\":%d}\n", t_us,
                     code, scan);
}

void TraceFile::event(std::int64_t t_us, const char* name, long a, long b, long c) {
    if (file_ != nullptr)
        std::fprintf(file_, "{\"t\":%" PRId64 ",\"ev\":\"%s\",\"a\":%ld,\"b\":%ld,\"c\":%ld}\n",
                     t_us, json_escape(name, 32).c_str(), a, b, c);
}

void TraceFile::shot(std::int64_t t_us, const std::string& name) {
    if (file_ != nullptr)
        std::fprintf(file_, "{\"t\":%" PRId64 ",\"ev\":\"shot\",\"name\":\"%s\"}\n", t_us,
                     json_escape(name.c_str(), name.size()).c_str());
}

void TraceFile::exit(std::int64_t t_us, int status) {
    if (file_ != nullptr)
        std::fprintf(file_, "{\"t\":%" PRId64 ",\"ev\":\"exit\",\"status\":%d}\n", t_us, status);
}

void TraceFile::frame(std::int64_t t_us, std::uint64_t screen, std::int64_t wall_us) {
    if (file_ == nullptr)
        return;
    // The screen is a string of 16 hex digits, since many JSON readers hold numbers as doubles,
    // exact only up to 2^53.
    std::fprintf(file_, "{\"t\":%" PRId64 ",\"ev\":\"frame\",\"screen\":\"%016" PRIx64 "\"", t_us,
                 screen);
    // A negative wall time leaves the key out of the line.
    if (wall_us >= 0)
        std::fprintf(file_, ",\"wall\":%" PRId64, wall_us);
    std::fputs("}\n", file_);
}

void TraceFile::sound(std::int64_t t_us, long handed, long short_samples, long max_queue_us,
                      std::int64_t wall_us) {
    if (file_ != nullptr)
        std::fprintf(file_,
                     "{\"t\":%" PRId64
                     ",\"ev\":\"sound\",\"handed\":%ld,\"short\":%ld,\"max_queue_us\":%ld,"
                     "\"wall\":%" PRId64 "}\n",
                     t_us, handed, short_samples, max_queue_us, wall_us);
}

std::uint64_t screen_hash(const std::uint8_t* video, std::size_t bytes) {
    // FNV-1a, 64 bits.
    std::uint64_t h = 14695981039346656037ULL;
    // The product wraps modulo 2^64, as unsigned arithmetic does; with no bytes the starting value
    // comes back.
    for (std::size_t i = 0; i < bytes; ++i)
        h = (h ^ video[i]) * 1099511628211ULL;
    return h;
}

}  // namespace pc
