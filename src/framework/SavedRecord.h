#pragma once
// A manager's save record and its delayed write: Load reads the store file
// (or its backup, or a fresh record), Save schedules one write at the end of
// the frame however often it is called, and retries it while writes fail. The
// owner calls Flush when destroyed so that a change made in the last frame, or
// one the disk refused, is not lost on quit.
#include <string_view>

#include "engine/scene/Component.h"
#include "framework/DelayedSave.h"
#include "framework/JsonSaveUtils.h"

namespace wg {

template <class Store>
class SavedRecord {
public:
    SavedRecord(eng::Component& owner, std::string_view storeKey)
        : storeKey_(storeKey), save_(owner, storeKey, [this] { return SaveNow(); }) {}
    // The delayed write captures this object.
    SavedRecord(const SavedRecord&) = delete;
    SavedRecord& operator=(const SavedRecord&) = delete;

    void Load() { data_ = JsonSaveUtils::LoadJson<Store>(storeKey_); }
    void Save() { save_.Request(); }
    // Writes at once, for a record that must be on disk before the call returns
    // (the platform may stop the process right after a background notice).
    // False (logged) when the file could not be replaced.
    bool SaveNow() { return JsonSaveUtils::SaveJson(storeKey_, data_); }
    void Flush() { save_.Flush(); }

    Store& data() { return data_; }
    const Store& data() const { return data_; }
    std::string_view storeKey() const { return storeKey_; }

private:
    std::string_view storeKey_;
    Store data_;
    DelayedSave save_;
};

}  // namespace wg
