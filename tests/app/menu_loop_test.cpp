#include "app/menu_loop.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "app/app_fixture.h"
#include "app/program_run.h"
#include "lesson/curriculum.h"
#include "lesson/lesson_state.h"
#include "support/screen.h"

namespace {

// The dialog with sound off and the built-in disk.
const std::string DIALOG = "<Enter><Enter>n<Enter><Enter>";
// Factoring, its first topic (FAC.GCF): the activities menu.
const std::string GCF = "3<Enter>1<Enter>";
constexpr int GCF_TOPIC = 12;

enum Screen { SUBJECTS, TOPICS, ACTIVITIES, CUSTOM, CHOOSER, START, DISK_ERROR, FAREWELL };

struct Menu {
    int top, left, items;
};

// Which screen is up, told by its heading.
Screen screen_shown() {
    if (qc_test::text_at(0, 6, 28) == "PLEASE CHECK YOUR DATA DISK,")
        return DISK_ERROR;
    if (qc_test::text_at(170, 7, 19) == "Begin with problem?")
        return START;
    if (qc_test::text_at(48, 2, 9) == "SUBJECTS:")
        return SUBJECTS;
    if (qc_test::text_at(65, 2, 7) == "TOPICS:")
        return TOPICS;
    if (qc_test::text_at(16, 2, 5) == "File:")
        return CUSTOM;
    if (qc_test::text_at(65, 2, 11) == "ACTIVITIES:")
        return ACTIVITIES;
    if (qc_test::text_at(150, 8, 12) == "Your choice?")
        return CHOOSER;
    return FAREWELL;
}

Menu menu_of(Screen screen) {
    switch (screen) {
        case SUBJECTS:
            return {64, 4, 6};
        case TOPICS:
            return {80, 1, 8};
        case CUSTOM:
            return {85, 10, 3};
        case CHOOSER:
            return {24, 9, 9};
        default:
            return {85, 10, 6};
    }
}

struct Step {
    const char* what;
    std::string keys;
    Screen screen;
    int bar;  // the highlighted item, where the screen has a menu
    int row = 0, col = 0;
    const char* text = nullptr;  // and what stands there
};

class MenuLoop : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        write_problems("FAC.GCF", 12);
        write_problems("LFAC.GCF", 12);
        test_support::write_record_file(disk / "tFAC.GCF", {{"Find the factor of each term."}});
        test_support::write_record_file(disk / "eFAC.GCF", {{"6x+3", "3(2x+1)"}, {"4y", "4(y)"}});
    }

    // Runs each step from the start of the program: the script ends while the
    // program waits on the screen the step leads to.
    void walk(const Step* steps, int count) {
        for (int i = 0; i < count; i++) {
            const Step& s = steps[i];
            SCOPED_TRACE(s.what);
            SetUp();
            EXPECT_EQ(run_program(DIALOG + s.keys), 3);
            Screen screen = screen_shown();
            EXPECT_EQ(screen, s.screen);
            if (screen == s.screen && screen != START && screen != DISK_ERROR) {
                Menu m = menu_of(screen);
                EXPECT_EQ(highlighted_item(m.top, m.left, m.items), s.bar);
            }
            if (s.text != nullptr) {
                int length = static_cast<int>(std::string(s.text).size());
                EXPECT_EQ(qc_test::text_at(s.row, s.col, length), s.text);
            }
        }
    }
};

