/*
 * Holds the two checks that the asset file sources and the loader share: whether an address stays
 * below the asset root, and whether a manifest is a JSON list made up of such addresses. One bad
 * entry rejects the whole manifest.
 */
#include "engine/assets/AssetFiles.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/json/Json.h"

namespace eng {

bool IsSafeAssetAddress(std::string_view address) {
    if (address.empty() || address.front() == '/' || address.find('\\') != std::string_view::npos ||
        address.find('\0') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    // The bound is inclusive so that a trailing slash is seen as an empty last part: for "a/" the
    // second round has start 2, equal to the size, and fails, while "a/b" ends with start 4.
    while (start <= address.size()) {
        const auto end = std::min(address.find('/', start), address.size());
        const std::string_view part = address.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::vector<std::string>> ParseAssetManifest(std::string_view text, std::string_view where) {
    const auto j = json::Parse(text);
    json::ReadContext context{std::string(where)};
    std::vector<std::string> paths;
    if (j) json::ReadValue(*j, paths, context);
    if (!j || context.errorCount() > 0) {
        Log::Error("资源清单格式错误 {}", where);
        return std::nullopt;
    }
    // A listed path that leaves the root would let the package name any file.
    if (const auto bad =
            std::find_if_not(paths.begin(), paths.end(), [](const std::string& p) { return IsSafeAssetAddress(p); });
        bad != paths.end()) {
        Log::Error("资源清单含有无效地址 {} {}", where, *bad);
        return std::nullopt;
    }
    // AssetLoader binary searches the listing, so its order can't be left to the manifest.
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace eng
