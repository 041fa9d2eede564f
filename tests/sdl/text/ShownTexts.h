#pragma once
// Every text the game can put on screen, gathered independently of the font
// build's own collector: the strings of the content files and the string and
// character literals of the code.
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace wg::test {

// The string values of every JSON file below `assets`, keyed by file for messages.
std::set<std::pair<std::string, std::string>> ContentTexts(const std::filesystem::path& assets);

// The literals of one C++ file, comments skipped.
std::set<std::string> CodeLiterals(std::string_view source);

}  // namespace wg::test
