/*
 * Runs the shared asset file contract against DirectoryAssetFiles and adds what holds for a real
 * directory alone. DirectoryMaker tells the contract how to build the implementation for a root,
 * and the contract's fixture supplies root, files and dir. The last test compares the manifest
 * written at configure time with the asset directory itself.
 */
#include "engine/assets/DirectoryAssetFiles.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/io/FileSystem.h"
#include "support/AssetFilesContract.h"

namespace {

struct DirectoryMaker {
    static std::unique_ptr<eng::IAssetFiles> Make(const std::string& root) {
        return std::make_unique<eng::DirectoryAssetFiles>(root);
    }
};

using DirectoryAssetFiles = test::AssetFilesContract<DirectoryMaker>;

TEST_F(DirectoryAssetFiles, ListsWhatIsOnDiskRatherThanTheManifest) {
    eng::test::WriteText(root + "/config/heroes.json", "{}");
    // The new file was written after the fixture set up its own, and it shows up in sorted
    // position.
    EXPECT_EQ(files->List(), (std::vector<std::string>{"config/heroes.json", "config/monsters.json", "labels.json"}));
}

TEST_F(DirectoryAssetFiles, AMissingRootListsNothingAndIsLogged) {
    eng::LogCapture log;
    EXPECT_TRUE(eng::DirectoryAssetFiles(dir.File("none")).List().empty());
    EXPECT_TRUE(log.Contains("资源目录不存在 " + dir.File("none")));
}

// The build writes the manifest a phone lists its packaged assets by; it must
// name exactly the files of the asset directory.
TEST(ShippedAssetManifest, ListsEveryAssetFile) {
    const auto text =
        eng::FileSystem::ReadFile(std::string(WG_ASSETS_DIR) + "/" + std::string(eng::kAssetManifestName));
    ASSERT_TRUE(text) << "the configure step writes it";
    const auto listed = eng::ParseAssetManifest(*text, eng::kAssetManifestName);
    ASSERT_TRUE(listed);
    // Compares order as well as names. An asset added or removed since the last configure run
    // makes this fail.
    EXPECT_EQ(*listed, eng::DirectoryAssetFiles(WG_ASSETS_DIR).List()) << "re-run cmake to refresh it";
}

}  // namespace

namespace test {
// GoogleTest needs this in the namespace where the typed suite is defined, hence the separate
// block.
INSTANTIATE_TYPED_TEST_SUITE_P(Directory, AssetFilesContract, DirectoryMaker);
}  // namespace test
