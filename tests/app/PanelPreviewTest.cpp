// Previews open a panel as the game would, so a screenshot shows what a player sees.
#include "app/PanelPreview.h"

#include <gtest/gtest.h>

#include "support/CaseName.h"
#include "ui/LobbyPanelFixture.h"

namespace {

// Both previews open the same Limit_Panel, so the title and claim label are what tells them apart:
// CoinOffer must show 免费金币x1500 with 3倍, DiceOffer 免费骰子 with 领取.
struct OfferCase {
    const char* name;
    const char* preview;
    const char* title;
    const char* claimLabel;
    friend void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.name; }
};

class OfferPreview : public test::LobbyPanelTest, public testing::WithParamInterface<OfferCase> {};

TEST_P(OfferPreview, OpensTheFreeClaimPanelAsTheRoomsOfferDoes) {
    ASSERT_TRUE(wg::app::OpenPanelForPreview(GetParam().preview));
    // The checks read the panel's nodes by path, so the panel gets 20 frames to appear before they
    // look.
    Frames(20);
    EXPECT_TRUE(IsOpen("Limit_Panel"));
    EXPECT_EQ(TextAt("Limit_Panel/Window/Title"), GetParam().title);
    EXPECT_EQ(TextAt("Limit_Panel/Window/ClaimBtn/Label"), GetParam().claimLabel);
    EXPECT_FALSE(ui_.IsVisible("Limit_Panel/Window/CountText")) << "the room's offers have no daily limit";
}

INSTANTIATE_TEST_SUITE_P(Cases, OfferPreview,
                         testing::Values(OfferCase{"Dice", "DiceOffer", "免费骰子", "领取"},
                                         OfferCase{"Coins", "CoinOffer", "免费金币x1500", "3倍"}),
                         test::kCaseName);

}  // namespace
