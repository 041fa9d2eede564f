/*
 * Registers the page components under fixed string names, as one part of RegisterPanelComponents.
 * The strings, not the C++ class names, are what templates refer to, so renaming a class must
 * leave its string unchanged.
 */
#include "ui/PageComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/cards/UICard.h"
#include "ui/props/UIProp.h"
#include "ui/tasks/CumulativeRewardBar.h"
#include "ui/tasks/TaskRow.h"
#include "ui/tasks/UIOneDay.h"
#include "ui/tasks/UITask.h"

namespace wg {

void RegisterPageComponents(eng::ComponentRegistry& registry) {
    registry.Register<UICard>("UICard");
    registry.Register<UIProp>("UIProp");
    registry.Register<UITask>("UITask");
    registry.Register<UIOneDay>("UIOneDay");
    registry.Register<TaskBox>("TaskBox");
    registry.Register<AcBox>("AcBox");
    registry.Register<CumulativeRewardItem>("CumulativeRewardItem");
    registry.Register<CumulativeRewardBar>("CumulativeRewardBar");
}

}  // namespace wg
