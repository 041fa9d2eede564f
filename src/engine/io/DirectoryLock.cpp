/*
 * Claims a directory by opening its lock file and taking a non-blocking exclusive flock on it. The
 * descriptor is the claim: moving hands it over, and closing it releases the lock.
 */
#include "engine/io/DirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"

namespace eng {

DirectoryLock::Outcome DirectoryLock::Take(const std::string& directory, std::optional<DirectoryLock>& out) {
    if (!FileSystem::CreateDirectories(directory)) return Outcome::Failed;
    const std::string path = directory + "/.lock";
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        Log::Error("数据目录无法写入: {} ({})", directory, std::generic_category().message(errno));
        return Outcome::Failed;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        // close may overwrite errno, so the reason is saved first.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return Outcome::HeldElsewhere;
        Log::Error("数据目录无法加锁: {} ({})", directory, std::generic_category().message(error));
        return Outcome::Failed;
    }
    // The moved-from temporary holds -1, so its destructor closes nothing and the lock survives.
    out.emplace(DirectoryLock(fd));
    return Outcome::Taken;
}

DirectoryLock& DirectoryLock::operator=(DirectoryLock&& other) noexcept {
    if (this != &other) {
        // A claim already held here is released before the other is adopted.
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

DirectoryLock::~DirectoryLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace eng
