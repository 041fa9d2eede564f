#include "engine/io/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace eng::FileSystem {
namespace {

std::string Reason(int error) {
    return std::generic_category().message(error);
}

void LogFailure(std::string_view what, std::string_view path, int error) {
    Log::Error("{}: {} ({})", what, path, Reason(error));
}

std::string DirectoryOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool WriteAndSync(const std::string& path, int flags, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0666);
    if (fd < 0) {
        LogFailure("写入文件失败", path, errno);
        return false;
    }
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    int error = errno;
    // close can report a deferred write error (for example on network storage).
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok)
        LogFailure("写入文件失败", path, error);
    return ok;
}

// The content is on the storage device when this returns true. On failure the
// file may hold part of the bytes; the caller removes it.
bool WriteDurably(const std::string& path, std::string_view bytes) {
    return WriteAndSync(path, O_TRUNC, bytes);
}

// Makes a completed rename survive power loss; the data itself is already safe.
void SyncDirectory(const std::string& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        Log::Warning("同步目录失败: {} ({})", directory, Reason(errno));
    }
    if (fd >= 0)
        ::close(fd);
}

// A copy rather than a hard link: some app sandboxes refuse links in private
// storage, and save files are small.
void KeepBackup(const std::string& path) {
    const auto previous = ReadFile(path);
    if (!previous)
        return;
    if (!WriteFileAtomic(path + ".bak", *previous, false)) {
        Log::Warning("未能保留备份，仍写入新内容: {}", path);
    }
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT)
            LogFailure("读取文件失败", path, errno);
        return std::nullopt;
    }
    std::string content;
    char buffer[8192];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            LogFailure("读取文件失败", path, errno);
            ::close(fd);
            return std::nullopt;
        }
        content.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return content;
}

bool WriteFileAtomic(const std::string& path, std::string_view bytes, bool keepBackup) {
    const std::string temp = path + ".tmp";
    if (!WriteDurably(temp, bytes)) {
        ::unlink(temp.c_str());
        return false;
    }
    if (keepBackup)
        KeepBackup(path);
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        LogFailure("替换文件失败", path, errno);
        ::unlink(temp.c_str());
        return false;
    }
    SyncDirectory(DirectoryOf(path));
    return true;
}

bool AppendDurably(const std::string& path, std::string_view bytes) {
    return WriteAndSync(path, O_APPEND, bytes);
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
    if (::unlink(path.c_str()) == 0 || errno == ENOENT)
        return true;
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
