#pragma once
// The value text of one line of a hero's attribute sheet in the lobby, where
// only the props' totals count (the hero's own and wake-up modifiers apply in
// battle). Forms: percentages with one decimal ("12.5%"), numbers in their
// shortest form, whole numbers for hp lines.
#include <functional>
#include <string>

#include "meta/HeroAttributeType.h"
#include "types/AdditionType.h"

namespace wg {

// The props' total modifier of a kind; 0 when none.
using AdditionTotal = std::function<float(AdditionType)>;

// `heroHp` is the hero's base maximum hp. A type without a line reads "0".
std::string GetLobbyAttributeValue(HeroAttributeType type, int heroHp, const AdditionTotal& total);

}  // namespace wg
