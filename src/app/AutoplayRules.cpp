/*
 * Decides where the automatic player walks and which level-up card it takes, keeping no state
 * between calls. Heading adds the push of close monsters to the pull of one gem, which a caller
 * can find with Nearest. PickCard compares offers by CardRank, where a lower number is better.
 */
#include "app/AutoplayRules.h"

#include "engine/math/PortableMath.h"
#include "skill/SkillConfig.h"

namespace wg::app::AutoplayRules {

namespace {

float Length(eng::Vec2 v) { return eng::math::Sqrt(v.x * v.x + v.y * v.y); }

int CardRank(const LvUpInfoData& offer) {
    switch (offer.type) {
        case LvUpItemType::Skill: {
            const bool passive = offer.skillConfig != nullptr && offer.skillConfig->isPassiveSkill;
            if (passive) return 2;
            return offer.isNew ? 1 : 0;
        }
        case LvUpItemType::Coin: return 3;
        case LvUpItemType::Hp: return 4;
    }
    return 5;
}

}  // namespace

eng::Vec2 Heading(eng::Vec2 hero, std::span<const eng::Vec2> monsters, std::optional<eng::Vec2> nearestGem) {
    eng::Vec2 push{};
    for (const eng::Vec2 monster : monsters) {
        const eng::Vec2 away{hero.x - monster.x, hero.y - monster.y};
        const float distance = Length(away);
        // A monster exactly on the hero gives no direction and would cause a division by zero, so
        // it adds no push.
        if (distance >= kThreatRadius || distance <= 0.0f) continue;
        // At distance 2 the push is 2 / 8 = 0.25; at distance 1 it is 1.
        const float weight = 1.0f / (distance * distance * distance);  // 1/d² along the unit direction
        push.x += away.x * weight;
        push.y += away.y * weight;
    }
    eng::Vec2 heading = push;
    if (nearestGem) {
        const eng::Vec2 toGem{nearestGem->x - hero.x, nearestGem->y - hero.y};
        const float distance = Length(toGem);
        if (distance > 0.0f) {
            heading.x += toGem.x / distance * kGemPull;
            heading.y += toGem.y / distance * kGemPull;
        }
    }
    const float length = Length(heading);
    // Opposing forces can nearly cancel; standing still avoids scaling a tiny remainder up to full
    // length.
    if (length < kMinHeading) return {};
    return {heading.x / length, heading.y / length};
}

std::optional<eng::Vec2> Nearest(eng::Vec2 from, std::span<const eng::Vec2> points) {
    std::optional<eng::Vec2> nearest;
    float best = 0.0f;
    for (const eng::Vec2 point : points) {
        const float dx = point.x - from.x;
        const float dy = point.y - from.y;
        const float squared = dx * dx + dy * dy;
        // Squared distances order points the same way without a root, and a tie keeps the earlier
        // point.
        if (!nearest || squared < best) {
            nearest = point;
            best = squared;
        }
    }
    return nearest;
}

int PickCard(const std::vector<LvUpInfoData>& offers, int usable) {
    int best = -1;
    for (int i = 0; i < static_cast<int>(offers.size()) && i < usable; ++i) {
        // Strictly lower rank is required, so equal offers keep the leftmost card.
        if (best < 0 ||
            CardRank(offers[static_cast<std::size_t>(i)]) < CardRank(offers[static_cast<std::size_t>(best)]))
            best = i;
    }
    return best;
}

}  // namespace wg::app::AutoplayRules
