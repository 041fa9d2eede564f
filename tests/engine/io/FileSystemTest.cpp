/*
 * Exercises reading, atomic writing, appending, moving aside and the choice of data directory
 * against real files and the real process environment. Tests that touch the disk work in a
 * TempDirectory of their own, and many compare its complete list of names at the end, so a
 * leftover temporary or backup file fails them too. Where logging matters, a LogCapture is created
 * before the call whose records are checked. The parameterised suites carry a callable or values
 * that arrange one situation each, and a shared body states the outcome common to them.
 */
#include "engine/io/FileSystem.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

#include "engine/core/Log.h"
#include "support/CaseName.h"
#include "support/TempDirectory.h"
#include "support/Within.h"

namespace {

using ::test::PrintTo;

namespace fs = eng::FileSystem;
using eng::test::TempDirectory;
using eng::test::WriteText;

// Only one generation is kept: after "one", "two" and "three" the file holds "three", the backup
// holds "two", and "one" is gone.
TEST(FileSystem, EachWriteKeepsTheContentBeforeItAsBackup) {
    const TempDirectory dir;
    const std::string path = dir.File("InventoryData");

    ASSERT_TRUE(fs::WriteFileAtomic(path, "one", true));
    // The first write replaces nothing, so there is no earlier content to keep and no backup may
    // appear.
    EXPECT_FALSE(fs::Exists(path + ".bak"));
    ASSERT_TRUE(fs::WriteFileAtomic(path, "two", true));
    ASSERT_TRUE(fs::WriteFileAtomic(path, "three", true));

    EXPECT_EQ(fs::ReadFile(path), "three");
    EXPECT_EQ(fs::ReadFile(path + ".bak"), "two");
    EXPECT_EQ(dir.FileNames(), (std::vector<std::string>{"InventoryData", "InventoryData.bak"}));
}

// The second write is the one that matters, since only then is there old content that could have
// been saved as a backup.
TEST(FileSystem, WriteWithoutBackupLeavesOnlyTheFile) {
    const TempDirectory dir;
    const std::string path = dir.File("settings.json");

    ASSERT_TRUE(fs::WriteFileAtomic(path, "one", false));
    ASSERT_TRUE(fs::WriteFileAtomic(path, "two", false));

    EXPECT_EQ(fs::ReadFile(path), "two");
    EXPECT_EQ(dir.FileNames(), std::vector<std::string>{"settings.json"});
}

// The first call meets no file and has to create it, the second has to add behind the existing
// bytes. The exact match also shows that no separator is inserted: the line breaks come from the
// caller.
TEST(FileSystem, AppendKeepsWhatTheFileHeldAndCreatesAMissingFile) {
    const TempDirectory dir;
    const std::string path = dir.File("AnalyticsEvents.jsonl");

    ASSERT_TRUE(fs::AppendDurably(path, "one\n"));
    ASSERT_TRUE(fs::AppendDurably(path, "two\n"));

    EXPECT_EQ(fs::ReadFile(path), "one\ntwo\n");
}

// A missing file gives nullopt, which callers can tell apart from a file that exists but holds
// nothing. It is also silent, unlike the unreadable files in the HostileFile cases, which must be
// logged.
TEST(FileSystem, MissingFileReadsAsEmptyWithoutLogging) {
    const TempDirectory dir;
    const eng::LogCapture log;

    EXPECT_EQ(fs::ReadFile(dir.File("HeroData")), std::nullopt);
    EXPECT_TRUE(log.Records().empty());
}

// Each case plants something at "<dir>/HeroData" that is not a save file.
struct HostileFileCase {
    const char* name;
    // Runs before the log capture starts and before the read, with the full path at which the
    // obstacle has to be created.
    std::function<void(const std::string& path)> plant;
};

// GoogleTest finds this overload through the parameter's own namespace and uses it to show a case
// by its name, as std::function has no readable form.
void PrintTo(const HostileFileCase& c, std::ostream* out) { *out << c.name; }

class HostileFile : public testing::TestWithParam<HostileFileCase> {};

TEST_P(HostileFile, ReadsAsUnreadableAtOnceAndIsLogged) {
    const TempDirectory dir;
    const std::string path = dir.File("HeroData");
    GetParam().plant(path);
    const eng::LogCapture log;
    // Starts with a value so that nullopt afterwards proves the read returned and stored its
    // result; a default-constructed optional would pass even if the read never finished.
    std::optional<std::string> content = "not read";

    // Opening a FIFO for reading normally waits until some writer opens it, and here none does.
    // The time limit turns such a hang into a failed expectation, and the last callback is there
    // for a reader stuck on that FIFO.
    const bool inTime = test::FinishesWithin(
        std::chrono::seconds(5), [&] { content = fs::ReadFile(path); }, [&] { test::ReleaseFifoReader(path); });

    EXPECT_TRUE(inTime) << "the read blocked";
    EXPECT_EQ(content, std::nullopt);
    EXPECT_TRUE(log.Contains(path));
}

// Each case defeats a different simple way of reading: the FIFO can block on open, the device
// never reaches an end, a directory opens but yields no bytes, and the large file is regular but
// far too big. 100u << 20 is 104857600 bytes, so the cap used when none is passed has to be lower.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileFile,
    testing::Values(
        HostileFileCase{"Fifo", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        HostileFileCase{"LinkToEndlessDevice",
                        [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); }},
        HostileFileCase{"Directory", [](const std::string& path) { std::filesystem::create_directory(path); }},
        HostileFileCase{"HundredMegabytes",
                        [](const std::string& path) {
                            // resize_file works only on an existing file, so a small one is
                            // written first.
                            WriteText(path, "{}");
                            // Sparse: costs no disk, reads as 100 MB.
                            std::filesystem::resize_file(path, 100u << 20);
                        }}),
    test::kCaseName);

