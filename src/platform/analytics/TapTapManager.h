#pragma once
// Starts the analytics service once at launch with this build's deployment
// settings and identifies the device by an id created once per installation.
#include <string_view>

#include "framework/MonoSingleton.h"

namespace wg {

class TapTapManager : public MonoSingleton<TapTapManager> {
public:
    static constexpr std::string_view kTypeName = "TapTapManager";
    std::string_view TypeName() const override { return kTypeName; }

    // Persistent setting holding the device's user id.
    static constexpr char kUserIdKey[] = "CustomGUID";

protected:
    void Start() override { InitSdk(); }

private:
    void InitSdk();
};

}  // namespace wg
