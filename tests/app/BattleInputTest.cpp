/*
 * Checks the recorded battle input from both ends: what the writer puts in a file must come back
 * unchanged from the reader, and files that break the format must be refused with an error. The
 * format is one JSON object per line, the seed on the first line and frames after it. The refusal
 * cases are written to a temporary file as raw text, without the writer.
 */
#include "app/BattleInput.h"

#include <gtest/gtest.h>

#include <string>

#include "support/CaseName.h"
#include "support/TempDirectory.h"

namespace wg::app {
namespace {

TEST(BattleInputTest, AWrittenRecordReadsBackBitForBit) {
    eng::test::TempDirectory dir;
    const std::string path = dir.File("run.jsonl");
    std::string error;
    {
        // The inner block ends the writer's life before the file is read back.
        BattleInputWriter writer;
        ASSERT_TRUE(writer.Open(path, error)) << error;
        // The seed is above the signed 64-bit range and has more digits than a double can hold, so
        // a detour through either type would show.
        writer.WriteHeader(18446744073709551557ull, "3", "2");
        writer.WriteFrame({0, eng::Vec2{0.6f, 0.8f}, {}});
        writer.WriteFrame({7, eng::Vec2{-0.70710677f, 0.70710677f}, {"Hud/PauseBtn"}});
        // A frame may have taps and no heading; it must read back with move unset.
        writer.WriteFrame({9, std::nullopt, {"LvUp_Panel/Card0", "LvUp_Panel/Confirm"}});
    }
    const std::optional<BattleInputRecord> record = ReadBattleInput(path, error);
    ASSERT_TRUE(record) << error;
    EXPECT_EQ(record->seed, 18446744073709551557ull);
    EXPECT_EQ(record->levelId, "3");
    EXPECT_EQ(record->heroId, "2");
    ASSERT_EQ(record->frames.size(), 3u);
    EXPECT_EQ(record->frames[1].frame, 7);
    ASSERT_TRUE(record->frames[1].move);
    EXPECT_EQ(record->frames[1].move->x, -0.70710677f) << "a heading must replay exactly";
    EXPECT_EQ(record->frames[1].taps, std::vector<std::string>{"Hud/PauseBtn"});
    EXPECT_FALSE(record->frames[2].move);
    EXPECT_EQ(record->frames[2].taps.size(), 2u);
}

// One malformed file and the text its error must contain.
struct BadInput {
    const char* name;
    const char* text;
    const char* reason;  // a part of the error
};

class BadInputTest : public ::testing::TestWithParam<BadInput> {};

TEST_P(BadInputTest, IsRefusedNamingTheLine) {
    eng::test::TempDirectory dir;
    const std::string path = dir.File("bad.jsonl");
    eng::test::WriteText(path, GetParam().text);
    std::string error;
    EXPECT_FALSE(ReadBattleInput(path, error));
    // Matching a part of the message leaves the rest of its wording free to change.
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadInputTest,
    ::testing::Values(BadInput{"Empty", "", "no seed line"},
                      BadInput{"NoSeed", "{\"level\": \"1\"}\n", "line 1: the first line needs \"seed\""},
                      BadInput{"NotJson", "{\"seed\": 1}\n{frame: 2}\n", "line 2: is not a JSON object"},
                      BadInput{"FramesGoBack", "{\"seed\": 1}\n{\"frame\": 5}\n{\"frame\": 5}\n",
                               "line 3: frames must increase"},
                      BadInput{"ShortMove", "{\"seed\": 1}\n{\"frame\": 1, \"move\": [1]}\n", "line 2: \"move\""},
                      BadInput{"NegativeFrame", "{\"seed\": 1}\n{\"frame\": -1}\n", "line 2: needs \"frame\""}),
    ::test::kCaseName);

// The directory itself does not exist, so opening the file must fail and be reported through the
// error text.
TEST(BattleInputTest, AMissingFileIsRefused) {
    std::string error;
    EXPECT_FALSE(ReadBattleInput("/nonexistent/run.jsonl", error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
}

}  // namespace
}  // namespace wg::app
