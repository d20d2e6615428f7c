// SPDX-License-Identifier: GPL-3.0-or-later
// A student's places file on any bytes: it is read whole and right or not at
// all, what is read keeps to the format's bounds, and it is written back as it
// was read.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz_support.h"
#include "platform/records/place_book.h"

using qc_fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    pc::PlaceBook book;
    if (pc::read_book(text, book) != pc::BookFault::none) {
        check(book.places.empty() && book.student.empty());
        return 0;
    }
    check(book.places.size() <= pc::MAX_PLACES);
    for (const auto& [key, place] : book.places) {
        check(key.activity == 0 || key.activity == 1);
        check(place.next_problem >= 1 && place.next_problem <= pc::MAX_NEXT_PROBLEM);
        for (std::size_t i = 0; i < place.missed.size(); ++i)
            check(place.missed[i] >= 1 && place.missed[i] <= pc::MAX_PLACE_PROBLEM &&
                  (i == 0 || place.missed[i] > place.missed[i - 1]));
    }
    pc::PlaceBook again;
    check(pc::read_book(pc::write_book(book), again) == pc::BookFault::none);
    check(again.student == book.student && again.places == book.places);
    return 0;
}
