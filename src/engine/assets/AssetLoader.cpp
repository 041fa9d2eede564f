/*
 * Turns addresses into text, looking at in-memory assets first and then at the files listed once
 * at construction. Loads wait in pending_ as closures stamped with a due frame; Pump advances
 * frame_ and runs those that have come due, while a latency of zero bypasses the queue. File
 * lookups are binary searches, so paths_ and addresses_ must stay sorted.
 */
#include "engine/assets/AssetLoader.h"

#include <algorithm>

#include "engine/assets/DirectoryAssetFiles.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"

namespace eng {
namespace {

constexpr std::string_view kJsonExtension = ".json";
constexpr std::string_view kLabelsFile = "labels.json";

// An explicit file source wins over the root directory. With neither, the result is null and the
// loader serves in-memory assets only.
std::shared_ptr<const IAssetFiles> FilesFor(const AssetLoaderOptions& options) {
    if (options.files) return options.files;
    if (options.root.empty()) return nullptr;
    return std::make_shared<DirectoryAssetFiles>(options.root);
}

}  // namespace

// files_ is built from options_, which is declared earlier in the class and so is initialised
// first; the members must keep that order.
AssetLoader::AssetLoader(AssetLoaderOptions options) : options_(std::move(options)), files_(FilesFor(options_)) {
    IndexFiles();
}

void AssetLoader::IndexFiles() {
    if (!files_) return;
    paths_ = files_->List();
    for (const std::string& path : paths_) {
        std::string address = path;
        // Only ".json" is dropped: "config/monsters.json" becomes "config/monsters", while a file
        // of another type keeps its extension in its address.
        if (address.ends_with(kJsonExtension)) address.resize(address.size() - kJsonExtension.size());
        addresses_.push_back(std::move(address));
    }
    // Dropping ".json" can reorder names ("a-b.json" sorts before "a.json", "a-b" after "a").
    std::sort(addresses_.begin(), addresses_.end());
    // The labels file is optional, so it is looked up in the listing first; reading it blindly
    // could log an error for a root that simply has no labels.
    if (!std::binary_search(paths_.begin(), paths_.end(), kLabelsFile)) return;
    const auto text = files_->Read(std::string(kLabelsFile));
    if (!text) return;
    auto j = json::Parse(*text);
    if (!j || !j->is_object()) {
        Log::Error("资源标签文件格式错误 {}", kLabelsFile);
        return;
    }
    json::ReadContext ctx{std::string(kLabelsFile)};
    for (auto& [label, prefixes] : j->items()) {
        std::vector<std::string> list;
        json::ReadValue(prefixes, list, ctx);
        labelPrefixes_[label] = std::move(list);
    }
}

const std::string* AssetLoader::FileOf(const std::string& address) const {
    // The ".json" name is tried first, so with both "a.json" and "a" on disk the address "a" means
    // "a.json". The returned pointer refers into paths_, which is filled only during construction.
    for (const std::string& path : {address + std::string(kJsonExtension), address}) {
        const auto it = std::lower_bound(paths_.begin(), paths_.end(), path);
        if (it != paths_.end() && *it == path) return &*it;
    }
    return nullptr;
}

void AssetLoader::AddVirtual(std::string address, std::string text, std::vector<std::string> labels) {
    // The labels go in first because the next statement moves the address away. Adding an address
    // again replaces both its text and its labels.
    virtualLabels_[address] = std::move(labels);
    virtual_[std::move(address)] = std::move(text);
}

std::optional<std::string> AssetLoader::ReadText(const std::string& address) const {
    if (!IsSafeAssetAddress(address)) {
        Log::Error("资源地址无效 {}", address);
        return std::nullopt;
    }
    if (auto it = virtual_.find(address); it != virtual_.end()) return it->second;
    const std::string* file = FileOf(address);
    if (file == nullptr) return std::nullopt;
    // files_ can't be null here: paths_ is empty without a file source, so FileOf would have found
    // nothing.
    return files_->Read(*file);
}

bool AssetLoader::Exists(const std::string& address) const {
    return virtual_.count(address) > 0 || std::binary_search(addresses_.begin(), addresses_.end(), address);
}

std::vector<std::string> AssetLoader::AddressesWithLabel(const std::string& label) const {
    std::vector<std::string> out;
    if (auto it = labelPrefixes_.find(label); it != labelPrefixes_.end()) {
        for (const auto& file : addresses_) {
            if (file == "labels") continue;
            for (const auto& prefix : it->second) {
                // A file shadowed by an in-memory asset is skipped, so the labels given to
                // AddVirtual alone decide whether that address matches and it can't appear twice.
                // The break does the same for a file that matches several prefixes.
                if (file.starts_with(prefix) && virtual_.count(file) == 0) {
                    out.push_back(file);
                    break;
                }
            }
        }
    }
    for (const auto& [address, labels] : virtualLabels_) {
        if (std::find(labels.begin(), labels.end(), label) != labels.end()) out.push_back(address);
    }
    std::sort(out.begin(), out.end());
    return out;
}

void AssetLoader::Schedule(std::function<void()> complete) {
    if (options_.latencyFrames <= 0) {
        complete();
        return;
    }
    // With frame_ at 5 and a latency of 1 the request is due in frame 6, which is the next Pump,
    // since Pump increments frame_ before it compares.
    pending_.push_back({frame_ + static_cast<std::uint64_t>(options_.latencyFrames), std::move(complete)});
}

void AssetLoader::LoadText(const std::string& address, TextCallback done) {
    Schedule([this, address, done = std::move(done)] {
        auto text = ReadText(address);
        if (!text) Log::Error("资源加载失败 {}", address);
        done(address, std::move(text));
    });
}

std::shared_ptr<const LabelLoad> AssetLoader::LoadAllWithLabel(const std::string& label, TextCallback each,
                                                               std::function<void()> done) {
    auto load = std::make_shared<LabelLoad>();
    const std::vector<std::string> addresses = AddressesWithLabel(label);
    load->total_ = static_cast<int>(addresses.size());
    // done_ is set before the callback runs, so a callback that looks at the progress already sees
    // the load as finished.
    auto finish = [load, done = std::move(done)] {
        load->done_ = true;
        if (done) done();
    };
    if (addresses.empty()) {
        // A label without assets still reports completion through the usual delay, so with a
        // latency above zero the caller holds the returned progress before done runs.
        Schedule(std::move(finish));
        return load;
    }
    const int perFrame = std::max(1, options_.completionsPerFrame);
    const int latency = std::max(0, options_.latencyFrames);
    for (std::size_t i = 0; i < addresses.size(); ++i) {
        auto complete = [this, load, address = addresses[i], each, last = i + 1 == addresses.size(), finish] {
            auto text = ReadText(address);
            if (!text) {
                Log::Error("资源加载失败 {}", address);
                ++load->failed_;
            }
            // Failed loads count as completed too, otherwise the fraction would never reach 1. The
            // counters change before the callback, which therefore sees its own asset included.
            ++load->completed_;
            each(address, std::move(text));
            if (last) finish();
        };
        if (latency == 0) {
            complete();
        } else {
            // With 40 assets at 16 per frame, indexes 0 to 15 get batch 0, 16 to 31 batch 1 and 32
            // to 39 batch 2, so a latency of 1 finishes them in three successive frames. The rate
            // applies to each labelled load separately.
            const auto batch = static_cast<std::uint64_t>(i / static_cast<std::size_t>(perFrame));
            pending_.push_back({frame_ + static_cast<std::uint64_t>(latency) + batch, std::move(complete)});
        }
    }
    return load;
}

void AssetLoader::Pump() {
    ++frame_;
    // Completions may issue new requests: take the due ones out first.
    std::vector<Request> due;
    // The partition must be stable: requests due in the same frame run in the order they were
    // made, which is what lets the last asset of a labelled load report the end.
    auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                       [this](const Request& r) { return r.dueFrame > frame_; });
    std::move(split, pending_.end(), std::back_inserter(due));
    pending_.erase(split, pending_.end());
    for (auto& r : due) r.complete();
}

}  // namespace eng
