/*
 * Fits elements once around creation and again on each screenChanged event, computing from the
 * current screen instead of from the last result. The two area adapters rewrite the anchors and
 * TopUIAdapter the vertical position, with the arithmetic in ScreenFit. UIBottomHeightFix instead
 * measures against its parent's rectangle, so it depends on the parent being laid out first.
 */
#include "ui/LayoutAdapters.h"

#include <functional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/runtime/Device.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "framework/SafeAreaUtils.h"
#include "ui/ScreenFit.h"

namespace wg {
namespace {

// The element's RectTransform, or null (logged: the adapter sits on a node that is not a screen element).
eng::ui::RectTransform* Element(const eng::Component& adapter) {
    auto* rect = adapter.gameObject().GetComponent<eng::ui::RectTransform>();
    if (rect == nullptr) eng::Log::Error("适配组件不在界面元素上: {}", adapter.gameObject().name());
    return rect;
}

eng::Vec2 ScreenSize() { return eng::Runtime::Get().device().ScreenSize(); }

// A zero size delta makes the element exactly fill the rectangle between its anchors, whatever
// size was authored.
void Apply(eng::ui::RectTransform& rect, const ScreenFit::Anchors& anchors) {
    rect.SetAnchors(anchors.min, anchors.max);
    rect.SetSizeDelta({0.0f, 0.0f});
}

// For the adapter's whole life: a hidden panel fits itself too, so it shows fitted.
void OnScreenChanged(eng::Component& adapter, std::function<void()> fit) {
    eng::Runtime::Get().ui().screenChanged().AddListener(adapter, std::move(fit),
                                                         eng::OwnerBound::Span::UntilDestroyed);
}

}  // namespace

void SafeAreaAdapter::Awake() {
    Fit();
    OnScreenChanged(*this, [this] { Fit(); });
}

void SafeAreaAdapter::Fit() {
    if (auto* rect = Element(*this))
        Apply(*rect, ScreenFit::SafeAreaAnchors(ScreenSize(), SafeAreaUtils::GetSafeArea()));
}

void CustomMaxAreaAdapter::Awake() {
    Fit();
    OnScreenChanged(*this, [this] { Fit(); });
}

void CustomMaxAreaAdapter::Fit() {
    if (auto* rect = Element(*this))
        Apply(*rect, ScreenFit::CustomMaxAreaAnchors(ScreenSize(), SafeAreaUtils::GetSafeArea(), maxAreaRatio));
}

void TopUIAdapter::Awake() {
    auto* rect = gameObject().GetComponent<eng::ui::RectTransform>();
    if (rect == nullptr) return;  // only screen elements move
    // Taken before the first Fit overwrites it. Later fits start from this authored value, so
    // repeated screen changes do not add up.
    authoredY_ = rect->anchoredPosition().y;
    Fit();
    OnScreenChanged(*this, [this] { Fit(); });
}

void TopUIAdapter::Fit() {
    // Not tested for null: Awake calls and subscribes Fit only after finding the RectTransform.
    auto* rect = gameObject().GetComponent<eng::ui::RectTransform>();
    const eng::Vec2 at = rect->anchoredPosition();
    rect->SetAnchoredPosition({at.x, ScreenFit::TopAdaptedY(authoredY_, ScreenSize().y, SafeAreaUtils::GetSafeArea())});
}

void UIBottomHeightFix::Awake() {
    if (refreshInAwake) Refresh();
    // Subscribed whatever refreshInAwake says; the flag only moves the first refresh between here
    // and Start.
    OnScreenChanged(*this, [this] { RefreshLaidOut(); });
}

void UIBottomHeightFix::Start() {
    if (!refreshInAwake) Refresh();
}

void UIBottomHeightFix::RefreshLaidOut() {
    // The adapters above this element fitted themselves first (they were made first).
    if (auto* rect = gameObject().GetComponent<eng::ui::RectTransform>()) eng::ui::LayoutRebuilder::ForceRebuild(*rect);
    Refresh();
}

void UIBottomHeightFix::Refresh() {
    auto* rect = Element(*this);
    if (rect == nullptr) return;
    eng::GameObject* parentNode = gameObject().parent();
    auto* parent = parentNode != nullptr ? parentNode->GetComponent<eng::ui::RectTransform>() : nullptr;
    // Without a parent rectangle there is no bottom edge to measure from.
    if (parent == nullptr) {
        rect->SetSizeDelta({0.0f, 0.0f});
        return;
    }
    // The parent's rect y is its bottom edge, negative when its pivot lies above it. With position
    // 300, bottom edge -400 and bottomHeight 50, the height is 300 + 400 - 50 = 650. The width is
    // kept.
    const float height = rect->anchoredPosition().y - parent->rect().y - bottomHeight;
    rect->SetSizeDelta({rect->sizeDelta().x, height});
}

}  // namespace wg
