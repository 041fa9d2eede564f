#pragma once
// Assets by address. An address is a path relative to the asset root, written
// with "/" and without the ".json" extension ("config/monsters",
// "templates/Enemy"). Labels group addresses: "<root>/labels.json" maps each
// label to path prefixes ({"Config": ["config/"]}). The files are read through
// an IAssetFiles, listed once when the loader is made.
//
// Loads complete asynchronously, driven by the frame loop (Pump, once per
// frame): a request made in frame F completes in frame F + latency; with a
// latency of 0 it completes inside the call. A failed load completes with an
// empty asset. Decoded assets are cached per type and address.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/AssetFiles.h"
#include "engine/assets/AssetLoaderOptions.h"

namespace eng {

// Progress of a load of every asset carrying one label.
class LabelLoad {
public:
    int total() const { return total_; }
    int completed() const { return completed_; }
    int failed() const { return failed_; }
    bool isDone() const { return done_; }
    // 0 to 1; 1 once done (also for a label with no assets).
    float fraction() const { return total_ == 0 ? (done_ ? 1.0f : 0.0f) : static_cast<float>(completed_) / total_; }

private:
    friend class AssetLoader;
    int total_ = 0;
    int completed_ = 0;
    int failed_ = 0;
    bool done_ = false;
};

class AssetLoader {
public:
    using TextCallback = std::function<void(const std::string& address, std::optional<std::string> text)>;

    explicit AssetLoader(AssetLoaderOptions options = {});

    const AssetLoaderOptions& options() const { return options_; }
    void SetLatencyFrames(int frames) { options_.latencyFrames = frames < 0 ? 0 : frames; }

    // In-memory assets shadow files (tests, generated content).
    void AddVirtual(std::string address, std::string text, std::vector<std::string> labels = {});

    // Synchronous read; empty when missing or the address is not a safe relative path.
    std::optional<std::string> ReadText(const std::string& address) const;
    bool Exists(const std::string& address) const;
    // Sorted, so every run loads in the same order.
    std::vector<std::string> AddressesWithLabel(const std::string& label) const;

    // Loads the text of `address` asynchronously.
    void LoadText(const std::string& address, TextCallback done);

    // Loads and decodes an asset; T provides
    //   static std::shared_ptr<const T> Decode(std::string_view text, std::string_view address);
    template <class T>
    void Load(const std::string& address, std::function<void(std::shared_ptr<const T>)> done) {
        const auto key = std::make_pair(std::type_index(typeid(T)), address);
        if (auto it = cache_.find(key); it != cache_.end()) {
            auto asset = std::static_pointer_cast<const T>(it->second);
            Schedule([asset, done = std::move(done)] { done(asset); });
            return;
        }
        LoadText(address,
                 [this, key, done = std::move(done)](const std::string& addr, std::optional<std::string> text) {
                     std::shared_ptr<const T> asset = text ? T::Decode(*text, addr) : nullptr;
                     if (asset) cache_[key] = asset;
                     done(std::move(asset));
                 });
    }

    // Loads every asset carrying `label`, calling `each` per asset (in address
    // order) and `done` once after the last.
    std::shared_ptr<const LabelLoad> LoadAllWithLabel(const std::string& label, TextCallback each,
                                                      std::function<void()> done = {});

    // The frame hook: completes the requests that are due.
    void Pump();
    std::size_t pendingCount() const { return pending_.size(); }

private:
    struct Request {
        std::uint64_t dueFrame;
        std::function<void()> complete;
    };
    void Schedule(std::function<void()> complete);
    void IndexFiles();
    // The file behind an address: "<address>.json", else the bare address.
    const std::string* FileOf(const std::string& address) const;

    AssetLoaderOptions options_;
    std::map<std::string, std::string> virtual_;
    std::map<std::string, std::vector<std::string>> virtualLabels_;
    std::map<std::string, std::vector<std::string>> labelPrefixes_;
    std::shared_ptr<const IAssetFiles> files_;  // none: only in-memory assets
    std::vector<std::string> paths_;            // every file, sorted
    std::vector<std::string> addresses_;        // the files as addresses, sorted
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> cache_;
    std::vector<Request> pending_;
    std::uint64_t frame_ = 0;
};

}  // namespace eng
