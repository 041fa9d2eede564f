#pragma once
// A boss's health as stacked bars of `perBarHp` each: the current bar in its
// colour over the next one's, "x N" for the bars left under it, and a white
// trail that follows the true value at `speed` hp per second, so a big hit
// reads as a white chunk that drains away. Colours cycle through `colorList`.
//
// Template layout (paths below the node, authored): `upSliderPath` (slider of
// the true hp within the current bar), `upImgPath` (its fill), `bottomImgPath`
// (the bar underneath), `whiteSliderPath` (slider of the trailing hp),
// `hpTextPath`.
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/json/Reflect.h"
#include "engine/scene/Component.h"

namespace eng::ui {
class Image;
class Slider;
class Text;
}  // namespace eng::ui

namespace wg {

// What the bar shows for a trailing hp `curHp` and a true hp `targetHp`.
struct HpBarsView {
    float up = 0.0f;     // 0..1: the true hp within the current bar
    float white = 0.0f;  // 0..1: the trailing hp within the current bar
    int upColor = -1;    // index into the colour list; -1: transparent
    int bottomColor = -1;
    std::string text;  // "x2", or empty on the last bar
};

// -1 for hp <= 0, else floor(hp / perBarHp) mod colourCount.
int HpBarColorIndex(float hp, int perBarHp, int colourCount);
HpBarsView ComputeHpBarsView(float curHp, float targetHp, int perBarHp, int colourCount);

class ColorHpSlider : public eng::Component {
public:
    std::vector<eng::Color> colorList;  // authored: one per bar, cycling
    std::string upSliderPath = "Up";
    std::string upImgPath = "Up/Fill";
    std::string bottomImgPath = "Bottom";
    std::string whiteSliderPath = "White";
    std::string hpTextPath = "HpText";
    float speed = 1000.0f;  // hp per second the white trail moves
    int perBarHp = 1000;

    ENG_REFLECT(ColorHpSlider, colorList, upSliderPath, upImgPath, bottomImgPath, whiteSliderPath, hpTextPath, speed,
                perBarHp)

    // Shows `hp` at once, with no trail.
    void InitProgress(float hp, float maxHp);
    // The true value moves at once; the trail follows in later frames.
    void SetProgress(float hp, float maxHp);
    eng::Color GetHpColor(float hp) const;
    void RefreshProgressView();
    void OnMoveProgress(float dt);

    float curHp() const { return curHp_; }
    float targetHp() const { return targetHp_; }

protected:
    void Awake() override;
    void Update() override;

private:
    eng::Handle<eng::ui::Slider> upSlider_;
    eng::Handle<eng::ui::Image> upImg_;
    eng::Handle<eng::ui::Image> bottomImg_;
    eng::Handle<eng::ui::Slider> whiteSlider_;
    eng::Handle<eng::ui::Text> hpText_;
    float curHp_ = 0.0f;
    float targetHp_ = 0.0f;
    float curMaxHp_ = 1.0f;
};

}  // namespace wg
