/*
 * Parses a composite format text once into an ordered list of literal runs and placeholders, then
 * fills the placeholders from an argument list. The constructor does the parsing, and FormatTo
 * walks the pieces and hands each value to FormatCsValue. A failed parse can leave some pieces
 * behind, so formatting checks valid_ before it touches them. Parse faults are logged at
 * construction, argument faults at each formatting.
 */
#include "engine/text/CsFormat.h"

#include <optional>

#include "engine/core/Log.h"

namespace eng {
namespace {

// Larger indexes are surely typing mistakes; the bound also keeps the parse from overflowing.
constexpr int kMaxIndex = 999;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

CsPattern::CsPattern(std::string_view pattern) : text_(pattern) { valid_ = Parse(); }

namespace {

// Why a placeholder is malformed and where, for the log.
struct ParseFault {
    const char* why = nullptr;
    std::size_t at = 0;
};

// Reads "index[:numberFormat]}" from `at` (just past the '{') and moves `at` past the '}'.
std::optional<ParseFault> ReadPlaceholder(std::string_view p, std::size_t& at, int& index,
                                          CsNumberFormat& numberFormat) {
    if (at >= p.size() || !IsDigit(p[at])) return ParseFault{"缺少参数序号", at};
    index = 0;
    for (; at < p.size() && IsDigit(p[at]); ++at) {
        index = index * 10 + (p[at] - '0');
        // Checked after each digit, so the largest value ever computed is 999 * 10 + 9 = 9999.
        if (index > kMaxIndex) return ParseFault{"参数序号过大", at};
    }
    if (at < p.size() && p[at] == ',') return ParseFault{"不支持对齐宽度", at};
    std::size_t formatStart = at;
    if (at < p.size() && p[at] == ':') {
        // Stopping at an opening brace as well puts the fault there when the closing one was
        // forgotten, as in "{0:D2 {1}".
        formatStart = ++at;
        while (at < p.size() && p[at] != '}' && p[at] != '{') ++at;
    }
    if (at >= p.size() || p[at] != '}') return ParseFault{"缺少 }", at};
    // Without a colon, or with nothing after it, this is the empty string, which parses as
    // General.
    const std::optional<CsNumberFormat> parsed = ParseCsNumberFormat(p.substr(formatStart, at - formatStart));
    if (!parsed) return ParseFault{"不支持的格式说明符", formatStart};
    numberFormat = *parsed;
    ++at;
    return std::nullopt;
}

}  // namespace

bool CsPattern::Parse() {
    const std::string_view p = text_;
    std::string literal;
    const auto flushLiteral = [&] {
        // Adjacent placeholders leave no empty piece between them. The clear below is needed
        // because a moved-from string has unspecified contents.
        if (!literal.empty()) pieces_.push_back({std::move(literal), -1, {}});
        literal.clear();
    };
    std::size_t i = 0;
    while (i < p.size()) {
        // Doubled braces are tested before placeholders, so "{{0}}" yields the literal {0} and
        // takes no argument.
        const bool doubled = i + 1 < p.size() && p[i + 1] == p[i];
        if ((p[i] == '{' || p[i] == '}') && doubled) {
            literal += p[i];
            i += 2;
        } else if (p[i] == '}') {
            Log::Error("格式字符串无效（多余的 }}，位置 {}）: {}", i, text_);
            return false;
        } else if (p[i] == '{') {
            Piece piece;
            ++i;
            if (const std::optional<ParseFault> fault = ReadPlaceholder(p, i, piece.index, piece.numberFormat)) {
                Log::Error("格式字符串无效（{}，位置 {}）: {}", fault->why, fault->at, text_);
                return false;
            }
            flushLiteral();
            pieces_.push_back(std::move(piece));
        } else {
            literal += p[i++];
        }
    }
    flushLiteral();
    return true;
}

std::string CsPattern::Format(std::span<const CsArg> args) const {
    std::string out;
    FormatTo(args, out);
    return out;
}

void CsPattern::FormatTo(std::span<const CsArg> args, std::string& out) const {
    // Emptied before the arguments are read, so no text argument may be a view into out.
    out.clear();
    if (!valid_) {
        out += text_;
        return;
    }
    for (const Piece& piece : pieces_) {
        if (piece.index < 0) {
            out += piece.literal;
            continue;
        }
        if (static_cast<std::size_t>(piece.index) >= args.size()) {
            Log::Error("格式参数不足（需要第 {} 个，只有 {} 个）: {}", piece.index, args.size(), text_);
            // Replaces what was already appended: "{0}/{1}" with one argument gives the whole
            // pattern, not half a result.
            out.assign(text_);
            return;
        }
        const std::optional<std::string> value = FormatCsValue(args[piece.index], piece.numberFormat);
        if (!value) {
            Log::Error("格式说明符不适用于第 {} 个参数: {}", piece.index, text_);
            out.assign(text_);
            return;
        }
        out += *value;
    }
}

}  // namespace eng