// The cap is inclusive: with a cap of 4, "1234" comes back whole. "12345" is refused outright and
// logged rather than cut to its first four bytes, because a truncated save could pass for a
// complete one.
TEST(FileSystem, ReadTakesAFileUpToItsCapAndNoMore) {
    const TempDirectory dir;
    WriteText(dir.File("four"), "1234");
    WriteText(dir.File("five"), "12345");
    const eng::LogCapture log;

    EXPECT_EQ(fs::ReadFile(dir.File("four"), 4), "1234");
    EXPECT_EQ(fs::ReadFile(dir.File("five"), 4), std::nullopt);
    EXPECT_TRUE(log.Contains(dir.File("five")));
}

// Opening the planted name for plain writing would follow the link and overwrite the victim. The
// write must still succeed despite the occupied name, so giving up is not an accepted answer
// either.
TEST(FileSystem, LinkPlantedAtATemporaryNameIsNeverWrittenThrough) {
    const TempDirectory dir;
    const std::string path = dir.File("TaskData");
    const std::string victim = dir.File("victim");
    WriteText(victim, "untouched");
    std::filesystem::create_symlink(victim, path + ".tmp");

    ASSERT_TRUE(fs::WriteFileAtomic(path, "new content", true));

    EXPECT_EQ(fs::ReadFile(victim), "untouched");
    // If the planted link itself were renamed into place, the target would become a link to the
    // victim, and reading through it could hide the mistake.
    EXPECT_FALSE(std::filesystem::is_symlink(path));
    EXPECT_EQ(fs::ReadFile(path), "new content");
}

// Four threads write the same path 100 times each. Any of them may come last, but the survivor has
// to be one writer's content from start to end, and no write may fail because another is under
// way.
TEST(FileSystem, WritersRacingOnOneFileEachReplaceItWhole) {
    const TempDirectory dir;
    const std::string path = dir.File("TaskData");
    // Writers differ in both letter and length: writer 0 gives 1000 times 'a', writer 3 gives
    // 16000 times 'd'. A mixed or cut-off file therefore matches none of the four.
    const auto content = [](int writer) {
        return std::string(static_cast<std::size_t>(1000 + writer * 5000), 'a' + static_cast<char>(writer));
    };
    std::vector<std::thread> writers;
    std::atomic<int> failures{0};
    for (int writer = 0; writer < 4; ++writer) {
        // The writer number is copied because the loop variable changes while threads run. The
        // rest is captured by reference, which holds only because the threads are joined before
        // those locals go away.
        writers.emplace_back([&, writer] {
            for (int i = 0; i < 100; ++i) {
                if (!fs::WriteFileAtomic(path, content(writer), false)) ++failures;
            }
        });
    }
    // All writers must be finished before the file and the directory are inspected, otherwise a
    // temporary file still in use could be counted as a leftover.
    for (auto& writer : writers) writer.join();

    EXPECT_EQ(failures, 0);
    const auto last = fs::ReadFile(path);
    ASSERT_TRUE(last);
    EXPECT_TRUE(*last == content(0) || *last == content(1) || *last == content(2) || *last == content(3));
    EXPECT_EQ(dir.FileNames(), std::vector<std::string>{"TaskData"});
}

