#pragma once
// The player's choice whether gameplay events may leave the device. Kept in
// the persistent settings as 1 (agreed) or 0; missing means not asked yet,
// which counts as no.
namespace wg::AnalyticsConsent {

inline constexpr char SettingKey[] = "AnalyticsConsent";
inline constexpr char Label[] = "允许数据统计";

}  // namespace wg::AnalyticsConsent
