#pragma once
// SIGTERM and SIGINT end a headless run through its normal quit path, so the
// quit-time save is written as when a window is closed. While an instance
// lives the signals only raise a flag the frame loop polls; the previous
// handlers come back when it is destroyed.
#include <csignal>

namespace wg::app {

class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The signal that asked to stop; 0 while none did.
    int received() const;

private:
    struct sigaction previousTerm_ {};
    struct sigaction previousInt_ {};
};

}  // namespace wg::app
