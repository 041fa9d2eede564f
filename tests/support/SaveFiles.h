#pragma once
// Reads a save file as the game wrote it, for tests that check what a run of
// the game left on disk. A save not written yet reads as the fresh record it
// stands for.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/json/Json.h"
#include "support/TempDirectory.h"

namespace test {

template <class T>
T ReadSave(const eng::test::TempDirectory& data, const std::string& name) {
    T record{};
    if (!std::filesystem::exists(data.File(name))) return record;
    const auto json = eng::json::Parse(eng::test::ReadText(data.File(name)));
    EXPECT_TRUE(json.has_value()) << name;
    eng::json::ReadContext ctx(name);
    if (json) eng::json::FromJson(*json, record, ctx);
    return record;
}

}  // namespace test
