/*
 * Builds the overlay's elements once in Awake, then each frame advances the network's current
 * video and copies its state into them. The video stays owned by the network: Update, TapClose and
 * video() ask for it anew, and the overlay itself keeps only handles to its elements. Update and
 * TapClose both end in Show, which alone switches elements on or off and writes the countdown.
 */
#include "platform_desktop/ads/RewardVideoOverlay.h"

#include <cassert>
#include <string>

#include "engine/core/Color.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/CommonUtils.h"

namespace wg {
namespace {

// The screen style's palette.
constexpr eng::Color kCover{0.0f, 0.0f, 0.0f, 0.92f};
// Colour bytes divided by 255 give the engine's 0..1 range: 0xF2 is 242, so about 0.949.
constexpr eng::Color kPrimaryText{0xF2 / 255.0f, 0xF4 / 255.0f, 0xF8 / 255.0f, 1.0f};
constexpr eng::Color kSecondaryText{0xAE / 255.0f, 0xB6 / 255.0f, 0xC6 / 255.0f, 1.0f};
constexpr eng::Color kWarningText{0xFF / 255.0f, 0x5A / 255.0f, 0x4F / 255.0f, 1.0f};
constexpr eng::Color kInvisible{0.0f, 0.0f, 0.0f, 0.0f};

// Fractions of the parent with y up, so 1 is the top edge and an offset that moves an element down
// from there has a negative y.
constexpr eng::Vec2 kTopLeft{0.0f, 1.0f};
constexpr eng::Vec2 kTopRight{1.0f, 1.0f};
constexpr eng::Vec2 kCentre{0.5f, 0.5f};

// An element of `size` anchored and pivoted at `corner` of its parent, `offset` from it.
eng::ui::RectTransform& Place(eng::GameObject& parent, std::string name, eng::Vec2 corner, eng::Vec2 offset,
                              eng::Vec2 size) {
    eng::ui::RectTransform& element = eng::ui::CreateElement(parent, std::move(name));
    // Both anchors sit on one point, so the size delta is the element's whole size and does not
    // grow with the parent.
    element.SetAnchors(corner, corner);
    element.SetPivot(corner);
    element.SetAnchoredPosition(offset);
    element.SetSizeDelta(size);
    return element;
}

eng::ui::Text& AddText(eng::ui::RectTransform& element, std::string text, float size, eng::Color color,
                       eng::ui::TextAnchor alignment) {
    auto& label = element.gameObject().AddComponent<eng::ui::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(alignment);
    label.SetWrap(true);
    return label;
}

eng::ui::Image& AddImage(eng::ui::RectTransform& element, std::string sprite, eng::Color color) {
    auto& image = element.gameObject().AddComponent<eng::ui::Image>();
    image.SetSprite(std::move(sprite));
    image.SetColor(color);
    return image;
}

// The countdown's seconds in the digit images, as every timer on screen.
std::string CountdownText(const SimulatedRewardVideo& video) {
    // Tested first, because at the end there are no seconds left to count. Before that the seconds
    // are rounded up: 0.8 s into a 15 s video, 14.2 s remain and the label shows 15.
    if (video.rewardGranted()) return "已获得奖励，可关闭广告";
    return CommonUtils::GetSpriteTextStr(std::to_string(video.remainingWholeSeconds())) + " 秒后获得奖励";
}

}  // namespace

RewardVideoOverlay& RewardVideoOverlay::Create(eng::Scene& scene, std::shared_ptr<DesktopRewardVideoNetwork> network) {
    eng::GameObject& node = scene.CreateObject(std::string(kNodeName));
    // The canvas is added before the overlay, so the elements that Awake builds below this node
    // have a canvas above them.
    node.AddComponent<eng::ui::Canvas>().SetSortingOrder(kSortingOrder);
    return node.AddComponent<RewardVideoOverlay>(std::move(network));
}

RewardVideoOverlay::RewardVideoOverlay(std::shared_ptr<DesktopRewardVideoNetwork> network)
    : network_(std::move(network)) {
    // The methods below dereference network_ without a check, so a null network has to be caught
    // here.
    assert(network_ && "RewardVideoOverlay shows the desktop network's videos: pass that network");
}

void RewardVideoOverlay::Awake() {
    // The cover takes every tap, so nothing under the video can be pressed.
    eng::ui::RectTransform& screen = eng::ui::CreateElement(gameObject(), "Screen");
    screen.SetStretch();
    AddImage(screen, "", kCover);
    // Show tests this handle and the ones kept below before each use, so an element that is gone
    // is skipped.
    screen_ = eng::Handle<eng::GameObject>(screen.gameObject());

    eng::ui::RectTransform& video = Place(screen.gameObject(), "Video", kCentre, {0.0f, 0.0f}, {600.0f, 420.0f});
    AddImage(video, "ui_panel_frame", eng::Color::White()).SetImageType(eng::ui::ImageType::Sliced);
    AddImage(Place(video.gameObject(), "AdMark", kTopLeft, {24.0f, -24.0f}, {40.0f, 40.0f}), "icon_ad",
             eng::Color::White())
        .SetRaycastTarget(false);
    // Offsets run from the panel's centre to the element's centre. The title covers y 28 to 92 and
    // the body -110 to 10, which leaves 18 between them; keep that in mind when changing a height.
    AddText(Place(video.gameObject(), "Title", kCentre, {0.0f, 60.0f}, {520.0f, 64.0f}), "激励视频", 40.0f,
            kPrimaryText, eng::ui::TextAnchor::MiddleCenter);
    AddText(Place(video.gameObject(), "Body", kCentre, {0.0f, -50.0f}, {520.0f, 120.0f}),
            "桌面版模拟广告：看完倒计时即可获得奖励", 26.0f, kSecondaryText, eng::ui::TextAnchor::MiddleCenter);

    eng::ui::RectTransform& countdownBox =
        Place(screen.gameObject(), "CountdownBox", kTopLeft, {32.0f, -40.0f}, {440.0f, 88.0f});
    AddImage(countdownBox, "ui_panel_frame", eng::Color::White()).SetImageType(eng::ui::ImageType::Sliced);
    eng::ui::RectTransform& countdown = eng::ui::CreateElement(countdownBox.gameObject(), "Countdown");
    countdown.SetStretch({24.0f, 0.0f}, {24.0f, 0.0f});
    // Left empty here: Show writes the text on every frame that has a video.
    countdown_ =
        eng::Handle<eng::ui::Text>(AddText(countdown, "", 26.0f, kPrimaryText, eng::ui::TextAnchor::MiddleLeft));

    // A touch target of 88 around the 72-pixel close mark.
    eng::ui::RectTransform& close = Place(screen.gameObject(), "Close", kTopRight, {-32.0f, -40.0f}, {88.0f, 88.0f});
    // The image is there to be hit, not seen: it spans the full button and leaves 8 pixels around
    // the mark on each side. The names "Screen" and "Close" make up kCloseButtonPath, so renaming
    // either one breaks taps by path.
    AddImage(close, "", kInvisible);
    close.gameObject().AddComponent<eng::ui::Button>().onClick().AddListener(*this, [this] { TapClose(); });
    AddImage(Place(close.gameObject(), "Mark", kCentre, {0.0f, 0.0f}, {72.0f, 72.0f}), "ui_close", eng::Color::White());
    closeButton_ = eng::Handle<eng::GameObject>(close.gameObject());

    // The close button reaches from 40 to 128 below the top edge, so starting at 140 puts the hint
    // 12 under it.
    earlyCloseHint_ = eng::Handle<eng::GameObject>(
        AddText(Place(screen.gameObject(), "EarlyCloseHint", kTopRight, {-32.0f, -140.0f}, {440.0f, 40.0f}),
                "现在关闭将无法获得奖励", 22.0f, kWarningText, eng::ui::TextAnchor::MiddleRight)
            .gameObject());

    // Hides the screen until a video plays. It has to follow the assignment of screen_, without
    // which Show returns early.
    Show(nullptr);
}

const SimulatedRewardVideo* RewardVideoOverlay::video() const { return network_->ActiveVideo(); }

bool RewardVideoOverlay::TapClose() {
    SimulatedRewardVideo* video = network_->ActiveVideo();
    // With no video the tap reports false. Close makes its own check, so a tap that arrives while
    // the button is hidden changes nothing.
    const bool closed = video != nullptr && video->Close();
    // Hides the screen at once instead of leaving it up until the next Update.
    if (closed) Show(nullptr);
    return closed;
}

void RewardVideoOverlay::Update() {
    SimulatedRewardVideo* video = network_->ActiveVideo();
    if (video != nullptr) video->Advance(eng::Runtime::Get().time().unscaledDeltaTime());
    // Asked again instead of reusing `video`: Advance may have run the completion callback, and
    // the network's answer can differ after it.
    Show(network_->ActiveVideo());
}

void RewardVideoOverlay::Show(const SimulatedRewardVideo* video) {
    eng::GameObject* screen = screen_.Get();
    if (screen == nullptr) return;
    // Switching the root is enough to hide everything, so the children keep their last state until
    // the next video sets them.
    screen->SetActive(video != nullptr);
    if (video == nullptr) return;
    if (eng::GameObject* close = closeButton_.Get()) close->SetActive(video->closeAllowed());
    // Shown only while closing would forfeit the reward: with the default timing, from 5 s until
    // the countdown ends at 15 s.
    if (eng::GameObject* hint = earlyCloseHint_.Get())
        hint->SetActive(video->closeAllowed() && !video->rewardGranted());
    if (eng::ui::Text* countdown = countdown_.Get()) countdown->SetText(CountdownText(*video));
}

}  // namespace wg
