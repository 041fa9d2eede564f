#pragma once
// Runs a step that hostile input could make block forever, without letting it
// hang the suite: after `limit` the `unblock` step (for example opening the
// other end of a FIFO) releases it, and the answer is false.
#include <chrono>
#include <functional>
#include <string>

namespace test {

bool FinishesWithin(std::chrono::milliseconds limit, const std::function<void()>& step,
                    const std::function<void()>& unblock);

// An `unblock` step: opens and closes the writing end of the FIFO at `path`,
// so a reader waiting for a writer sees the end of the file.
void ReleaseFifoReader(const std::string& path);

}  // namespace test
