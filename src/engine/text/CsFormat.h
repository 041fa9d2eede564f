#pragma once
// Composite format texts as the screens' content writes them: "{0}:{1:D2}",
// "{0:P1}", "{0:F1}", "{0}/{1}", with "{{" and "}}" for literal braces. A
// pattern is checked once when it is built; a bad pattern, an unsupported
// specifier or a missing argument logs an error and the text comes out as the
// pattern itself, so a content mistake shows on screen instead of failing.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/CsValueFormat.h"

namespace eng {

class CsPattern {
public:
    explicit CsPattern(std::string_view pattern);

    bool valid() const { return valid_; }
    const std::string& text() const { return text_; }

    std::string Format(std::span<const CsArg> args) const;
    // The same into `out`, replacing what it held and keeping its capacity,
    // for a text formatted again and again.
    void FormatTo(std::span<const CsArg> args, std::string& out) const;
    template <class... A>
    std::string operator()(const A&... args) const {
        const std::array<CsArg, sizeof...(A)> packed{CsArg(args)...};
        return Format(packed);
    }
    template <class... A>
    void To(std::string& out, const A&... args) const {
        const std::array<CsArg, sizeof...(A)> packed{CsArg(args)...};
        FormatTo(packed, out);
    }

private:
    struct Piece {
        std::string literal;  // used when index < 0
        int index = -1;
        CsNumberFormat numberFormat;
    };

    bool Parse();

    std::string text_;
    std::vector<Piece> pieces_;
    bool valid_ = false;
};

// Builds the pattern for this call only; keep a CsPattern for texts formatted every frame.
template <class... A>
std::string CsFormat(std::string_view pattern, const A&... args) {
    return CsPattern(pattern)(args...);
}

}  // namespace eng
