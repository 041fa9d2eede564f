#pragma once
// The whip: each cooldown a burst of lashes in pairs, the first to the side
// the owner faces, the second to the other side at the same height, each
// next pair bulletUpOffset higher. The range addition widens the lashes.
#include "skill/weapons/BurstSkill.h"

namespace wg {

class Skill_Whip : public BurstSkill {
public:
    bool isFaceRight() const { return isFaceRight_; }

protected:
    void OnBurstStart() override;
    void FireShot(int shotIndex) override;

private:
    bool isFaceRight_ = true;  // side of the next lash
};

}  // namespace wg
