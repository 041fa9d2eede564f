/*
 * Keeps a registry, `uiDict_`, from panel name to loading or open instance. OpenUI, OpenUIOrSkip
 * and OpenUIThen enter an unloaded entry before asking for the template; OnLoaded then
 * instantiates it, runs the open hooks and fills the entry. Both CloseUI forms take the entry out
 * first and let BeginClose run the hooks, the callback and the animation that ends in destruction.
 * OpenUIMore shares the load path but leaves the registry alone.
 */
#include "ui/UIManager.h"

#include <utility>

#include "engine/assets/AssetLoader.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "ui/UIBase.h"

namespace wg {
namespace {

constexpr const char* kPopupLayerName = "PopupLayer";

std::string TemplateAddress(std::string_view uiPath) {
    return std::string(UIManager::kTemplateFolder) + std::string(uiPath);
}

}  // namespace

UIManager& UIManager::CreateIns() {
    if (UIManager* existing = Instance()) return *existing;
    auto& scenes = eng::Runtime::Get().scenes();
    eng::GameObject& node = scenes.persistent().CreateObject(std::string(kTypeName));
    node.AddComponent<eng::ui::Canvas>().SetSortingOrder(kSortingOrder);
    return node.AddComponent<UIManager>();
}

void UIManager::OnAwake() {
    eng::ui::RectTransform& layer = eng::ui::CreateElement(gameObject(), kPopupLayerName);
    layer.SetStretch();
    popupLayer_ = layer.gameObject().handle();
    previousOpener_ = IPanelOpener::Install(this);
}

void UIManager::OnDestroyIns() {
    // The earlier opener is put back only while this one is still installed, so an opener
    // installed later is not displaced.
    if (IPanelOpener::Current() == this) IPanelOpener::Install(previousOpener_);
    CloseBlock();
}

eng::GameObject& UIManager::popupLayer() const {
    eng::GameObject* layer = popupLayer_.Get();
    return layer != nullptr ? *layer : gameObject();
}

void UIManager::OpenUI(std::string_view uiPath, std::any uiData) {
    OpenUI(uiPath, std::move(uiData), nullptr, std::nullopt, {});
}

void UIManager::OpenUI(std::string_view uiPath, std::any uiData, eng::GameObject* parent,
                       std::optional<UIOpenCloseCb> openCloseCb, ProgressCb progressCb) {
    if (Entry* entry = FindEntry(uiPath)) {
        if (!entry->loaded) return;  // a double tap opens one panel
        UIBase& ui = *entry->ui.Get();
        // Reopening recycles the instance: OnClose and OnOpen run back to back, so the panel can
        // drop its old state before it takes the new data. The earlier close callback is not run
        // here; it stays unless `openCloseCb` replaces it.
        ui.OnClose();
        ui.gameObject().SetActive(true);
        ui.OnOpen(uiData);
        ui.OnOpenAnimEnd();
        if (progressCb) progressCb(1.0f);
        if (openCloseCb) ApplyOpenCloseCb(ui, *openCloseCb);
        return;
    }
    // Registered before the load starts, so that a second request made meanwhile finds the name
    // and does not load it twice.
    uiDict_[std::string(uiPath)] = Entry{};
    Load({std::string(uiPath),
          std::move(uiData),
          eng::Handle<eng::GameObject>(parent),
          parent != nullptr,
          std::move(openCloseCb),
          std::move(progressCb),
          /*registered=*/true,
          {}});
}

void UIManager::OpenUIOrSkip(std::string_view uiPath, std::any uiData, std::function<void()> skipped) {
    // For a name already loading or open, `skipped` is dropped and never runs.
    if (FindEntry(uiPath) != nullptr) {
        OpenUI(uiPath, std::move(uiData));
        return;
    }
    uiDict_[std::string(uiPath)] = Entry{};
    Load(
        {std::string(uiPath), std::move(uiData), {}, false, std::nullopt, {}, /*registered=*/true, std::move(skipped)});
}

void UIManager::OpenUIThen(std::string_view uiPath, std::any uiData, std::function<void()> then) {
    if (const Entry* entry = FindEntry(uiPath)) {
        if (entry->loaded) {
            OpenUI(uiPath, std::move(uiData), nullptr, UIOpenCloseCb{{}, std::move(then)}, {});
        } else if (then) {
            then();
        }
        return;
    }
    uiDict_[std::string(uiPath)] = Entry{};
    // Only one of the two runs: the close callback once it opened, `skipped` when it could not.
    Load({std::string(uiPath), std::move(uiData), {}, false, UIOpenCloseCb{{}, then}, {}, /*registered=*/true, then});
}

void UIManager::OpenUIInPopup(std::string_view uiPath, std::any uiData) {
    OpenUI(uiPath, std::move(uiData), &popupLayer(), std::nullopt, {});
}

void UIManager::OpenUIMore(std::string_view uiPath, std::any uiData, eng::GameObject* parent,
                           std::optional<UIOpenCloseCb> openCloseCb, ProgressCb progressCb) {
    Load({std::string(uiPath),
          std::move(uiData),
          eng::Handle<eng::GameObject>(parent),
          parent != nullptr,
          std::move(openCloseCb),
          std::move(progressCb),
          /*registered=*/false,
          {}});
}

void UIManager::Load(OpenRequest request) {
    if (request.progressCb) request.progressCb(0.0f);
    // The template can arrive after the manager is gone, so the callback holds a handle and not
    // `this`.
    const eng::Handle<UIManager> self(this);
    const std::string address = TemplateAddress(request.uiPath);
    eng::Runtime::Get().assets().Load<eng::Template>(
        address, [self, request = std::move(request)](std::shared_ptr<const eng::Template> tmpl) mutable {
            if (UIManager* manager = self.Get()) manager->OnLoaded(request, tmpl.get());
        });
}

void UIManager::OnLoaded(OpenRequest& request, const eng::Template* tmpl) {
    if (request.progressCb) request.progressCb(1.0f);
    if (request.registered) {
        const Entry* entry = FindEntry(request.uiPath);
        // A loaded entry means an earlier arrival already filled the name; stopping here keeps it
        // to one instance.
        if (entry == nullptr || entry->loaded) return;  // closed while loading
    }
    // A failed open unregisters the name, so that a later open tries again.
    auto fail = [&](const char* message) {
        // Erased before `skipped` runs, so that the callback can already request the name again.
        if (request.registered) uiDict_.erase(request.uiPath);
        if (!request.skipped) {
            eng::Log::Error("{}: {}", message, request.uiPath);
            return;
        }
        if (skippedNames_.insert(request.uiPath).second)
            eng::Log::Error("{}: {} ({})", kPanelSkippedMessage, request.uiPath, message);
        request.skipped();
    };
    if (tmpl == nullptr) return fail("面板模板不存在");
    // `hasParent` tells "no parent asked for" from "the parent died during the load"; the handle
    // alone is empty in both cases.
    eng::GameObject* parent = request.hasParent ? request.parent.Get() : &gameObject();
    if (parent == nullptr) return fail("面板的父节点已销毁");
    eng::GameObject& instance = eng::Instantiate(*tmpl, parent);
    UIBase* ui = instance.GetComponent<UIBase>();
    if (ui == nullptr) {
        eng::Destroy(instance);
        return fail("面板模板缺少UIBase");
    }
    // Set before OnOpen because panels read their name there, and CloseUI later finds the entry by
    // it.
    ui->uiName = request.uiPath;
    ui->OnOpen(request.uiData);
    // Until this assignment the entry counts as loading: during OnOpen, GetUI returns null and
    // another OpenUI of the name is ignored.
    if (request.registered) uiDict_[request.uiPath] = Entry{true, eng::Handle<UIBase>(ui)};
    const eng::Handle<UIBase> handle(ui);
    ui->PlayOpenAnim([handle] {
        if (UIBase* opened = handle.Get()) opened->OnOpenAnimEnd();
    });
    // The handle is tested again so that a panel destroyed during the steps above gets no
    // callbacks.
    if (request.openCloseCb && handle) ApplyOpenCloseCb(*ui, *request.openCloseCb);
}

void UIManager::ApplyOpenCloseCb(UIBase& ui, const UIOpenCloseCb& openCloseCb) {
    if (openCloseCb.OnOpen) openCloseCb.OnOpen();
    // Assigned even when empty, so an earlier caller's close callback never survives a new
    // UIOpenCloseCb.
    ui.OnCloseCb = openCloseCb.OnClose;
}

UIManager::Entry* UIManager::FindEntry(std::string_view uiPath) {
    auto it = uiDict_.find(uiPath);
    if (it == uiDict_.end()) return nullptr;
    // A loading entry has an empty handle too, so `loaded` is what marks this one as a destroyed
    // panel. The returned pointer stays valid while other names come and go, until this entry
    // itself is erased.
    if (it->second.loaded && !it->second.ui) {
        uiDict_.erase(it);
        return nullptr;
    }
    return &it->second;
}

UIBase* UIManager::GetUI(std::string_view uiPath) const {
    auto it = uiDict_.find(uiPath);
    return it == uiDict_.end() ? nullptr : it->second.ui.Get();
}

bool UIManager::HasUI(std::string_view uiPath) const {
    auto it = uiDict_.find(uiPath);
    // Gives the same answer as FindEntry, but leaves a dead entry in place because this method is
    // const.
    return it != uiDict_.end() && (!it->second.loaded || it->second.ui);
}

UIBase* UIManager::TopmostUI() const {
    const auto& children = gameObject().children();
    // Walks from the last sibling, the one drawn on top. Only direct children are looked at, so
    // panels in the pop-up layer or under a caller's own parent are not found.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (!(*it)->activeInHierarchy()) continue;
        UIBase* ui = (*it)->GetComponent<UIBase>();
        if (ui != nullptr && GetUI(ui->uiName) == ui) return ui;
    }
    return nullptr;
}

