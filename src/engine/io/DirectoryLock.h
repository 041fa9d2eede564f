#pragma once
// An exclusive claim on a directory for the life of this object, so that two
// processes never write the same saves. Held through an advisory lock on the
// file ".lock" inside it; the system drops it when the process ends, however
// it ends, so a crash leaves no stale claim.
#include <optional>
#include <string>

namespace eng {

class DirectoryLock {
public:
    enum class Outcome { Taken, HeldElsewhere, Failed };

    // Never waits. Failed (logged) when the directory cannot be created or the
    // lock file cannot be opened there: nothing could be saved in it either.
    static Outcome Take(const std::string& directory, std::optional<DirectoryLock>& out);

    DirectoryLock(DirectoryLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    DirectoryLock& operator=(DirectoryLock&& other) noexcept;
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;
    ~DirectoryLock();

private:
    explicit DirectoryLock(int fd) : fd_(fd) {}

    int fd_;
};

}  // namespace eng
