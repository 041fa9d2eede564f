/*
 * Plays one battle run by tapping buttons and broadcasting a joystick heading, with one decision
 * per call to Step. The phase moves from the way into battle, through the battle, to leaving the
 * result and arriving in the lobby. During the battle AnswerPanels goes first, and Steer runs only
 * when it reports that no panel claims the frame. The panel last seen and the time it was first
 * seen are shared by the lobby and battle steps, so that a tap waits for a think time.
 */
#include "app/Autoplay.h"

#include <fmt/format.h>

#include "app/AutoplayRules.h"
#include "app/PanelAnswers.h"
#include "battle/BattleItemConfig.h"
#include "battle/BattleManager.h"
#include "battle/BattlePanelNames.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiAutomation.h"
#include "entity/BattleItem.h"
#include "entity/Enemy.h"
#include "entity/Player.h"
#include "framework/JoystickEvent.h"
#include "meta/UIShareBounceData.h"
#include "ui/SceneNames.h"
#include "ui/UIManager.h"
#include "ui/battle/UILvUp.h"
#include "world/BattleScene.h"

namespace wg::app {

namespace {

constexpr char kStartBtn[] = "StartBtn";
// The way into a battle once the lobby's panels are answered.
constexpr char kRoomEnterBtn[] = "SafeArea/TabView/Tabs/Room/Room_Panel/EnterBtn";

bool Shown(std::string_view path) { return eng::ui::UiAutomation().IsVisible(path); }
// Passes on whether the click was accepted; leaving the result panel depends on that answer.
bool Tap(std::string_view path) { return eng::ui::UiAutomation().Click(path); }

// A path without text gives an empty string, so the result can still be recorded when a field is
// absent.
std::string TextAt(std::string_view path) { return eng::ui::UiAutomation().TextOf(path).value_or(""); }

bool InScene(std::string_view scene) { return eng::Runtime::Get().scenes().active().name() == scene; }

// Items without a config and those reporting IsDrop() are turned down before the type is looked
// at, so Steer never heads for them.
bool IsGem(const BattleItem& item) {
    const BattleItemConfig* config = item.ItemConfig();
    if (config == nullptr || item.IsDrop()) return false;
    return config->type == BattleItemType::Exp1 || config->type == BattleItemType::Exp2 ||
           config->type == BattleItemType::Exp3;
}

eng::Vec2 Flat(eng::Vec3 v) { return {v.x, v.y}; }

}  // namespace

void Autoplay::Step() {
    switch (phase_) {
        case Phase::ToBattle:
            // Tested first, so a run that starts inside the battle scene skips the lobby. This
            // call only changes the phase; panels and steering begin with the next Step.
            if (InScene(kBattleScene)) {
                phase_ = Phase::InBattle;
            } else if (Shown(kStartBtn)) {
                Tap(kStartBtn);
            } else if (InScene(kLobbyScene)) {
                StepThroughLobby();
            }
            break;
        case Phase::InBattle:
            if (!AnswerPanels()) Steer();
            break;
        case Phase::Leaving:
            if (InScene(kLobbyScene)) phase_ = Phase::Done;
            break;
        case Phase::Done: break;
    }
}

void Autoplay::StepThroughLobby() {
    const UIManager* panels = UIManager::Instance();
    if (panels == nullptr) return;
    if (const PanelAnswer* answer = TopmostPanelAnswer(*panels)) {
        if (Thought(answer->panel)) Tap(answer->button);
        return;
    }
    // Forgetting the last panel makes the same one wait its full think time again if it reopens
    // later.
    seenPanel_.clear();
    if (Shown(kRoomEnterBtn)) Tap(kRoomEnterBtn);
}

bool Autoplay::Thought(std::string_view panel, double seconds) {
    eng::Runtime& runtime = eng::Runtime::Get();
    const double now = runtime.time().unscaledTime();
    if (seenPanel_ != panel) {
        seenPanel_ = std::string(panel);
        seenAt_ = now;
        fmt::print("autoplay: {} open at frame {}\n", panel, runtime.time().frameCount());
    }
    return now - seenAt_ >= seconds;
}

// True means a panel claims this frame, even if it is still being thought about and nothing was
// tapped. Steer is then skipped and the last broadcast heading stands. The order of the checks is
// the priority when several panels are open at once.
bool Autoplay::AnswerPanels() {
    const UIManager* panels = UIManager::Instance();
    if (panels == nullptr) return false;
    if (panels->HasUI(kMessagePanel)) {
        if (!Thought(kMessagePanel)) return true;
        // Every message in a run offers an ad or confirms one: decline.
        Tap(Shown("Message_Panel/Window/LeftBtn") ? "Message_Panel/Window/LeftBtn" : "Message_Panel/Window/CloseBtn");
        return true;
    }
    if (const auto* offer = dynamic_cast<const UILvUp*>(panels->GetUI(kLvUpPanel))) {
        if (!Thought(kLvUpPanel)) return true;
        // PickCard gives -1 when no card can be chosen. Nothing is tapped then, but the open panel
        // still holds the frame.
        const int card = AutoplayRules::PickCard(offer->lvUpInfoDataList(), offer->upInfoCount());
        if (card >= 0) Tap(fmt::format("LvUp_Panel/Window/Cards/Card{}", card));
        return true;
    }
    // No trial, no super revive; a run entered straight from the lobby
    // (--battle) still has the first visit's questions under its own panels.
    if (const PanelAnswer* answer = TopmostPanelAnswer(*panels)) {
        if (Thought(answer->panel)) Tap(answer->button);
        return true;
    }
    // A stand-in leaves the end of the run to its caller.
    if (role_ == AutoplayRole::StandIn) {
        seenPanel_.clear();
        return false;
    }
    if (panels->HasUI(kGameOverPanel)) {
        if (Thought(kGameOverPanel)) Tap("GameOver_Panel/Window/ConfirmBtn");
        return true;
    }
    if (panels->HasUI(kShareBouncePlusPanel)) {
        if (Thought(kShareBouncePlusPanel)) Tap("ShareBouncePlus_Panel/Window/GiveUpBtn");  // shares nothing
        return true;
    }
    if (panels->HasUI(kResultPanel)) {
        // Thought is evaluated first, so the think time runs even while the return button is still
        // hidden.
        if (!Thought(kResultPanel, AutoplayRules::kResultThinkSeconds) || !Shown("Result_Panel/Window/ReturnBtn"))
            return true;
        // The texts are copied before the tap, since they belong to a panel the tap is meant to
        // leave. If the tap is refused the phase stays InBattle, and a later Step reads and taps
        // again.
        ReadResult();
        if (Tap("Result_Panel/Window/ReturnBtn")) phase_ = Phase::Leaving;
        return true;
    }
    seenPanel_.clear();
    return false;
}

void Autoplay::ReadResult() {
    resultShown_ = ResultShown{TextAt("Result_Panel/Window/CoinCountText"),
                               TextAt("Result_Panel/Window/FragmentCountText"), TextAt("Result_Panel/Window/TimeText"),
                               TextAt("Result_Panel/Window/LvText"), TextAt("Result_Panel/Window/KillEnemyCountText")};
}

void Autoplay::Steer() {
    const BattleScene* scene = BattleScene::Instance();
    const Player* hero = scene != nullptr ? scene->player() : nullptr;
    const BattleManager* battle = BattleManager::Instance();
    if (hero == nullptr || battle == nullptr || !battle->IsInPlay()) return;
    // At the limit a zero heading is sent to stop the hero; with a limit of 60 this holds from
    // battle time 60 onwards.
    if (battle->BattleTime() >= playSeconds_) {
        Broadcast(eng::Vec2{});
        return;
    }
    const eng::Vec2 at = Flat(hero->transform().position());
    monsters_.clear();
    if (role_ == AutoplayRole::Player) {
        for (const auto& handle : scene->enemyList())
            if (const Enemy* enemy = handle.Get()) monsters_.push_back(Flat(enemy->transform().position()));
    }
    gems_.clear();
    items_.clear();
    if (const eng::GameObject* root = &scene->gameObject()) root->GetComponentsInChildren(items_);
    for (const BattleItem* item : items_)
        if (IsGem(*item)) gems_.push_back(Flat(item->transform().position()));
    Broadcast(AutoplayRules::Heading(at, monsters_, AutoplayRules::Nearest(at, gems_)));
}

// Exact float comparison is enough, because heading_ is a plain copy of the last value sent. It
// starts at zero, so a zero heading before any movement is not broadcast.
void Autoplay::Broadcast(eng::Vec2 heading) {
    // The joystick broadcasts on change only; so does this thumb.
    if (heading.x == heading_.x && heading.y == heading_.y) return;
    heading_ = heading;
    JoystickEvent::OnChangeVelocityDirection().Invoke(heading);
}

std::string Autoplay::Summary() const {
    const char* phase = phase_ == Phase::Done       ? "back in the lobby"
                        : phase_ == Phase::Leaving  ? "leaving the result"
                        : phase_ == Phase::InBattle ? "in battle"
                                                    : "before the battle";
    // Without a recorded result, only the phase is reported.
    if (!resultShown_) return fmt::format("autoplay: {}", phase);
    const ResultShown& r = *resultShown_;
    return fmt::format("autoplay: {}; result showed coins {}, fragments {}, time {}, level {}, kills {}", phase,
                       r.coins, r.fragments, r.time, r.lv, r.kills);
}

}  // namespace wg::app
