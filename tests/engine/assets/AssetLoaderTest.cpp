/*
 * Checks that assets are found, decoded, cached and delivered through callbacks at the right
 * frame, and that bad addresses and manifests are refused. AddVirtual supplies assets from memory,
 * and Pump stands for one frame, so the latency tests need neither files nor a clock.
 * PackagedFiles replaces the file source to show which paths the loader reads. The remaining tests
 * call the manifest parser and the address check directly.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"

namespace {

// The smallest type the loader accepts: a static Decode that returns the asset, or null when the
// text cannot be used.
struct TextAsset {
    std::string text;
    static std::shared_ptr<const TextAsset> Decode(std::string_view text, std::string_view) {
        if (text == "bad") return nullptr;
        return std::make_shared<TextAsset>(TextAsset{std::string(text)});
    }
};

TEST(AssetLoader, CompletesAfterLatencyFramesOrAtOnceWithZero) {
    // The second option is the latency in frames, so the callback is due on the second Pump.
    // SetLatencyFrames changes it below.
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
    // Compares pointers, not text: the second load must hand out the same object, and does so
    // inside the Load call.
    EXPECT_EQ(again, got) << "decoded once and cached";
}

TEST(AssetLoader, FailedLoadCompletesWithEmptyAsset) {
    eng::LogCapture log;
    eng::AssetLoader loader({"", 0, 16});
    loader.AddVirtual("bad", "bad");
    int calls = 0;
    // An empty asset adds 1 and a real one 100, so a total of 3 means three callbacks, all of them
    // empty.
    loader.Load<TextAsset>("missing", [&](auto asset) { calls += asset ? 100 : 1; });
    loader.Load<TextAsset>("bad", [&](auto asset) { calls += asset ? 100 : 1; });
    // A refused address still calls back, so a caller waiting for its asset does not wait for
    // ever.
    loader.Load<TextAsset>("../etc/passwd", [&](auto asset) { calls += asset ? 100 : 1; });
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(log.Contains("资源地址无效 ../etc/passwd"));
}

TEST(AssetLoader, LabelLoadSpreadsOverFramesWithProgress) {
    // The third option limits how many assets finish per Pump. Five assets at two per frame take
    // three Pumps, and the first brings the progress to 2 / 5 = 0.4.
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

// Files as a phone's package gives them: the loader may only read what the
// listing names; reading anything else fails the test.
class PackagedFiles final : public eng::IAssetFiles {
public:
    explicit PackagedFiles(std::map<std::string, std::string> files) : files_(std::move(files)) {}
    std::optional<std::string> Read(const std::string& relativePath) const override {
        const auto it = files_.find(relativePath);
        // ADD_FAILURE fails the test but lets it run on, so Read still returns an empty result.
        if (it == files_.end()) ADD_FAILURE() << "read an unlisted file " << relativePath;
        return it == files_.end() ? std::nullopt : std::optional(it->second);
    }
    std::vector<std::string> List() const override {
        std::vector<std::string> paths;
        for (const auto& [path, text] : files_) paths.push_back(path);
        return paths;
    }

private:
    std::map<std::string, std::string> files_;
};

TEST(AssetLoader, FindsAndReadsAssetsThroughTheGivenFilesOnly) {
    eng::AssetLoaderOptions options;
    // No such directory exists, so an asset that went around the given files and looked on disk
    // would not be found.
    options.root = "/nonexistent";
    // The label names the prefix "config/", which covers the three files below it.
    options.files = std::make_shared<PackagedFiles>(std::map<std::string, std::string>{
        {"labels.json", R"({"Config":["config/"]})"},
        {"config/b.json", "b"},
        {"config/a.json", "a"},
        {"config/a-b.json", "a-b"},
        {"Audio/hit.wav", "RIFF"},
        {"Audio/hit", "bare"},
    });
    const eng::AssetLoader loader(options);
    // Sorted by address, not by path: as paths, "config/a-b.json" comes before "config/a.json"
    // because '-' sorts before '.'.
    EXPECT_EQ(loader.AddressesWithLabel("Config"), (std::vector<std::string>{"config/a", "config/a-b", "config/b"}));
    EXPECT_EQ(loader.ReadText("config/a"), "a") << "the .json file behind an address";
    EXPECT_EQ(loader.ReadText("Audio/hit.wav"), "RIFF");
    // The exact name wins, with no extension guessed, although "Audio/hit.wav" is there as well.
    EXPECT_EQ(loader.ReadText("Audio/hit"), "bare");
    EXPECT_TRUE(loader.Exists("config/a-b"));
    EXPECT_FALSE(loader.Exists("config/c"));
    // The answer must come from the listing, since a try at reading the path would trip the
    // ADD_FAILURE above.
    EXPECT_EQ(loader.ReadText("config/c"), std::nullopt);
}

TEST(AssetManifest, MalformedManifestsListNothingAndAreLogged) {
    // In the last two, one wrong entry is enough to refuse the whole manifest, including the valid
    // "a.json" beside it.
    for (const char* bad : {"not json", R"({"files":[]})", R"(["a.json", 3])", R"(["a.json", "../secret"])"}) {
        eng::LogCapture log;
        EXPECT_EQ(eng::ParseAssetManifest(bad, "pkg/manifest.json"), std::nullopt) << bad;
        EXPECT_FALSE(log.Messages(eng::LogLevel::Error).empty()) << bad;
    }
    // The result is sorted, whatever order the manifest has.
    EXPECT_EQ(eng::ParseAssetManifest(R"(["b.json", "a/c.json"])", "pkg/manifest.json"),
              (std::vector<std::string>{"a/c.json", "b.json"}));
}

TEST(AssetLoader, AddressSafety) {
    // Covers empty and absolute addresses, "." and ".." parts, an empty part between slashes, and
    // backslashes.
    for (const char* bad : {"", "/abs", "a/../b", "..", "a//b", "a\\b", "./a"}) {
        EXPECT_FALSE(eng::IsSafeAssetAddress(bad)) << bad;
    }
    EXPECT_TRUE(eng::IsSafeAssetAddress("config/monsters"));
}

}  // namespace
