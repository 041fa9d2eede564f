#pragma once
// Everything a process of the game owns, built from the command line: the
// engine runtime, the device settings and the save directory, with the game's
// component types registered. One per process.
#include <memory>

#include "app/CommandLine.h"
#include "engine/io/Settings.h"
#include "engine/runtime/Runtime.h"

namespace wg::app {

// The engine settings the command line chooses (step, seed, asset root).
eng::RuntimeOptions RuntimeOptionsFor(const AppOptions& options, std::uint64_t seed);

class GameSession {
public:
    explicit GameSession(const AppOptions& options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    eng::Runtime& runtime() { return *runtime_; }
    std::uint64_t seed() const { return seed_; }

    // Creates the panel manager and the ad facade over the desktop's simulated
    // ad network, and shows the launch scene (one frame). Its start button
    // creates the game entry with every manager and enters the lobby.
    void Start();

private:
    std::uint64_t seed_;
    std::unique_ptr<eng::Settings> settings_;
    std::unique_ptr<eng::Runtime> runtime_;
};

}  // namespace wg::app
