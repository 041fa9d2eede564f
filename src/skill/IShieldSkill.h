#pragma once
// What the hero asks of its shield skill when a hit arrives: a raised shield
// takes the hit and breaks; after breaking it keeps the hero invincible for a
// while. The shield weapon implements it.
namespace wg {

class IShieldSkill {
public:
    virtual ~IShieldSkill() = default;
    virtual bool HasShield() const = 0;
    virtual void HideShield() = 0;
    virtual bool IsInvincible() const = 0;

protected:
    IShieldSkill() = default;
    IShieldSkill(const IShieldSkill&) = default;
    IShieldSkill& operator=(const IShieldSkill&) = default;
};

}  // namespace wg
