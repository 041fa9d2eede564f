/*
 * Gathers the sound paths named in the shipped config files and decodes each one, so that content
 * cannot name a clip that does not decode or has no length.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/json/Json.h"

namespace {

namespace fs = std::filesystem;

// Walks objects and arrays to any depth. Empty paths are left out, and the set keeps a sound used
// by several records from being decoded twice.
void CollectAudioPaths(const eng::json::Json& node, std::set<std::string>& out) {
    if (node.is_object()) {
        for (const auto& [key, value] : node.items()) {
            if (key == "audioPath" && value.is_string() && !value.get<std::string>().empty())
                out.insert(value.get<std::string>());
            CollectAudioPaths(value, out);
        }
    } else if (node.is_array()) {
        for (const auto& value : node) CollectAudioPaths(value, out);
    }
}

TEST(ShippedSounds, EverySoundTheContentNamesIsAPlayableClip) {
    std::set<std::string> paths;
    for (const auto& file : fs::directory_iterator(fs::path(WG_ASSETS_DIR) / "config")) {
        std::ifstream in(file.path());
        CollectAudioPaths(eng::json::Json::parse(in), paths);
    }
    // Without this check, a config folder that yields no paths would let the loop below pass
    // untested.
    ASSERT_FALSE(paths.empty());
    for (const auto& path : paths) {
        std::ifstream in(fs::path(WG_ASSETS_DIR) / (path + ".json"));
        std::stringstream text;
        text << in.rdbuf();
        const auto clip = eng::AudioClip::Decode(text.str(), path);
        ASSERT_NE(clip, nullptr) << path;
        EXPECT_GT(clip->Length(), 0.0f) << path;
    }
}

}  // namespace
