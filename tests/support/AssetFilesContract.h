/*
 * Builds a small asset tree in a temporary directory, opens it through the Maker and runs the same
 * reading, listing and refusal checks on each implementation. The fixture is constructed anew for
 * each test, so files that one test adds are not seen by the next. The log wording is compared as
 * well, which makes it part of the contract.
 */
#pragma once
// What every IAssetFiles does, for each implementation's own test binary:
//   INSTANTIATE_TYPED_TEST_SUITE_P(Name, AssetFilesContract, MakerType);
// MakerType::Make(root) opens the asset root `root`, which holds a manifest
// listing its files, beside a file outside it that must stay out of reach.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/AssetFiles.h"
#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"
#include "support/TempDirectory.h"

namespace test {

template <class Maker>
class AssetFilesContract : public testing::Test {
protected:
    AssetFilesContract() {
        eng::FileSystem::CreateDirectories(root + "/config");
        eng::test::WriteText(dir.File("outside.txt"), "secret");
        eng::test::WriteText(root + "/config/monsters.json", R"({"id":"1"})");
        eng::test::WriteText(root + "/labels.json", R"({"Config":["config/"]})");
        eng::test::WriteText(root + "/" + std::string(eng::kAssetManifestName),
                             R"(["labels.json","config/monsters.json"])");
        // Opened last, when the manifest and the files it lists are already on disk.
        files = Maker::Make(root);
    }

    eng::test::TempDirectory dir;
    // Must be declared after dir, because members are initialised in order of declaration and this
    // one calls dir.File.
    const std::string root = dir.File("assets");
    std::unique_ptr<eng::IAssetFiles> files;
};

TYPED_TEST_SUITE_P(AssetFilesContract);

TYPED_TEST_P(AssetFilesContract, ReadsAFileByItsRelativePath) {
    EXPECT_EQ(this->files->Read("config/monsters.json"), R"({"id":"1"})");
}

TYPED_TEST_P(AssetFilesContract, ListsTheAssetsSortedWithoutTheManifest) {
    EXPECT_EQ(this->files->List(), (std::vector<std::string>{"config/monsters.json", "labels.json"}));
}

TYPED_TEST_P(AssetFilesContract, ReadsLargeFilesWithEveryByte) {
    std::string bytes(100000, '\0');
    // 7 is odd, so the pattern runs through all 256 byte values, including zero and line ends that
    // a text-mode read could change.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
    // Written after the root was opened and not in the manifest, yet it must be readable.
    eng::test::WriteText(this->root + "/big.bin", bytes);
    EXPECT_EQ(this->files->Read("big.bin"), bytes);
}

TYPED_TEST_P(AssetFilesContract, AMissingFileIsEmptyAndLoggedWithItsPath) {
    eng::LogCapture log;
    EXPECT_EQ(this->files->Read("config/none.json"), std::nullopt);
    EXPECT_TRUE(log.Contains("资源文件读取失败 " + this->root + "/config/none.json"))
        << testing::PrintToString(log.Messages());
}

TYPED_TEST_P(AssetFilesContract, PathsLeavingTheRootAreRefused) {
    eng::LogCapture log;
    // The second path enters config and then climbs two levels, ending beside the root.
    for (const std::string bad :
         {"../outside.txt", "config/../../outside.txt", "/etc/hostname", "", "config//x", "config\\monsters.json"}) {
        EXPECT_EQ(this->files->Read(bad), std::nullopt) << bad;
        EXPECT_TRUE(log.Contains("资源地址无效 " + bad)) << bad;
    }
}

// A test missing from this list makes the suite fail, so add new ones here too.
REGISTER_TYPED_TEST_SUITE_P(AssetFilesContract, ReadsAFileByItsRelativePath, ListsTheAssetsSortedWithoutTheManifest,
                            ReadsLargeFilesWithEveryByte, AMissingFileIsEmptyAndLoggedWithItsPath,
                            PathsLeavingTheRootAreRefused);

}  // namespace test
