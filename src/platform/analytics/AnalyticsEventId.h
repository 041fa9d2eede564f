#pragma once
// Names of the reported events and of their property keys, as the analytics
// service's dashboards know them.

namespace wg {

namespace AnalyticsEventId {
inline constexpr char KillBoss[] = "#killboss";
inline constexpr char AddSkill[] = "#addskill";
inline constexpr char WatchAd[] = "#watchad";
inline constexpr char Share[] = "#sharefriend";
}  // namespace AnalyticsEventId

namespace AnalyticsEventKey {
inline constexpr char SkillId[] = "#skillid";
inline constexpr char BattleTime[] = "#battletime";  // whole seconds of battle time
inline constexpr char Desc[] = "#desc";
inline constexpr char ShareType[] = "#sharetype";
}  // namespace AnalyticsEventKey

}  // namespace wg
