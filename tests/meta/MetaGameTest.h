#pragma once
// A game with hand-made config records, a fake wall clock and a panel recorder.
// Restart() quits the game the way the process would (managers flush their saves)
// and starts it again from the saved files.
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/json/Json.h"
#include "support/CaseName.h"
#include "support/GameTest.h"
#include "support/RecordingPanelOpener.h"
#include "support/ScopedFakeWallClock.h"

namespace test {

inline constexpr int kUtc8 = 8 * 3600;
// 2026-03-10 12:00:00 in UTC+8, the fake clock's start.
inline constexpr std::int64_t kNoon = 1773115200;

// Wake-up rolls over a1, a2, a3 and the super s1, weight 10 each; ratios coin 1
// (3 while probability-up rolls remain), fragment 2 (4); the offer shows after
// 5 rolls, then after every 10; an ad grants 3 probability-up rolls.
inline constexpr const char* kWakeUpCommonConfig = R"({
    "firstProbabilityCount":5,"watchAdGainProbabilityCount":3,"perProbabilityCount":10,
    "coinWeightRatio":1,"probabilityUpCoinWeightRatio":3,"fragmentWeightRatio":2,"probabilityUpFragmentWeightRatio":4,
    "randomAdditionCountConfig":{"randomList":[
        {"attributeAdditionId":"a1","weight":10},{"attributeAdditionId":"a2","weight":10},
        {"attributeAdditionId":"a3","weight":10},{"attributeAdditionId":"s1","weight":10}]}})";

class MetaGameTest : public GameTest {
protected:
    MetaGameTest() : clock_(kNoon, kUtc8) {}
    ~MetaGameTest() override { eng::Random::Shared().ClearInjected(); }

    void AddConfig(std::string kind, std::string record) { configs_.emplace_back(std::move(kind), std::move(record)); }
    void WriteSave(const std::string& name, const std::string& json) { eng::test::WriteText(DataFile(name), json); }
    std::string ReadSave(const std::string& name) const {
        std::ifstream in(DataFile(name));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Starts the game, runs the managers' first frame, then delivers the records
    // and finishes loading (every queued set-up has run on return).
    void Start() {
        StartGame();
        Frames(1);
        auto& config = *wg::ConfigManager::Instance();
        for (const auto& [kind, record] : configs_) config.Dispatch(kind, *eng::json::Parse(record), "test");
        config.OnAllConfigLoaded();
    }

    void Restart() {
        Frames(1);
        eng::Destroy(wg::GameEntry::Instance()->gameObject());
        Frames(1);
        Start();
    }

    testsupport::ScopedFakeWallClock clock_;
    RecordingPanelOpener panels_;
    std::vector<std::pair<std::string, std::string>> configs_;
};

}  // namespace test
