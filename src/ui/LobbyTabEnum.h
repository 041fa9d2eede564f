#pragma once
// The lobby's five pages, left to right; a page's slot in the strip is tab - 2,
// so the room is the centre page.
#include <cstdint>

namespace wg {

enum class LobbyTabEnum : std::int32_t { Prop = 0, Card = 1, Room = 2, Task = 3, Role = 4 };

}  // namespace wg
