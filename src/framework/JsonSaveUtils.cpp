/*
 * Loads and saves records as files under one data directory, which must be set before any other
 * call. Loading walks from the file to its backup, and both the parse step and the record reader
 * can refuse a candidate, which is then moved aside. The directory is a single string shared by
 * the whole process.
 */
#include "framework/JsonSaveUtils.h"

#include <cassert>

#include "engine/io/FileSystem.h"

namespace wg {
namespace {

std::string readWritePath;

// Used only inside an assert, so it would be reported as unused when NDEBUG is defined.
[[maybe_unused]] bool IsPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name.find('/') == std::string_view::npos &&
           name.find("..") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::string PathOf(std::string_view jsonName) {
    assert(IsPlainFileName(jsonName) && "store names are plain file names: use the owner's store-key constant");
    return std::string(JsonSaveUtils::ReadWritePath()).append(jsonName);
}

void KeepAside(const std::string& path) {
    const auto moved = eng::FileSystem::MoveAside(path, ".corrupt");
    eng::Log::Error("存档文件损坏，无法读取: {} -> {}", path, moved.value_or("(未能移走)"));
}

// The object held by `path`. A file that exists but cannot be read (not a
// regular file, too large) or is not a JSON object is moved aside so the next
// save cannot overwrite what may still be recovered.
std::optional<eng::json::Json> ReadObject(const std::string& path) {
    const auto text = eng::FileSystem::ReadFile(path);
    // A file that was never written is the normal first run, so it is neither logged nor moved.
    if (!text && !eng::FileSystem::Exists(path)) return std::nullopt;
    auto document = text ? eng::json::Parse(*text) : std::nullopt;
    if (document && document->is_object()) return document;
    KeepAside(path);
    return std::nullopt;
}

}  // namespace

bool JsonSaveUtils::SetDataDirectory(std::string_view directory) {
    assert(!directory.empty() && "pass the persistent writable directory, not an empty path");
    readWritePath = std::string(directory) + "/";
    return eng::FileSystem::CreateDirectories(std::string(directory));
}

const std::string& JsonSaveUtils::ReadWritePath() {
    assert(!readWritePath.empty() && "call JsonSaveUtils::SetDataDirectory at start-up");
    return readWritePath;
}

void JsonSaveUtils::LoadRecord(std::string_view jsonName, const RecordReader& read) {
    const std::string path = PathOf(jsonName);
    // The backup is touched only when the main file is absent or refused.
    for (const std::string& candidate : {path, path + ".bak"}) {
        const auto document = ReadObject(candidate);
        if (!document) continue;
        // Cutting off the directory leaves the bare file name, with ".bak" for the backup, as the
        // context's label.
        eng::json::ReadContext context{candidate.substr(ReadWritePath().size())};
        if (read(*document, context)) {
            if (candidate != path) eng::Log::Warning("存档已从备份恢复: {}", jsonName);
            return;
        }
        // The document parsed but the reader refused it, so it is set aside like an unreadable one
        // before the next candidate.
        KeepAside(candidate);
    }
}

bool JsonSaveUtils::SaveText(std::string_view jsonName, const std::string& text) {
    return eng::FileSystem::WriteFileAtomic(PathOf(jsonName), text, true);
}

}  // namespace wg
