#pragma once
// Save files: one JSON object per store record, in the data directory, named by
// the owner's store-key constant with no extension. Written compactly in field
// declaration order; missing keys read as the record's constructor defaults.
//
// Writes replace the file atomically and keep the previous content as
// "<name>.bak". Loading takes the file, else its backup, else a fresh record; a
// file that cannot be read or parsed, or whose record cannot be repaired (a
// whole list or record of the wrong type), is moved aside as "<name>.corrupt"
// (".corrupt.1", ... when taken) so that the player's data is never silently
// discarded. A single field of the wrong type keeps its default.
#include <functional>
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
        LoadRecord(jsonName, [&record](const eng::json::Json& document, eng::json::ReadContext& context) {
            T candidate{};
            eng::json::FromJson(document, candidate, context);
            if (context.lostContainerCount() > 0) return false;
            record = std::move(candidate);
            return true;
        });
        return record;
    }

    // False (and logged) when the file could not be replaced; the old file stays.
    template <class T>
    static bool SaveJson(std::string_view jsonName, const T& content) {
        return SaveText(jsonName, eng::json::Dump(eng::json::ToJson(content)));
    }

private:
    // Offers the object of the file, then of its backup, to `read` until it
    // accepts one; each refused or unreadable file is moved aside.
    using RecordReader = std::function<bool(const eng::json::Json&, eng::json::ReadContext&)>;
    static void LoadRecord(std::string_view jsonName, const RecordReader& read);
    static bool SaveText(std::string_view jsonName, const std::string& text);
};

}  // namespace wg
