#pragma once
// Where the asset files come from. Paths are relative to the asset root,
// written with "/" and with their extension ("config/monsters.json").
// Desktop and headless runs read a directory; a phone reads the files packed
// into its application package, which can be opened by path but not listed,
// so there the listing is the manifest the build writes into the asset root.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class IAssetFiles {
public:
    virtual ~IAssetFiles() = default;

    // The whole file; empty, logged with the path, when the path is not a
    // safe relative path or the file cannot be read.
    virtual std::optional<std::string> Read(const std::string& relativePath) const = 0;
    // Every asset file, sorted; the manifest itself is not an asset.
    virtual std::vector<std::string> List() const = 0;
};

// Authored files are tens of KB; a larger one is refused as unreadable rather
// than read into memory.
inline constexpr std::size_t kMaxAssetFileBytes = std::size_t{16} << 20;

// The listing file in the asset root: a JSON array of the relative paths of
// every other file below the root, sorted.
inline constexpr std::string_view kAssetManifestName = "manifest.json";

// The sorted paths of a manifest; empty, logged with `where`, when the text is
// not an array of safe relative paths.
std::optional<std::vector<std::string>> ParseAssetManifest(std::string_view text, std::string_view where);

// True for "a/b" style paths that stay inside the asset root.
bool IsSafeAssetAddress(std::string_view address);

}  // namespace eng
