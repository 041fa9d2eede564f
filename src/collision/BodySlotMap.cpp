/*
 * Finds a body's slot by hashing its address and stepping onward until the body or a free entry
 * turns up. Entries count only while their generation matches the map's, so Clear normally just
 * moves the generation on. FindOrAdd grows the table before probing, which also makes the first
 * allocation.
 */
#include "collision/BodySlotMap.h"

#include <algorithm>
#include <bit>

namespace wg {

namespace {
constexpr std::size_t kMinEntries = 64;
}  // namespace

std::size_t BodySlotMap::Home(const IQuadTreeBody* body) const {
    // Fibonacci hashing: the top bits of the product spread nearby addresses apart.
    const auto bits = reinterpret_cast<std::uintptr_t>(body);
    return static_cast<std::size_t>((static_cast<std::uint64_t>(bits) * 0x9E3779B97F4A7C15ull) >> shift_);
}

BodySlotMap::Lookup BodySlotMap::FindOrAdd(const IQuadTreeBody* body, std::int32_t newSlot) {
    // At most half full, so probes stay short and always reach a free entry.
    if (static_cast<std::size_t>(count_ + 1) * 2 > entries_.size()) {
        Grow();
    }
    const std::size_t mask = entries_.size() - 1;
    for (std::size_t i = Home(body);; i = (i + 1) & mask) {
        Entry& e = entries_[i];
        // Entries are never removed one by one, so a stale entry proves the body is not further
        // along either.
        if (e.generation != generation_) {
            e = {body, newSlot, generation_};
            ++count_;
            return {newSlot, true};
        }
        if (e.key == body) {
            return {e.slot, false};
        }
    }
}

std::int32_t BodySlotMap::Find(const IQuadTreeBody* body) const {
    // Also covers the map before its first insert, when there is no storage and shift_ is 64, a
    // shift Home must not make.
    if (count_ == 0) {
        return -1;
    }
    const std::size_t mask = entries_.size() - 1;
    for (std::size_t i = Home(body);; i = (i + 1) & mask) {
        const Entry& e = entries_[i];
        if (e.generation != generation_) {
            return -1;
        }
        if (e.key == body) {
            return e.slot;
        }
    }
}

void BodySlotMap::Clear() {
    count_ = 0;
    if (++generation_ == 0) {
        // After 2^32 clears old entries could look live again.
        for (Entry& e : entries_) {
            e.generation = 0;
        }
        generation_ = 1;
    }
}

void BodySlotMap::Grow() {
    std::vector<Entry> old = std::move(entries_);
    const std::size_t size = std::max(kMinEntries, old.size() * 2);
    entries_.assign(size, Entry{});
    // 64 entries give a shift of 58, which leaves Home the top 6 bits, an index of 0 to 63. The
    // size must stay a power of two for this and for the probe mask.
    shift_ = 64 - std::countr_zero(size);
    const std::uint32_t liveGeneration = generation_;
    generation_ = 1;
    count_ = 0;
    for (const Entry& e : old) {
        if (e.generation == liveGeneration) {
            // The doubled table has room for all live entries, so this call does not grow it
            // again.
            FindOrAdd(e.key, e.slot);
        }
    }
}

}  // namespace wg
