#pragma once
// The task page: the achievements with their progress and claim buttons under
// the header "已完成:{0}/{1}" (achievements reached or claimed / all), and the
// button to the daily and activity tasks ("OneDay_Panel" on its daily tab).
//
// Template layout (below the root): Header, DailyBtn, List (a task list of
// TaskBox rows, see TaskList).
#include "ui/UIBase.h"

namespace wg {

inline constexpr std::string_view kTaskPanel = "Task_Panel";

class UITask : public UIBase {
public:
    void OnOpen(const std::any& uiData) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Build();
    void RefreshHeader();
    void Listen(bool on);
    void OnDailyBtn();

    bool built_ = false;
    bool listening_ = false;
};

}  // namespace wg
