#pragma once
// Going from the lobby straight into a run, as the hero card's enter button
// does, for the headless battle and the window's look at a battle: waiting
// for the lobby, checking the level and hero asked for, entering the run.
#include <cstdint>
#include <string>

#include "app/CommandLine.h"

namespace wg::app {

// Every config record has arrived and the lobby's pages are built.
bool LobbyReady();

// The hero of the run asked for: the given one, else the last one played,
// else the battle's default. Empty, with `error` set, when the level or the
// hero is unknown.
std::string ResolveBattleHero(const AppOptions& options, std::string& error);

// A fresh run of `levelId` with `heroId` and `runSeed`; the battle scene loads.
void EnterRun(const std::string& levelId, const std::string& heroId, std::uint64_t runSeed);

// The window's scripted battle, stepped after each frame.
class WindowBattle {
public:
    explicit WindowBattle(const AppOptions& options) : options_(options) {}
    // False when the run cannot start; `error` says why.
    bool Step(std::string& error);

private:
    const AppOptions& options_;
    bool entered_ = false;
};

}  // namespace wg::app
