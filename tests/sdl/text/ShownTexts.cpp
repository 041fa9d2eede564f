/*
 * Collects texts into sorted sets from two kinds of source. ContentTexts walks a folder and hands
 * each parsed JSON tree to a recursive collector; CodeLiterals makes one pass over C++ source,
 * moving a shared position that the literal readers advance past what they consumed.
 */
#include "sdl/text/ShownTexts.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace wg::test {
namespace {

void CollectStrings(const nlohmann::json& value, const std::string& file,
                    std::set<std::pair<std::string, std::string>>& out) {
    if (value.is_string()) {
        out.emplace(file, value.get<std::string>());
    } else if (value.is_structured()) {
        // Iterating an object yields its values, so keys are not collected.
        for (const nlohmann::json& item : value) CollectStrings(item, file, out);
    }
}

// Past a literal's opening quote at `at`: its text up to the closing quote.
std::string QuotedText(std::string_view s, std::size_t& at, char quote) {
    std::string text;
    while (at < s.size() && s[at] != quote && s[at] != '\n') {
        // Steps over the backslash and keeps the next character as it stands, so an escaped quote
        // does not end the literal.
        if (s[at] == '\\' && at + 1 < s.size()) ++at;
        text += s[at++];
    }
    ++at;
    return text;
}

// Past `R"` at `at`: the raw text up to `)delimiter"`.
std::string RawText(std::string_view s, std::size_t& at) {
    const std::size_t open = s.find('(', at);
    if (open == std::string_view::npos) {
        at = s.size();
        return {};
    }
    // For R"x(a)x" the text between the quote and the parenthesis is x, so the search is for )x"
    // and a bare )" inside the text does not end it.
    const std::string close = ")" + std::string(s.substr(at, open - at)) + "\"";
    const std::size_t end = std::min(s.find(close, open), s.size());
    std::string text(s.substr(open + 1, end - open - 1));
    at = end == s.size() ? end : end + close.size();
    return text;
}

}  // namespace

std::set<std::pair<std::string, std::string>> ContentTexts(const std::filesystem::path& assets) {
    std::set<std::pair<std::string, std::string>> out;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        // A file that fails to parse gives a discarded value, neither string nor structured, so it
        // adds nothing and the walk goes on.
        const nlohmann::json data = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
        CollectStrings(data, entry.path().string(), out);
    }
    return out;
}

std::set<std::string> CodeLiterals(std::string_view s) {
    std::set<std::string> out;
    std::size_t at = 0;
    while (at < s.size()) {
        if (s.substr(at, 2) == "//") {
            at = std::min(s.find('\n', at), s.size());
        } else if (s.substr(at, 2) == "/*") {
            const std::size_t end = s.find("*/", at + 2);
            at = end == std::string_view::npos ? s.size() : end + 2;
        } else if (s.substr(at, 2) == "R\"") {
            at += 2;
            out.insert(RawText(s, at));
        } else if (s[at] == '"' || s[at] == '\'') {
            const char quote = s[at++];
            out.insert(QuotedText(s, at, quote));
        } else {
            ++at;
        }
    }
    return out;
}

}  // namespace wg::test
