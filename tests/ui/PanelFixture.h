/*
 * Lets a test follow a panel through opening and closing without the shipped templates. The
 * fixture registers the component types, adds its templates as virtual assets and then creates the
 * manager; a test opens a panel by name, runs frames and reads the order of the hooks from the
 * probe. That record lives in the panel instance, so it must be read or copied before the instance
 * is destroyed.
 */
#pragma once
// A runtime with the panel manager and probe panels authored in memory:
// "UI/<Anim>_Panel" for each open/close animation, whose root ProbePanel logs
// every hook the manager calls.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "app/GameComponents.h"
#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "support/TestSupport.h"
#include "ui/UIBase.h"
#include "ui/UIManager.h"

namespace test {

class ProbePanel : public wg::UIBase {
public:
    void OnOpen(const std::any& uiData) override {
        // The pointer form of any_cast gives null for an empty value or another type, where the
        // value form would throw. An int of 5 is logged as "OnOpen(5)", anything else as
        // "OnOpen(-)".
        const int* value = std::any_cast<int>(&uiData);
        calls.push_back("OnOpen(" + (value ? std::to_string(*value) : std::string("-")) + ")");
    }
    void OnOpenAnimEnd() override { calls.push_back("OnOpenAnimEnd"); }
    void OnCloseAnimEnd() override { calls.push_back("OnCloseAnimEnd"); }
    void OnClose() override { calls.push_back("OnClose"); }

    std::string Calls() const {
        std::string joined;
        // The space goes in front of each entry but the first, as in "OnOpen(0) OnOpenAnimEnd".
        for (const auto& c : calls) joined += (joined.empty() ? "" : " ") + c;
        return joined;
    }

    std::vector<std::string> calls;
};

// The text is put together without escaping, so names must not hold quotes or backslashes.
inline std::string ProbeTemplate(const std::string& name, int openAnim, int closeAnim,
                                 const char* rootType = "ProbePanel") {
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform"}, {"type": ")" + rootType +
           R"("}, {"type": "UIBaseAnimation", "openAnim": )" + std::to_string(openAnim) + R"(, "closeAnim": )" +
           std::to_string(closeAnim) + "}]}";
}

class PanelTest : public RuntimeTest {
protected:
    static constexpr const char* kPlain = "Plain_Panel";
    static constexpr const char* kScale = "Scale_Panel";
    static constexpr const char* kFade = "Fade_Panel";

    PanelTest() {
        wg::RegisterGameComponents(runtime().components());
        // The name must match the root type that ProbeTemplate writes, or the templates would not
        // find the class.
        runtime().components().Register<ProbePanel>("ProbePanel");
        auto& assets = runtime().assets();
        assets.AddVirtual("UI/Plain_Panel", ProbeTemplate(kPlain, 0, 0));
        assets.AddVirtual("UI/Scale_Panel", ProbeTemplate(kScale, 1, 1));
        assets.AddVirtual("UI/Fade_Panel", ProbeTemplate(kFade, 2, 2));
        // Its root carries a CanvasGroup in place of a panel class, for tests of a template
        // without a UIBase.
        assets.AddVirtual("UI/NoBase_Panel", ProbeTemplate("NoBase_Panel", 0, 0, "CanvasGroup"));
        manager_ = &wg::UIManager::CreateIns();
    }

    wg::UIManager& manager() { return *manager_; }
    // Null when the manager has no such panel or when its class is not ProbePanel.
    ProbePanel* Probe(const char* name) { return dynamic_cast<ProbePanel*>(manager().GetUI(name)); }
    // Instances below the manager with this name, closing ones included.
    int InstanceCount(const std::string& name) {
        int count = 0;
        // A destroyed object can still be listed among the children, so it is skipped here.
        for (const auto& child : manager().gameObject().children())
            if (child->name() == name && !child->IsDestroyed()) ++count;
        return count;
    }
    // Opens and waits for the template (one frame of loading).
    ProbePanel& OpenNow(const char* name, int data = 0) {
        manager().OpenUI(name, data);
        Frames(1);
        ProbePanel* probe = Probe(name);
        EXPECT_NE(probe, nullptr) << name;
        return *probe;
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // Members are set up before the constructor's body runs, so messages from the setup are
    // captured too.
    eng::LogCapture log_;
    wg::UIManager* manager_ = nullptr;
};

}  // namespace test
