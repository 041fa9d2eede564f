/*
 * Tests the key-value settings kept as a JSON object in settings.json inside a given directory.
 * Values must outlive the object that wrote them, a single value of the wrong type must yield the
 * caller's fallback, and a file that can't be used as a whole must be set aside before defaults
 * apply. The tests plant or read that file directly to check both sides of the storage.
 */
#include "engine/io/Settings.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"
#include "support/CaseName.h"
#include "support/TempDirectory.h"

namespace {

using eng::Settings;
using eng::test::TempDirectory;
using eng::test::WriteText;
using ::test::PrintTo;
namespace fs = eng::FileSystem;

TEST(Settings, ValuesSurviveIntoTheNextRun) {
    const TempDirectory dir;
    {
        // The block ends this object's life before the next one loads, so the second can get the
        // values only from disk.
        Settings settings(dir.path());
        settings.SetInt("Music", 0);
        settings.SetString("CustomGUID", "3f2a");
        settings.SetInt("Audio", 0);
        settings.DeleteKey("Audio");
    }

    const Settings next(dir.path());

    // The stored 0 differs from the fallback 1, so a lost value can't go unnoticed.
    EXPECT_EQ(next.GetInt("Music", 1), 0);
    EXPECT_EQ(next.GetString("CustomGUID", ""), "3f2a");
    EXPECT_FALSE(next.HasKey("Audio"));
    EXPECT_EQ(next.GetInt("Audio", 1), 1);
}

struct UnusableValueCase {
    const char* name;
    const char* content;
    bool readAsString;
};

void PrintTo(const UnusableValueCase& c, std::ostream* out) { *out << c.name; }

class UnusableSettingValue : public testing::TestWithParam<UnusableValueCase> {};

TEST_P(UnusableSettingValue, GivesTheFallbackAndIsLogged) {
    const TempDirectory dir;
    WriteText(dir.File("settings.json"), GetParam().content);
    const Settings settings(dir.path());
    // Capture begins after loading, so the expected record has to come from the getter. A badly
    // typed value doesn't make the file itself corrupt.
    const eng::LogCapture log;

    if (GetParam().readAsString) {
        EXPECT_EQ(settings.GetString("Key", "fallback"), "fallback");
    } else {
        EXPECT_EQ(settings.GetInt("Key", 7), 7);
    }
    EXPECT_TRUE(log.Contains("settings.json Key"));
}

// Each number would turn into a plausible wrong value if simply converted: 0.5 and 4294967296
// (2^32) could become 0, and 18446744073709551615 (2^64 - 1) could become -1.
INSTANTIATE_TEST_SUITE_P(Cases, UnusableSettingValue,
                         testing::Values(UnusableValueCase{"TextForInt", R"({"Key":"on"})", false},
                                         UnusableValueCase{"FractionForInt", R"({"Key":0.5})", false},
                                         UnusableValueCase{"BeyondInt", R"({"Key":4294967296})", false},
                                         UnusableValueCase{"BeyondInt64", R"({"Key":18446744073709551615})", false},
                                         UnusableValueCase{"IntForText", R"({"Key":5})", true}),
                         test::kCaseName);

struct CorruptCase {
    const char* name;
    const char* content;
};

void PrintTo(const CorruptCase& c, std::ostream* out) { *out << c.name; }

class CorruptSettings : public testing::TestWithParam<CorruptCase> {};

TEST_P(CorruptSettings, AreMovedAsideAndDefaultsApply) {
    const TempDirectory dir;
    const std::string path = dir.File("settings.json");
    WriteText(path, GetParam().content);
    // Here capture starts before construction, because loading is what finds the damage and logs
    // it.
    const eng::LogCapture log;

    Settings settings(dir.path());

    EXPECT_EQ(settings.GetInt("Music", 1), 1);
    EXPECT_EQ(fs::ReadFile(path + ".corrupt"), GetParam().content);
    EXPECT_TRUE(log.Contains(path));
    settings.SetInt("Music", 0);
    // Read while the object is still alive, so SetInt itself must have written the file and not
    // left that to the destructor.
    EXPECT_EQ(fs::ReadFile(path), R"({"Music":0})");
}

// "HalfObject" is cut-off JSON, while "Array" parses well but is no object and so can't hold keys;
// both count as corrupt.
INSTANTIATE_TEST_SUITE_P(Cases, CorruptSettings,
                         testing::Values(CorruptCase{"Empty", ""}, CorruptCase{"HalfObject", R"({"Music":)"},
                                         CorruptCase{"Array", "[1,0]"}),
                         test::kCaseName);

}  // namespace
