#pragma once
// The components that receive per-frame steps, in the order they became live.
// Removal nulls a slot; slots are compacted at the frame's safe point, so the
// list is never reshaped while it is walked.
#include <vector>

namespace eng {

class Component;

class UpdateRegistry {
public:
    // A live component not yet started gets Start in the next first-frame phase.
    void Add(Component& c);
    void Remove(Component& c);

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void Compact();

    std::size_t size() const { return list_.size(); }

private:
    std::vector<Component*> list_;
    std::vector<Component*> pendingStart_;
    std::vector<Component*> startBatch_;
    bool hasHoles_ = false;
};

}  // namespace eng
