#pragma once
// Records the panels game code opens and closes, for the lifetime of a test, and
// reinstalls the opener that was there before.
#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/IPanelOpener.h"

namespace test {

class RecordingPanelOpener final : public wg::IPanelOpener {
public:
    struct Opened {
        std::string uiPath;
        std::any uiData;
        std::function<void()> skipped;  // set by OpenUIOrSkip
    };

    RecordingPanelOpener() : previous_(Install(this)) {}
    ~RecordingPanelOpener() override { Install(previous_); }
    RecordingPanelOpener(const RecordingPanelOpener&) = delete;
    RecordingPanelOpener& operator=(const RecordingPanelOpener&) = delete;

    void OpenUI(std::string_view uiPath, std::any uiData) override {
        opened.push_back({std::string(uiPath), std::move(uiData), {}});
    }
    // Records the panel as opened; SkipLast plays its failure.
    void OpenUIOrSkip(std::string_view uiPath, std::any uiData, std::function<void()> skipped) override {
        opened.push_back({std::string(uiPath), std::move(uiData), std::move(skipped)});
    }
    // As if the last `uiPath` opened with OpenUIOrSkip could not open. False when there is none.
    bool SkipLast(std::string_view uiPath) {
        for (auto it = opened.rbegin(); it != opened.rend(); ++it) {
            if (it->uiPath != uiPath || !it->skipped) continue;
            auto skipped = std::move(it->skipped);
            it->skipped = nullptr;
            skipped();
            return true;
        }
        return false;
    }
    void CloseUI(std::string_view uiPath) override { closed.emplace_back(uiPath); }

    // The texts of every "MessageBox_Panel" opened, in order.
    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const auto& o : opened) {
            if (o.uiPath != wg::kMessageBoxPanel) continue;
            const auto* text = std::any_cast<std::string>(&o.uiData);
            texts.push_back(text ? *text : "<not a text>");
        }
        return texts;
    }
    // Every panel name opened, in order.
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const auto& o : opened) paths.push_back(o.uiPath);
        return paths;
    }
    // The argument of the last panel opened under `uiPath`, or null.
    template <class T>
    const T* LastData(std::string_view uiPath) const {
        for (auto it = opened.rbegin(); it != opened.rend(); ++it)
            if (it->uiPath == uiPath) return std::any_cast<T>(&it->uiData);
        return nullptr;
    }

    std::vector<Opened> opened;
    std::vector<std::string> closed;  // panel names, in order

private:
    wg::IPanelOpener* previous_;
};

}  // namespace test