void UIManager::CloseUI(UIBase* ui) {
    if (ui == nullptr) return;
    auto it = uiDict_.find(ui->uiName);
    // The name may already belong to a newer instance, opened while `ui` plays its close
    // animation. Comparing pointers protects that one and makes a repeated close do nothing.
    if (it == uiDict_.end() || it->second.ui.Get() != ui) return;
    uiDict_.erase(it);
    BeginClose(*ui);
}

void UIManager::CloseUI(std::string_view uiPath) {
    if (uiPath.empty()) return;
    auto it = uiDict_.find(uiPath);
    if (it == uiDict_.end()) return;
    // Copied out because erasing destroys the entry that holds the handle.
    const eng::Handle<UIBase> handle = it->second.ui;
    uiDict_.erase(it);
    // A loading entry stops here: its instance is discarded on arrival.
    if (UIBase* ui = handle.Get()) BeginClose(*ui);
}

void UIManager::BeginClose(UIBase& ui) {
    ui.BeginClosing();
    ui.OnClose();
    if (ui.OnCloseCb) {
        // Moved out and nulled before the call, so that a close callback reaching this panel again
        // cannot run twice. The explicit null is needed because a moved-from std::function has an
        // unspecified value.
        auto closeCb = std::move(ui.OnCloseCb);
        ui.OnCloseCb = nullptr;
        closeCb();
    }
    const eng::Handle<UIBase> handle(ui);
    ui.PlayCloseAnim([handle] {
        if (UIBase* closing = handle.Get()) {
            closing->OnCloseAnimEnd();
            eng::Destroy(closing->gameObject());
        }
    });
}

