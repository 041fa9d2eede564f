// The headless run on a failing machine: a second process, a start that
// cannot succeed, a closed output pipe, a stop signal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/PlantedContentFaults.h"
#include "app/RunWasteland.h"
#include "engine/io/DirectoryLock.h"
#include "support/CaseName.h"
#include "support/TempDirectory.h"

// Handed to posix_spawn so that the child inherits the test's environment.
extern char** environ;

namespace {

using ::test::PrintTo;

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using eng::test::TempDirectory;
using test::RunResult;
using test::RunWasteland;

// A started executable whose stdout is `stdoutFd`; stderr is discarded.
class Process {
public:
    // Builds the argument vector from pointers into the strings of `all`, which must not change or
    // go away until the spawn returns. The executable's own path comes first, and posix_spawn
    // needs the closing null pointer to find the end.
    Process(const std::vector<std::string>& args, int stdoutFd) {
        std::vector<std::string> all{WG_WASTELAND_EXE};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& arg : all) argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The redirections take effect in the child only. The caller still owns stdoutFd and
        // closes its own copy after construction.
        posix_spawn_file_actions_adddup2(&actions, stdoutFd, STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        // posix_spawn reports failure through its return value and may leave the pid unspecified,
        // so -1 is stored to make started() false and keep the destructor from signalling.
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Process() {
        // A stored status means the child has already been reaped and its pid may belong to
        // another process, so it must not be signalled. Otherwise the child is killed and then
        // waited for, which leaves no zombie behind when a test stops at a failed assertion.
        if (pid_ > 0 && !status_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    bool started() const { return pid_ > 0; }
    // Call only after started() has been checked: with pid_ at -1, kill() would address every
    // process the test is permitted to signal.
    void Signal(int signal) const { kill(pid_, signal); }

    // The wait status once it ended within `limit`; empty (and killed) otherwise.
    std::optional<int> WaitFor(std::chrono::milliseconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            // WNOHANG makes waitpid return 0 while the child is still running, so the loop can
            // keep to its deadline. Storing the status also tells the destructor that nothing is
            // left to reap.
            if (waitpid(pid_, &status, WNOHANG) == pid_) return status_ = status;
            std::this_thread::sleep_for(10ms);
        }
        // On a timeout status_ stays empty, and the kill happens when the Process is destroyed.
        return std::nullopt;
    }

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

bool AppearsWithin(const std::string& path, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // Looks for the path before looking at the clock, so even a limit of zero gets one check.
    while (!fs::exists(path)) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

TEST(HostileRunTest, SecondProcessOnOneDataDirectorySaysSoAndExitsTwo) {
    const TempDirectory data;
    std::optional<eng::DirectoryLock> first;
    // The test process itself plays the first game: it holds the lock in `first` for the rest of
    // the test, so the launched run is the second to ask for the directory.
    ASSERT_EQ(eng::DirectoryLock::Take(data.path(), first), eng::DirectoryLock::Outcome::Taken);

    const RunResult run = RunWasteland("--headless --frames 3 --data-dir '" + data.path() + "'");

    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("另一个游戏进程正在使用数据目录 " + data.path()), std::string::npos) << run.output;
    // A missing settings.json shows that the refused run stopped before writing its settings into
    // the directory.
    EXPECT_FALSE(fs::exists(data.File("settings.json"))) << "nothing of the other process's is touched";
}

// Each case spoils the start; the run must say so and exit non-zero.
struct FailedStartCase {
    const char* name;
    // A function instead of a fixed string, because each case has to prepare files in a temporary
    // directory that exists only once its test is running. The result is appended directly after
    // "200", so it must begin with a space.
    std::function<std::string(const TempDirectory& dir)> arguments;  // after "--headless --frames 200"
    const char* said;
    // 2: the asset root does not hold the game (the launch screen is its mark).
    int exitCode = 1;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the struct's raw bytes.
void PrintTo(const FailedStartCase& c, std::ostream* out) { *out << c.name; }

// Copies the full assets and then takes one thing away, so the removed part is the only difference
// from a working start. remove_all serves both uses, the whole config directory and the single
// launch scene file.
std::string AssetsWithout(const TempDirectory& dir, const std::string& removed) {
    const std::string assets = dir.File("assets");
    wg::test::CopyShippedAssets(assets);
    fs::remove_all(assets + "/" + removed);
    return " --data-dir '" + dir.File("data") + "' --assets '" + assets + "'";
}

class FailedStart : public testing::TestWithParam<FailedStartCase> {};

TEST_P(FailedStart, IsReportedWithANonZeroExitCode) {
    const TempDirectory dir;
    const RunResult run = RunWasteland("--headless --frames 200" + GetParam().arguments(dir));
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.output;
    EXPECT_NE(run.output.find(GetParam().said), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Cases, FailedStart,
                         testing::Values(FailedStartCase{"NoConfigRecords",
                                                         [](const TempDirectory& dir) {
                                                             return AssetsWithout(dir, "config");
                                                         },
                                                         "没有加载到任何配置记录"},
                                         FailedStartCase{"NoLaunchScene",
                                                         [](const TempDirectory& dir) {
                                                             return AssetsWithout(dir, "Scenes/LaunchScene.json");
                                                         },
                                                         "no Scenes/LaunchScene.json", 2},
                                         FailedStartCase{"DataDirectoryIsAFile",
                                                         [](const TempDirectory& dir) {
                                                             // An ordinary file now occupies the path where the
                                                             // data directory should be, so no save can be
                                                             // created beneath it. No --assets is passed, which
                                                             // leaves the data path as the only thing spoiled.
                                                             eng::test::WriteText(dir.File("data"), "");
                                                             return " --data-dir '" + dir.File("data") + "'";
                                                         },
                                                         "存档无法写入"}),
                         test::kCaseName);

TEST(HostileRunTest, ClosedOutputPipeDoesNotStopTheRunBeforeItsSaves) {
    const TempDirectory data;
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    // The read end must be closed before the spawn. Otherwise the child would inherit a copy, the
    // pipe would still have a reader, and its writes would not fail.
    close(ends[0]);  // nobody reads
    Process run({"--headless", "--frames", "120", "--data-dir", data.path()}, ends[1]);
    close(ends[1]);
    ASSERT_TRUE(run.started());

    const auto status = run.WaitFor(60s);

    ASSERT_TRUE(status) << "the run did not end";
    // SIGPIPE's default action kills a process that writes to a pipe without readers, so a normal
    // exit is checked separately from the exit code.
    ASSERT_TRUE(WIFEXITED(*status)) << "killed by signal " << WTERMSIG(*status);
    EXPECT_EQ(WEXITSTATUS(*status), 0);
    EXPECT_TRUE(fs::exists(data.File("InventoryData")));
}

class StopSignal : public testing::TestWithParam<int> {};

TEST_P(StopSignal, EndsTheLongestHeadlessRunThroughItsQuitPath) {
    const TempDirectory data;
    const std::string output = data.File("output.txt");
    const int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    // The frame count is the largest 32-bit signed integer, far more than could run in the time
    // allowed, so only the signal can end the run. Saves go to a subdirectory, apart from the
    // output file.
    Process run({"--headless", "--frames", "2147483647", "--data-dir", data.path() + "/save"}, fd);
    close(fd);
    ASSERT_TRUE(run.started());
    // Saved once the config records are in: the frame loop is running.
    ASSERT_TRUE(AppearsWithin(data.File("save/InventoryData"), 60s));

    run.Signal(GetParam());
    const auto status = run.WaitFor(30s);

    ASSERT_TRUE(status) << "the run did not end";
    // The default action of both signals would end the process without an exit status, so
    // WIFEXITED shows that the game handled the signal and left by itself.
    ASSERT_TRUE(WIFEXITED(*status)) << "killed by signal " << WTERMSIG(*status);
    EXPECT_EQ(WEXITSTATUS(*status), 0);
    // The signal is printed as a number, so for SIGTERM, which is 15, the output must contain
    // "headless run stopped by signal 15".
    EXPECT_NE(eng::test::ReadText(output).find("headless run stopped by signal " + std::to_string(GetParam())),
              std::string::npos)
        << eng::test::ReadText(output);
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignal, testing::Values(SIGTERM, SIGINT),
                         [](const auto& info) { return info.param == SIGTERM ? "Term" : "Int"; });

}  // namespace
