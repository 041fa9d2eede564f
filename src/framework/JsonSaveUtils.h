#pragma once
// Save files: one JSON object per store record, in the data directory, named by
// the owner's store-key constant with no extension. Written compactly in field
// declaration order; missing keys read as the record's constructor defaults.
//
// Writes replace the file atomically and keep the previous content as
// "<name>.bak". Loading takes the file, else its backup, else a fresh record; a
// file that cannot be parsed is moved aside as "<name>.corrupt" (".corrupt.1",
// ... when taken) so that the player's data is never silently discarded.
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/Json.h"

namespace wg {

class JsonSaveUtils {
public:
    // Called once at start with the persistent writable directory; creates it.
    // False (logged) when it cannot be created: every save will then fail too.
    static bool SetDataDirectory(std::string_view directory);
    // The data directory followed by "/"; asserts before SetDataDirectory.
    static const std::string& ReadWritePath();

    // Nothing is written, even when no file exists.
    template <class T>
    static T LoadJson(std::string_view jsonName) {
        T record{};
        if (const auto document = LoadDocument(jsonName)) {
            eng::json::ReadContext context{std::string(jsonName)};
            eng::json::FromJson(*document, record, context);
        }
        return record;
    }

    // False (and logged) when the file could not be replaced; the old file stays.
    template <class T>
    static bool SaveJson(std::string_view jsonName, const T& content) {
        return SaveText(jsonName, eng::json::Dump(eng::json::ToJson(content)));
    }

private:
    // The parsed object from the file or its backup; empty when neither holds one.
    static std::optional<eng::json::Json> LoadDocument(std::string_view jsonName);
    static bool SaveText(std::string_view jsonName, const std::string& text);
};

}  // namespace wg
