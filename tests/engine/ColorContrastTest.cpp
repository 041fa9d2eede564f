#include "engine/core/ColorContrast.h"

#include <gtest/gtest.h>

#include "support/CaseName.h"

namespace {

using eng::Color;

constexpr Color Grey(float v) { return {v, v, v, 1.0f}; }

struct KnownPair {
    const char* name;
    Color a, b;
    double ratio;
};

class KnownContrast : public testing::TestWithParam<KnownPair> {};

TEST_P(KnownContrast, MatchesThePublishedRatioInEitherOrder) {
    const KnownPair& c = GetParam();
    EXPECT_NEAR(eng::ContrastRatio(c.a, c.b), c.ratio, 0.01);
    EXPECT_NEAR(eng::ContrastRatio(c.b, c.a), c.ratio, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Table, KnownContrast,
                         testing::Values(KnownPair{"WhiteOnBlack", Color::White(), Grey(0.0f), 21.0},
                                         KnownPair{"SameColour", Grey(0.5f), Grey(0.5f), 1.0},
                                         // #777777 on white: just below the 4.5:1 of body text.
                                         KnownPair{"Grey777OnWhite", Grey(0x77 / 255.0f), Color::White(), 4.48},
                                         KnownPair{"PureRedOnWhite", Color{1.0f, 0.0f, 0.0f, 1.0f}, Color::White(),
                                                   4.00},
                                         // Alpha does not count: the caller composites first.
                                         KnownPair{"AlphaIgnored", Color{1.0f, 1.0f, 1.0f, 0.1f}, Grey(0.0f), 21.0}),
                         test::kCaseName);

TEST(ColorContrast, LuminanceLinearisesTheSrgbChannels) {
    // Mid grey by value is a fifth of white's light, not a half.
    EXPECT_NEAR(eng::RelativeLuminance(Grey(0.5f)), 0.214, 0.001);
    // Green carries most of the light, blue the least.
    EXPECT_NEAR(eng::RelativeLuminance({0.0f, 1.0f, 0.0f, 1.0f}), 0.7152, 1e-6);
    EXPECT_NEAR(eng::RelativeLuminance({0.0f, 0.0f, 1.0f, 1.0f}), 0.0722, 1e-6);
}

TEST(ColorContrast, TranslucentColourShowsWhatLiesBelow) {
    const Color half = eng::CompositeOver({1.0f, 1.0f, 1.0f, 0.5f}, Grey(0.0f));
    EXPECT_NEAR(half.r, 0.5f, 1e-6f);
    EXPECT_FLOAT_EQ(half.a, 1.0f);
    EXPECT_EQ(eng::CompositeOver(Grey(0.2f), {1.0f, 0.0f, 0.0f, 1.0f}), Grey(0.2f)) << "opaque hides all";
    EXPECT_EQ(eng::CompositeOver(Color::Clear(), Color::Clear()), Color::Clear());
    // Two translucent layers stay translucent, the upper one weighing more.
    const Color stacked = eng::CompositeOver({1.0f, 0.0f, 0.0f, 0.5f}, {0.0f, 0.0f, 1.0f, 0.5f});
    EXPECT_NEAR(stacked.a, 0.75f, 1e-6f);
    EXPECT_GT(stacked.r, stacked.b);
}

TEST(ColorContrast, HexWritesAlphaOnlyWhenNotOpaque) {
    EXPECT_EQ(eng::HexColor({0x2E / 255.0f, 0x37 / 255.0f, 0x48 / 255.0f, 1.0f}), "#2E3748");
    EXPECT_EQ(eng::HexColor({1.0f, 1.0f, 1.0f, 0.0f}), "#FFFFFF00");
}

}  // namespace
