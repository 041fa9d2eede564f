#pragma once
// "Ding_Message": the lobby's notice that tasks were completed. It makes one
// row per completion flag of the task manager (the activity row first, then
// the achievement row), clearing each flag as its row is made, and slides the
// rows down into view from above the top edge, the last made first; 4.5 s
// later it slides them back up and closes. Tapping a row closes it and opens
// the row's list.
//
// Slide-down, per row: fade in 0.2 s, move down one row and gap 0.2 s, pause
// 0.5 s. Slide-up, per row from the first: fade out 0.2 s, move up one row
// 0.21 s at constant speed.
//
// Template layout: the container at `msgRectTransform` is anchored to the top
// with its pivot on its top edge, and stacks its rows `topDistance` apart
// (its layout group's spacing); the inactive row template at `msgItemPrefab`
// has a fixed height.
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Handle.h"
#include "engine/json/Reflect.h"
#include "ui/DingMsgItem.h"
#include "ui/UIBase.h"

namespace eng::ui {
class RectTransform;
}

namespace wg {

inline constexpr std::string_view kDingMessagePanel = "Ding_Message";

class UIDingMessage : public UIBase {
public:
    static constexpr float kRowFadeSeconds = 0.2f;
    static constexpr float kRowMoveDownSeconds = 0.2f;
    static constexpr float kRowPauseSeconds = 0.5f;
    static constexpr float kShowSeconds = 4.5f;
    static constexpr float kRowMoveUpSeconds = 0.21f;

    std::string msgRectTransform = "MsgRect";  // authored: path of the rows' container
    std::string msgItemPrefab = "MsgItem";     // authored: path of the row template
    float topDistance = 16.0f;                 // authored: canvas units between rows and above the first

    void OnOpen(const std::any& uiData) override;

    bool isDown() const { return isDown_; }
    // Rows in the order they were made.
    const std::vector<eng::Handle<DingMsgItem>>& dingMsgItemList() const { return dingMsgItemList_; }
    float msgItemHeight() const { return msgItemHeight_; }
    float msgRectHeight() const { return msgRectHeight_; }

    ENG_REFLECT(UIDingMessage, msgRectTransform, msgItemPrefab, topDistance)

protected:
    void Awake() override;

private:
    void CreateRowsFromFlags();
    // False (logged) when the template lacks the container or a usable row.
    bool AddRow(DingMsgType type);
    void SlideDown();
    void SlideUp();
    eng::TweenTarget SequenceTarget();

    eng::Handle<eng::ui::RectTransform> msgRect_;
    eng::Handle<eng::GameObject> rowTemplate_;
    std::vector<eng::Handle<DingMsgItem>> dingMsgItemList_;
    float msgItemHeight_ = 0.0f;
    float msgRectHeight_ = 0.0f;
    bool isDown_ = false;
    eng::TweenHandle seq_;
};

}  // namespace wg