TEST_F(MenuLoop, EveryTransitionOfTheBuiltInSubjects) {
    const Step steps[] = {
        {"start", "", SUBJECTS, 0, 64, 5, "1. Positive/ Negative Numbers"},
        {"Esc keeps the subjects, first item again", "3<Esc>", SUBJECTS, 0},
        {"a subject", "3<Enter>", TOPICS, 0, 40, 5, "Factoring"},
        {"Esc in the topics", "3<Enter><Esc>", SUBJECTS, 0},
        {"a topic", "3<Enter>2<Enter>", ACTIVITIES, 0, 45, 3, "Factor Polynomials"},
        {"Esc in the activities", GCF + "<Esc>", TOPICS, 0},
        {"New Subject", GCF + "4<Enter>", SUBJECTS, 0},
        {"New Topic", GCF + "5<Enter>", TOPICS, 0},
        {"New Topic, then a topic", GCF + "3<Enter><Esc>5<Enter>2<Enter>", ACTIVITIES, 0},
        {"Study the Steps", GCF + "1<Enter><Esc>", ACTIVITIES, 1},
        {"the start question", GCF + "3<Enter>", START, 0, 170, 35, "1"},
        {"Esc in the start question", GCF + "3<Enter><Esc>", ACTIVITIES, 2},
        {"beyond the file's end", GCF + "3<Enter>99<Enter>", ACTIVITIES, 2},
        {"a Build Your Skill run", GCF + "2<Enter><Enter><Esc><Esc>", ACTIVITIES, 2},
        {"a Solve It run", GCF + "3<Enter><Enter><Esc><Esc>", ACTIVITIES, 0},
        {"Esc in the activities forgets the highlight", GCF + "3<Enter><Esc><Esc>1<Enter>",
         ACTIVITIES, 0},
    };
    walk(steps, static_cast<int>(std::size(steps)));
}

TEST_F(MenuLoop, EveryTransitionOfTheTeachersFiles) {
    write_file_list({"A.PRB", "B.PRB", "C.PRB"});
    write_problems("A.PRB", 2);
    const Step steps[] = {
        {"FILEFILE replaces the subjects", "", CHOOSER, 0, 24, 10, "1. a.prb"},
        {"Esc in the chooser", "2<Esc>", CHOOSER, 0},
        {"a file", "3<Enter>", CUSTOM, 0, 29, 5, "c.prb"},
        {"Esc in the file's menu", "3<Enter><Esc>", CHOOSER, 0},
        {"New file", "3<Enter>2<Enter>", CHOOSER, 0},
        {"Solve It!", "1<Enter>1<Enter>", START, 0, 170, 35, "1"},
        {"a run", "1<Enter>1<Enter><Enter><Esc><Esc>", CUSTOM, 0},
    };
    walk(steps, static_cast<int>(std::size(steps)));
    EXPECT_EQ(lesson.topic_index, 0);
    EXPECT_EQ(lesson.practice_mode, SOLVE_IT);
}

// The subjects stand in for a teacher's list that offers nothing, and a note
// below them says why, through an Esc in the subjects too.
TEST_F(MenuLoop, AFileListWithNothingToOfferLeadsToTheSubjectsWithANote) {
    const char* const EMPTY = "FILEFILE, names none to show.";
    const char* const UNREADABLE = "FILEFILE, cannot be read.";
    struct Case {
        std::string what;
        std::string bytes;
        const char* note;
    };
    std::vector<Case> cases = {
        {"no records", test_support::record_file_bytes({}), EMPTY},
        {"no names", test_support::record_file_bytes({{}}), EMPTY},
        {"no name it can show",
         test_support::record_file_bytes(
             {{"", "../up", "a/b", "c:d", "x\\y", "twenty-one-chars.abcd"}}),
         EMPTY},
        // 210 names of 20 letters: more than the 4000 bytes of the text pool.
        {"a list too big for the text pool",
         test_support::record_file_bytes({test_support::Record(210, "twenty-letters.abcde")}),
         UNREADABLE},
    };
    test_support::RecordImage negative = test_support::record_image({{"a.prb"}});
    negative.header = "-1  ";
    cases.push_back({"a negative count", negative.bytes(), UNREADABLE});
    // A list the reader refuses offers nothing either, and holds nobody at an error screen.
    for (const auto& broken : test_support::broken_record_files()) {
        if (broken.record <= 1)  // the names of record 1 read well otherwise
            cases.push_back({broken.what, broken.bytes, UNREADABLE});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        test_support::write_file(disk / "FILEFILE", c.bytes);
        EXPECT_EQ(run_program(DIALOG + "3<Esc>"), 3);
        EXPECT_EQ(screen_shown(), SUBJECTS);
        EXPECT_EQ(qc_test::text_at(162, 3, 28), "The teacher's list of files,");
        EXPECT_EQ(qc_test::text_at(172, 3, static_cast<int>(std::strlen(c.note))), c.note);
    }
    // Without a FILEFILE the subjects come without a note.
    SetUp();
    std::filesystem::remove(disk / "FILEFILE");
    EXPECT_EQ(run_program(DIALOG), 3);
    EXPECT_EQ(qc_test::text_at(162, 3, 28), std::string(28, ' '));
}