// Each case arranges a failing write of "new content" over a file holding "old".
struct FailedWriteCase {
    const char* name;
    // Returns what WriteFileAtomic returned, so false is expected. It gets both the directory and
    // the file's path, as one case needs the first and the other the second.
    std::function<bool(const TempDirectory&, const std::string& path)> write;
};

void PrintTo(const FailedWriteCase& c, std::ostream* out) { *out << c.name; }

// The limit is 4 bytes and "new content" has 11, so the write can't complete. Limit and signal
// handling belong to the whole process, which is why both are put back before returning.
bool WriteBeyondFileSizeLimit(const TempDirectory&, const std::string& path) {
    // The kernel refuses bytes past the limit like a full disk does.
    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    rlimit tiny = original;
    // Only the soft limit is lowered. The hard limit stays as it was, so an unprivileged process
    // is allowed to raise the soft one again.
    tiny.rlim_cur = 4;
    // By default SIGXFSZ ends the process when a write passes the limit. With the signal ignored,
    // the write call fails with an error instead, which is the path under test.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool written = fs::WriteFileAtomic(path, "new content", true);
    // The limit is lifted before the handler returns; in the opposite order a write in between
    // could still kill the test run.
    setrlimit(RLIMIT_FSIZE, &original);
    std::signal(SIGXFSZ, previousHandler);
    return written;
}

// The parent directory "missing" is never created, so the write has nowhere to put its file.
// WriteFileAtomic is expected to report this, not to create the parent.
bool WriteIntoMissingDirectory(const TempDirectory& dir, const std::string&) {
    return fs::WriteFileAtomic(dir.File("missing/InventoryData"), "new content", true);
}

class FailedWrite : public testing::TestWithParam<FailedWriteCase> {};

