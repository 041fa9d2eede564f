/*
 * Forwards pause and resume to the battle manager, and does nothing when there is none.
 */
#include "ui/battle/BattlePause.h"

#include "battle/BattleManager.h"
#include "ui/UIManager.h"

namespace wg {

void PauseBattle() {
    if (BattleManager* battle = BattleManager::Instance()) battle->PauseBattle();
}

// One open panel from the list is enough to keep the pause. With an empty list, or without a
// UIManager, the battle resumes at once.
void ResumeBattleUnlessOpen(std::initializer_list<std::string_view> holdingPanels) {
    if (const UIManager* panels = UIManager::Instance()) {
        for (const std::string_view name : holdingPanels)
            if (panels->HasUI(name)) return;
    }
    if (BattleManager* battle = BattleManager::Instance()) battle->ResumeBattle();
}

}  // namespace wg
