#pragma once
// "CombinListOpen_Panel": every weapon that merges, with its partner and the
// super weapon they make. The battle waits while the list is open; closing
// it resumes the battle unless the level-up offer or the pause sheet it was
// opened from is still open.
//
// Template layout: Window/List/Viewport/Content holding the hidden row
// template Item (CombinItem); the rows are Row0, Row1, ...; Window/CloseBtn.
#include "ui/UIBase.h"
#include "ui/battle/PanelRows.h"

namespace wg {

class UICombinList : public UIBase {
public:
    void OnOpen(const std::any& uiData) override;
    void OnClose() override;
    void OnCloseBtnClick() { CloseUI(); }

    int rowCount() const { return rows_.count(); }

protected:
    void Awake() override;

private:
    PanelRows rows_;
};

}  // namespace wg
