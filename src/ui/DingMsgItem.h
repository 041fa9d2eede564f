#pragma once
// One row of the task notification: a title and a text for one kind of
// completion; a tap closes the notification and takes the player to the list
// that holds the completed task.
//
// Template layout: the row's root carries its CanvasGroup and Button; Title
// and Text are its labels.
#include <cstdint>
#include <string_view>

#include "engine/scene/Component.h"

namespace eng::ui {
class CanvasGroup;
}

namespace wg {

inline constexpr std::string_view kOneDayPanel = "OneDay_Panel";

enum class DingMsgType : std::int32_t { TaskComplete = 0, ActComplete = 1 };

class DingMsgItem : public eng::Component {
public:
    // Fills the labels for `type`; the row starts fully transparent and not clickable.
    void Init(DingMsgType type);
    DingMsgType msgType() const { return msgType_; }
    // The row's transparency group (added when the template has none).
    eng::ui::CanvasGroup& group();
    // Clickable rows take taps; the others let them through to the lobby below.
    void SetClickable(bool clickable);

protected:
    void Awake() override;

private:
    void OnClick();

    DingMsgType msgType_ = DingMsgType::TaskComplete;
};

}  // namespace wg
