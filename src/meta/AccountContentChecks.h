#pragma once
// Content rules of the account records: tasks, props, currencies, exchange
// codes and the room's offers.
#include "config/ContentCheck.h"

namespace wg {

// Rewards and the heroes, skills and bosses task conditions name.
void CheckTaskContent(const ContentCheck& check);
// Prices and the levels of the additions.
void CheckPropContent(const ContentCheck& check);
// Starting balances, names and the daily claim maximum.
void CheckCurrencyContent(const ContentCheck& check);
// Codes a player can type, each once, each with a reward.
void CheckExchangeCodeContent(const ContentCheck& check);
// The heroes, ring prop and idle rewards of the room's offers.
void CheckRoomActContent(const ContentCheck& check);

}  // namespace wg
