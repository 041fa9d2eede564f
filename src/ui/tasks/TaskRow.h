#pragma once
// One task in a list: its description with the progress, its reward, and a
// button whose look and action the kind of list decides. The row follows its
// task's changes while it is shown.
//
// Template layout (below the row's root): Desc, Reward, Btn (with its label),
// Claimed (the claimed mark). The row's template is inactive; Init it, then
// activate it.
#include <string>

#include "engine/scene/Component.h"
#include "meta/TaskReward.h"

namespace wg {

class TaskRow : public eng::Component {
public:
    void Init(std::string taskId);
    const std::string& taskId() const { return taskId_; }
    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Shows, hides and labels the button for the task's state.
    virtual void RefreshButton(const TaskConfig& config, const TaskData& data) = 0;
    virtual void OnButton() = 0;
    virtual std::string ShownDesc(const TaskConfig& config, const TaskData& data) const;
    // The reward the row announces.
    virtual TaskReward ShownReward(const TaskConfig& config, const TaskData& /*data*/) const {
        return TaskReward::Normal(config);
    }
    void SetButton(bool shown, std::string label = {});

private:
    void OnButtonTap() { OnButton(); }
    void Listen(bool on);

    std::string taskId_;
    bool listening_ = false;
};

// A row of the achievement list: the claim button while the task is complete.
class TaskBox : public TaskRow {
protected:
    void RefreshButton(const TaskConfig& config, const TaskData& data) override;
    void OnButton() override;
};

// A row of the activity and daily lists: "领取" while complete, "邀请" for an
// invitation still open; otherwise no button.
class AcBox : public TaskRow {
protected:
    void RefreshButton(const TaskConfig& config, const TaskData& data) override;
    void OnButton() override;

private:
    void Invite();
};

// A milestone on a cumulative bar: its goal, the reward (the special first
// reward while that is due), the claim button while the task is complete and
// the not-reached mark (Locked) before. A read-only milestone (shown outside
// the lobby) has no claim button: its Ready mark says the reward waits.
class CumulativeRewardItem : public TaskRow {
public:
    // Before Init.
    void SetClickable(bool clickable) { clickable_ = clickable; }

protected:
    void RefreshButton(const TaskConfig& config, const TaskData& data) override;
    void OnButton() override;
    std::string ShownDesc(const TaskConfig& config, const TaskData& data) const override;
    TaskReward ShownReward(const TaskConfig& config, const TaskData& data) const override {
        return TaskReward::Next(config, data);
    }

private:
    bool clickable_ = true;
};

}  // namespace wg
