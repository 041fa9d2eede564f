#pragma once
// Runs the coroutines started by components. Owned by the runtime; the frame
// loop calls the two resume phases. A coroutine is never destroyed while it is
// executing: stopping it from inside (for example by deactivating its own
// object) takes effect when it next suspends.
#include <cstdint>
#include <vector>

#include "engine/coro/Coroutine.h"

namespace eng {

struct CoroutineId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 is never a live generation
    bool valid() const { return generation != 0; }
    bool operator==(const CoroutineId&) const = default;
};

class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // Runs `co` up to its first suspension. An invalid id when it finished at once.
    CoroutineId Start(Coroutine co);
    void Stop(CoroutineId id);
    bool IsRunning(CoroutineId id) const;
    std::size_t RunningCount() const { return live_; }

    void BeginFrame(std::uint64_t frame) { frame_ = frame; }
    // Resumes waits for the next frame, for seconds and for conditions.
    void ResumeFramePhase(double scaledTime, double unscaledTime);
    // Resumes waits for the end of the frame.
    void ResumeEndOfFramePhase();
    // Drops finished entries from the run order; called at a safe point.
    void Compact();

private:
    struct Entry {
        Coroutine::HandleType handle;
        std::uint32_t generation = 0;
        std::uint64_t suspendFrame = 0;
        std::uint64_t suspendTick = 0;
        bool running = false;
        bool cancelled = false;
    };
    struct OrderItem {
        std::uint32_t index;
        std::uint32_t generation;
    };

    const Entry* Find(CoroutineId id) const;
    void Resume(std::uint32_t index);
    void Free(std::uint32_t index);
    bool IsDue(const Entry& e, double scaledTime, double unscaledTime) const;
    // Opens a phase and resumes, in start order, every live waiting coroutine
    // that `due` accepts; those started meanwhile wait for the next phase.
    template <class Due>
    void ResumeWhere(Due due);

    std::vector<Entry> entries_;
    std::vector<std::uint32_t> free_;
    std::vector<OrderItem> order_;  // start order, so resumption is deterministic
    std::uint64_t frame_ = 0;
    std::uint64_t tick_ = 0;
    std::uint32_t nextGeneration_ = 1;
    std::size_t live_ = 0;
};

}  // namespace eng
