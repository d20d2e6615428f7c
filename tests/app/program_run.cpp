// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_run.h"

#include "support/lesson_run.h"

// Builds a LessonRun from the arguments, spawns the built program in cwd and repacks the outcome
// as a ProgramRun.
ProgramRun run_program(const std::vector<std::string>& options, const std::string& keys,
                       const std::string& work_dir, const std::string& cwd) {
    const qc_test::LessonOutcome outcome =
        qc_test::LessonRun().keys(keys).record(work_dir).options(options).spawn(
            QC_BUILD_DIR "/quad-crusher", cwd);
    // Filled by position, so the order must follow ProgramRun's fields.
    return {outcome.status, outcome.screens(), outcome.output};
}
