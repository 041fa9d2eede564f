#pragma once
// Counts the requests to go back to the lobby instead of loading it.
#include "framework/SceneFlow.h"

namespace test {

struct CountingSceneFlow final : wg::ISceneFlow {
    CountingSceneFlow() : previous(Install(this)) {}
    ~CountingSceneFlow() override { Install(previous); }
    void EnterLobbyScene() override { ++lobbyEntries; }
    wg::ISceneFlow* previous;
    int lobbyEntries = 0;
};

}  // namespace test
