/*
 * Shows a short list of completion notices that slides in from the top edge, waits and slides out
 * again. Opening turns the task manager's flags into rows, measures the container and starts
 * SlideDown; that sequence ends by calling SlideUp, which closes the panel. The row list and the
 * measured heights are shared by both slides, so rows must exist and the layout must be rebuilt
 * before the first one starts.
 */
#include "ui/UIDingMessage.h"

#include "engine/anim/TweenManager.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "meta/TaskManager.h"
#include "ui/PanelTweens.h"
#include "ui/PanelWidgets.h"

namespace wg {

void UIDingMessage::Awake() {
    eng::GameObject* container = FindWidget(gameObject(), msgRectTransform);
    auto* containerRect = container != nullptr ? container->GetComponent<eng::ui::RectTransform>() : nullptr;
    if (containerRect != nullptr) msgRect_ = eng::Handle<eng::ui::RectTransform>(*containerRect);
    eng::GameObject* row = FindWidget(gameObject(), msgItemPrefab);
    if (row == nullptr) return;
    rowTemplate_ = row->handle();
    // The height comes from the template row, and both slides use it as the step for every row.
    if (const auto* rect = row->GetComponent<eng::ui::RectTransform>()) msgItemHeight_ = rect->sizeDelta().y;
}

void UIDingMessage::OnOpen(const std::any& /*uiData*/) {
    // A second open while the rows show must neither add rows nor take flags.
    if (isDown_) return;
    isDown_ = true;
    CreateRowsFromFlags();
    eng::ui::RectTransform* rect = msgRect_.Get();
    if (rect == nullptr) return;
    // The rows were added just now, so the height read on the next line would be out of date
    // without a rebuild.
    eng::ui::LayoutRebuilder::ForceRebuild(*rect);
    msgRectHeight_ = rect->rect().height;
    // Just out of view above the top edge.
    rect->SetAnchoredPosition({rect->anchoredPosition().x, msgRectHeight_});
    SlideDown();
}

void UIDingMessage::CreateRowsFromFlags() {
    // Without a task manager nothing was completed in this process.
    TaskManager* tasks = TaskManager::Instance();
    if (tasks == nullptr) return;
    // A flag whose row could not be made stays set for the next notification.
    if (tasks->HasActComplete() && AddRow(DingMsgType::ActComplete)) tasks->ClearActComplete();
    // This row goes in second and is therefore last in the list; SlideDown walks the list
    // backwards and reveals it first.
    if (tasks->HasTaskComplete() && AddRow(DingMsgType::TaskComplete)) tasks->ClearTaskComplete();
}

bool UIDingMessage::AddRow(DingMsgType type) {
    eng::GameObject* source = rowTemplate_.Get();
    eng::ui::RectTransform* container = msgRect_.Get();
    // Returning false makes the caller keep its flag set.
    if (source == nullptr || container == nullptr) return false;
    eng::GameObject& row = eng::Instantiate(*source, &container->gameObject());
    row.SetActive(true);
    auto* item = row.GetComponent<DingMsgItem>();
    if (item == nullptr) {
        eng::Log::Error("消息条模板缺少DingMsgItem: {}", msgItemPrefab);
        // Removes the unusable copy so that it does not stay behind as an empty row in the
        // container.
        eng::Destroy(row);
        return false;
    }
    item->Init(type);
    dingMsgItemList_.emplace_back(*item);
    return true;
}

// Ties a sequence to this panel's life, so its steps do not run on after the panel is destroyed.
eng::TweenTarget UIDingMessage::SequenceTarget() {
    const eng::Handle<UIDingMessage> self(this);
    return eng::TweenTarget{this, [self] { return self.IsAlive(); }};
}

void UIDingMessage::SlideDown() {
    eng::ui::RectTransform* rect = msgRect_.Get();
    const eng::TweenTarget target = SequenceTarget();
    auto sequence = eng::Runtime::Get().tweens().Sequence(target);
    // Each row lowers the container by one row height plus topDistance. With a container height of
    // 210, rows of 100 and a topDistance of 10, two rows move it from 210 to 100 and then to -10.
    float targetY = msgRectHeight_;
    // Backwards, because the container comes down from above and its lower end enters the view
    // first.
    for (auto it = dingMsgItemList_.rbegin(); it != dingMsgItemList_.rend(); ++it) {
        DingMsgItem* item = it->Get();
        if (item == nullptr) continue;
        const eng::Handle<DingMsgItem> row = *it;
        // Runs as the row starts to fade in. It holds a handle because the row may be gone by the
        // time the sequence gets here.
        sequence.AppendCallback([row] {
            if (row) row->SetClickable(true);
        });
        sequence.Append(FadeGroup(target, item->group(), 1.0f, kRowFadeSeconds));
        targetY -= msgItemHeight_ + topDistance;
        sequence.Append(MoveAnchoredY(target, *rect, targetY, kRowMoveDownSeconds));
        sequence.AppendInterval(kRowPauseSeconds);
    }
    const eng::Handle<UIDingMessage> self(this);
    // SlideUp is built only when the show time is over, so it leaves out rows destroyed in the
    // meantime. With no rows at all, this wait and the callback are the whole sequence.
    seq_ = sequence.AppendInterval(kShowSeconds).AppendCallback([self] {
        if (UIDingMessage* panel = self.Get()) panel->SlideUp();
    });
}

void UIDingMessage::SlideUp() {
    eng::ui::RectTransform* rect = msgRect_.Get();
    if (rect == nullptr) return;
    const eng::TweenTarget target = SequenceTarget();
    auto sequence = eng::Runtime::Get().tweens().Sequence(target);
    // Starts from the resting position, not from the current one: in the example above that is
    // -10, and the two rows then move it to 90 and 190.
    float targetY = -topDistance;
    for (const auto& row : dingMsgItemList_) {
        DingMsgItem* item = row.Get();
        if (item == nullptr) continue;
        // Each row fades out before the container moves up over its space, in list order, the
        // reverse of the way in.
        sequence.Append(FadeGroup(target, item->group(), 0.0f, kRowFadeSeconds));
        targetY += msgItemHeight_;
        sequence.Append(MoveAnchoredY(target, *rect, targetY, kRowMoveUpSeconds).SetEase(eng::Ease::Linear));
    }
    const eng::Handle<UIDingMessage> self(this);
    // Closing is the last step of the sequence, so the panel stays open until the final move has
    // ended.
    seq_ = sequence.AppendCallback([self] {
        if (UIDingMessage* panel = self.Get()) panel->CloseUI();
    });
}

}  // namespace wg
