/*
 * Formats one attribute line by asking the total callback for the matching modifiers and choosing
 * a text form for them. Hp lines combine a base with a percentage and round up to a whole number;
 * the other lines print a single total, either as a percentage or as a plain number.
 */
#include "meta/HeroAttributeValue.h"

#include <cmath>

#include <fmt/format.h>

namespace wg {
namespace {

// Percent fractions are authored as floats (0.1f is slightly above 0.1); that
// noise must not round a whole hp point up.
int CeilIgnoringFloatNoise(double value) { return static_cast<int>(std::ceil(value - 1e-4)); }

// Totals are fractions, so 0.125 becomes "12.5%".
std::string Percent(float fraction) { return fmt::format("{:.1f}%", static_cast<double>(fraction) * 100.0); }
std::string Number(float value) { return fmt::format("{}", value); }

}  // namespace

std::string GetLobbyAttributeValue(HeroAttributeType type, int heroHp, const AdditionTotal& total) {
    switch (type) {
        // With 100 hp and a total of 0.1f the product is about 110.00000015. Taking off 0.0001
        // first makes the ceiling 110, where a plain ceiling would give 111. A real fraction still
        // rounds up, so 110.5 gives 111.
        case HeroAttributeType::MaxHp:
            return std::to_string(CeilIgnoringFloatNoise(heroHp * (1.0 + total(AdditionType::MaxHpUpPercent))));
        // The percentage scales the flat recovery only, so without flat recovery the line reads
        // "0" whatever the percentage. A flat 3 with 0.25 gives 3.75, shown as "4".
        case HeroAttributeType::HpRecovery:
            return std::to_string(CeilIgnoringFloatNoise(static_cast<double>(total(AdditionType::HpRecoveryUp)) *
                                                         (1.0 + total(AdditionType::HpRecoveryUpPercent))));
        case HeroAttributeType::DamageDown: return Number(total(AdditionType::DamageDown));
        case HeroAttributeType::MoveSpeed: return Percent(total(AdditionType::HeroMoveSpeedUpPercent));
        case HeroAttributeType::Atk: return Percent(total(AdditionType::AtkUpPercent));
        case HeroAttributeType::AtkRange: return Percent(total(AdditionType::AtkRangeUpPercent));
        case HeroAttributeType::BulletSpeed: return Percent(total(AdditionType::BulletSpeedUpPercent));
        case HeroAttributeType::LastTimePercent: return Percent(total(AdditionType::LastTimeUpPercent));
        case HeroAttributeType::BulletNum: return Number(total(AdditionType::BulletNumUp));
        case HeroAttributeType::CD: return Percent(total(AdditionType::CDDecPercent));
        case HeroAttributeType::Lucky: return Percent(total(AdditionType::LuckyUpPercent));
        case HeroAttributeType::Exp: return Percent(total(AdditionType::ExpUpPercent));
        case HeroAttributeType::Coin: return Percent(total(AdditionType::CoinUpPercent));
        case HeroAttributeType::PickDistance: return Percent(total(AdditionType::PickDistanceUpPercent));
        case HeroAttributeType::ReviveCount: return Number(total(AdditionType::ReviveCountUp));
        // Leaves the switch to share the "0" below with values outside the enum.
        case HeroAttributeType::None: break;
    }
    return "0";
}

}  // namespace wg
