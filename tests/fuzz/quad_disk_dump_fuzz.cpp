// SPDX-License-Identifier: GPL-3.0-or-later
// The teachers' tool on any record file: dump takes apart every file the
// layout allows, and building the dump gives back the very same bytes.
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

// A name of each kind, as a disk would hold it.
const char* const NAMES[] = {"FAC.GCF", "tFAC.GCF", "eFAC.GCF", "FILEFILE"};
const Kind KINDS[] = {Kind::problems, Kind::steps, Kind::examples, Kind::list};

}  // namespace

// Byte 0: the kind the file is dumped as; the rest is the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const int k = data[0] % 4;
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    DiskFile f;
    f.name = f.display = NAMES[k];
    f.kind = KINDS[k];
    f.readable = parse_record_file(bytes, f.file, f.layout_error);
    check(f.readable || !f.layout_error.empty());
    Disk disk;
    disk.files.push_back(f);
    std::vector<Message> messages;
    check_disk(disk, messages);
    if (!f.readable)
        return 0;

    const std::string source = write_source(NAMES[k], KINDS[k], f.file);
    std::vector<SourceFile> built;
    std::vector<Message> faults;
    check(parse_source("dump.qd", source, built, faults));
    check(built.size() == 1 && built[0].name == NAMES[k] && built[0].kind == KINDS[k]);
    std::string again, error;
    check(write_record_file(built[0].file, again, error));
    check(again == bytes);
    return 0;
}
