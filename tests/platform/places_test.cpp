// SPDX-License-Identifier: GPL-3.0-or-later
// The students' files: their format read back as written, every fault of a file
// set aside rather than read or lost, and two tutors of one student keeping
// both their updates.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/records/place_book.h"
#include "platform/records/place_store.h"
#include "support/process.h"
#include "support/scoped.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Checks the text format of a student's kept places, the store that loads and saves it in a
// folder, and the choice of the default folder. The format tests pass strings through
// pc::write_book and pc::read_book. The store tests plant or save ann.places in a temporary
// folder, let a PlaceStore work on it, and look at the files left behind or the book that comes
// back. The sample book made here holds tabs, line feeds and percent signs, so it exercises the
// escaping as well as the layout.
pc::PlaceBook sample_book() {
    pc::PlaceBook book;
    book.student = "Ann %\t\n";
    book.places[{"bundled", "SIGNED.ADD", 0}] = {13, {2, 7}};
    book.places[{"bundled", "SIGNED.ADD", 1}] = {1, {}};
    // Written raw, the tab and the line feed would break the record apart, and an unescaped %41
    // would read back as the letter A. 255 is the highest number the list may hold; 256 is refused
    // below.
    book.places[{"/home/t/class disk\t%41", "fract\n.prb", 0}] = {5, {1, 255}};
    return book;
}

TEST(PlaceBook, WhatIsWrittenReadsBackTheSame) {
    const pc::PlaceBook book = sample_book();
    const std::string text = pc::write_book(book);
    // Pins the escaping itself, which a round trip alone would not: the percent sign, tab and line
    // feed of the name become %25, %09 and %0A.
    EXPECT_TRUE(text.starts_with("quad-crusher places 1\nstudent\tAnn %25%09%0A\n")) << text;
    EXPECT_TRUE(text.ends_with("\nend\n"));
    pc::PlaceBook read;
    ASSERT_EQ(pc::read_book(text, read), pc::BookFault::none);
    EXPECT_EQ(read.student, book.student);
    EXPECT_EQ(read.places, book.places);
}

// The version is judged before the rest, so a file of version 2 is newer_version although it has
// no end line. A text that stops before its end line is truncated, and other faults are malformed.
TEST(PlaceBook, AFileThatIsNotWholeAndRightIsNeverRead) {
    const std::string whole = pc::write_book(sample_book());
    // Cut anywhere short of its last line feed, a file is never taken for whole.
    for (std::size_t n = 0; n < whole.size(); ++n) {
        pc::PlaceBook read;
        // At the last n the text still has its "end" and lacks only the line feed, and even that
        // is refused.
        EXPECT_NE(pc::read_book(whole.substr(0, n), read), pc::BookFault::none) << n;
        // A failed read hands over no places, even when the cut comes after complete place lines.
        EXPECT_TRUE(read.places.empty()) << n;
    }
    // A good beginning, so that a row built on it is wrong only in what follows.
    const std::string head = "quad-crusher places 1\nstudent\tann\n";
    // The place number may be neither 0 nor 32768. The list must rise, with one blank between its
    // numbers, so "7 2" and "2  7" both fail. A key given twice, a sixth field, a second student
    // line and an escape cut short, as in %4, are refused too.
    const struct {
        std::string text;
        pc::BookFault fault;
    } cases[] = {
        {"quad-crusher places 2\nwhat a newer tutor writes\n", pc::BookFault::newer_version},
        {"quad-crusher places 1", pc::BookFault::truncated},
        {head, pc::BookFault::truncated},
        {head + "end\nmore\n", pc::BookFault::malformed},
        {"QUAD-CRUSHER places 1\nend\n", pc::BookFault::malformed},
        {"quad-crusher places x\nend\n", pc::BookFault::malformed},
        {head + "place\tbundled\tA\tsolve\t0\t\nend\n", pc::BookFault::malformed},
        {head + "place\tbundled\tA\tsolve\t32768\t\nend\n", pc::BookFault::malformed},
        {head + "place\tbundled\tA\tsolve\t3\t256\nend\n", pc::BookFault::malformed},
        {head + "place\tbundled\tA\tsolve\t3\t7 2\nend\n", pc::BookFault::malformed},
        {head + "place\tbundled\tA\tsolve\t3\t2  7\nend\n", pc::BookFault::malformed},
        {head + "place\tbundled\tA\tstudy\t3\t\nend\n", pc::BookFault::malformed},
        {head + "place\tbundled\t%4\tsolve\t3\t\nend\n", pc::BookFault::malformed},
        {head + "place\tbundled\tA\tsolve\t3\t\nplace\tbundled\tA\tsolve\t4\t\nend\n",
         pc::BookFault::malformed},
        {head + "place\tbundled\tA\tsolve\t3\t\t\nend\n", pc::BookFault::malformed},
        {head + "student\tbo\nend\n", pc::BookFault::malformed},
        {std::string(pc::MAX_PLACES_BYTES + 1, 'x'), pc::BookFault::malformed},
    };
    for (const auto& c : cases) {
        pc::PlaceBook read;
        // Only the first 80 characters are shown, since one row is longer than MAX_PLACES_BYTES.
        EXPECT_EQ(pc::read_book(c.text, read), c.fault) << c.text.substr(0, 80);
    }
    // No more places than a file may hold.
    std::string many = head;
    // Counting up to and including MAX_PLACES gives one place too many. The names F0, F1 and so on
    // differ, so the book is not refused for a repeated key.
    for (std::size_t i = 0; i <= pc::MAX_PLACES; ++i)
        many += "place\tbundled\tF" + std::to_string(i) + "\tsolve\t1\t\n";
    pc::PlaceBook read;
    EXPECT_EQ(pc::read_book(many + "end\n", read), pc::BookFault::malformed);
}

