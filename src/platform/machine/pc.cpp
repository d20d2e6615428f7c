// SPDX-License-Identifier: GPL-3.0-or-later
// The services of pc.h on the shared machine; the backend is asked only where
// keys, time, screen and sound meet the outside.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "platform/host/reports_folder.h"
#include "platform/machine/costs.h"
#include "platform/machine/machine.h"
#include "platform/machine/machine_outputs.h"
#include "platform/machine/pc_testing.h"

namespace pc {
namespace {

// The lesson's calls for keys, time, ports, files and printing all act on one Machine. Polls,
// delays, drawing and port writes go through charge, which moves the virtual clock, lets the
// backend keep pace and notices a request to close. Keys enter by type_key and leave by key_read,
// and key_peek only looks. Endings from here meet in end_program, which does not return.
constexpr long MAX_PASSES = 1'000'000'000;  // bounds a charge against overflow
constexpr long MAX_IDLE_POLLS = 2400;       // two whole blinks of a cursor at 600 polls a phase

std::unique_ptr<Machine> the_machine = std::make_unique<Machine>();

// At the dearest loop pass, 50,000 ns, a billion passes make 5 x 10^13 ns, far inside 64 bits. A
// negative count costs nothing.
long bounded(long count) {
    return count < 0 ? 0 : count > MAX_PASSES ? MAX_PASSES : count;
}

}  // namespace

Machine& machine() {
    return *the_machine;
}

void charge(std::int64_t ns) {
    Machine& m = machine();
    // Checked before the clock moves, on the lesson's own thread. close_program clears the flag
    // first, so a charge made while closing does not start a second close.
    if (closing_signalled())
        close_program();
    m.now_ns += ns;
    if (m.backend)
        m.backend->time_passed();
}

void type_key(KeyStroke key) {
    Machine& m = machine();
    // The typed_ahead test keeps the order: a new key may not overtake those already waiting. The
    // 16th unread key is the first to wait, and with 15 + 1024 held, further keys are dropped.
    if (m.keys.size() < KEY_BUFFER_SIZE && m.typed_ahead.empty())
        m.keys.push_back(key);
    else if (m.typed_ahead.size() < TYPED_AHEAD_SIZE)
        m.typed_ahead.push_back(key);
}

void end_program(int status, bool out_of_keys) {
    Machine& m = machine();
    if (m.backend)
        m.backend->finish(status);
    // Closed before output_lost is asked, so that a write failing only at the close still counts,
    // and the trace's exit line carries the resulting status.
    m.screen_text.close();
    m.wav.close();
    if (output_lost(m))
        status = 1;
    m.trace.exit(now_us(), status);
    m.trace.close();
    // Asked again because the trace itself may fail on its last line or its close.
    if (output_lost(m))
        status = 1;
    // A lost output has turned status 3 into 1 by now, and the harness then gets ProgramExit and
    // not OutOfKeys.
    out_of_keys = out_of_keys && status == 3;
    m.printer.discard();
    m.files.close_all();
    std::fflush(stdout);
    if (m.in_process) {
        if (out_of_keys)
            throw testing::OutOfKeys{};
        throw testing::ProgramExit{status};
    }
    std::exit(status);
}

Machine& new_machine() {
    // References taken from machine() before this dangle afterwards. The new machine has no
    // backend, and key_peek, key_read and port_out need one set first.
    the_machine.reset();  // the old machine's files and trace close first
    the_machine = std::make_unique<Machine>();
    return machine();
}

void exit_program(int status) {
    end_program(status);
}

std::uint8_t* video_memory() {
    return machine().video.data();
}

void set_video_mode(int) {
    // Only mode 4 is ever asked for; like the BIOS, every mode set clears.
    Machine& m = machine();
    m.video.fill(0);
    // The texts and tap places belonged to the picture just wiped, so they go with it.
    m.words.clear_all();
    m.taps.clear_all();
}

std::uint16_t& equipment_word() {
    return machine().equipment;
}

std::uint16_t key_peek() {
    Machine& m = machine();
    charge(cost::KEY_POLL);
    if (m.keys.empty())
        keyboard_empty();
    if (m.keys.empty())
        m.backend->keyboard_idle();
    // Polls are counted only once the backend has no more keys to give. The 2,401st since the last
    // key_read ends the program, after about 1 s of virtual time.
    if (m.keys.empty()) {
        // A blinking cursor polls without end: once no key can come, that is
        // the program waiting for one, as surely as a read would be.
        if (m.backend->keys_exhausted() && ++m.empty_polls > MAX_IDLE_POLLS)
            end_program(3, true);
        return 0;
    }
    // Scan code in the high byte, character in the low: Enter, scan 28 and code 13, gives 7181.
    // The key stays in the buffer for key_read.
    return static_cast<std::uint16_t>(m.keys.front().scan * 256 + m.keys.front().code);
}

KeyStroke key_read() {
    Machine& m = machine();
    charge(cost::KEY_POLL);
    for (;;) {
        if (m.keys.empty())
            keyboard_empty();
        if (m.keys.empty())
            m.backend->keyboard_idle();
        if (!m.keys.empty())
            break;
        // True does not promise a key, so the loop looks at the buffer again.
        if (!m.backend->wait_for_key())
            end_program(3, true);
    }
    KeyStroke key = m.keys.front();
    m.keys.pop_front();
    // One key out, one waiting key in: the buffer stays full for as long as typed_ahead holds
    // anything, which type_key's order rests on.
    if (!m.typed_ahead.empty()) {
        m.keys.push_back(m.typed_ahead.front());
        m.typed_ahead.pop_front();
    }
    m.empty_polls = 0;
    m.backend->key_taken();
    m.trace.key(now_us(), key.code, key.scan);
    return key;
}

std::uint16_t ticks() {
    charge(cost::CLOCK_READ);
    // 18.2065 ticks a second, in whole numbers: 60,000,000 us gives 1092. The 16-bit result wraps
    // to 0 after about an hour.
    return static_cast<std::uint16_t>(now_us() * 182065 / 10'000'000'000LL);
}

void spin(Loop loop, long passes) {
    charge(bounded(passes) * cost::loop_pass(loop));
}

void screen_work(long cells) {
    charge(bounded(cells) * cost::SCREEN_CELL);
}

void port_out(int port, std::uint8_t value) {
    Machine& m = machine();
    if (port == 0x42)
        m.port_42 = value;
    else if (port == 0x61)
        m.port_61 = value;
    else
        return;
    // Told before the charge, so the write carries the time at which it was made.
    m.backend->port_written(port, value);
    charge(cost::PORT_WRITE);
}

std::uint8_t port_in(int port) {
    const Machine& m = machine();
    // Other ports float on the PC's bus and read as all ones.
    return port == 0x61 ? m.port_61 : port == 0x42 ? m.port_42 : 0xFF;
}

int file_open(const char* dos_path) {
    if (dos_path == nullptr)
        return -1;
    std::size_t length = strnlen(dos_path, MAX_DOS_PATH + 1);
    return machine().files.open(std::string_view(dos_path, length), machine().drives);
}

int font_open(const char* name, int bytes) {
    if (name == nullptr || bytes < 0)
        return -1;
    std::string note;
    int handle = machine().files.open_font(std::string_view(name, strnlen(name, MAX_DOS_PATH + 1)),
                                           machine().drives, static_cast<std::size_t>(bytes), note);
    if (!note.empty())
        std::cerr << "quad-crusher: " << note << "\n";
    return handle;
}

int file_read(int handle, void* buffer, int count) {
    return machine().files.read(handle, buffer, count);
}

bool file_seek(int handle, long offset) {
    return machine().files.seek(handle, offset);
}

void file_close(int handle) {
    machine().files.close(handle);
}

void report_unreadable(const char* dos_path) {
    if (dos_path == nullptr || dos_path[0] == '\0')
        return;
    std::string_view path(dos_path, strnlen(dos_path, MAX_DOS_PATH + 1));
    // The name starts after the last separator or drive colon, so A:\X.FNT is reported as X.FNT.
    std::size_t cut = path.find_last_of("\\/:");
    std::string_view name = cut == std::string_view::npos ? path : path.substr(cut + 1);
    std::cerr << "quad-crusher: cannot read " << name << ": looked in "
              << host_folder(path, machine().drives) << "\n";
}

std::uint64_t course_seed() {
    return machine().options.course_seed.value_or(0);
}

bool printer_open() {
    Machine& m = machine();
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::absolute(m.printer.folder(), ec);
    // Must come before open, which picks the report's number from what the folder holds.
    if (m.backend && !ec)
        m.backend->record_to_read(folder.lexically_normal().string());  // numbered after all
    return m.printer.open();
}

void printer_write(const char* text, int length) {
    machine().printer.write(text, length);
}

Printed printer_close() {
    Machine& m = machine();
    const Printed printed = m.printer.close();
    if (printed != Printed::failed && m.backend)
        m.backend->report_printed(m.printer.last_report());
    return printed;
}

bool printer_downloads() {
    return machine().printer.downloads();
}

const char* printer_report_name() {
    const std::string& path = machine().printer.last_report();
    // Without a slash, npos + 1 wraps to 0 and the whole string is the name.
    return path.c_str() + (path.rfind('/') + 1);
}

const char* printer_report_folder() {
    // Static, so that the returned pointer outlives the call; the next call overwrites the text.
    static std::string shown;
    shown = shown_folder(machine().printer.folder());
    return shown.c_str();
}

void write_stdout(const char* text) {
    if (text != nullptr)
        std::fputs(text, stdout);
    std::fflush(stdout);
}

namespace testing {

long long virtual_us() {
    return now_us();
}

}  // namespace testing
}  // namespace pc
