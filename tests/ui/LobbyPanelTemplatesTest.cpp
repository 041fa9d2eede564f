// Every hero and offer panel opens from its shipped template with the data the
// game passes it, binds all its widgets, and closes again.
#include <gtest/gtest.h>

#include "app/PanelPreview.h"
#include "engine/core/Log.h"
#include "ui/LobbyPanelFixture.h"

namespace {

class LobbyPanelTemplate : public test::LobbyPanelTest, public testing::WithParamInterface<const char*> {};

TEST_P(LobbyPanelTemplate, OpensWithAllItsWidgetsAndCloses) {
    eng::LogCapture log;
    ASSERT_TRUE(wg::app::OpenPanelForPreview(GetParam()));
    Frames(20);
    ASSERT_NE(panels().GetUI(GetParam()), nullptr) << GetParam();
    for (const std::string& message : log.Messages(eng::LogLevel::Error)) ADD_FAILURE() << message;

    panels().CloseUI(GetParam());
    Frames(20);
    EXPECT_EQ(ui_.Find(GetParam()), nullptr);
}

// The panel name without its underscores.
std::string CaseName(const testing::TestParamInfo<const char*>& info) {
    std::string name;
    for (const char* c = info.param; *c != 0; ++c)
        if (*c != '_') name += *c;
    return name;
}

INSTANTIATE_TEST_SUITE_P(Panels, LobbyPanelTemplate,
                         testing::Values("Limit_Panel", "Idle_Panel", "HeroFree_Panel", "HideHero_Panel",
                                         "AdHero_Panel", "RinsFree_Panel", "WakeUp_Show", "Role_Panel",
                                         "RoleSelect_Panel", "RoleAttribute_Panel", "WakeUP_Panel", "RateUp_Panel",
                                         "HeroReward_Panel"),
                         CaseName);

}  // namespace
