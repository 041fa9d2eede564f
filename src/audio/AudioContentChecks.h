#pragma once
// Content rule of the sounds: every sound a record names is an asset that
// plays. The game's content check lists the kinds that carry sounds.
#include <fmt/format.h>

#include <functional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "audio/AudioClipConfig.h"
#include "config/ContentCheck.h"

namespace wg {

// The sounds already judged: many records share one.
using JudgedSounds = std::set<std::string, std::less<>>;

// A sound that exists must also play: junk, an empty clip or an absurd length
// is an error about the sound's own file. Each sound is judged once.
void ExpectPlayable(const ContentCheck& check, const std::string& address, JudgedSounds& judged);

namespace sound_checks {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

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
            ExpectSounds(check, record, member, field.empty() ? std::string(name) : fmt::format("{} {}", field, name),
                         judged);
        });
    } else if constexpr (IsVector<T>::value) {
        for (std::size_t i = 0; i < value.size(); ++i)
            ExpectSounds(check, record, value[i], fmt::format("{}[{}]", field, i), judged);
    }
}

}  // namespace sound_checks

// Every sound named anywhere in the table's records, or in the single record.
template <class T>
void ExpectTableSounds(const ContentCheck& check, const ConfigData<T>& table, JudgedSounds& judged) {
    for (const auto& row : table.GetAll()) {
        RecordCheck record = check.About(*row);
        sound_checks::ExpectSounds(check, record, *row, "", judged);
    }
}

template <class T>
void ExpectSingleSounds(const ContentCheck& check, const T* single, JudgedSounds& judged) {
    if (single == nullptr) return;
    RecordCheck record = check.AboutSingle(T::ReflectName());
    sound_checks::ExpectSounds(check, record, *single, "", judged);
}

}  // namespace wg
