#pragma once
// A reference to an authored asset by address, usable as a config record field
// (written in JSON as the address string). The reference loads its asset once
// and queues callbacks while the load runs; one reference object is shared by
// every reader of the same config field, so a template loads once per process.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetLoader.h"
#include "engine/json/Json.h"
#include "engine/runtime/Runtime.h"

namespace eng {
class Template;
class SpriteAsset;
class AudioClipAsset;
class SkeletonAsset;
class SpriteAnimationAsset;
class MaterialAsset;
}  // namespace eng

namespace wg {

template <class T>
class LoadAssetReference {
public:
    using Callback = std::function<void(std::shared_ptr<const T>)>;

    LoadAssetReference() = default;
    explicit LoadAssetReference(std::string address) : address_(std::move(address)) {}

    const std::string& address() const { return address_; }
    bool empty() const { return address_.empty(); }

    // Load state is not part of the record's value: copies start unloaded.
    LoadAssetReference(const LoadAssetReference& o) : address_(o.address_) {}
    LoadAssetReference& operator=(const LoadAssetReference& o) {
        address_ = o.address_;
        state_.reset();
        return *this;
    }

    // Calls `loadCb` with the asset (empty when the load failed or the address
    // is empty): at once when already loaded, else when the one load that runs
    // for this reference completes. Callbacks run in call order. Config records
    // are immutable, so the load state lives beside the address.
    void Load(Callback loadCb) const {
        State& s = EnsureState();
        s.loadCbQueue.push_back(std::move(loadCb));
        if (s.inLoad) return;
        if (s.loaded) {
            LoadEnd(s);
            return;
        }
        s.inLoad = true;
        // The completion holds the state, not this reference, which may move.
        std::shared_ptr<State> keep = state_;
        auto complete = [keep](std::shared_ptr<const T> asset) {
            keep->inLoad = false;
            keep->loaded = true;
            keep->ins = std::move(asset);
            LoadEnd(*keep);
        };
        if (address_.empty()) {
            complete(nullptr);
            return;
        }
        eng::Runtime::Get().assets().template Load<T>(address_, std::move(complete));
    }

    bool loaded() const { return state_ && state_->loaded; }
    // The loaded asset, or empty.
    std::shared_ptr<const T> ins() const { return state_ ? state_->ins : nullptr; }

private:
    struct State {
        bool inLoad = false;
        bool loaded = false;
        std::shared_ptr<const T> ins;
        std::deque<Callback> loadCbQueue;
    };

    State& EnsureState() const {
        if (!state_) state_ = std::make_shared<State>();
        return *state_;
    }

    static void LoadEnd(State& s) {
        // A callback may call Load again: it joins this queue and runs in turn.
        while (!s.loadCbQueue.empty()) {
            Callback cb = std::move(s.loadCbQueue.front());
            s.loadCbQueue.pop_front();
            cb(s.ins);
        }
    }

    std::string address_;
    mutable std::shared_ptr<State> state_;
};

using TemplateReference = LoadAssetReference<eng::Template>;
using SpriteReference = LoadAssetReference<eng::SpriteAsset>;
using AudioClipReference = LoadAssetReference<eng::AudioClipAsset>;
using SkeletonReference = LoadAssetReference<eng::SkeletonAsset>;
using SpriteAnimationReference = LoadAssetReference<eng::SpriteAnimationAsset>;
using MaterialReference = LoadAssetReference<eng::MaterialAsset>;

}  // namespace wg

template <class T>
struct eng::json::JsonTraits<wg::LoadAssetReference<T>> {
    static Json Write(const wg::LoadAssetReference<T>& r) { return Json(r.address()); }
    static bool Read(const Json& j, wg::LoadAssetReference<T>& r, ReadContext&) {
        if (j.is_null()) {
            r = wg::LoadAssetReference<T>();
            return true;
        }
        if (!j.is_string()) return false;
        r = wg::LoadAssetReference<T>(j.get<std::string>());
        return true;
    }
};