// The key loses outer blanks and has its ASCII capitals lowered, while bytes such as \xe9 stay.
// The file name then escapes blanks, slashes, percent signs, leading dots and those bytes. The
// empty key becomes a bare %, which no other name can yield, because a typed % is written %25.
TEST(PlaceBook, AStudentIsKnownByTheTrimmedFoldedNameAndAnyNameIsASafeFileName) {
    const struct {
        const char *typed, *key, *file;
    } cases[] = {
        {"Ann", "ann", "ann.places"},
        {"  ANN   ", "ann", "ann.places"},
        {"", "", "%.places"},
        {"   ", "", "%.places"},
        {"../..", "../..", "%2E%2E%2F%2E%2E.places"},
        {".x", ".x", "%2Ex.places"},
        {"a/b", "a/b", "a%2Fb.places"},
        {"Jo Ann", "jo ann", "jo%20ann.places"},
        {"%41", "%41", "%2541.places"},
        {"\xe9t\xe9", "\xe9t\xe9", "%E9t%E9.places"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pc::student_key(c.typed), c.key) << c.typed;
        // The file name is made from the key, not from the typed name, so "Ann" and "  ANN   "
        // share ann.places.
        EXPECT_EQ(pc::student_file_name(c.key), c.file) << c.typed;
    }
}

// gtest builds a new fixture for each test, so no test sees files kept by another.
class PlaceStoreTest : public ::testing::Test {
  protected:
    // Only a path; nothing is made here. Tests that plant a file create the folder first, the
    // others leave that to the store.
    std::string folder() const { return tmp_ / "places"; }
    std::string file() const { return folder() + "/ann.places"; }
    // Keeps one place for ann, as a tutor would at a run's end.
    std::string keep(pc::PlaceStore& store, const pc::PlaceKey& key, const pc::Place& place,
                     pc::PlaceBook* book = nullptr) {
        pc::PlaceBook merged;
        std::string note;
        // The key "ann" picks the file and "Ann" is the name as typed. An empty result means the
        // place was kept; otherwise it says why not.
        const std::string why = store.save("ann", "Ann", {{key, place}}, merged, note);
        if (book != nullptr)
            *book = merged;
        return why;
    }
    qc_test::TempDir tmp_;
};

TEST_F(PlaceStoreTest, EachBadFileIsSetAsideAndTheStudentStartsAfresh) {
    // Whole and valid on purpose: the linked and the unreadable file are set aside for what they
    // are, not for what they contain.
    const std::string good = pc::write_book(sample_book());
    const struct {
        const char* what;
        std::function<void(const std::string&)> make;
    } cases[] = {
        {"cut short", [&](const std::string& f) { std::ofstream(f) << good.substr(0, 40); }},
        {"a newer version",
         [](const std::string& f) { std::ofstream(f) << "quad-crusher places 9\n"; }},
        {"not a places file",
         [](const std::string& f) {
             // The literal is split because a hex escape takes in as many hex digits as follow,
             // and E is one.
             std::ofstream(f) << "\x7f"
                                 "ELF";
         }},
        {"huge",
         [](const std::string& f) {
             std::ofstream(f) << std::string(pc::MAX_PLACES_BYTES + 1, 'x');
         }},
        {"a folder", [](const std::string& f) { fs::create_directories(f + "/inside"); }},
        {"a FIFO", [](const std::string& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); }},
        {"a link leading elsewhere",
         [&](const std::string& f) { fs::create_symlink(tmp_.write("elsewhere", good), f); }},
        {"unreadable",
         [&](const std::string& f) {
             std::ofstream(f) << good;
             fs::permissions(f, fs::perms::none);
         }},
    };
    for (const auto& c : cases) {
        if (std::string(c.what) == "unreadable" && geteuid() == 0)
            continue;  // root reads whatever the permissions say
        // Clears the previous row's .bad file; with it still there, this row's would be named
        // .2.bad.
        fs::remove_all(folder());
        fs::create_directories(folder());
        c.make(file());
        pc::PlaceStore store(folder());
        std::string note;
        const pc::PlaceBook book = store.load("ann", note);
        EXPECT_TRUE(book.places.empty()) << c.what;
        EXPECT_NE(note.find("set aside as " + file() + ".bad"), std::string::npos)
            << c.what << ": " << note;
        // symlink_status looks at the entry itself. A check that followed the link would answer
        // for its target.
        EXPECT_FALSE(fs::exists(fs::symlink_status(file()))) << c.what;
        EXPECT_TRUE(fs::exists(fs::symlink_status(file() + ".bad"))) << c.what;
        // The student's next place is kept in a new, good file.
        EXPECT_EQ(keep(store, {"bundled", "SIGNED.ADD", 0}, {4, {}}), "") << c.what;
        pc::PlaceBook again;
        EXPECT_EQ(pc::read_book(qc_test::contents(file()), again), pc::BookFault::none);
        // One place only: nothing came over from the file set aside, though some rows plant the
        // sample's three.
        EXPECT_EQ(again.places.size(), 1u) << c.what;
    }
    EXPECT_EQ(qc_test::contents(tmp_ / "elsewhere"), good);  // a link's target is let be
}

