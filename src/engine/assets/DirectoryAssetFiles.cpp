/*
 * Serves assets from a directory through the non-throwing filesystem calls, so that a missing or
 * unreadable directory ends in a log line and a short or empty list. Each read goes back to the
 * disk.
 */
#include "engine/assets/DirectoryAssetFiles.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"

namespace eng {

std::optional<std::string> DirectoryAssetFiles::Read(const std::string& relativePath) const {
    if (!IsSafeAssetAddress(relativePath)) {
        Log::Error("资源地址无效 {}", relativePath);
        return std::nullopt;
    }
    const std::string path = root_ + "/" + relativePath;
    auto bytes = FileSystem::ReadFile(path, kMaxAssetFileBytes);
    if (!bytes) Log::Error("资源文件读取失败 {}", path);
    return bytes;
}

std::vector<std::string> DirectoryAssetFiles::List() const {
    namespace fs = std::filesystem;
    std::vector<std::string> paths;
    std::error_code error;
    const fs::path root(root_);
    if (!fs::is_directory(root, error)) {
        Log::Error("资源目录不存在 {}", root_);
        return paths;
    }
    // A walk that fails midway keeps the paths found so far; the error is logged after the loop.
    for (auto it = fs::recursive_directory_iterator(root, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        // One unreadable entry (a dangling link) does not end the walk.
        std::error_code entryError;
        if (!it->is_regular_file(entryError)) continue;
        // The generic form uses "/" on every platform, as addresses do. Comparing the whole
        // relative path skips only the manifest in the root, not a "sub/manifest.json".
        std::string relative = it->path().lexically_relative(root).generic_string();
        if (relative != kAssetManifestName) paths.push_back(std::move(relative));
    }
    if (error) Log::Error("资源目录读取失败 {} {}", root_, error.message());
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace eng
