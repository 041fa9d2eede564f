/*
 * Reads whole files into memory through SDL and picks the reader for a windowed run. The
 * constructor gets its listing through the same Read as callers use, so root_ must be set before
 * it.
 */
#include "sdl/SdlAssetFiles.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace eng::sdl {
namespace {

bool HasBasePath() {
    // SDL hands over ownership of this string, so it is freed here; SDL_free accepts null.
    char* base = SDL_GetBasePath();
    const bool found = base != nullptr;
    SDL_free(base);
    return found;
}

}  // namespace

SdlAssetFiles::SdlAssetFiles(std::string root) : root_(std::move(root)) {
    const std::string manifest(kAssetManifestName);
    if (const auto text = Read(manifest)) {
        if (auto listing = ParseAssetManifest(*text, PathOf(manifest))) listing_ = std::move(*listing);
    }
}

std::string SdlAssetFiles::PathOf(std::string_view relativePath) const {
    // An empty root adds no slash, since "/name" would be an absolute path.
    return root_.empty() ? std::string(relativePath) : root_ + "/" + std::string(relativePath);
}

std::optional<std::string> SdlAssetFiles::Read(const std::string& relativePath) const {
    if (!IsSafeAssetAddress(relativePath)) {
        Log::Error("资源地址无效 {}", relativePath);
        return std::nullopt;
    }
    const std::string path = PathOf(relativePath);
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (file == nullptr) {
        Log::Error("资源文件读取失败 {} {}", path, SDL_GetError());
        return std::nullopt;
    }
    // The size may be unknown (-1); a known one tells a short read from the end.
    const Sint64 size = SDL_RWsize(file);
    std::string bytes;
    if (size > 0) bytes.reserve(static_cast<std::size_t>(size));
    char buffer[16384];
    std::size_t got = 0;
    while ((got = SDL_RWread(file, buffer, 1, sizeof buffer)) > 0) bytes.append(buffer, got);
    SDL_RWclose(file);
    // An unknown size skips this check, and the bytes read until the end are taken as the whole
    // file.
    if (size >= 0 && bytes.size() != static_cast<std::size_t>(size)) {
        Log::Error("资源文件读取失败 {} {}", path, SDL_GetError());
        return std::nullopt;
    }
    return bytes;
}

std::shared_ptr<const IAssetFiles> WindowedAssetFiles(std::string_view root) {
    // An empty root does not count as relative, so with a base path it yields nullptr, as an
    // absolute one does. Without a base path an absolute root is dropped.
    const bool relative = !root.empty() && root.front() != '/';
    if (!HasBasePath()) return std::make_shared<SdlAssetFiles>(relative ? std::string(root) : std::string());
    if (relative) return std::make_shared<SdlAssetFiles>(std::string(root));
    return nullptr;
}

}  // namespace eng::sdl
