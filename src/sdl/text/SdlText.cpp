/*
 * Opens the font and builds the parts that share it; without a font there is no object.
 */
#include "sdl/text/SdlText.h"

#include <utility>

namespace eng::sdl {

std::unique_ptr<SdlText> SdlText::Create(std::string_view subsetFont, const IInlineImages* images) {
    std::shared_ptr<TtfFont> font = OpenGameFont(subsetFont);
    if (!font) return nullptr;
    return std::unique_ptr<SdlText>(new SdlText(std::move(font), images));
}

// Members are built in declaration order: metrics_ and atlas_ need font_, and images_ refers to
// atlas_.
SdlText::SdlText(std::shared_ptr<TtfFont> font, const IInlineImages* images)
    : font_(std::move(font)),
      metrics_(std::make_shared<SdlGlyphMetrics>(font_, images)),
      atlas_(*font_),
      images_(atlas_, images) {}

}  // namespace eng::sdl