TEST_F(MenuLoop, WithoutTheDiskOnlyTheErrorScreenComes) {
    std::filesystem::remove(disk / "FAC.GCF");
    EXPECT_EQ(run_program(DIALOG + "<Enter><Enter>"), 3);
    EXPECT_EQ(screen_shown(), DISK_ERROR);
    // FILEFILE alone is a disk too, whatever it holds: a count no table holds included.
    for (const std::string& bytes :
         {test_support::record_file_bytes({}), test_support::broken_record_files()[0].bytes}) {
        SetUp();
        std::filesystem::remove(disk / "FAC.GCF");
        test_support::write_file(disk / "FILEFILE", bytes);
        EXPECT_EQ(run_program(DIALOG), 3);
        EXPECT_EQ(screen_shown(), SUBJECTS);
    }
}

TEST_F(MenuLoop, TheChooserPagesByEight) {
    std::vector<std::string> names;
    for (int i = 1; i <= 9; i++)
        names.push_back("FILE" + std::to_string(i) + ".PRB");
    write_file_list(names);
    EXPECT_EQ(run_program(DIALOG), 3);
    EXPECT_EQ(qc_test::text_at(80, 10, 12), "8. file8.prb");
    EXPECT_EQ(qc_test::text_at(88, 10, 13), "9. More Files");
    SetUp();
    write_file_list(names);
    EXPECT_EQ(run_program(DIALOG + "9<Enter>"), 3);
    EXPECT_EQ(qc_test::text_at(24, 10, 12), "1. file9.prb");
    EXPECT_EQ(highlighted_item(24, 9, 9), 0);
    EXPECT_EQ(qc_test::text_at(32, 10, 2), "  ");
    SetUp();
    write_file_list(names);
    EXPECT_EQ(run_program(DIALOG + "9<Enter><Esc>"), 3);
    EXPECT_EQ(qc_test::text_at(24, 10, 12), "1. file1.prb");
    SetUp();
    write_file_list(names);
    EXPECT_EQ(run_program(DIALOG + "9<Enter>1<Enter>"), 3);
    EXPECT_STREQ(custom_file_name, "file9.prb");

    // Only the first 79 names are offered: the tenth page ends with the 79th.
    SetUp();
    std::vector<std::string> many;
    for (int i = 1; i <= 85; i++)
        many.push_back("F" + std::to_string(i));
    write_file_list(many);
    std::string pages;
    for (int page = 1; page < 10; page++)
        pages += "9<Enter>";
    EXPECT_EQ(run_program(DIALOG + pages), 3);
    EXPECT_EQ(qc_test::text_at(72, 10, 6), "7. f79");
    EXPECT_EQ(qc_test::text_at(80, 10, 2), "  ");

    SetUp();
    names.pop_back();
    write_file_list(names);
    EXPECT_EQ(run_program(DIALOG), 3);
    EXPECT_EQ(qc_test::text_at(88, 10, 2), "  ");  // eight names, no More Files
}

