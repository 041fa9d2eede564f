/*
 * Checks how the std::any an opener passes becomes the record a panel reads. A matching value
 * comes through, and an empty one gives a default-built record. A value of another type, or none
 * where one is required, is an error: logged where NDEBUG is defined, fatal otherwise.
 */
#include "ui/PanelArg.h"

#include <gtest/gtest.h>

#include <any>
#include <string>

#include "engine/core/Log.h"

namespace {

using wg::PanelArg;
using wg::PanelArgNeed;

struct Offer {
    // Differs from the 3 passed below, so a default-built record can be told from the opener's.
    int count = 7;
};

TEST(PanelArgTest, ReadsTheOpenersArgumentAndNoneAsTheDefaultWithoutComplaint) {
    eng::LogCapture log;
    EXPECT_EQ(PanelArg<Offer>(std::any(Offer{3}), "Offer_Panel", PanelArgNeed::Required).count, 3);
    EXPECT_EQ(PanelArg<Offer>(std::any(), "Offer_Panel").count, 7);
    EXPECT_FALSE(log.Contains(wg::kPanelArgWrongMessage));
}

// An opener that passes `true` where the panel reads a record would otherwise
// open it silently on defaults.
TEST(PanelArgTest, AnArgumentOfAnotherTypeOrAMissingOneIsTheOpenersMistake) {
#ifdef NDEBUG
    eng::LogCapture log;
    EXPECT_EQ(PanelArg<Offer>(std::any(true), "Offer_Panel").count, 7);
    EXPECT_EQ(PanelArg<Offer>(std::any(), "Offer_Panel", PanelArgNeed::Required).count, 7);
    // One message for each wrong call, with the panel's name in it.
    EXPECT_EQ(log.Count(std::string(wg::kPanelArgWrongMessage) + ": Offer_Panel"), 2);
#else
    EXPECT_DEATH(PanelArg<Offer>(std::any(true), "Offer_Panel"), "argument type its header names");
    EXPECT_DEATH(PanelArg<Offer>(std::any(), "Offer_Panel", PanelArgNeed::Required), "argument type its header names");
#endif
}

}  // namespace
