#pragma once

namespace wg {

// Which behaviour runs a skill; any other authored value runs as a plain skill.
enum class SkillEnum : int {
    Whip = 1,
    Bullet = 2,
    BulletAngle = 3,
    FrozenBow = 4,
    LightingRing = 5,
    MagicElves = 6,
    Meteorite = 7,
    MagicCircle = 8,
    Shield = 9,
    SkeletonBomb = 10,
    BirdBoom = 11,
    Magnet = 12,
};

}  // namespace wg
