#include <gtest/gtest.h>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"

namespace {

struct TextAsset {
    std::string text;
    static std::shared_ptr<const TextAsset> Decode(std::string_view text, std::string_view) {
        if (text == "bad") return nullptr;
        return std::make_shared<TextAsset>(TextAsset{std::string(text)});
    }
};

TEST(AssetLoader, CompletesAfterLatencyFramesOrAtOnceWithZero) {
    eng::AssetLoader loader({"", 2, 16});
    loader.AddVirtual("a", "hello");
    std::shared_ptr<const TextAsset> got;
    loader.Load<TextAsset>("a", [&](auto asset) { got = asset; });
    loader.Pump();
    EXPECT_FALSE(got);
    loader.Pump();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->text, "hello");

    loader.SetLatencyFrames(0);
    std::shared_ptr<const TextAsset> again;
    loader.Load<TextAsset>("a", [&](auto asset) { again = asset; });
    EXPECT_EQ(again, got) << "decoded once and cached";
}

TEST(AssetLoader, FailedLoadCompletesWithEmptyAsset) {
    eng::LogCapture log;
    eng::AssetLoader loader({"", 0, 16});
    loader.AddVirtual("bad", "bad");
    int calls = 0;
    loader.Load<TextAsset>("missing", [&](auto asset) { calls += asset ? 100 : 1; });
    loader.Load<TextAsset>("bad", [&](auto asset) { calls += asset ? 100 : 1; });
    loader.Load<TextAsset>("../etc/passwd", [&](auto asset) { calls += asset ? 100 : 1; });
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(log.Contains("资源地址无效 ../etc/passwd"));
}

TEST(AssetLoader, LabelLoadSpreadsOverFramesWithProgress) {
    eng::AssetLoader loader({"", 1, 2});
    for (const char* a : {"c/1", "c/2", "c/3", "c/4", "c/5"}) loader.AddVirtual(a, a, {"Config"});
    loader.AddVirtual("other", "x", {"Other"});
    std::vector<std::string> seen;
    bool done = false;
    auto load = loader.LoadAllWithLabel(
        "Config", [&](const std::string& address, auto) { seen.push_back(address); }, [&] { done = true; });
    EXPECT_EQ(load->total(), 5);
    loader.Pump();
    EXPECT_FLOAT_EQ(load->fraction(), 0.4f);
    loader.Pump();
    loader.Pump();
    EXPECT_TRUE(done);
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(seen, (std::vector<std::string>{"c/1", "c/2", "c/3", "c/4", "c/5"}));
}

TEST(AssetLoader, AddressSafety) {
    for (const char* bad : {"", "/abs", "a/../b", "..", "a//b", "a\\b", "./a"}) {
        EXPECT_FALSE(eng::IsSafeAssetAddress(bad)) << bad;
    }
    EXPECT_TRUE(eng::IsSafeAssetAddress("config/monsters"));
}

}  // namespace
