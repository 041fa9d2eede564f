/*
 * Draws a health value as stacked bars and lets the displayed value chase the true one.
 * InitProgress sets both values together, while SetProgress moves only the target. Update then
 * steps curHp_ towards targetHp_ each frame and redraws until they are equal. The arithmetic sits
 * in free functions that touch no widget, and RefreshProgressView carries their result to
 * whichever widgets Awake found.
 */
#include "ui/battle/ColorHpSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/PanelWidgets.h"

namespace wg {
namespace {

template <class T>
eng::Handle<T> Bind(const eng::GameObject& root, const std::string& path) {
    eng::GameObject* node = FindWidget(root, path);
    return eng::Handle<T>(node != nullptr ? node->GetComponent<T>() : nullptr);
}

}  // namespace

int HpBarColorIndex(float hp, int perBarHp, int colourCount) {
    // The guards also keep the division and the modulo away from zero. With 1000 per bar and 2
    // colours, 2500 hp gives floor(2.5) = 2, and 2 % 2 = colour 0.
    if (hp <= 0.0f || colourCount <= 0 || perBarHp <= 0) return -1;
    return static_cast<int>(std::floor(hp / static_cast<float>(perBarHp))) % colourCount;
}

HpBarsView ComputeHpBarsView(float curHp, float targetHp, int perBarHp, int colourCount) {
    HpBarsView view;
    if (perBarHp <= 0) return view;
    const float p = static_cast<float>(perBarHp);
    // The trailing hp picks the bar on show. For curHp 2500, targetHp 2200 and 1000 per bar: a =
    // 2, b = 3, c = 2000, so up = 0.2, white = 0.5 and the text is "x2".
    const float a = std::floor(curHp / p);
    const float b = std::ceil(curHp / p);
    const float c = a * p;
    // A target outside the bar on show gives 0: with curHp 2500 and targetHp 1800 the bar is all
    // white trail until curHp falls to the lower bar.
    view.up = c <= targetHp && targetHp <= b * p ? (targetHp - c) / p : 0.0f;
    view.white = (curHp - c) / p;
    view.upColor = HpBarColorIndex(curHp, perBarHp, colourCount);
    // One bar further down; at or below a single bar's hp this is -1, so nothing shows underneath.
    view.bottomColor = HpBarColorIndex(curHp - p, perBarHp, colourCount);
    if (a > 0.0f) view.text = "x" + std::to_string(static_cast<long long>(a));
    return view;
}

void ColorHpSlider::Awake() {
    // ComputeHpBarsView returns an empty view for a size of zero or less, so a bad authored value
    // is logged and replaced before the first draw.
    if (perBarHp <= 0) {
        eng::Log::Error("血条每格血量无效 {} {}", gameObject().name(), perBarHp);
        perBarHp = 1000;
    }
    upSlider_ = Bind<eng::ui::Slider>(gameObject(), upSliderPath);
    upImg_ = Bind<eng::ui::Image>(gameObject(), upImgPath);
    bottomImg_ = Bind<eng::ui::Image>(gameObject(), bottomImgPath);
    whiteSlider_ = Bind<eng::ui::Slider>(gameObject(), whiteSliderPath);
    hpText_ = Bind<eng::ui::Text>(gameObject(), hpTextPath);
}

void ColorHpSlider::InitProgress(float hp, float maxHp) {
    curHp_ = targetHp_ = hp;
    curMaxHp_ = maxHp == 0.0f ? 1.0f : maxHp;
    RefreshProgressView();
}

void ColorHpSlider::SetProgress(float hp, float /*maxHp*/) { targetHp_ = hp; }

eng::Color ColorHpSlider::GetHpColor(float hp) const {
    const int index = HpBarColorIndex(hp, perBarHp, static_cast<int>(colorList.size()));
    // Index -1, which an empty colorList also gives, becomes white with zero alpha.
    return index < 0 ? eng::Color{1.0f, 1.0f, 1.0f, 0.0f} : colorList[static_cast<std::size_t>(index)];
}

void ColorHpSlider::RefreshProgressView() {
    const HpBarsView view = ComputeHpBarsView(curHp_, targetHp_, perBarHp, static_cast<int>(colorList.size()));
    if (eng::ui::Slider* s = upSlider_.Get()) s->SetValueWithoutNotify(view.up * s->maxValue());
    if (eng::ui::Slider* s = whiteSlider_.Get()) s->SetValueWithoutNotify(view.white * s->maxValue());
    if (eng::ui::Image* img = upImg_.Get()) img->SetColor(GetHpColor(curHp_));
    if (eng::ui::Image* img = bottomImg_.Get()) img->SetColor(GetHpColor(curHp_ - static_cast<float>(perBarHp)));
    if (eng::ui::Text* text = hpText_.Get()) text->SetText(view.text);
}

void ColorHpSlider::OnMoveProgress(float dt) {
    const float step = speed * dt;
    // Clamping makes curHp_ land exactly on the target, which the inequality test in Update needs
    // to stop. At 1000 hp per second a 300 hp hit drains in 0.3 s.
    curHp_ = curHp_ > targetHp_ ? std::max(curHp_ - step, targetHp_) : std::min(curHp_ + step, targetHp_);
    RefreshProgressView();
}

void ColorHpSlider::Update() {
    if (curHp_ != targetHp_) OnMoveProgress(eng::Runtime::Get().time().deltaTime());
}

}  // namespace wg
