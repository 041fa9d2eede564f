/*
 * Rebuilds the level list at every opening: the level records are sorted, grouped by step and
 * difficulty, and each group is handed to a clone of the template row. A row draws its locks from
 * LevelManager and asks it again on a tap. An open variant leaves its id in BattleManager before
 * the hero choice opens, and EnterBattleWithLastHero takes over when that panel cannot open.
 */
#include "ui/lobby/UIMapSelect.h"

#include <algorithm>
#include <charconv>

#include "battle/BattleManager.h"
#include "battle/BattlePanelNames.h"
#include "config/ConfigManager.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/text/CsFormat.h"
#include "engine/ui/Image.h"
#include "framework/IPanelOpener.h"
#include "meta/HeroManager.h"
#include "meta/LevelManager.h"
#include "meta/LobbyEvent.h"
#include "ui/LoadSceneManager.h"
#include "ui/PanelWidgets.h"
#include "ui/lobby/RoomPanelNames.h"

namespace wg {

namespace {

// Used in the lock messages only: 1500 / 60 gives 25 minutes and 1800 / 60 gives 30. Whether a
// level is open is decided by LevelManager::IsUnlock, so a change there must be matched here.
constexpr int kUnlockNextMinutes = 1500 / 60;
constexpr int kUnlockHardMinutes = 1800 / 60;

// Lets ids compare as numbers, so "9" comes before "10", which a string comparison would reverse.
// An id without a leading number, or one too large, gives 0, because from_chars then leaves
// `value` untouched.
long long NumericId(const std::string& id) {
    long long value = 0;
    std::from_chars(id.data(), id.data() + id.size(), value);
    return value;
}

}  // namespace

void EnterBattleWithLastHero() {
    BattleManager* battle = BattleManager::Instance();
    if (battle == nullptr) return;
    // A hero already set for the battle is kept; the last one played only fills an empty choice.
    if (battle->heroId().empty() && HeroManager::IsInstance())
        battle->SetBattleHeroId(HeroManager::Instance()->LastHeroId());
    Panels::CloseUI(kMapSelectPanel);
    if (LoadSceneManager* loader = LoadSceneManager::Instance()) loader->EnterBattleScene();
}

void MapSelectItem::Awake() {
    BindClick(*this, "NormalBtn", &MapSelectItem::OnNormalBtn);
    BindClick(*this, "HardBtn", &MapSelectItem::OnHardBtn);
    BindClick(*this, "BossBtn", &MapSelectItem::OnBossBtn);
    BindClick(*this, "HelpBtn", &MapSelectItem::OnHelpBtn);
}

void MapSelectItem::Init(std::map<LevelDifficulty, const LevelConfig*> configs) {
    configs_ = std::move(configs);
    const LevelConfig* normal = Config(LevelDifficulty::Normal);
    // Name, picture, boss and help all come from the Normal record, so a step without one hides
    // its whole row.
    if (normal == nullptr) {
        eng::Log::Error("关卡普通 配置不存在");
        gameObject().SetActive(false);
        return;
    }
    SetTextAt(gameObject(), "Name", normal->levelName);
    if (eng::GameObject* bg = FindWidget(gameObject(), "Bg"))
        if (auto* image = bg->GetComponent<eng::ui::Image>()) image->SetSprite(normal->bgImg.address());
    LevelManager* levels = LevelManager::Instance();
    for (const auto& [difficulty, path] :
         {std::pair{LevelDifficulty::Normal, "NormalBtn/Lock"}, std::pair{LevelDifficulty::Hard, "HardBtn/Lock"}}) {
        const LevelConfig* config = Config(difficulty);
        // A variant with no record shows its lock just like one not yet unlocked.
        const bool open = config != nullptr && levels != nullptr && levels->IsUnlock(config->id);
        SetActiveAt(gameObject(), path, !open);
    }
}

const LevelConfig* MapSelectItem::Config(LevelDifficulty difficulty) const {
    const auto it = configs_.find(difficulty);
    return it != configs_.end() ? it->second : nullptr;
}

void MapSelectItem::Enter(LevelDifficulty difficulty) {
    const LevelConfig* config = Config(difficulty);
    if (config == nullptr) {
        eng::Log::Error("关卡配置未找到");
        return;
    }
    // The lock picture does not stop a tap by itself; this test does.
    if (!LevelManager::Instance()->IsUnlock(config->id)) {
        Panels::OpenMsgBox(difficulty == LevelDifficulty::Normal
                               ? eng::CsFormat("上一关卡普通难度存活{0}分钟解锁", kUnlockNextMinutes)
                               : eng::CsFormat("当前关卡普通难度存活{0}分钟解锁", kUnlockHardMinutes));
        return;
    }
    // Must come before the panel opens: the fallback goes straight to the battle scene and names
    // no level.
    BattleManager::Instance()->SetBattleLevelId(config->id);
    Panels::OpenUIOrSkip(kRoleSelectPanel, {}, EnterBattleWithLastHero);
}

void MapSelectItem::OnBossBtn() {
    const LevelConfig* normal = Config(LevelDifficulty::Normal);
    if (normal == nullptr) return;
    Panels::OpenUI(kBossTipPanel, BossTipData{false, normal->finalBossId, normal->id});
}

void MapSelectItem::OnHelpBtn() {
    const LevelConfig* normal = Config(LevelDifficulty::Normal);
    if (normal != nullptr) Panels::OpenUI(kMapTipPanel, normal);
}

void UIMapSelect::Awake() { BindClick(*this, "Window/CloseBtn", &UIMapSelect::OnCloseBtn); }

void UIMapSelect::OnOpen(const std::any&) {
    // Rows of the previous opening go first, otherwise each opening would add a second list below
    // the old one.
    for (const auto& row : rows_)
        if (eng::GameObject* node = row.Get()) eng::Destroy(*node);
    rows_.clear();
    eng::GameObject* item = FindWidget(gameObject(), "Window/List/Viewport/Content/Item");
    const ConfigManager* config = ConfigManager::Instance();
    if (item == nullptr || config == nullptr) return;
    std::vector<const LevelConfig*> sorted;
    for (const auto& level : config->Table<LevelConfig>().GetAll()) sorted.push_back(level.get());
    // The id order matters beyond looks: the grouping below overwrites, so if ids 9 and 10 share a
    // step and difficulty, 10 is kept.
    std::stable_sort(sorted.begin(), sorted.end(), [](const LevelConfig* a, const LevelConfig* b) {
        return a->level != b->level ? a->level < b->level : NumericId(a->id) < NumericId(b->id);
    });
    std::map<int, std::map<LevelDifficulty, const LevelConfig*>> steps;
    for (const LevelConfig* level : sorted) steps[level->level][level->difficultyLevel] = level;
    for (auto& [step, configs] : steps) {
        eng::GameObject& row = eng::Instantiate(*item, item->parent());
        row.SetName("Step" + std::to_string(step));
        // The template is inactive, so the clone has to be switched on. This comes before Init,
        // which may switch the row off again.
        row.SetActive(true);
        if (auto* rowItem = row.GetComponent<MapSelectItem>()) rowItem->Init(std::move(configs));
        rows_.emplace_back(row);
    }
}

// Raised for every close, including the one in EnterBattleWithLastHero; the room listens to it to
// reset its enter button.
void UIMapSelect::OnClose() { LobbyEvent::OnRoleSelectPanelClose().Invoke(); }

}  // namespace wg
