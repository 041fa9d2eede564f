#pragma once
// A reference to an authored asset by address, usable as a config record field
// (written in JSON as the address string). The reference loads its asset once
// and queues callbacks while the load runs; one reference object is shared by
// every reader of the same config field, so a template loads once per process.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/Json.h"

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
        return *this;
    }

private:
    std::string address_;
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
