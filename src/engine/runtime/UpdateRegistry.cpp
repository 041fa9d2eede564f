#include "engine/runtime/UpdateRegistry.h"

#include "engine/scene/Component.h"

namespace eng {

void UpdateRegistry::Add(Component& c) {
    if (!c.started_) {
        if (!c.startPending_) {
            c.startPending_ = true;
            c.startIndex_ = static_cast<int>(pendingStart_.size());
            pendingStart_.push_back(&c);
        }
        return;
    }
    if (c.updateIndex_ >= 0) return;
    c.updateIndex_ = static_cast<int>(list_.size());
    list_.push_back(&c);
}

void UpdateRegistry::Remove(Component& c) {
    if (c.startPending_) {
        c.startPending_ = false;
        // During the start phase the index may name a slot of the batch being
        // run rather than of the list; the batch skips components no longer pending.
        const auto slot = static_cast<std::size_t>(c.startIndex_);
        if (slot < pendingStart_.size() && pendingStart_[slot] == &c) pendingStart_[slot] = nullptr;
    }
    if (c.updateIndex_ >= 0) {
        list_[static_cast<std::size_t>(c.updateIndex_)] = nullptr;
        c.updateIndex_ = -1;
        hasHoles_ = true;
    }
}

void UpdateRegistry::RunStarts() {
    // Components that go live during these Starts wait for the next frame.
    startBatch_.swap(pendingStart_);
    pendingStart_.clear();
    for (std::size_t i = 0; i < startBatch_.size(); ++i) {
        Component* c = startBatch_[i];
        if (c == nullptr || !c->startPending_) continue;
        c->startPending_ = false;
        c->started_ = true;
        c->Start();
        // Start may have disabled or destroyed it.
        if (c->live_ && !c->destroyed_) Add(*c);
    }
    startBatch_.clear();
}

void UpdateRegistry::RunUpdates() {
    const std::size_t count = list_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Component* c = list_[i]) c->Update();
    }
}

void UpdateRegistry::RunLateUpdates() {
    const std::size_t count = list_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Component* c = list_[i]) c->LateUpdate();
    }
}

void UpdateRegistry::Compact() {
    if (!hasHoles_) return;
    std::size_t out = 0;
    for (Component* c : list_) {
        if (c == nullptr) continue;
        c->updateIndex_ = static_cast<int>(out);
        list_[out++] = c;
    }
    list_.resize(out);
    hasHoles_ = false;
}

}  // namespace eng
