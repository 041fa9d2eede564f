#pragma once
// Asset files read through SDL_RWFromFile. On Android a relative path opens
// the file packed into the application package; the package cannot be
// listed, so the listing is the asset manifest, read once when made.
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AssetFiles.h"

namespace eng::sdl {

class SdlAssetFiles final : public IAssetFiles {
public:
    // `root` is put before every path ("" reads at the package's asset root).
    explicit SdlAssetFiles(std::string root);

    std::optional<std::string> Read(const std::string& relativePath) const override;
    // The manifest's listing; empty (logged) without a readable manifest.
    std::vector<std::string> List() const override { return listing_; }

private:
    std::string PathOf(std::string_view relativePath) const;

    std::string root_;
    std::vector<std::string> listing_;
};

// The asset files a windowed run reads: through SDL when the program has no
// path on a file system (Android: the assets sit at the package's asset root,
// whatever `root` names) or `root` is relative (opened as a phone opens them);
// otherwise none, and the directory `root` is read as in a headless run.
std::shared_ptr<const IAssetFiles> WindowedAssetFiles(std::string_view root);

}  // namespace eng::sdl
