#pragma once
// A battle run with doubles for the scene, the hero and the account, which
// note their calls in `log`, and for the panel manager.
#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "battle/BattleManager.h"
#include "framework/CustomEvent.h"
#include "support/FakeBattleWorld.h"
#include "support/GameTest.h"
#include "support/RecordingPanelOpener.h"

namespace test {

// Notes every raise of a channel while it lives.
template <class... Args>
class EventSpy {
public:
    explicit EventSpy(wg::CustomEvent<Args...>& channel)
        : listening_(channel.Subscribe([this](const Args&... args) { calls.emplace_back(args...); })) {}
    EventSpy(const EventSpy&) = delete;
    EventSpy& operator=(const EventSpy&) = delete;

    std::vector<std::tuple<Args...>> calls;

private:
    eng::Subscription listening_;
};

class BattleRunTest : public GameTest {
protected:
    void SetUp() override {
        StartGame();
        Frames(1);
        battle().SetBattleWorld(&world);
        battle().SetAccount(std::make_unique<RecordingBattleAccount>(log));
    }

    wg::BattleManager& battle() { return *wg::BattleManager::Instance(); }
    void AddConfig(std::string_view kind, std::string_view record) {
        wg::ConfigManager::Instance()->Dispatch(kind, *eng::json::Parse(record), "test");
    }
    // Exactly one battle second per frame: each frame steps a little more than
    // a second of scaled time, and the clock takes at most one per frame.
    void BattleSeconds(int seconds) {
        runtime().time().SetTimeScale(1.01f / runtime().options().fixedDeltaTime);
        Frames(seconds);
        runtime().time().SetTimeScale(1.0f);
    }

    CallLog log;
    FakeBattleWorld world{log};
    RecordingPanelOpener panels;
};

}  // namespace test