// Both cases ask for a backup, yet the directory must end with the one original name: a failed
// write may leave neither a temporary file nor a new ".bak" behind.
TEST_P(FailedWrite, KeepsOldFileRemovesTempAndLogs) {
    const TempDirectory dir;
    const std::string path = dir.File("InventoryData");
    WriteText(path, "old");
    const eng::LogCapture log;

    EXPECT_FALSE(GetParam().write(dir, path));

    EXPECT_EQ(fs::ReadFile(path), "old");
    EXPECT_EQ(dir.FileNames(), std::vector<std::string>{"InventoryData"});
    EXPECT_FALSE(log.Messages(eng::LogLevel::Error).empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, FailedWrite,
                         testing::Values(FailedWriteCase{"DiskFull", WriteBeyondFileSizeLimit},
                                         FailedWriteCase{"DirectoryMissing", WriteIntoMissingDirectory}),
                         test::kCaseName);

TEST(FileSystem, FailedReplaceRemovesTempAndLeavesTarget) {
    const TempDirectory dir;
    // A directory in the target's place makes the final rename fail after the
    // temporary file was completely written.
    const std::string path = dir.File("InventoryData");
    std::filesystem::create_directory(path);
    // Makes the directory non-empty, so the check below would notice if the target had been
    // removed to make room for the new file.
    WriteText(path + "/inside", "kept");
    const eng::LogCapture log;

    EXPECT_FALSE(fs::WriteFileAtomic(path, "new content", false));

    EXPECT_EQ(fs::ReadFile(path + "/inside"), "kept");
    EXPECT_EQ(dir.FileNames(), std::vector<std::string>{"InventoryData"});
    EXPECT_TRUE(log.Contains(path));
}

// With ".corrupt" already taken, the next free names are ".corrupt.1" and then ".corrupt.2". The
// returned path tells the caller which one was used, and the original name is free again after
// each move.
TEST(FileSystem, MoveAsideNeverOverwritesAnEarlierFile) {
    const TempDirectory dir;
    const std::string path = dir.File("InventoryData");
    WriteText(path + ".corrupt", "first");

    WriteText(path, "second");
    EXPECT_EQ(fs::MoveAside(path, ".corrupt"), path + ".corrupt.1");
    WriteText(path, "third");
    EXPECT_EQ(fs::MoveAside(path, ".corrupt"), path + ".corrupt.2");

    EXPECT_FALSE(fs::Exists(path));
    EXPECT_EQ(fs::ReadFile(path + ".corrupt"), "first");
    EXPECT_EQ(fs::ReadFile(path + ".corrupt.1"), "second");
    EXPECT_EQ(fs::ReadFile(path + ".corrupt.2"), "third");
}

// The second call finds everything in place and must also report success, so callers need not
// check for existence first.
TEST(FileSystem, CreateDirectoriesMakesMissingParents) {
    const TempDirectory dir;
    const std::string nested = dir.File("a/b/c");

    EXPECT_TRUE(fs::CreateDirectories(nested));
    EXPECT_TRUE(fs::CreateDirectories(nested));
    EXPECT_TRUE(std::filesystem::is_directory(nested));
}

// In the two input fields nullopt means the variable is not set at all, which differs from being
// set to some text.
struct DataDirectoryCase {
    const char* name;
    std::optional<std::string> dataHome;
    std::optional<std::string> home;
    std::string expected;
};

void PrintTo(const DataDirectoryCase& c, std::ostream* out) { *out << c.name; }

// Environment variables are shared by the whole process, so the fixture saves both before each
// case and restores them afterwards, even when an expectation failed. Without this, later tests
// would see the last case's directories.
class DefaultDataDirectory : public testing::TestWithParam<DataDirectoryCase> {
protected:
    void SetUp() override {
        Remember("XDG_DATA_HOME", savedDataHome_);
        Remember("HOME", savedHome_);
    }
    void TearDown() override {
        Assign("XDG_DATA_HOME", savedDataHome_);
        Assign("HOME", savedHome_);
    }
    // Copies the text at once, since the pointer from getenv may stop being valid after setenv. An
    // unset variable leaves the optional empty, which Assign later turns back into unset.
    static void Remember(const char* name, std::optional<std::string>& out) {
        if (const char* value = std::getenv(name)) out = value;
    }
    static void Assign(const char* name, const std::optional<std::string>& value) {
        if (value) {
            // The last argument makes setenv replace an existing value; with 0 the old one would
            // stay.
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

private:
    std::optional<std::string> savedDataHome_;
    std::optional<std::string> savedHome_;
};

// The data home counts only when it is an absolute path: "rel" is passed over in favour of
// "/home/p/.local/share". With neither variable usable, the result is the bare application name,
// relative to the working directory.
TEST_P(DefaultDataDirectory, FollowsTheUserDataConvention) {
    Assign("XDG_DATA_HOME", GetParam().dataHome);
    Assign("HOME", GetParam().home);
    const eng::LogCapture log;

    EXPECT_EQ(fs::DefaultDataDirectory("WastelandGuard"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultDataDirectory,
    testing::Values(DataDirectoryCase{"DataHomeSet", "/data", "/home/p", "/data/WastelandGuard"},
                    DataDirectoryCase{"DataHomeEmpty", "", "/home/p", "/home/p/.local/share/WastelandGuard"},
                    DataDirectoryCase{"DataHomeRelative", "rel", "/home/p", "/home/p/.local/share/WastelandGuard"},
                    DataDirectoryCase{"OnlyHome", std::nullopt, "/home/p", "/home/p/.local/share/WastelandGuard"},
                    DataDirectoryCase{"NeitherSet", std::nullopt, std::nullopt, "WastelandGuard"}),
    test::kCaseName);

}  // namespace
