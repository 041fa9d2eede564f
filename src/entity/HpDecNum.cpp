/*
 * Turns a number into a centred row of digit sprites, or into one picture for luck. Awake collects
 * handles to the slots, and InitNum then sets text, tint and positions for each showing. While the
 * text rises, the base class calls SetAlpha, which fades from the tint InitNum stored.
 */
#include "entity/HpDecNum.h"

#include <algorithm>
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace wg {

void HpDecNum::Awake() {
    if (eng::GameObject* digits = gameObject().Find(digitsPath)) {
        for (const auto& slot : digits->children()) {
            // Children without a SpriteRenderer are left out, so the slots have no gaps.
            if (auto* sprite = slot->GetComponent<eng::render::SpriteRenderer>()) digits_.emplace_back(sprite);
        }
    }
    if (eng::GameObject* lucky = gameObject().Find(luckyPath))
        lucky_ = eng::Handle<eng::render::SpriteRenderer>(lucky->GetComponent<eng::render::SpriteRenderer>());
}

HpColorConfig HpDecNum::GetHpColorConfig(HpDecNumType type, int num) const {
    const std::vector<HpColorConfig>* table = nullptr;
    switch (type) {
        case HpDecNumType::Hurt: table = &hpColorConfig; break;
        case HpDecNumType::AddHp: table = &addHpColorConfig; break;
        case HpDecNumType::AddLucky: table = &addLuckyColorConfig; break;
    }
    if (table == nullptr || table->empty()) return {};
    // Needs ascending starts: with 0, 100 and 500, the number 250 stops at the entry for 100.
    std::size_t i = 0;
    while (i + 1 < table->size() && (*table)[i + 1].startHp <= num) ++i;
    return (*table)[i];
}

void HpDecNum::InitNum(HpDecNumType type, int num) {
    const bool lucky = type == HpDecNumType::AddLucky;
    // The sign is dropped; widening first matters because the lowest int has no positive
    // counterpart in int.
    shownText_ = lucky ? std::string(kLuckyText)
                       : std::to_string(num < 0 ? -static_cast<long long>(num) : static_cast<long long>(num));
    shownColor_ = GetHpColorConfig(type, num).colorPreset;
    if (eng::render::SpriteRenderer* picture = lucky_.Get()) {
        picture->gameObject().SetActive(lucky);
        picture->color = shownColor_;
    }
    const std::size_t shown = lucky ? 0 : std::min(shownText_.size(), digits_.size());
    // Three digits spaced 0.3 start at -0.3 and end at 0.3; a single digit sits at 0.
    const float left = -0.5f * digitSpacing * static_cast<float>(shown > 0 ? shown - 1 : 0);
    for (std::size_t i = 0; i < digits_.size(); ++i) {
        eng::render::SpriteRenderer* digit = digits_[i].Get();
        if (digit == nullptr) continue;
        const bool used = i < shown;
        // A pooled text may have shown a longer number before, so spare slots are switched off.
        digit->gameObject().SetActive(used);
        if (!used) continue;
        digit->sprite = std::string(1, shownText_[i]);
        digit->color = shownColor_;
        digit->transform().SetLocalPosition({left + digitSpacing * static_cast<float>(i), 0.0f, 0.0f});
    }
}

void HpDecNum::SetAlpha(float alpha) {
    auto fade = [&](eng::render::SpriteRenderer* sprite) {
        // Scales the stored alpha, not the sprite's current one, so repeated calls do not
        // compound.
        if (sprite != nullptr) sprite->color.a = shownColor_.a * alpha;
    };
    for (const auto& digit : digits_) fade(digit.Get());
    fade(lucky_.Get());
}

}  // namespace wg
