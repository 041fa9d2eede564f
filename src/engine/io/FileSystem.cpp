#include "engine/io/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace eng::FileSystem {
namespace {

std::string Reason(int error) { return std::generic_category().message(error); }

void LogFailure(std::string_view what, std::string_view path, int error) {
    Log::Error("{}: {} ({})", what, path, Reason(error));
}

std::string DirectoryOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool WriteSyncAndClose(int fd, const std::string& path, std::string_view bytes) {
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    int error = errno;
    // close can report a deferred write error (for example on network storage).
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok) LogFailure("写入文件失败", path, error);
    return ok;
}

// A name no earlier write used: a pid keeps two processes apart, the counter
// two writes of one process (also on different threads).
std::string TemporaryName(const std::string& path) {
    static std::atomic<unsigned> serial{0};
    return fmt::format("{}.{}-{}.tmp", path, ::getpid(), serial.fetch_add(1));
}

// Creates a fresh temporary file beside `path` and makes `bytes` durable in it.
// Returns its name, or empty (logged) when it failed; a partly written file is
// removed.
std::optional<std::string> WriteTemporary(const std::string& path, std::string_view bytes) {
    // A name taken by something planted is skipped rather than opened.
    for (int attempt = 0; attempt < 8; ++attempt) {
        std::string temp = TemporaryName(path);
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            LogFailure("写入文件失败", temp, errno);
            return std::nullopt;
        }
        if (!WriteSyncAndClose(fd, temp, bytes)) {
            ::unlink(temp.c_str());
            return std::nullopt;
        }
        return temp;
    }
    LogFailure("写入文件失败", path, EEXIST);
    return std::nullopt;
}

// Makes a completed rename survive power loss; the data itself is already safe.
void SyncDirectory(const std::string& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        Log::Warning("同步目录失败: {} ({})", directory, Reason(errno));
    }
    if (fd >= 0) ::close(fd);
}

// A copy rather than a hard link: some app sandboxes refuse links in private
// storage, and save files are small.
void KeepBackup(const std::string& path) {
    const auto previous = ReadFile(path);
    if (!previous) return;
    if (!WriteFileAtomic(path + ".bak", *previous, false)) {
        Log::Warning("未能保留备份，仍写入新内容: {}", path);
    }
}

}  // namespace

namespace {

// The content of the open regular file `fd`, refusing more than `maxBytes`
// even when the file grows while it is read.
std::optional<std::string> ReadOpenFile(int fd, const std::string& path, std::size_t maxBytes) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        LogFailure("读取文件失败", path, errno);
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        Log::Error("读取文件失败，不是普通文件: {}", path);
        return std::nullopt;
    }
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        Log::Error("读取文件失败，文件过大: {} ({} 字节，上限 {})", path, info.st_size, maxBytes);
        return std::nullopt;
    }
    std::string content;
    content.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[8192];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) return content;
        if (got < 0) {
            if (errno == EINTR) continue;
            LogFailure("读取文件失败", path, errno);
            return std::nullopt;
        }
        content.append(buffer, static_cast<std::size_t>(got));
        if (content.size() > maxBytes) {
            Log::Error("读取文件失败，文件过大: {} (上限 {} 字节)", path, maxBytes);
            return std::nullopt;
        }
    }
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path, std::size_t maxBytes) {
    // O_NONBLOCK: opening a FIFO with no writer must not wait for one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (errno != ENOENT) LogFailure("读取文件失败", path, errno);
        return std::nullopt;
    }
    auto content = ReadOpenFile(fd, path, maxBytes);
    ::close(fd);
    return content;
}

bool WriteFileAtomic(const std::string& path, std::string_view bytes, bool keepBackup) {
    const auto temp = WriteTemporary(path, bytes);
    if (!temp) return false;
    if (keepBackup) KeepBackup(path);
    if (::rename(temp->c_str(), path.c_str()) != 0) {
        LogFailure("替换文件失败", path, errno);
        ::unlink(temp->c_str());
        return false;
    }
    SyncDirectory(DirectoryOf(path));
    return true;
}

bool AppendDurably(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) {
        LogFailure("写入文件失败", path, errno);
        return false;
    }
    return WriteSyncAndClose(fd, path, bytes);
}

bool Exists(const std::string& path) {
    struct stat info {};
    // lstat: a dangling link still occupies the name.
    return ::lstat(path.c_str(), &info) == 0;
}

bool CreateDirectories(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) {
        Log::Error("创建目录失败: {} ({})", path, error.message());
        return false;
    }
    return true;
}

bool RemoveFile(const std::string& path) {
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    LogFailure("删除文件失败", path, errno);
    return false;
}

std::optional<std::string> MoveAside(const std::string& path, std::string_view suffix) {
    std::string target = std::string(path).append(suffix);
    for (int n = 1; Exists(target); ++n) {
        target = fmt::format("{}{}.{}", path, suffix, n);
    }
    if (::rename(path.c_str(), target.c_str()) != 0) {
        LogFailure("移走文件失败", path, errno);
        return std::nullopt;
    }
    return target;
}

std::string DefaultDataDirectory(std::string_view applicationName) {
    // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
    const char* const dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && dataHome[0] == '/') {
        return fmt::format("{}/{}", dataHome, applicationName);
    }
    const char* const home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') {
        return fmt::format("{}/.local/share/{}", home, applicationName);
    }
    Log::Warning("未设置 HOME，数据目录改用当前目录: {}", applicationName);
    return std::string(applicationName);
}

}  // namespace eng::FileSystem
