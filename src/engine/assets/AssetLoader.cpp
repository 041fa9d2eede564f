#include "engine/assets/AssetLoader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/json/Json.h"

namespace eng {
namespace {

constexpr std::string_view kJsonExtension = ".json";

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace

bool IsSafeAssetAddress(std::string_view address) {
    if (address.empty() || address.front() == '/' || address.find('\\') != std::string_view::npos ||
        address.find('\0') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    while (start <= address.size()) {
        const auto end = std::min(address.find('/', start), address.size());
        const std::string_view part = address.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

AssetLoader::AssetLoader(AssetLoaderOptions options) : options_(std::move(options)) { ScanRoot(); }

void AssetLoader::ScanRoot() {
    if (options_.root.empty()) return;
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path root(options_.root);
    if (!fs::is_directory(root, ec)) {
        Log::Error("资源目录不存在 {}", options_.root);
        return;
    }
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string rel = fs::relative(it->path(), root, ec).generic_string();
        if (rel.ends_with(kJsonExtension)) rel.resize(rel.size() - kJsonExtension.size());
        files_.push_back(std::move(rel));
    }
    std::sort(files_.begin(), files_.end());
    if (auto text = ReadWholeFile(root / "labels.json")) {
        auto j = json::Parse(*text);
        if (!j || !j->is_object()) {
            Log::Error("资源标签文件格式错误 {}", (root / "labels.json").string());
            return;
        }
        json::ReadContext ctx("labels.json");
        for (auto& [label, prefixes] : j->items()) {
            std::vector<std::string> list;
            json::ReadValue(prefixes, list, ctx);
            labelPrefixes_[label] = std::move(list);
        }
    }
}

void AssetLoader::AddVirtual(std::string address, std::string text, std::vector<std::string> labels) {
    virtualLabels_[address] = std::move(labels);
    virtual_[std::move(address)] = std::move(text);
}

std::optional<std::string> AssetLoader::ReadText(const std::string& address) const {
    if (!IsSafeAssetAddress(address)) {
        Log::Error("资源地址无效 {}", address);
        return std::nullopt;
    }
    if (auto it = virtual_.find(address); it != virtual_.end()) return it->second;
    if (options_.root.empty()) return std::nullopt;
    const std::filesystem::path root(options_.root);
    if (auto text = ReadWholeFile(root / (address + std::string(kJsonExtension)))) return text;
    return ReadWholeFile(root / address);
}

bool AssetLoader::Exists(const std::string& address) const {
    return virtual_.count(address) > 0 || std::binary_search(files_.begin(), files_.end(), address);
}

std::vector<std::string> AssetLoader::AddressesWithLabel(const std::string& label) const {
    std::vector<std::string> out;
    if (auto it = labelPrefixes_.find(label); it != labelPrefixes_.end()) {
        for (const auto& file : files_) {
            if (file == "labels") continue;
            for (const auto& prefix : it->second) {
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
    auto finish = [load, done = std::move(done)] {
        load->done_ = true;
        if (done) done();
    };
    if (addresses.empty()) {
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
            ++load->completed_;
            each(address, std::move(text));
            if (last) finish();
        };
        if (latency == 0) {
            complete();
        } else {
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
    auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                       [this](const Request& r) { return r.dueFrame > frame_; });
    std::move(split, pending_.end(), std::back_inserter(due));
    pending_.erase(split, pending_.end());
    for (auto& r : due) r.complete();
}

}  // namespace eng
