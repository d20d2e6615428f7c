// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/lesson_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <utility>

#include "app/start_up.h"
#include "platform/machine/machine.h"
#include "platform/machine/pc_testing.h"
#include "support/process.h"

namespace qc_test {
namespace {

namespace fs = std::filesystem;

// One millisecond: a step of the virtual clock at least this long between two time_passed calls
// counts as a pause.
constexpr std::int64_t PAUSE_NS = 1'000'000;

// Sits in front of the machine's backend, passing everything on.
class PauseRecorder : public pc::Backend {
  public:
    PauseRecorder(std::unique_ptr<pc::Backend> inner,
                  const std::function<void(const Screen&)>& on_pause)
        : inner_(std::move(inner)), on_pause_(on_pause), last_ns_(pc::machine().now_ns) {}
    // Leaves inner_ null, so no backend call may reach this object afterwards.
    std::unique_ptr<pc::Backend> release() { return std::move(inner_); }

    void time_passed() override {
        std::int64_t now = pc::machine().now_ns;
        if (now - last_ns_ >= PAUSE_NS)
            on_pause_(current_screen());
        // Moves on after short steps too, so single steps are measured and not their sum: five
        // steps of 0.3 ms are no pause, one step of 1 ms is.
        last_ns_ = now;
        inner_->time_passed();
    }
    void keyboard_idle() override { inner_->keyboard_idle(); }
    bool wait_for_key() override { return inner_->wait_for_key(); }
    void key_taken() override { inner_->key_taken(); }
    void port_written(int port, std::uint8_t value) override { inner_->port_written(port, value); }
    void finish(int status) override { inner_->finish(status); }

  private:
    std::unique_ptr<pc::Backend> inner_;
    // A reference, not a copy: the caller's function must outlive the recorder.
    const std::function<void(const Screen&)>& on_pause_;
    std::int64_t last_ns_;
};

}  // namespace

Screen current_screen() {
    Screen s;
    std::memcpy(s.data(), pc::video_memory(), s.size());
    return s;
}

void lesson_at_load() {
    reset_program_state();
}

// With the error code, a folder that can't be opened gives an end iterator at once, and so an
// empty list instead of an exception.
std::vector<std::string> printed_reports(const std::string& printer_folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(printer_folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("report-"))
            names.push_back(entry.path().string());
    }
    // Directory iteration has no set order; with numbers of equal width, sorting by name puts
    // report-0002 before report-0010.
    std::sort(names.begin(), names.end());  // numbered with four digits
    std::vector<std::string> reports;
    for (const std::string& name : names)
        reports.push_back(contents(name));
    return reports;
}

std::string LessonOutcome::screen_text() const {
    return contents(record_folder + "/screen.txt");
}

SavedScreens LessonOutcome::screens() const {
    return read_screen_text(record_folder + "/screen.txt");
}

std::string LessonOutcome::trace() const {
    return contents(record_folder + "/trace.jsonl");
}

std::vector<std::string> LessonOutcome::reports() const {
    return printed_reports(printer_folder);
}

LessonRun& LessonRun::disk(const std::string& folder) {
    disk_ = folder;
    return *this;
}

LessonRun& LessonRun::keys(const std::string& script) {
    keys_ = script;
    // Kept apart from the text so that an empty script is still passed, as "--keys=", unlike a run
    // that was given no script.
    keys_given_ = true;
    return *this;
}

LessonRun& LessonRun::printer(const std::string& folder) {
    printer_ = folder;
    return *this;
}

LessonRun& LessonRun::record(const std::string& folder) {
    record_ = folder;
    return *this;
}

LessonRun& LessonRun::options(const std::vector<std::string>& more) {
    more_.insert(more_.end(), more.begin(), more.end());
    return *this;
}

LessonRun& LessonRun::from_load() {
    from_load_ = true;
    return *this;
}

