#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/RunWasteland.h"
#include "support/TempDirectory.h"

namespace {

// A relative asset root is read through SDL's file access and the manifest, as
// a phone reads its package: a file the manifest does not list is never seen,
// and the game comes out as it does from the directory.
TEST(WindowedAssetRoot, ARelativeRootIsReadByItsManifestAndDrawsTheSameGame) {
    eng::test::TempDirectory dir;
    std::filesystem::copy(WG_SOURCE_DIR "/assets", dir.File("assets"), std::filesystem::copy_options::recursive);
    eng::test::WriteText(dir.File("assets/config/Unlisted.json"), "not a config record");
    const auto run = [&](const std::string& name, const std::string& assets) {
        return test::RunWasteland("--assets '" + assets + "' --screenshot '" + dir.File(name + ".png") +
                                      "' --click StartBtn@5 --after-frames 20 --seed 3 --data-dir '" + dir.File(name) +
                                      "'",
                                  "cd '" + dir.path() + "' && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy");
    };
    const test::RunResult packaged = run("packaged", "assets");
    const test::RunResult directory = run("directory", WG_SOURCE_DIR "/assets");
    ASSERT_EQ(packaged.exitCode, 0) << packaged.output;
    ASSERT_EQ(directory.exitCode, 0) << directory.output;
    EXPECT_EQ(packaged.output.find("[error]"), std::string::npos) << packaged.output;
    EXPECT_NE(packaged.output.find("All Config Loaded"), std::string::npos) << packaged.output;
    const std::string shot = eng::test::ReadText(dir.File("packaged.png"));
    EXPECT_FALSE(shot.empty());
    EXPECT_TRUE(shot == eng::test::ReadText(dir.File("directory.png"))) << "the same picture";
}

}  // namespace
