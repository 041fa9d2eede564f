#pragma once
// Persistent device settings: a few integers and strings (sound switches, an
// install id) kept in "settings.json" in a given directory. Every change that
// alters a value is written at once; settings change rarely, so coalescing would
// only add a way to lose one.
//
// Single instance: the runtime constructs one and owns it; while it lives, code
// reaches it through Settings::Shared(). Main thread only.
#include <string>
#include <string_view>

#include "engine/json/Json.h"

namespace eng {

class Settings {
public:
    // Loads "<directory>/settings.json", creating the directory if needed. A file
    // that cannot be parsed is moved aside (logged) and the defaults apply.
    explicit Settings(std::string directory);
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // The live instance; asserts when the runtime has not created one.
    static Settings& Shared();

    // A key that is missing or holds the other kind of value gives `fallback`.
    int GetInt(std::string_view key, int fallback) const;
    std::string GetString(std::string_view key, std::string_view fallback) const;
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);

    const std::string& path() const { return path_; }

private:
    void Load();
    template <class T>
    T Read(std::string_view key, T fallback) const;
    void Set(std::string_view key, json::Json value);
    void Save() const;

    std::string path_;
    json::Json values_ = json::Json::object();
};

}  // namespace eng
