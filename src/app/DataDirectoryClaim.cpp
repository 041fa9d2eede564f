/*
 * Takes the lock on the data directory and turns the outcome into either a held lock with exit
 * code 0, or a message on stderr and a non-zero exit code.
 */
#include "app/DataDirectoryClaim.h"

#include <cstdio>
#include <string>

#include "app/GameSession.h"

namespace wg::app {

DataDirectoryClaim ClaimDataDirectory(const AppOptions& options) {
    const std::string directory = DataDirectory(options);
    DataDirectoryClaim claim;
    // Take puts the lock straight into the claim, so the caller must keep the returned claim for
    // as long as it uses the directory.
    switch (eng::DirectoryLock::Take(directory, claim.lock)) {
        case eng::DirectoryLock::Outcome::Taken: break;
        case eng::DirectoryLock::Outcome::HeldElsewhere:
            std::fprintf(stderr, "wasteland: 另一个游戏进程正在使用数据目录 %s，本进程退出\n", directory.c_str());
            claim.exitCode = 2;
            break;
        case eng::DirectoryLock::Outcome::Failed:
            std::fprintf(stderr, "wasteland: 数据目录无法使用，存档无法写入: %s\n", directory.c_str());
            claim.exitCode = 1;
            break;
    }
    return claim;
}

}  // namespace wg::app
