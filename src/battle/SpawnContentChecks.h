#pragma once
// Content rules of the levels, their spawn schedules and the monsters they send.
#include "config/ContentCheck.h"

namespace wg {

// Each level's map record, final boss and spawn ranges; a range must hold its
// entries and start with a repeat entry due at second 0.
void CheckLevelContent(const ContentCheck& check);
// Repeat and one-off entries: their ids, monsters, items, sizes and formations.
void CheckSpawnEntryContent(const ContentCheck& check);
// Monsters' skills and drops.
void CheckMonsterContent(const ContentCheck& check);

}  // namespace wg
