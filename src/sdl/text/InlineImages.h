#pragma once
// The images that sprite tags name (the digit and sign images), as the sprite
// atlas holds them. An inline image is one font size tall, as wide as its
// aspect makes it, and stands on the baseline.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace eng::sdl {

struct InlineImage {
    std::uint32_t page = 0;     // the sprite atlas's page
    std::array<float, 4> uv{};  // u0, v0, u1, v1 with v0 at the top edge
    Vec2 pixelSize;             // for the aspect
};

class IInlineImages {
public:
    virtual ~IInlineImages() = default;
    // Empty for a name no image has.
    virtual std::optional<InlineImage> Find(std::string_view name) const = 0;
};

// Width of an inline image at `fontSize`.
inline float InlineImageWidth(const InlineImage& image, float fontSize) {
    return image.pixelSize.y > 0.0f ? fontSize * image.pixelSize.x / image.pixelSize.y : 0.0f;
}

}  // namespace eng::sdl
