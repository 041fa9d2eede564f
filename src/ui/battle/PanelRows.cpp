/*
 * Copies rows from a template node and remembers them, so Clear destroys only what Add made. Row
 * names count from 0 again after a Clear.
 */
#include "ui/battle/PanelRows.h"

#include <string>

#include "engine/assets/Template.h"
#include "engine/scene/GameObject.h"

namespace wg {

void PanelRows::Clear() {
    for (const auto& row : rows_)
        if (eng::GameObject* node = row.Get()) eng::Destroy(*node);
    rows_.clear();
}

eng::GameObject& PanelRows::Add(eng::GameObject& rowTemplate) {
    // The template stays hidden as the source; only its copies are shown.
    rowTemplate.SetActive(false);
    eng::GameObject& row = eng::Instantiate(rowTemplate, rowTemplate.parent());
    row.SetName("Row" + std::to_string(rows_.size()));
    row.SetActive(true);
    rows_.emplace_back(row);
    return row;
}

}  // namespace wg
