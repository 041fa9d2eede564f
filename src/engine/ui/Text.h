#pragma once
// A UTF-8 label. The renderer draws `text` at `fontSize` in its colour with an
// optional outline, placed in the element's rectangle by `alignment`; with
// `wrap` lines break where they would pass the rectangle's width, as
// eng::BreakLines does: between any two CJK characters, never inside a Latin
// word that fits a line, and no line starts with "，。！？」、" (the character
// before goes down with it). Explicit "\n" always starts a line. The sprite
// tags of digit texts measure as their images. Texts do not take
// input unless `raycastTarget` is set, so a label never hides the button under it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiReflect.h"

namespace eng::ui {

class Text : public Graphic {
public:
    static constexpr Color kDefaultOutlineColor{0.0f, 0.0f, 0.0f, 1.0f};

    Text() : Graphic(/*raycastTarget=*/false) {}

    const std::string& text() const { return text_; }
    // Copied into the text's own buffer, which keeps its capacity: a label
    // that changes every second allocates only when it grows longer.
    void SetText(std::string_view text);
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    Color outlineColor() const { return outlineColor_; }
    float outlineWidth() const { return outlineWidth_; }
    // Width 0: no outline.
    void SetOutline(Color color, float width);
    bool wrap() const { return wrap_; }
    void SetWrap(bool wrap);

    // Font size, wrap and alignment as the text layout takes them.
    TextStyle LayoutStyle() const;
    // The lines as laid out for `maxWidth` (ignored without wrap; 0 or less: no limit).
    std::vector<std::string> Lines(float maxWidth) const;
    // Width of the widest line and height of all lines at `maxWidth`; kept
    // until the text, its font size, its wrap or the text metrics change.
    Vec2 PreferredSize(float maxWidth) const;

    ENG_REFLECT_MEMBERS(Text, text, fontSize, color, raycastTarget, alignment, outlineColor, outlineWidth, wrap)

protected:
    // Its preferred size comes and goes with it.
    void OnEnable() override { MarkLayoutDirtyAt(gameObject()); }
    void OnDisable() override { MarkLayoutDirtyAt(gameObject()); }

private:
    struct Measured {
        bool valid = false;
        float maxWidth = 0.0f;  // as measured: 0 without a limit
        std::uint64_t metricsVersion = 0;
        Vec2 size;
    };
    void ForgetMeasurements() { measured_ = {}; }

    std::string text_;
    float fontSize_ = 26.0f;
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
    Color outlineColor_ = kDefaultOutlineColor;
    float outlineWidth_ = 0.0f;
    bool wrap_ = false;
    // The layout pass asks for the width without a limit, then (wrapped) for
    // the height at the box width: one slot each.
    mutable std::array<Measured, 2> measured_{};
};

}  // namespace eng::ui
