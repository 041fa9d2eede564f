#pragma once
// Durable file access for save data. Every failure is logged (Chinese text, the
// path and the system's reason) and reported through the return value; nothing
// here throws. Paths are plain POSIX paths. The functions keep no state: call
// them from the main thread, or from one other thread for files only it uses.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace eng::FileSystem {

// Saves and settings are a few KB; anything near this is not one of ours.
inline constexpr std::size_t kMaxSmallFileBytes = std::size_t{1} << 20;

// The whole content of a regular file of at most `maxBytes`; empty when it
// cannot be read. A FIFO, a device (also through a link), a directory or a
// larger file is refused and logged without blocking or reading it. A missing
// file is not an error and is not logged.
std::optional<std::string> ReadFile(const std::string& path, std::size_t maxBytes = kMaxSmallFileBytes);

// Replaces `path` with `bytes` so that a crash or power loss at any moment leaves
// either the old or the new content, never a mix. With `keepBackup`, the content
// `path` held before is kept as "<path>.bak". On failure the old file is left as
// it was, no temporary file remains, and false is returned. The temporary file
// has a name of its own per write and is created exclusively without following
// links, so a planted link or a second writer never redirects the write.
bool WriteFileAtomic(const std::string& path, std::string_view bytes, bool keepBackup);

// Adds `bytes` at the end of `path` (created if missing) and returns once they
// are on the storage device. On failure the file may end in part of the bytes.
bool AppendDurably(const std::string& path, std::string_view bytes);

bool Exists(const std::string& path);

// Creates the directory and its missing parents; true when it exists afterwards.
bool CreateDirectories(const std::string& path);

// True when no file is left at `path` (also when there was none).
bool RemoveFile(const std::string& path);

// Renames `path` to "<path><suffix>", or "<path><suffix>.1", ".2", ... when taken,
// so that an earlier file moved aside is never overwritten. Returns the new path.
std::optional<std::string> MoveAside(const std::string& path, std::string_view suffix);

// The per-user data directory of an application: "$XDG_DATA_HOME/<applicationName>",
// else "$HOME/.local/share/<applicationName>". Not created here. The name is a
// parameter because the engine does not know which game it runs.
std::string DefaultDataDirectory(std::string_view applicationName);

}  // namespace eng::FileSystem
