/*
 * Starts one labelled asset load, passes each text that arrives to the registry's dispatch, and
 * lets a coroutine poll the load once a frame until it can announce completion.
 */
#include "config/ConfigManager.h"

#include <string>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"

namespace wg {

void ConfigManager::LoadConfig(Progress progress) {
    if (load_) return;
    load_ = eng::Runtime::Get().assets().LoadAllWithLabel(
        std::string(kConfigLabel), [this](const std::string& address, std::optional<std::string> text) {
            // An unreadable file costs only its own records: the callback returns before
            // dispatching.
            if (!text) {
                eng::Log::Error("配置文件读取失败 {}", address);
                return;
            }
            DispatchDocumentText(*text, address);
        });
    // WatchLoad dereferences load_, so it starts only after the assignment above.
    StartCoroutine(WatchLoad(std::move(progress)));
}

eng::Coroutine ConfigManager::WatchLoad(Progress progress) {
    while (!load_->isDone()) {
        if (progress) progress(load_->fraction());
        co_await eng::NextFrame();
    }
    OnAllConfigLoaded();
}

}  // namespace wg
