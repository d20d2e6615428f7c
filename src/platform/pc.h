// SPDX-License-Identifier: GPL-3.0-or-later
// All the lesson knows of the machine it runs on: the services an IBM PC with a
// CGA adapter, its BIOS and DOS gave the program, and nothing more. Backends
// (a real window, or headless for tests and demos) implement it.
#pragma once

#include <cstdint>

#include "platform/hardware/pc_types.h"

namespace pc {

// --- start and end -------------------------------------------------------

// Ends the program: the headless backend saves its final screen, trace and
// sound first. Never returns.
[[noreturn]] void exit_program(int status);

// --- video ---------------------------------------------------------------

// The CGA frame buffer of mode 4 (two interleaved banks of 8192 bytes).
std::uint8_t* video_memory();

// BIOS video service, function 0: sets the mode and clears the frame buffer.
void set_video_mode(int mode);

// The equipment word of the BIOS data area (segment 0x40, offset 0x10).
std::uint16_t& equipment_word();

// --- keyboard ------------------------------------------------------------

// BIOS keyboard service, function 1: 0 when no keystroke waits, otherwise
// scan * 256 + code of the waiting one (which stays in the buffer). Each call
// is one keyboard poll and costs its time.
std::uint16_t key_peek();

// BIOS keyboard service, function 0: waits for a keystroke and takes it.
KeyStroke key_read();

// --- time ----------------------------------------------------------------

// BIOS time-of-day count (18.2065 ticks a second), low 16 bits.
std::uint16_t ticks();

// Passes of one of the program's counted busy loops, each charged its time.
void spin(Loop loop, long passes);

// Charges the time the PC took to write or copy this many screen cells.
void screen_work(long cells);

// --- speaker -------------------------------------------------------------

// Port 0x42 (timer channel 2 data) and port 0x61 (speaker control bits).
// Writes are recorded with their time and become sound.
void port_out(int port, std::uint8_t value);
std::uint8_t port_in(int port);

// --- DOS files -----------------------------------------------------------

// Opens a file for reading by its DOS path: "\NAME" is the data disk, "A:\NAME"
// a mapped drive, a plain name the current directory. Names match without
// regard to case. Returns a handle of 0 or more, or -1.
int file_open(const char* dos_path);

// Opens a font file by its plain name as file_open does, but takes the first
// place that holds it bytes long: one of another size in the current directory
// gives way to the font beside the program, said once on standard error. When
// no place has it that long, the first that opens is taken. A handle, or -1.
int font_open(const char* name, int bytes);

// Reads up to count bytes; returns how many were read (0 at the end), -1 on error.
int file_read(int handle, void* buffer, int count);

// Moves to offset bytes from the start of the file; false on error.
bool file_seek(int handle, long offset);

// Closes the handle; one not open is let be.
void file_close(int handle);

// Says on standard error that the file a DOS path names could not be read, and
// the host folder it was looked for in: the screen only asks the student to
// check the disk, and whoever set the disk up needs to know where it was sought.
void report_unreadable(const char* dos_path);

// The seed of the generated course that the data disk holds (--course-seed),
// for the report to name with its topic; 0 for the bundled course.
std::uint64_t course_seed();

// The largest seed of a generated course, for --course-seed and for quad-disk
// generate alike (seeds start at 1): more than any class will use, and within
// what the page passes on.
constexpr std::uint64_t MAX_COURSE_SEED = 999'999'999'999;

// The printer device "PRN", a text stream: each line feed reaches the printer
// as carriage return and line feed. Every report is kept; printer_close says
// where it went, or that it could not be written.
bool printer_open();
void printer_write(const char* text, int length);
Printed printer_close();

// Whether a report is offered to the student as a file to save (the web
// page) rather than printed: the prompt before it asks for what will happen.
bool printer_downloads();

// The file name (without its folder) of the last report kept, and the folder
// it was kept in, from the home folder as ~/... where it lies there.
const char* printer_report_name();
const char* printer_report_folder();

// Standard output of the program (the font loader's messages).
void write_stdout(const char* text);

}  // namespace pc
