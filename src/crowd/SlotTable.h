#pragma once
// Maps generation-checked ids onto a dense range 0..size-1, so the crowd keeps
// its per-agent data in packed arrays and walks them without holes. Removal
// moves the last dense entry into the freed place; the caller mirrors that
// move in its own arrays. Freed slots are reused with the next generation.
#include <cstdint>
#include <vector>

#include "crowd/CrowdTypes.h"

namespace crowd {

template <class Id>
class SlotTable {
public:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

    // The dense index of a live id, or kNone for null, stale or foreign ids.
    std::uint32_t Find(Id id) const {
        if (id.index >= slots_.size()) return kNone;
        const Slot& slot = slots_[id.index];
        return slot.generation == id.generation && slot.dense != kNone ? slot.dense : kNone;
    }

    // A new id whose dense index is the old size.
    Id Add() {
        std::uint32_t index;
        if (!freeSlots_.empty()) {
            index = freeSlots_.back();
            freeSlots_.pop_back();
        } else {
            index = static_cast<std::uint32_t>(slots_.size());
            slots_.push_back({});
        }
        Slot& slot = slots_[index];
        slot.dense = static_cast<std::uint32_t>(denseToSlot_.size());
        denseToSlot_.push_back(index);
        return {index, slot.generation};
    }

    struct Removal {
        std::uint32_t freed = kNone;  // dense index that was vacated
        std::uint32_t moved = kNone;  // old dense index of the entry now at `freed` (kNone: none moved)
    };

    // Frees a live id; a stale one changes nothing and returns freed == kNone.
    Removal Remove(Id id) {
        const std::uint32_t dense = Find(id);
        if (dense == kNone) return {};
        Slot& slot = slots_[id.index];
        slot.dense = kNone;
        // Generation 0 stays the null id, even after wrapping.
        slot.generation = slot.generation == 0xFFFFFFFFu ? 1u : slot.generation + 1u;
        freeSlots_.push_back(id.index);
        const auto last = static_cast<std::uint32_t>(denseToSlot_.size() - 1);
        Removal removal{dense, kNone};
        if (dense != last) {
            const std::uint32_t movedSlot = denseToSlot_[last];
            denseToSlot_[dense] = movedSlot;
            slots_[movedSlot].dense = dense;
            removal.moved = last;
        }
        denseToSlot_.pop_back();
        return removal;
    }

    std::uint32_t Size() const { return static_cast<std::uint32_t>(denseToSlot_.size()); }

private:
    struct Slot {
        std::uint32_t generation = 1;
        std::uint32_t dense = kNone;
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<std::uint32_t> denseToSlot_;
};

}  // namespace crowd
