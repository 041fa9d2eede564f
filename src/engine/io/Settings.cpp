/*
 * Keeps settings as a JSON object in memory and mirrors it to one file. Construction registers the
 * live instance, creates the directory and loads the file. Getters then read memory only, while
 * setters and deletion rewrite the whole file when something changed.
 */
#include "engine/io/Settings.h"

#include <cassert>

#include "engine/io/FileSystem.h"

namespace eng {
namespace {

Settings* live = nullptr;

}  // namespace

Settings::Settings(std::string directory) : path_(directory + "/settings.json") {
    assert(live == nullptr && "only one Settings may live at a time; reach it via Shared()");
    live = this;
    FileSystem::CreateDirectories(directory);
    Load();
}

Settings::~Settings() {
    if (live == this) live = nullptr;
}

Settings& Settings::Shared() {
    assert(live != nullptr && "the runtime must construct Settings before anything reads them");
    return *live;
}

int Settings::GetInt(std::string_view key, int fallback) const { return Read(key, fallback); }

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
    return Read(key, std::string(fallback));
}

void Settings::SetInt(std::string_view key, int value) { Set(key, json::Json(value)); }

void Settings::SetString(std::string_view key, std::string_view value) { Set(key, json::Json(std::string(value))); }

bool Settings::HasKey(std::string_view key) const { return values_.contains(key); }

void Settings::DeleteKey(std::string_view key) {
    if (values_.erase(std::string(key)) > 0) Save();
}

void Settings::Load() {
    const auto text = FileSystem::ReadFile(path_);
    // Only a missing file returns here; one that exists but could not be read is moved aside like
    // a malformed one.
    if (!text && !FileSystem::Exists(path_)) return;
    auto parsed = text ? json::Parse(*text) : std::nullopt;
    // Valid JSON such as [1] is refused too, since keys need an object at the root.
    if (parsed && parsed->is_object()) {
        values_ = std::move(*parsed);
        return;
    }
    const auto moved = FileSystem::MoveAside(path_, ".corrupt");
    Log::Error("设置文件损坏，已改用默认值: {} -> {}", path_, moved.value_or("(未能移走)"));
}

template <class T>
T Settings::Read(std::string_view key, T fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // A hand-edited value of the wrong kind or range is logged and leaves the fallback.
    json::ReadContext context(path_);
    context.Push(key);
    // ReadValue assigns only on a match: with "abc" stored, an int read with fallback 5 returns 5.
    json::ReadValue(*it, fallback, context);
    return fallback;
}

void Settings::Set(std::string_view key, json::Json value) {
    // A missing key is inserted as null, which equals no int or string, so a first write is saved
    // even for 0.
    json::Json& slot = values_[std::string(key)];
    if (slot == value) return;
    slot = std::move(value);
    Save();
}

void Settings::Save() const { FileSystem::WriteFileAtomic(path_, json::Dump(values_), false); }

}  // namespace eng
