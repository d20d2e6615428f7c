// SPDX-License-Identifier: GPL-3.0-or-later
// The teachers' tool on any source text: the parser and check never fail but
// with messages, every file a source is accepted for is one the tool can lay
// out under a name that stays inside the disk's folder, and its dump builds
// back to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "quad-disk/checker.h"
#include "quad-disk/source.h"

namespace {

using namespace quad_disk;

void check(bool ok) {
    if (!ok)
        std::abort();
}

void check_built(const SourceFile& made) {
    check(!made.name.empty() && made.name != "." && made.name.find('/') == std::string::npos);
    std::string bytes, error;
    check(write_record_file(made.file, bytes, error));
    RecordFile read;
    check(parse_record_file(bytes, read, error));
    const std::string dumped = write_source(made.name, made.kind, read);
    std::vector<SourceFile> again;
    std::vector<Message> messages;
    check(parse_source("dump.qd", dumped, again, messages));
    check(again.size() == 1 && again[0].name == made.name && again[0].kind == made.kind);
    std::string rebuilt;
    check(write_record_file(again[0].file, rebuilt, error) && rebuilt == bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<SourceFile> files;
    std::vector<Message> messages;
    const bool ok = parse_source("fuzz.qd", text, files, messages);
    check(ok || !messages.empty());
    for (const Message& m : messages)
        format_message(m);
    if (!ok)
        return 0;
    Disk disk;
    for (const SourceFile& made : files) {
        check_built(made);
        DiskFile f;
        f.name = made.name;
        f.display = made.path;
        f.kind = made.kind;
        f.file = made.file;
        f.source = &made;
        disk.files.push_back(f);
    }
    std::vector<Message> found;
    check_disk(disk, found);
    return 0;
}
