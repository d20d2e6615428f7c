// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in lp, first on PATH for one scope.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/scoped.h"
#include "support/temp_dir.h"

namespace qc_test {

class FakeLp {
  public:
    // lp runs script under /bin/sh; an empty script: no lp at all.
    FakeLp(const TempDir& tmp, const std::string& script) {
        if (!script.empty()) {
            std::string lp = tmp.write("bin/lp", "#!/bin/sh\n" + script);
            std::filesystem::permissions(lp, std::filesystem::perms::owner_all);
        } else {
            std::filesystem::create_directories(tmp / "bin");
        }
        const char* path = std::getenv("PATH");
        // Without lp of its own, only the empty folder: no lp at all.
        path_.set("PATH",
                  tmp / "bin" + (script.empty() || path == nullptr ? "" : ":" + std::string(path)));
    }

  private:
    Environment path_;
};

}  // namespace qc_test
