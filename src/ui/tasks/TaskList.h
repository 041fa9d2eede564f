#pragma once
// Filling a list with one row per task of a type, in the manager's order (by
// numeric id), from the list's inactive row template.
#include <string_view>

#include "meta/TaskType.h"

namespace eng {
class GameObject;
}

namespace wg::TaskList {

// `list` holds Viewport/Content with the row template Viewport/Content/ItemTemplate,
// whose root carries a TaskRow. Returns the number of rows made.
int Fill(eng::GameObject& list, TaskType type);

}  // namespace wg::TaskList
