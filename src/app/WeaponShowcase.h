#pragma once
// A developer's look at the weapons (`--showcase MONSTER_ID` with `--battle`
// and `--skills`): the run starts past the launch, first-visit and start
// panels, the hero holds the skills asked for and no others (its own start
// weapon would hide theirs; one that removed itself, as the magnet does after
// its time, comes again a while later, as from a pickup), stands still, never dies and never levels up (so
// no offer changes the set), and a ring of that monster kind keeps closing
// in, so a screenshot at any moment shows the weapons at work over a crowd.
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace wg {
class Enemy;
}

namespace wg::app {

class WeaponShowcase {
public:
    // Monsters kept alive around the hero, and the ring they appear on (world units).
    // The ring lies about the view's edge, so shots are seen in flight.
    static constexpr int kCrowd = 40;
    static constexpr float kRingInner = 3.0f;
    static constexpr float kRingOuter = 5.0f;
    // New monsters per frame once the first ring stands: a steady stream, not waves.
    static constexpr int kRefillPerFrame = 1;
    // Monsters that come this close are taken away, so the crowd stays a ring
    // instead of a heap on the hero that every shot meets at its muzzle (a
    // bird bomber explodes farther out).
    static constexpr float kClosest = 1.0f;

    WeaponShowcase(std::string monsterId, std::vector<ScriptedSkill> skills)
        : monsterId_(std::move(monsterId)), skills_(std::move(skills)), missingSince_(skills_.size(), -1.0) {}

    // Frames a weapon's shots must have been on screen before its picture:
    // a lash or a blast is shown grown, not at its first frame.
    static constexpr int kSettleFrames = 3;
    // Seconds of battle time before a skill that removed itself is given
    // again: long enough for gems to gather for the magnet's next pull.
    static constexpr float kRegiveSeconds = 3.0f;

    // Before each frame. False when the run cannot be shown; `error` says why.
    bool Step(std::string& error);
    // Whether the weapons' shots (bullets, effects, elves, the shield) have
    // been on screen for kSettleFrames frames in a row, counted by Step.
    bool ShotsSettled() const { return framesWithShots_ >= kSettleFrames; }

private:
    void AnswerPanels();
    void DropOtherSkills();
    void KeepScriptedSkills();
    void HoldHero();
    void KeepCrowd();
    static int LiveShots();

    std::string monsterId_;
    std::vector<ScriptedSkill> skills_;
    std::vector<Enemy*> tooClose_;      // reused every frame
    std::vector<double> missingSince_;  // per scripted skill: battle time it was last seen gone, < 0 while held
    bool checked_ = false;
    bool skillsDropped_ = false;
    int framesWithShots_ = 0;
    bool ringPlaced_ = false;
};

}  // namespace wg::app
