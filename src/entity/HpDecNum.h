#pragma once
// A floating number over a hit, a heal or a luck pickup: digit pictures
// centred on the node, tinted by the colour table of its kind and size.
#include <string>
#include <vector>

#include "battle/HpDecNumType.h"
#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/json/Reflect.h"
#include "entity/FloatingRise.h"

namespace eng::render {
class SpriteRenderer;
}

namespace wg {

// The tint of numbers from `startHp` up to the next entry's.
struct HpColorConfig {
    int startHp = 0;
    eng::Color colorPreset = eng::Color::White();
    ENG_REFLECT(HpColorConfig, startHp, colorPreset)
};

class HpDecNum : public FloatingRise {
public:
    static constexpr std::string_view kLuckyText = "LUCKY UP";

    // Authored: the digit pictures' parent; its children are the digit slots, left to right.
    std::string digitsPath = "Digits";
    // Authored: the picture shown for a luck gain in place of digits.
    std::string luckyPath = "Lucky";
    float digitSpacing = 0.3f;  // world units between digit centres
    // Authored colour tables, each sorted by startHp.
    std::vector<HpColorConfig> hpColorConfig;
    std::vector<HpColorConfig> addHpColorConfig;
    std::vector<HpColorConfig> addLuckyColorConfig;

    ENG_REFLECT(HpDecNum, riseHeight, riseSeconds, digitsPath, luckyPath, digitSpacing, hpColorConfig, addHpColorConfig,
                addLuckyColorConfig)

    void InitNum(HpDecNumType type, int num);
    // The entry of the type's table for `num`: the last whose startHp <= num,
    // the first for smaller numbers, a plain white entry for an empty table.
    HpColorConfig GetHpColorConfig(HpDecNumType type, int num) const;

    // What the number reads: the decimal value, or "LUCKY UP" for luck.
    const std::string& shownText() const { return shownText_; }
    eng::Color shownColor() const { return shownColor_; }

protected:
    void Awake() override;
    void SetAlpha(float alpha) override;

private:
    std::vector<eng::Handle<eng::render::SpriteRenderer>> digits_;
    eng::Handle<eng::render::SpriteRenderer> lucky_;
    std::string shownText_;
    eng::Color shownColor_ = eng::Color::White();
};

}  // namespace wg