TEST_F(MenuLoop, TheStartQuestionProposesAndTakesTheNumber) {
    struct Case {
        int proposed_from;  // the topic's next_problem before the question
        const char* typed;
        int first_problem;  // 0: the run did not start
        const char* proposed;
    } cases[] = {
        {13, "<Enter>", 1, "1"},  // beyond the end of twelve: 1 is proposed
        {0, "<Enter>", 1, "1"},     {10, "<Enter>", 10, "10"},
        {10, "5<Enter>", 0, "10"},  // overwrites in place: 50, refused
        {10, "5 <Enter>", 5, "10"}, {3, "0<Enter>", 1, "3"},
        {3, "x<Enter>", 1, "3"},    {3, "-5<Enter>", 1, "3"},
        {3, "12<Enter>", 12, "3"},  {3, "13<Enter>", 0, "3"},
    };
    // A number too long for the field is not proposed, even from a file that claims
    // that many problems.
    test_support::RecordImage image = test_support::record_image({{"6x+3", "", "3(2x+1)", ""}});
    image.header = "1000";
    test_support::write_file(disk / "FAC.GCF", image.bytes());
    next_problem[SOLVE_IT][GCF_TOPIC] = 1000;
    EXPECT_EQ(run_program(DIALOG + GCF + "3<Enter>"), 3);
    EXPECT_EQ(qc_test::text_at(170, 35, 4), "1   ");

    // A shorter proposal after a longer one leaves no digit of it behind the field:
    // 23 typed over the proposed 1 is 23, not 230.
    SetUp();
    write_problems("FAC.GCF", 120);
    write_problems("LFAC.GCF", 120);
    next_problem[SOLVE_IT][GCF_TOPIC] = 100;
    run_program(DIALOG + GCF + "3<Enter><Esc>2<Enter>23<Enter>");
    EXPECT_EQ(lesson.first_problem, 23);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        SetUp();
        next_problem[SOLVE_IT][GCF_TOPIC] = static_cast<std::int16_t>(c.proposed_from);
        run_program(DIALOG + GCF + "3<Enter><shot:proposed>" + c.typed);
        EXPECT_EQ(lesson.first_problem, c.first_problem);
        if (c.first_problem == 0) {
            EXPECT_EQ(next_problem[SOLVE_IT][GCF_TOPIC], c.proposed_from);
        }
        // Build Your Skill keeps its own number.
        EXPECT_EQ(next_problem[BUILD_YOUR_SKILL][GCF_TOPIC], 1);
    }
}

TEST_F(MenuLoop, MessagesThatNoKeyWaitsOn) {
    // The farewell's column tells which menu it came from; the file-end message
    // shows the count, and a file that cannot be opened (one a teacher's list
    // names) has no last problem to tell.
    struct Case {
        std::string keys;
        std::vector<std::string> listed;  // the names of a FILEFILE, if any
        int status;
        int row, col;
        const char* text;
    } cases[] = {
        {"6<Enter>", {}, 0, 95, 5, "Thanks for using QUAD-CRUSHER!"},
        {GCF + "6<Enter>", {}, 0, 95, 4, "Thanks for using QUAD-CRUSHER!"},
        {GCF + "3<Enter>99<Enter>", {}, 3, 170, 7, "The file ends with problem # 12"},
        {"1<Enter>3<Enter>", {"A.PRB"}, 0, 95, 4, "Thanks for using QUAD-CRUSHER!"},
        {"1<Enter>1<Enter><Enter>", {"GONE.PRB"}, 3, 170, 7, "This file cannot be read.     "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        SetUp();
        if (!c.listed.empty())
            write_file_list(c.listed);
        std::string text_file = disk / "screen.txt";
        EXPECT_EQ(run_program(DIALOG + c.keys, {"--frames", "200", "--screenshots", disk / "shots",
                                                "--screen-text", text_file}),
                  c.status);
        SavedScreens screens = read_screen_text(text_file);
        const ScreenText* shown = screens.first_showing(c.text);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->at(c.row, c.col, static_cast<int>(std::string(c.text).size())), c.text);
    }
}

// A teacher's file whose count no table holds is a file the tutor cannot read:
// the start question says of it what it says of a missing file, and no run starts.
TEST_F(MenuLoop, AFileWithACountNoTableHoldsIsShownAsAnUnreadableOne) {
    test_support::RecordImage image = test_support::record_image({{"6x+3", "", "3(2x+1)", ""}});
    image.header = " 300";
    std::vector<std::string> said[2];
    for (int k = 0; k < 2; k++) {
        SetUp();
        write_file_list({"a.prb", "b.prb"});
        test_support::write_file(disk / "A.PRB", image.bytes());  // and no b.prb
        std::string number = std::to_string(k);
        std::string text_file = disk / ("screen" + number + ".txt");
        run_program(DIALOG + std::to_string(k + 1) + "<Enter>1<Enter><Enter>",
                    {"--frames", "200", "--screenshots", disk / ("shots" + number), "--screen-text",
                     text_file});
        EXPECT_EQ(lesson.first_problem, 0);
        SavedScreens screens = read_screen_text(text_file);
        for (const std::string& name : screens.names) {
            std::string line = screens.shots.at(name).at(170, 0, 40);
            if (said[k].empty() || said[k].back() != line)
                said[k].push_back(line);
        }
    }
    EXPECT_EQ(said[0], said[1]);
    EXPECT_GE(said[0].size(), 2u);  // the question, then what it says of the file
}

}  // namespace
