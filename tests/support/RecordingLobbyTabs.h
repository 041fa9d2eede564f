#pragma once
// Stands in for the lobby's page switcher for the lifetime of a test: records
// every switch and holds its end callback until the test ends the slide.
#include <functional>
#include <vector>

#include "ui/ILobbyTabs.h"

namespace test {

class RecordingLobbyTabs final : public wg::ILobbyTabs {
public:
    RecordingLobbyTabs() : previous_(Install(this)) {}
    ~RecordingLobbyTabs() override { Install(previous_); }
    RecordingLobbyTabs(const RecordingLobbyTabs&) = delete;
    RecordingLobbyTabs& operator=(const RecordingLobbyTabs&) = delete;

    void MoveTo(wg::LobbyTabEnum tab, std::function<void()> endCb) override {
        moves.push_back(tab);
        pendingEnd_ = std::move(endCb);
    }
    // The last slide arrives.
    void EndSlide() {
        auto endCb = std::move(pendingEnd_);
        pendingEnd_ = nullptr;
        if (endCb) endCb();
    }

    std::vector<wg::LobbyTabEnum> moves;

private:
    wg::ILobbyTabs* previous_;
    std::function<void()> pendingEnd_;
};

}  // namespace test
