#pragma once
// The lobby's panels as a player meets them: the account managers with the
// shipped config and a fake wall clock, the panel manager, an ad network that
// answers as scripted, and a recording page switcher. Panels are tapped
// through the dispatcher; every watched ad's place is heard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameComponents.h"
#include "meta/InventoryManager.h"
#include "meta/TimedOffers.h"
#include "platform/WatchAdChannel.h"
#include "support/GameTest.h"
#include "support/PanelsWithAds.h"
#include "support/RecordingLobbyTabs.h"
#include "support/ScopedFakeWallClock.h"

namespace test {

class LobbyPanelTest : public GameTest, protected PanelsWithAds {
protected:
    LobbyPanelTest() {
        clock_->SetNowLocal({2026, 12, 23, 21, 0, 0});
        wg::RegisterGameComponents(runtime().components());
        StartGameWithShippedConfig();
        InstallPanelsAndAds();
        Frames(1);
    }

    wg::UIManager& panels() { return *wg::UIManager::Instance(); }
    bool IsOpen(std::string_view name) { return panels().HasUI(name); }
    // Opened as game code opens it, loaded and popped open on return.
    template <class Data>
    void Open(std::string_view name, Data data) {
        panels().OpenUI(name, std::move(data));
        Frames(20);
    }
    // Taps and lets the ad answer, the close animation run and any message load.
    bool Tap(const std::string& path) {
        const bool tapped = ui_.Click(path);
        Frames(20);
        return tapped;
    }
    // Opens what an offer hands back, as the room does; false when nothing was due.
    bool OpenOffer(wg::TimedOffers::OfferPanel offer) {
        if (!offer) return false;
        Open(offer.name, std::move(offer.data));
        return true;
    }
    std::string TextAt(const std::string& path) { return ui_.TextOf(path).value_or("<none>"); }
    int Balance(wg::CurrencyType type) { return wg::InventoryManager::Instance()->GetCurrencyCount(type); }

    testsupport::ScopedFakeWallClock clock_{0, 8 * 3600};
    RecordingLobbyTabs tabs_;
    std::vector<std::string> watchedAds_;
    eng::Subscription watching_ =
        wg::WatchAdChannel::OnWatchAd().Subscribe([this](const std::string& desc) { watchedAds_.push_back(desc); });
};

}  // namespace test