std::vector<std::string> LessonRun::arguments() const {
    std::vector<std::string> args;
    if (!disk_.empty())
        args.insert(args.end(), {"--disk", disk_});
    if (!printer_.empty())
        args.insert(args.end(), {"--printer", printer_});
    if (!record_.empty())
        args.insert(args.end(), {"--screenshots", record_ + "/shots", "--screen-text",
                                 record_ + "/screen.txt", "--trace", record_ + "/trace.jsonl"});
    // Joined with =, so that a script that starts with "--" is still the value.
    if (keys_given_)
        args.push_back("--keys=" + keys_);
    args.insert(args.end(), more_.begin(), more_.end());
    return args;
}

LessonOutcome LessonRun::outcome() const {
    LessonOutcome outcome;
    outcome.record_folder = record_;
    outcome.printer_folder = printer_;
    if (!record_.empty()) {
        // What an earlier run left there is not this run's.
        fs::create_directories(record_);
        // Removing a file that isn't there is no error, so a first run gets through here as well.
        for (const char* file : {"/screen.txt", "/trace.jsonl", "/stdout.txt"})
            fs::remove(record_ + file);
    }
    return outcome;
}

int LessonRun::start() const {
    if (from_load_)
        lesson_at_load();
    return pc::testing::start(arguments());
}

LessonOutcome LessonRun::run(const std::function<void()>& body) const {
    LessonOutcome outcome = this->outcome();
    outcome.booted = start();
    // After a refused start body never runs: status stays STILL_RUNNING and the screen stays all
    // zeros, so callers have to look at booted first.
    if (outcome.booted != -1)
        return outcome;
    // The program's end arrives as an exception that unwinds body. When body returns normally,
    // status keeps its initial STILL_RUNNING; exceptions of other types pass through to the
    // caller.
    try {
        body();
    } catch (const pc::testing::ProgramExit& exit) {
        outcome.status = exit.status;
    } catch (const pc::testing::OutOfKeys&) {
        outcome.status = 3;
    }
    outcome.screen = current_screen();
    return outcome;
}

LessonOutcome LessonRun::run_program() const {
    return run([] { start_program(); });
}

LessonOutcome LessonRun::spawn(const std::string& program, const std::string& cwd) const {
    LessonOutcome outcome = this->outcome();
    std::vector<std::string> args = {program, "--backend", "headless"};
    const std::vector<std::string> rest = arguments();
    args.insert(args.end(), rest.begin(), rest.end());
    const std::string output = record_.empty() ? "/dev/null" : record_ + "/stdout.txt";
    pid_t child = fork();
    if (child == 0) {
        std::vector<char*> argv;
        // The pointers lead into the strings of args, which must stay unchanged until execv has
        // taken them.
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        if (chdir(cwd.c_str()) != 0 || !std::freopen(output.c_str(), "w", stdout))
            _exit(127);
        // Runs after chdir and does not search PATH, so a relative program path is looked up from
        // cwd.
        execv(argv[0], argv.data());
        // Reached when execv fails. _exit skips the exit handlers and the stdio buffers that the
        // child copied from the test process, which would otherwise run or be written twice.
        _exit(127);
    }
    int wstatus = 0;
    waitpid(child, &wstatus, 0);
    // A child ended by a signal has no exit code and gives -1. booted is not set on this path, so
    // a refused option shows in status.
    outcome.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    if (!record_.empty())
        outcome.output = contents(output);
    return outcome;
}

void watch_pauses(const std::function<void(const Screen&)>& on_pause,
                  const std::function<void()>& body) {
    pc::Machine& m = pc::machine();
    auto recorder = std::make_unique<PauseRecorder>(std::move(m.backend), on_pause);
    // The machine takes ownership in the next step; this plain pointer is kept to get the inner
    // backend out again.
    PauseRecorder* watching = recorder.get();
    m.backend = std::move(recorder);
    // Put the backend back even when the body ends the program.
    struct Restore {
        pc::Machine& m;
        PauseRecorder* watching;
        // release() runs first and takes the inner backend out; the assignment then destroys the
        // recorder. The recorder must therefore still exist when body ends, by return or by
        // exception.
        ~Restore() { m.backend = watching->release(); }
    } restore{m, watching};
    body();
}

}  // namespace qc_test
