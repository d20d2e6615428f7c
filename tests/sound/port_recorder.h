// SPDX-License-Identifier: GPL-3.0-or-later
// Records every speaker port write of a headless run, with its virtual time,
// by standing between the machine and its backend.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/machine/machine.h"

namespace qc_test {

struct PortWrite {
    std::int64_t time_us;
    int port;
    std::uint8_t value;
};

class PortRecorder : public pc::Backend {
  public:
    // Installs itself on the running machine; the backend it replaces still
    // gets every call.
    PortRecorder() = default;

    static PortRecorder& install() {
        pc::Machine& m = pc::machine();
        auto recorder = std::make_unique<PortRecorder>();
        recorder->inner_ = std::move(m.backend);
        PortRecorder& self = *recorder;
        m.backend = std::move(recorder);
        return self;
    }

    std::vector<PortWrite> writes;

    // The divisors loaded into the timer (pairs of writes to port 0x42).
    std::vector<int> divisors() const {
        std::vector<int> out;
        int low = -1;
        for (const PortWrite& w : writes) {
            if (w.port != 0x42) {
                continue;
            }
            if (low < 0) {
                low = w.value;
            } else {
                out.push_back(low | w.value << 8);
                low = -1;
            }
        }
        return out;
    }

    void time_passed() override { inner_->time_passed(); }
    void keyboard_idle() override { inner_->keyboard_idle(); }
    bool wait_for_key() override { return inner_->wait_for_key(); }
    void key_taken() override { inner_->key_taken(); }
    void port_written(int port, std::uint8_t value) override {
        writes.push_back({pc::now_us(), port, value});
        inner_->port_written(port, value);
    }
    void finish(int status) override { inner_->finish(status); }

  private:
    std::unique_ptr<pc::Backend> inner_;
};

}  // namespace qc_test
