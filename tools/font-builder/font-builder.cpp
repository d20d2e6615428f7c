// SPDX-License-Identifier: GPL-3.0-or-later
// font-builder: makes the program's two font files from console fonts.
//
//   font-builder SMALL.psf WIDE.psf NARROW.psf OUTDIR [--preview PNG]
//
// SMALL is an 8 x 8 (or smaller) font for FLOW.SET; WIDE (16 x 32) and NARROW
// (8 x 16) give the wide and the one-column glyphs of LARGE.SET.
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

#include "font-builder/font_design.h"
#include "font-builder/preview.h"

namespace {

template <typename Font>
void save(const std::string& path, const Font& font) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(font.data()), std::streamsize(font.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace

int main(int argc, char** argv) {
    using namespace font_builder;
    const bool preview = argc == 7 && std::string(argv[5]) == "--preview";
    if (argc != 5 && !preview) {
        std::fprintf(stderr,
                     "usage: font-builder SMALL.psf WIDE.psf NARROW.psf OUTDIR [--preview PNG]\n");
        return 2;
    }
    try {
        const SmallFont small = make_small_font(read_psf(argv[1]));
        const LargeFont large = make_large_font(read_psf(argv[2]), read_psf(argv[3]));
        const std::string dir = argv[4];
        save(dir + "/FLOW.SET", small);
        save(dir + "/LARGE.SET", large);
        if (preview) {
            write_preview(argv[6], small, large);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "font-builder: %s\n", e.what());
        return 1;
    }
    return 0;
}
