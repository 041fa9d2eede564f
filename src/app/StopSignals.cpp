/*
 * Keeps the latest stop signal in one process-wide flag, cleared before the handlers go in so that
 * an early signal isn't lost.
 */
#include "app/StopSignals.h"

namespace wg::app {
namespace {

// A volatile sig_atomic_t can be written from a signal handler.
volatile std::sig_atomic_t stopSignal = 0;

extern "C" void RecordStopSignal(int signal) { stopSignal = signal; }

}  // namespace

StopSignals::StopSignals() {
    stopSignal = 0;
    struct sigaction request {};
    request.sa_handler = RecordStopSignal;
    sigemptyset(&request.sa_mask);
    sigaction(SIGTERM, &request, &previousTerm_);
    sigaction(SIGINT, &request, &previousInt_);
}

StopSignals::~StopSignals() {
    sigaction(SIGTERM, &previousTerm_, nullptr);
    sigaction(SIGINT, &previousInt_, nullptr);
}

int StopSignals::received() const { return stopSignal; }

}  // namespace wg::app
