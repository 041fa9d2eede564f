#pragma once
// Maps each body inserted since the last clear to its slot in the tree, so that
// a body inserted twice keeps one identity for de-duplication. Open addressing
// with a generation per entry: clearing is O(1) and keeps the storage.
#include <cstdint>
#include <vector>

namespace wg {

class IQuadTreeBody;

class BodySlotMap {
public:
    struct Lookup {
        std::int32_t slot = 0;
        bool added = false;
    };

    // The slot of `body`; when absent, records it under `newSlot`.
    Lookup FindOrAdd(const IQuadTreeBody* body, std::int32_t newSlot);
    // -1 when `body` was not added since the last clear.
    std::int32_t Find(const IQuadTreeBody* body) const;
    void Clear();

private:
    struct Entry {
        const IQuadTreeBody* key = nullptr;
        std::int32_t slot = 0;
        std::uint32_t generation = 0;  // live when equal to the map's generation
    };

    std::size_t Home(const IQuadTreeBody* body) const;
    void Grow();

    std::vector<Entry> entries_;
    int shift_ = 64;
    std::uint32_t generation_ = 1;
    std::int32_t count_ = 0;
};

}  // namespace wg
