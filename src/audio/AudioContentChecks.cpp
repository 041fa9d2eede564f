#include "audio/AudioContentChecks.h"

#include <fmt/format.h>

#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace wg {
namespace {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// The sounds already judged: many records share one.
using JudgedSounds = std::set<std::string, std::less<>>;

// A sound that exists must also play: junk, an empty clip or an absurd length
// is an error about the sound's own file.
void ExpectPlayable(const ContentCheck& check, const std::string& address, JudgedSounds& judged) {
    if (!judged.insert(address).second)
        return;
    check.report.AddLoggedErrorsAt(address, "AudioClip", ContentReport::kNoId, [&] {
        const auto text = check.assets.ReadText(address);
        if (text)
            eng::AudioClip::Decode(*text, address);
    });
}

// Walks every field of `value`, however deep, for the sounds it names.
template <class T>
void ExpectSounds(const ContentCheck& check, RecordCheck& record, const T& value, const std::string& field,
                  JudgedSounds& judged) {
    if constexpr (std::is_same_v<T, AudioClipConfig>) {
        // An empty path plays nothing, on purpose.
        if (!value.audioPath.empty() && record.ExpectAsset(value.audioPath, field + " audioPath"))
            ExpectPlayable(check, value.audioPath, judged);
    } else if constexpr (eng::json::Reflected<T>) {
        eng::json::ForEachField(value, [&](std::string_view name, const auto& member) {
            ExpectSounds(check, record, member,
                         field.empty() ? std::string(name) : fmt::format("{} {}", field, name), judged);
        });
    } else if constexpr (IsVector<T>::value) {
        for (std::size_t i = 0; i < value.size(); ++i)
            ExpectSounds(check, record, value[i], fmt::format("{}[{}]", field, i), judged);
    }
}

template <class T>
void ExpectTableSounds(const ContentCheck& check, const ConfigData<T>& table, JudgedSounds& judged) {
    for (const auto& row : table.GetAll()) {
        RecordCheck record = check.About(*row);
        ExpectSounds(check, record, *row, "", judged);
    }
}

template <class T>
void ExpectSingleSounds(const ContentCheck& check, const T* single, JudgedSounds& judged) {
    if (single == nullptr)
        return;
    RecordCheck record = check.AboutSingle(T::ReflectName());
    ExpectSounds(check, record, *single, "", judged);
}

}  // namespace

// The kinds that carry sounds.
void CheckAudioContent(const ContentCheck& check) {
    JudgedSounds judged;
    ExpectSingleSounds(check, check.config.LobbyAudioConfig(), judged);
    ExpectSingleSounds(check, check.config.BattleConfig(), judged);
    ExpectTableSounds(check, check.config.BattleItemConfigData(), judged);
    ExpectTableSounds(check, check.config.SkillConfigData(), judged);
}

}  // namespace wg