void UIManager::CloseAll() {
    // The hooks below may open or close panels, so the loop runs over a map of its own and they
    // work on the emptied registry. Loading entries hold no panel and are skipped; when their
    // templates arrive, OnLoaded finds no entry and stops.
    auto entries = std::move(uiDict_);
    uiDict_.clear();
    for (auto& [name, entry] : entries) {
        UIBase* ui = entry.ui.Get();
        if (ui == nullptr) continue;
        ui->OnClose();
        ui->OnCloseAnimEnd();
        eng::Destroy(ui->gameObject());
    }
}

void UIManager::OpenMsgBox(std::string_view msg) { OpenUI(kMessageBoxPanel, std::string(msg)); }

void UIManager::OpenMsgPanel(std::any data) { OpenUI(kMessagePanel, std::move(data)); }

void UIManager::OpenBlock() {
    eng::Runtime::Get().ui().input().SetEnabled(false);
    // A flag, not a count: one CloseBlock undoes two OpenBlock calls.
    inputBlocked_ = true;
}

void UIManager::CloseBlock() {
    // Without a block of its own the manager leaves input as it is, which matters when
    // OnDestroyIns calls this.
    if (!inputBlocked_) return;
    inputBlocked_ = false;
    eng::Runtime::Get().ui().input().SetEnabled(true);
}

}  // namespace wg
