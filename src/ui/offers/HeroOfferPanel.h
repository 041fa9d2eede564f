#pragma once
// The base of the offers that present one hero: its figure, its info (with the
// real description even before it is found) and a countdown.
//
// Template layout: Window/Figure, Window/Info (a RoleInfo), Window/CountDown
// (a CountDownTimeItem).
#include <cstdint>
#include <string>

#include "ui/offers/RewardedPanel.h"

namespace wg {

class HeroOfferPanel : public RewardedPanel {
protected:
    void ShowHero(const std::string& heroId);
    // Hidden when `seconds` is not above 0, and again once it ran out.
    void ShowCountDown(std::int64_t seconds);
    // The hero tab, scrolled to the hero once the page has slid in.
    static void GoToHero(const std::string& heroId);

    std::string heroId_;
};

}  // namespace wg
