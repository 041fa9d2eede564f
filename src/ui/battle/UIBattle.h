#pragma once
// The battle screen over the battle scene (a component of its HUD canvas, not
// a panel): the clock, the countdown to the final boss with the level's
// progress, the run's coins, kills and hero fragments, the hero's skill icons
// (the first six weapons, then the passive skills), the boss bar, and the
// pause, map, merge-list, boss-tip and double-speed buttons.
//
// Double speed doubles the time scale for 600 real seconds after a rewarded
// video. Its count runs on even battle seconds, which come once a real second
// at double speed, and stands still while switched off.
//
// Template layout (paths below the node): see the authored path fields.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/json/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/text/CsFormat.h"

namespace wg {

class BossHP;
class LevelBossIcon;
class Player;
class SkillIcon;

inline constexpr std::string_view kDoubleSpeedTipPanel = "DoubleSpeedTipPanel";
inline constexpr int kFinalBossTime = 1800;      // battle seconds, in every level
inline constexpr int kDoubleSpeedSeconds = 600;  // real seconds bought by one video
inline constexpr int kDoubleSpeedTipTime = 180;  // battle second of the one-time offer
inline constexpr float kDoubleTimeScale = 2.0f;
inline constexpr std::string_view kBossArrivedText = "已降临";
inline constexpr std::string_view kDoubleSpeedAdText = "观看视频广告获得10分钟加速";
inline constexpr std::string_view kDoubleSpeedResumedText = "已恢复加速";
inline constexpr std::string_view kDoubleSpeedPausedText = "已暂停加速";
inline constexpr std::string_view kDoubleSpeedAdDesc = "加速";

class UIBattle : public eng::Component {
public:
    std::string coinTextPath = "TopRight/Counters/Coin/Text";
    std::string fragmentTextPath = "TopRight/Counters/Fragment/Text";
    std::string hitCountTextPath = "TopRight/Counters/Kills/Text";
    std::string timeTextPath = "Top/Clock/TimeText";
    std::string bossCountDownTextPath = "Top/Clock/BossCountDown/Text";
    std::string skillIconsPath = "TopLeft/Skills";  // its children, in order, carry SkillIcon
    std::string doubleSpeedBtnPath = "TopRight/Buttons/DoubleSpeedBtn";
    std::string doubleSpeedTimeIconPath = "TopRight/Buttons/DoubleSpeedBtn/Icon";
    std::string doubleSpeedTimeTextPath = "TopRight/Buttons/DoubleSpeedBtn/TimeText";
    std::string pauseBtnPath = "TopRight/Buttons/PauseBtn";
    std::string mapBtnPath = "TopRight/Buttons/MapBtn";
    std::string combinBtnPath = "TopRight/Buttons/CombinBtn";
    std::string bossHpPath = "Top/BossHp";
    std::string finalBossIconPath = "Top/Clock/BossCountDown/FinalBossIcon/Portrait";  // LevelBossIcon
    std::string bossTipBtnPath = "Top/Clock/BossCountDown/FinalBossIcon";
    std::string levelProgressSliderPath = "Top/Clock/Progress";
    std::string levelProgressTextPath = "Top/Clock/Progress/Text";

    ENG_REFLECT(UIBattle, coinTextPath, fragmentTextPath, hitCountTextPath, timeTextPath, bossCountDownTextPath,
                skillIconsPath, doubleSpeedBtnPath, doubleSpeedTimeIconPath, doubleSpeedTimeTextPath, pauseBtnPath,
                mapBtnPath, combinBtnPath, bossHpPath, finalBossIconPath, bossTipBtnPath, levelProgressSliderPath,
                levelProgressTextPath)

    static constexpr int passiveSkillIdx = 6;

    void UseDoubleSpeed();
    void CancelDoubleSpeed();
    void PauseDoubleSpeed();
    void ResumeDoubleSpeed();
    void CheckOpenDoubleSpeedTip();
    void RefreshTime();
    void RefreshDoubleSpeedTime();
    void RefreshSkillList();

    void OnCombinBtnClick();
    void OnPauseBtnClick();
    void OnMapBtnClick();
    void OnBossTipBtnClick();
    void OnDoubleSpeedBtnClick();

    int battleTime() const { return battleTime_; }
    int doubleSpeedDurationTime() const { return doubleSpeedDurationTime_; }
    bool inPauseDoubleSpeed() const { return inPauseDoubleSpeed_; }

protected:
    void Awake() override;
    void Start() override;
    // Listens while active (the listeners end when it is disabled).
    void OnEnable() override;

private:
    void OnBattlePrestart();
    void OnBattleTimeChange(int time);
    void OnAddSkill(const std::string& id);
    void OnRemoveSkill(const std::string& id);
    void OnAddCoin();
    void OnAddHitEnemyCount();
    void OnAddHeroFragment();
    void OnBossHpChange(const std::string& id, int hp, int maxHp, int instanceId);
    void EndDoubleSpeed();
    void SetText(const std::string& path, std::string_view text) const;

    std::vector<eng::Handle<SkillIcon>> skillIcons_;
    eng::Handle<BossHP> bossHpComp_;
    eng::Handle<LevelBossIcon> finalBossIcon_;
    eng::Handle<Player> player_;
    // The clock's texts change every battle second: patterns parsed once and
    // one buffer, so that a tick allocates nothing.
    eng::CsPattern clockPattern_{"{0}:{1:D2}"};
    eng::CsPattern progressPattern_{"关卡进度：{0:P1}"};
    std::string formatted_;
    int battleTime_ = 0;
    int doubleSpeedDurationTime_ = 0;  // real seconds
    bool inPauseDoubleSpeed_ = false;
};

}  // namespace wg
