#pragma once
// The battle's sheets pause the run while they are open. Closing one resumes
// the run unless a panel that holds the pause itself is still open.
#include <initializer_list>
#include <string_view>

namespace wg {

void PauseBattle();
void ResumeBattleUnlessOpen(std::initializer_list<std::string_view> holdingPanels);

}  // namespace wg
