#pragma once
// A panel's list rows, cloned from its hidden row template beside it and
// built anew on every open.
#include <vector>

#include "engine/core/Handle.h"

namespace eng {
class GameObject;
}

namespace wg {

class PanelRows {
public:
    // Destroys the rows of the last open.
    void Clear();
    // A new shown row "Row<n>" under the template's parent; the template stays hidden.
    eng::GameObject& Add(eng::GameObject& rowTemplate);
    int count() const { return static_cast<int>(rows_.size()); }

private:
    std::vector<eng::Handle<eng::GameObject>> rows_;
};

}  // namespace wg
