/*
 * Parses the JSON files under the UI and Scenes asset folders and walks their node trees,
 * collecting image components whose non-empty sprite name is absent from the catalogue loaded from
 * the same asset root. The catalogue has to be filled before the walk, because the lookups go
 * straight to it. Misses are gathered across all files and asserted once at the end, so one run
 * reports the whole list.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/runtime/Runtime.h"

namespace {

namespace fs = std::filesystem;

// "file: node: sprite" for every image of a template tree whose sprite the art lacks.
void FindUnknownSprites(const eng::json::Json& node, const std::string& file,
                        const eng::render::SpriteCatalogue& art, std::vector<std::string>& out) {
    for (const auto& component : node.value("components", eng::json::Json::array())) {
        const std::string sprite = component.value("sprite", "");
        if (component.value("type", "") == "Image" && !sprite.empty() && !art.Contains(sprite))
            out.push_back(file + ": " + node.value("name", "") + ": " + sprite);
    }
    for (const auto& child : node.value("children", eng::json::Json::array())) FindUnknownSprites(child, file, art, out);
}

TEST(ScreenArtTest, EveryImageOfTheShippedScreensNamesASpriteOfTheShippedArt) {
    eng::RuntimeOptions options;
    options.assets.root = WG_ASSETS_DIR;
    eng::Runtime runtime(options);
    runtime.render().sprites().LoadFromAssets(runtime.assets());
    std::vector<std::string> unknown;
    int screens = 0;
    for (const char* folder : {"UI", "Scenes"}) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(WG_ASSETS_DIR) / folder)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            FindUnknownSprites(eng::json::Json::parse(in), entry.path().filename().string(), runtime.render().sprites(),
                               unknown);
            ++screens;
        }
    }
    // Without files the list of misses would be empty too, so this count keeps the test from
    // passing on nothing.
    EXPECT_GT(screens, 0);
    EXPECT_TRUE(unknown.empty()) << "drawn as the placeholder checker: " << ::testing::PrintToString(unknown);
}

}  // namespace
