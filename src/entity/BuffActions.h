#pragma once
// The behaviours of the buff kinds, attached to a buff's channels by its config.
namespace wg {

class Buff;
class Entity;

// The freeze: the monster stops where it stands (its crowd agent is locked,
// its pushes pause) and shows the buff's ice effect until the freeze ends.
void BuffFrozenStart(Buff& buff, Entity& entity);
void BuffFrozenEnd(Buff& buff, Entity& entity);

}  // namespace wg
