/*
 * Runs the shared asset file contract against the SDL reader and adds the cases that are special
 * to it: the listing comes from the manifest, and the form of the root path decides whether this
 * reader is used at all.
 */
#include "sdl/SdlAssetFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/AssetFilesContract.h"

namespace {

// The contract suite is a template and calls Make to get the reader under test, so its tests need
// not know the concrete type.
struct SdlMaker {
    static std::unique_ptr<eng::IAssetFiles> Make(const std::string& root) {
        return std::make_unique<eng::sdl::SdlAssetFiles>(root);
    }
};

using SdlAssetFiles = test::AssetFilesContract<SdlMaker>;

TEST_F(SdlAssetFiles, ListsTheManifestRatherThanTheDirectory) {
    eng::test::WriteText(root + "/config/heroes.json", "{}");
    EXPECT_EQ(eng::sdl::SdlAssetFiles(root).List(), (std::vector<std::string>{"config/monsters.json", "labels.json"}));
}

TEST_F(SdlAssetFiles, WithoutAManifestListsNothingAndIsLogged) {
    std::filesystem::remove(root + "/" + std::string(eng::kAssetManifestName));
    eng::LogCapture log;
    EXPECT_TRUE(eng::sdl::SdlAssetFiles(root).List().empty());
    EXPECT_TRUE(log.Contains("资源文件读取失败 " + root + "/manifest.json")) << testing::PrintToString(log.Messages());
}

TEST_F(SdlAssetFiles, ARelativeRootIsOpenedFromTheWorkingDirectoryAsAPackageIs) {
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    const auto relative = eng::sdl::WindowedAssetFiles("assets");
    // The working directory belongs to the whole process, so it is put back before any assertion
    // can leave the test. The listing below still works, so the reader does not depend on the
    // directory after it is made.
    std::filesystem::current_path(previous);
    ASSERT_NE(relative, nullptr);
    EXPECT_EQ(relative->List(), (std::vector<std::string>{"config/monsters.json", "labels.json"}));
}

TEST_F(SdlAssetFiles, AnAbsoluteRootOnADesktopIsLeftToTheDirectoryReader) {
    // Null is a normal result here and tells the caller to use the other reader.
    EXPECT_EQ(eng::sdl::WindowedAssetFiles(root), nullptr);
}

}  // namespace

namespace test {
INSTANTIATE_TYPED_TEST_SUITE_P(Sdl, AssetFilesContract, SdlMaker);
}  // namespace test
