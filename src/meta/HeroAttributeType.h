#pragma once

namespace wg {

// The lines of a hero's attribute sheet.
enum class HeroAttributeType : int {
    None = 0,
    MaxHp = 1,
    HpRecovery = 2,
    DamageDown = 3,
    MoveSpeed = 4,
    Atk = 5,
    AtkRange = 6,
    BulletSpeed = 7,
    LastTimePercent = 8,
    BulletNum = 9,
    CD = 10,
    Lucky = 11,
    Exp = 12,
    Coin = 13,
    PickDistance = 14,
    ReviveCount = 15,
};

}  // namespace wg
