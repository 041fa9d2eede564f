/*
 * Sorts image indices by height and places them in one pass with a cursor that steps right, drops
 * to a new shelf when the row is full, then opens a new page when the column is full. Slots are
 * stored under the original index, so sorting stays invisible to the caller.
 */
#include "engine/render/AtlasPacker.h"

#include <algorithm>
#include <cassert>
#include <numeric>

namespace eng::render {

AtlasLayout PackAtlas(const std::vector<AtlasSize>& sizes, int pageSize, int padding) {
    AtlasLayout layout;
    layout.slots.resize(sizes.size());
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return sizes[a].height > sizes[b].height; });
    int page = 0, x = padding, y = padding, shelf = 0;
    bool pageUsed = false;
    for (std::size_t index : order) {
        assert(sizes[index].width + 2 * padding <= pageSize && sizes[index].height + 2 * padding <= pageSize &&
               "an image is larger than an atlas page: raise the page size");
        // With asserts compiled out, this keeps an oversized image in bounds: a 64 pixel page with
        // padding 2 allows at most 60.
        const int w = std::min(sizes[index].width, pageSize - 2 * padding);
        const int h = std::min(sizes[index].height, pageSize - 2 * padding);
        if (x + w + padding > pageSize) {
            x = padding;
            y += shelf + padding;
            shelf = 0;
        }
        if (y + h + padding > pageSize) {
            ++page;
            x = y = padding;
            shelf = 0;
        }
        layout.slots[index] = {page, x, y, w, h};
        pageUsed = true;
        x += w + padding;
        shelf = std::max(shelf, h);
    }
    // `page` is a zero-based index, hence the plus one; an empty input yields no pages.
    layout.pageCount = pageUsed ? page + 1 : 0;
    return layout;
}

}  // namespace eng::render
