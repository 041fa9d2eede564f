#pragma once
// Asset files of a directory on disk: desktop and headless runs.
#include <string>

#include "engine/assets/AssetFiles.h"

namespace eng {

class DirectoryAssetFiles final : public IAssetFiles {
public:
    explicit DirectoryAssetFiles(std::string root) : root_(std::move(root)) {}

    std::optional<std::string> Read(const std::string& relativePath) const override;
    // Walks the directory on each call; empty (logged) when it does not exist.
    std::vector<std::string> List() const override;

private:
    std::string root_;
};

}  // namespace eng
