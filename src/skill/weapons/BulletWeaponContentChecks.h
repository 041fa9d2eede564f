#pragma once
// Content rules of the bullet weapons', the shield's and the magnet's
// templates, and of the skills monsters hold.
#include "config/ContentCheck.h"

namespace wg {

// Bullet weapons shoot a template that carries a bullet, its box and, when it
// flies, a movement; the shield and the magnet name a template.
void CheckBulletWeaponContent(const ContentCheck& check);
// Every skill a monster holds names a skill record.
void CheckMonsterSkillContent(const ContentCheck& check);

}  // namespace wg
