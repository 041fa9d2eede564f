#pragma once
// The autoplay player: from the launch screen or the lobby through one run
// and back, as a simple player would, through the same input a player's goes
// through: taps on the screens' dispatcher and the joystick's heading. It
// takes no ad. Its rules are in AutoplayRules.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/AutoplayRules.h"
#include "engine/core/Math.h"

namespace wg {
class BattleItem;
}

namespace wg::app {

enum class AutoplayRole {
    // Plays one run from the launch screen as a simple player: keeps away
    // from the monsters while it picks up gems, then stands still; through
    // the game over and the result back to the lobby.
    Player,
    // Takes a headless battle nobody plays past its choices: holds its ground
    // against the monsters and walks only to the gems its weapons dropped, so
    // a ranged hero gains experience too; answers the battle's panels, never
    // the game over.
    StandIn,
};

class Autoplay {
public:
    // What the result panel showed the player, read before leaving it.
    struct ResultShown {
        std::string coins;
        std::string fragments;
        std::string time;
        std::string lv;
        std::string kills;
    };

    // Steers for `playSeconds` of battle time, then stands still.
    explicit Autoplay(int playSeconds = AutoplayRules::kPlaySeconds, AutoplayRole role = AutoplayRole::Player)
        : playSeconds_(playSeconds), role_(role) {}

    // Before each frame.
    void Step();
    // Back in the lobby after a run's result.
    bool Finished() const { return phase_ == Phase::Done; }
    const std::optional<ResultShown>& resultShown() const { return resultShown_; }
    // One line for the run's log: the phase reached and what the result panel said.
    std::string Summary() const;

private:
    enum class Phase { ToBattle, InBattle, Leaving, Done };

    // Through the lobby's first-visit panels, the level choice and the hero choice.
    void StepThroughLobby();
    bool AnswerPanels();
    // True once the panel has been shown for the think time; notes its first sight.
    bool Thought(std::string_view panel, double seconds = AutoplayRules::kPanelThinkSeconds);
    void Steer();
    void Broadcast(eng::Vec2 heading);
    void ReadResult();

    int playSeconds_;
    AutoplayRole role_;
    Phase phase_ = Phase::ToBattle;
    std::optional<ResultShown> resultShown_;
    eng::Vec2 heading_{};
    std::string seenPanel_;
    double seenAt_ = 0.0;  // unscaled seconds
    // Reused every frame.
    std::vector<eng::Vec2> monsters_;
    std::vector<eng::Vec2> gems_;
    std::vector<BattleItem*> items_;
};

}  // namespace wg::app
