// Placeholder until the backends exist: every service stops the program.
#include <cstdlib>

#include "platform/pc.h"

namespace pc {
// abort() ends the process without running exit handlers or destructors, so a call to a service
// with no backend stops right there.
int boot(int, char**) {
    std::abort();
}
void exit_program(int status) {
    std::exit(status);
}
const char* demo_name() {
    return nullptr;
}
// Hands the caller's own default back, so a run on these placeholders keeps the same seed.
std::uint32_t random_seed(std::uint32_t program_default) {
    return program_default;
}
std::uint8_t* video_memory() {
    std::abort();
}
void set_video_mode(int) {
    std::abort();
}
std::uint16_t& equipment_word() {
    std::abort();
}
std::uint16_t key_peek() {
    std::abort();
}
KeyStroke key_read() {
    std::abort();
}
std::uint16_t ticks() {
    std::abort();
}
void spin(Loop, long) {
    std::abort();
}
void screen_work(long) {
    std::abort();
}
void port_out(int, std::uint8_t) {
    std::abort();
}
std::uint8_t port_in(int) {
    std::abort();
}
// Does nothing instead of aborting, so traced code can run up to its first real service call.
void trace(const char*, long, long, long) {}
// Aborts rather than return -1, which a caller would take for a file that cannot be opened.
int file_open(const char*) {
    std::abort();
}
int file_read(int, void*, int) {
    std::abort();
}
bool file_seek(int, long) {
    std::abort();
}
void file_close(int) {
    std::abort();
}
bool printer_open() {
    std::abort();
}
void printer_write(const char*, int) {
    std::abort();
}
void printer_close() {
    std::abort();
}
void write_stdout(const char*) {
    std::abort();
}
}  // namespace pc
