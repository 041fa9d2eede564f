#pragma once

namespace wg {

// Stat modifier kinds. "Percent" kinds hold fractions (0.1 is +10 %); the others
// are in the stat's own unit. All additions of one kind are summed.
enum class AdditionType : int {
    AtkUp = 1,
    AtkUpPercent = 2,
    AtkRangeUpPercent = 3,
    BulletSpeedUpPercent = 4,
    LastTimeUp = 5,  // seconds
    LastTimeUpPercent = 6,
    BulletNumUp = 7,
    CDDec = 8,  // seconds
    CDDecPercent = 9,
    DamageDown = 10,
    HpRecoveryUp = 11,  // hp per recovery tick
    HpRecoveryUpPercent = 12,
    ExpUpPercent = 13,
    LuckyUpPercent = 14,  // probability 0..1
    AtkEnemyCountUp = 15,
    MaxHpUpPercent = 16,
    PickDistanceUpPercent = 17,
    HeroMoveSpeedUpPercent = 18,
    CoinUpPercent = 19,
    ReviveCountUp = 20,
};

}  // namespace wg