TEST_F(PlaceStoreTest, AFileSetAsideNeverReplacesOneSetAsideBefore) {
    fs::create_directories(folder());
    pc::PlaceStore store(folder());
    for (const char* text : {"first", "second", "third"}) {
        std::ofstream(file()) << text;
        std::string note;
        // Loading is what moves the bad file away, which frees the name for the next text. The
        // book it returns does not matter here.
        store.load("ann", note);
    }
    EXPECT_EQ(qc_test::contents(file() + ".bad"), "first");
    EXPECT_EQ(qc_test::contents(file() + ".2.bad"), "second");
    EXPECT_EQ(qc_test::contents(file() + ".3.bad"), "third");
}

TEST_F(PlaceStoreTest, TwoTutorsOfOneStudentEachKeepTheirOwnUpdate) {
    // Both read the file at the start of their sittings; each then keeps a
    // place of its own, and the later one keeps the earlier one's as well.
    pc::PlaceStore one(folder()), two(folder());
    ASSERT_EQ(keep(one, {"bundled", "SIGNED.ADD", 0}, {5, {2}}), "");
    pc::PlaceBook seen;
    ASSERT_EQ(keep(two, {"bundled", "FAC.GCF", 1}, {9, {}}, &seen), "");
    EXPECT_EQ(seen.places.size(), 2u);
    // This store has not loaded the other's place, so the save must merge with the file as it now
    // stands. The same key is replaced whole: {5, {2}} becomes {6, {}}.
    ASSERT_EQ(keep(one, {"bundled", "SIGNED.ADD", 0}, {6, {}}), "");
    std::string note;
    const pc::PlaceBook book = one.load("ann", note);
    ASSERT_EQ(book.places.size(), 2u);
    EXPECT_EQ(book.places.at({"bundled", "SIGNED.ADD", 0}), (pc::Place{6, {}}));
    EXPECT_EQ(book.places.at({"bundled", "FAC.GCF", 1}), (pc::Place{9, {}}));
}

TEST_F(PlaceStoreTest, TutorsWritingAtOnceLoseNoUpdate) {
    constexpr int TUTORS = 4, RUNS = 25;
    std::vector<pid_t> children;
    for (int t = 0; t < TUTORS; ++t) {
        // Real processes, as separate tutors are, so the saves must be kept apart by something
        // that works between processes.
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            pc::PlaceStore store(folder());
            int failed = 0;
            for (int r = 0; r < RUNS; ++r)
                failed +=
                    keep(store, {"bundled", "T" + std::to_string(t) + "R" + std::to_string(r), 0},
                         {r + 1, {}}) != "";
            // Ends the child here, before it can go on with the parent's part of the test. The
            // status is the number of failed saves, at most 25, which fits an exit status.
            _exit(failed);
        }
        children.push_back(pid);
    }
    // The file is read only after the four children have ended, when no save can still be under
    // way.
    for (const pid_t pid : children)
        EXPECT_EQ(qc_test::wait_status(pid), 0);
    pc::PlaceBook book;
    ASSERT_EQ(pc::read_book(qc_test::contents(file()), book), pc::BookFault::none);
    // 4 tutors with 25 keys of their own make 100 places; a smaller count means that one save
    // wrote over another.
    EXPECT_EQ(book.places.size(), static_cast<std::size_t>(TUTORS * RUNS));
}

// XDG_STATE_HOME counts only when it is an absolute path. Unset, empty and relative values all
// lead to .local/state under HOME.
TEST(PlacesFolder, TheStateHomeOrTheHomeFolder) {
    const struct {
        const char *state, *home, *folder;
    } cases[] = {
        {"/srv/state", "/home/ann", "/srv/state/quad-crusher"},
        {nullptr, "/home/ann", "/home/ann/.local/state/quad-crusher"},
        {"relative/state", "/home/ann", "/home/ann/.local/state/quad-crusher"},
        {"", "/home/ann", "/home/ann/.local/state/quad-crusher"},
    };
    for (const auto& c : cases) {
        qc_test::Environment env;
        if (c.state != nullptr)
            env.set("XDG_STATE_HOME", c.state);
        else
            env.unset("XDG_STATE_HOME");
        env.set("HOME", c.home);
        EXPECT_EQ(pc::default_places_folder(), c.folder);
    }
}

}  // namespace
