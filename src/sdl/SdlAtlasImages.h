#pragma once
// The inline images of texts (`<sprite name="...">`) as the sprite atlas holds
// them: a tag names a catalogue sprite.
#include "engine/render/SpriteCatalogue.h"
#include "sdl/SdlAtlas.h"
#include "sdl/text/InlineImages.h"

namespace eng::sdl {

class SdlAtlasImages final : public IInlineImages {
public:
    // Both must outlive this.
    SdlAtlasImages(const SdlAtlas& atlas, const render::SpriteCatalogue& catalogue)
        : atlas_(atlas), catalogue_(catalogue) {}

    std::optional<InlineImage> Find(std::string_view name) const override;

private:
    const SdlAtlas& atlas_;
    const render::SpriteCatalogue& catalogue_;
};

}  // namespace eng::sdl
