#include "platform/printer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/temp_dir.h"

namespace {

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

TEST(Printer, ReportsAreNumberedNeverOverwrittenAndEndLinesInCrLf) {
    qc_test::TempDir tmp;
    tmp.write("reports/report-0002.txt", "older report");
    pc::Printer printer;
    printer.configure(tmp / "reports", false);

    ASSERT_TRUE(printer.open());
    printer.write("Name: Ann\nScore 9\n", 18);
    printer.close();
    EXPECT_EQ(printer.last_report(), tmp / "reports/report-0003.txt");
    EXPECT_EQ(contents(tmp / "reports/report-0003.txt"), "Name: Ann\r\nScore 9\r\n");

    ASSERT_TRUE(printer.open());
    printer.write("x", 1);
    printer.close();
    EXPECT_EQ(printer.last_report(), tmp / "reports/report-0004.txt");
    EXPECT_EQ(contents(tmp / "reports/report-0002.txt"), "older report");

    // The numbers go on past four digits.
    tmp.write("reports/report-9999.txt", "");
    ASSERT_TRUE(printer.open());
    printer.close();
    EXPECT_EQ(printer.last_report(), tmp / "reports/report-10000.txt");
}

TEST(Printer, WithLpEachReportIsAlsoHandedToTheSpooler) {
    qc_test::TempDir tmp;
    // A stand-in lp that notes what it was given.
    std::string lp =
        tmp.write("bin/lp", "#!/bin/sh\nprintf '%s|' \"$@\" >> \"$(dirname \"$0\")/../spooled\"\n");
    std::filesystem::permissions(lp, std::filesystem::perms::owner_all);
    std::string old_path = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
    setenv("PATH", (tmp / "bin:" + old_path).c_str(), 1);
    pc::Printer printer;
    printer.configure(tmp / "reports", true);
    ASSERT_TRUE(printer.open());
    printer.write("x\n", 2);
    printer.close();
    setenv("PATH", old_path.c_str(), 1);
    EXPECT_EQ(contents(tmp / "spooled"), tmp / "reports/report-0001.txt|");
}

TEST(Printer, AFolderThatCannotBeMadeFailsTheOpen) {
    qc_test::TempDir tmp;
    tmp.write("file", "");
    pc::Printer printer;
    printer.configure(tmp / "file/reports", false);
    EXPECT_FALSE(printer.open());
    printer.write("lost", 4);  // harmless after a failed open
    printer.close();
}

}  // namespace
