/*
 * Checks when and in what order TemplateReference answers its callbacks. While the asset is still
 * loading they queue and are answered in the next frame; once the outcome is known, success or
 * failure, a new call is answered immediately.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetLoader.h"
#include "engine/assets/Template.h"
#include "framework/LoadAssetReference.h"
#include "support/TestSupport.h"

namespace {

class LoadAssetReferenceTest : public test::RuntimeTest {
protected:
    void SetUp() override { runtime().assets().AddVirtual("templates/Bullet", R"({"name": "Bullet"})"); }
};

TEST_F(LoadAssetReferenceTest, TwoLoadsShareOneLoadAndAnswerInCallOrder) {
    const wg::TemplateReference ref("templates/Bullet");
    std::vector<std::pair<int, std::shared_ptr<const eng::Template>>> answers;
    ref.Load([&](auto t) { answers.emplace_back(1, t); });
    ref.Load([&](auto t) { answers.emplace_back(2, t); });
    EXPECT_TRUE(answers.empty());
    Frames(1);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].first, 1);
    EXPECT_EQ(answers[1].first, 2);
    ASSERT_TRUE(answers[0].second);
    // Equal pointers show that both callers share one Template instead of getting two decoded
    // copies.
    EXPECT_EQ(answers[0].second, answers[1].second);
    EXPECT_EQ(answers[0].second->name(), "Bullet");
}

TEST_F(LoadAssetReferenceTest, LoadedReferenceAnswersAtOnce) {
    const wg::TemplateReference ref("templates/Bullet");
    ref.Load([](auto) {});
    Frames(1);
    bool answered = false;
    ref.Load([&](auto t) { answered = t != nullptr; });
    EXPECT_TRUE(answered);
}

TEST_F(LoadAssetReferenceTest, FailedLoadIsRememberedAndAnswersEmpty) {
    eng::LogCapture log;
    const wg::TemplateReference ref("templates/Missing");
    int empties = 0;
    ref.Load([&](auto t) { empties += t == nullptr; });
    Frames(1);
    // No frame follows this call, so the remembered failure has to answer within it, and the log
    // count of 1 rules out a second report.
    ref.Load([&](auto t) { empties += t == nullptr; });
    EXPECT_EQ(empties, 2);
    EXPECT_EQ(log.Count("资源加载失败 templates/Missing"), 1);
}

TEST_F(LoadAssetReferenceTest, ACallbackThatLoadsAgainRunsInTurn) {
    const wg::TemplateReference ref("templates/Bullet");
    std::vector<int> order;
    ref.Load([&](auto) {
        order.push_back(1);
        // The template is already loaded here, yet callback 2 is still queued. Answering at once
        // would give 1, 3, 2.
        ref.Load([&](auto) { order.push_back(3); });
    });
    ref.Load([&](auto) { order.push_back(2); });
    Frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

}  // namespace
