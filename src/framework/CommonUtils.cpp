/*
 * Compares ids and numbers, wraps characters in sprite tags and computes capture sizes. SortId
 * parses both ids into a sign and a digit view, then compares those as text, so no id is converted
 * to an integer and none can overflow. The capture size is worked out in integers from the
 * screen's proportions. The functions keep no state between calls.
 */
#include "framework/CommonUtils.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/core/Log.h"
#include "engine/runtime/Device.h"
#include "engine/runtime/Runtime.h"

namespace wg::CommonUtils {
namespace {

constexpr int kReferenceWidth = 720;
constexpr int kReferenceHeight = 1280;

template <class T>
int Compare(const T& a, const T& b) {
    if (a < b) return -1;
    if (a == b) return 0;
    return 1;
}

// The digits are a view into the caller's string, so a DecimalId must not outlive it.
struct DecimalId {
    bool negative = false;
    std::string_view digits;  // no leading zeros; empty for zero
};

std::optional<DecimalId> ParseDecimalId(std::string_view id) {
    DecimalId parsed;
    if (!id.empty() && id.front() == '-') {
        parsed.negative = true;
        id.remove_prefix(1);
    }
    if (id.empty() || !std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    // For "000" the search returns npos; capping it at the size gives an empty view, where
    // substr(npos) would throw.
    parsed.digits = id.substr(std::min(id.find_first_not_of('0'), id.size()));
    if (parsed.digits.empty()) parsed.negative = false;  // "-0" is zero
    return parsed;
}

// Magnitudes without leading zeros order by length first, then digit by digit.
int CompareMagnitude(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return Compare(a.size(), b.size());
    return Compare(a, b);
}

int CompareDecimal(const DecimalId& a, const DecimalId& b) {
    if (a.negative != b.negative) return a.negative ? -1 : 1;
    const int magnitude = CompareMagnitude(a.digits, b.digits);
    // Between two negatives the larger magnitude is the smaller number: "-10" against "-9"
    // compares as 1 by magnitude and returns -1.
    return a.negative ? -magnitude : magnitude;
}

// Each pass takes at least one byte, so the loop ends even on malformed UTF-8.
std::string SpriteTags(std::string_view str, std::string_view tagEnd) {
    std::string out;
    std::size_t start = 0;
    while (start < str.size()) {
        // A code point is a lead byte and its continuation bytes (10xxxxxx).
        std::size_t end = start + 1;
        while (end < str.size() && (static_cast<unsigned char>(str[end]) & 0xC0) == 0x80) ++end;
        out += "<sprite name=\"";
        out += str.substr(start, end - start);
        out += '"';
        out += tagEnd;
        start = end;
    }
    return out;
}

// ceil(numerator / denominator) for positive operands, without float rounding.
int CeilDiv(std::int64_t numerator, std::int64_t denominator) {
    return static_cast<int>((numerator + denominator - 1) / denominator);
}

}  // namespace

int SortId(std::string_view aId, std::string_view bId) {
    const std::optional<DecimalId> a = ParseDecimalId(aId);
    const std::optional<DecimalId> b = ParseDecimalId(bId);
    if (a && b) return CompareDecimal(*a, *b);
    if (a) return -1;
    if (b) return 1;
    return Compare(aId, bId);
}

int SortNumber(int a, int b) { return Compare(a, b); }
int SortNumber(float a, float b) { return Compare(a, b); }

std::string GetSpriteTextStr(std::string_view str) { return SpriteTags(str, ">"); }

std::string GetSpriteTextStrWithTint(std::string_view str) { return SpriteTags(str, " tint=1>"); }

RenderTextureSize GetScreenRenderTextureWidthHeight(int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) {
        eng::Log::Error("屏幕尺寸无效，截屏使用参考尺寸: {}x{}", screenWidth, screenHeight);
        return {kReferenceWidth, kReferenceHeight};
    }
    // width / 720 <= height / 1280, compared without division.
    const std::int64_t w = screenWidth;
    // 64 bits keep the products below from overflowing int.
    const std::int64_t h = screenHeight;
    if (w * kReferenceHeight <= h * kReferenceWidth) {
        // Taller than the reference, or equal to it: 1170 x 2532 gives 1823040 / 1170 = 1558.2,
        // rounded up to 720 x 1559.
        return {kReferenceWidth, CeilDiv(h * kReferenceWidth, w)};
    }
    // Wider than the reference: 1536 x 2048 gives 1966080 / 2048 = 960, so 960 x 1280.
    return {CeilDiv(w * kReferenceHeight, h), kReferenceHeight};
}

RenderTextureSize GetScreenRenderTextureWidthHeight() {
    const eng::Vec2 screen = eng::Runtime::Get().device().ScreenSize();
    return GetScreenRenderTextureWidthHeight(static_cast<int>(screen.x), static_cast<int>(screen.y));
}

}  // namespace wg::CommonUtils
