/*
 * Exercises the JSON store on real files in a temporary directory: the exact text saved, the
 * backup made on a second save, loads from intact, damaged and missing files, refused store names,
 * and a writer killed while saving. SetUp points the static JsonSaveUtils at the fixture's own
 * directory, so tests that save or load must derive from that fixture. The load tests are
 * table-driven: a row gives the files to place, the record to expect and the file names left
 * afterwards. The kill test forks a child that saves in a loop and then inspects what it left.
 */
#include "framework/JsonSaveUtils.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/FileSystem.h"
#include "support/CaseName.h"
#include "support/TempDirectory.h"
#include "support/Within.h"
#include "types/CurrencyType.h"

namespace {

using eng::test::TempDirectory;
using eng::test::WriteText;
using ::test::PrintTo;
using wg::JsonSaveUtils;
namespace fs = eng::FileSystem;

// The defaults matter as much as the fields: a key that is absent or holds a scalar of the wrong
// type leaves its default, so 100 and "hero1" turn up in expected records.
struct SampleStore {
    bool firstInit = true;
    int coin = 100;
    std::string lastHeroId = "hero1";
    std::vector<wg::CurrencyCount> dataList;
    ENG_REFLECT(SampleStore, firstInit, coin, lastHeroId, dataList)
};

constexpr std::string_view kStore = "SampleStore";

// Records are compared as dumped JSON, so SampleStore needs no equality operator and the same
// string can serve as a file's content.
std::string Text(const SampleStore& store) { return eng::json::Dump(eng::json::ToJson(store)); }

// The list count uses integer division: coin 7 gives 7 / 2 = 3, the count written by hand in the
// OlderBuildWithoutKey row.
SampleStore Store(int coin, std::string lastHeroId = "hero1") {
    SampleStore store;
    store.firstInit = false;
    store.coin = coin;
    store.lastHeroId = std::move(lastHeroId);
    store.dataList = {{wg::CurrencyType::Fragment, coin / 2}};
    return store;
}

class JsonSaveUtilsTest : public testing::Test {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so a refused directory cannot
    // lead to saves in whichever one was set before.
    void SetUp() override { ASSERT_TRUE(JsonSaveUtils::SetDataDirectory(dir_.path())); }
    std::string File(std::string_view name) const { return dir_.File(std::string(name)); }

    TempDirectory dir_;
};

TEST_F(JsonSaveUtilsTest, SaveWritesCompactJsonInDeclarationOrder) {
    ASSERT_TRUE(JsonSaveUtils::SaveJson(kStore, Store(40, "hero2")));

    // Spelled out by hand instead of built with Text, so a change of spacing, key order or enum
    // encoding shows. The count 20 is 40 / 2.
    EXPECT_EQ(fs::ReadFile(File(kStore)),
              R"({"firstInit":false,"coin":40,"lastHeroId":"hero2","dataList":[{"type":2,"count":20}]})");
}

TEST_F(JsonSaveUtilsTest, SaveKeepsThePreviousFileAsBackup) {
    ASSERT_TRUE(JsonSaveUtils::SaveJson(kStore, Store(1)));
    ASSERT_TRUE(JsonSaveUtils::SaveJson(kStore, Store(2)));

    EXPECT_EQ(fs::ReadFile(File(kStore)), Text(Store(2)));
    EXPECT_EQ(fs::ReadFile(File(std::string(kStore) + ".bak")), Text(Store(1)));
}

struct LoadCase {
    const char* name;
    // In both file fields nullopt means no file and "" means a zero-length one. The first loads
    // defaults quietly, the second counts as corruption.
    std::optional<std::string> main;
    std::optional<std::string> backup;
    SampleStore expected;
    // Compared whole with the directory listing, so it also proves that a load from the backup
    // does not write a new main file.
    std::vector<std::string> filesAfter;
    bool reportsCorruption;
};

void PrintTo(const LoadCase& c, std::ostream* out) { *out << c.name; }

class LoadJsonCase : public JsonSaveUtilsTest, public testing::WithParamInterface<LoadCase> {};

TEST_P(LoadJsonCase, GivesTheBestRecordOnDisk) {
    const LoadCase& c = GetParam();
    if (c.main) WriteText(File(kStore), *c.main);
    if (c.backup) WriteText(File(std::string(kStore) + ".bak"), *c.backup);
    // The capture has to exist before the load, or the corruption message would be missed.
    const eng::LogCapture log;

    const auto loaded = JsonSaveUtils::LoadJson<SampleStore>(kStore);

    EXPECT_EQ(Text(loaded), Text(c.expected));
    EXPECT_EQ(dir_.FileNames(), c.filesAfter);
    EXPECT_EQ(log.Contains("存档文件损坏，无法读取: " + File(kStore)), c.reportsCorruption);
    if (c.reportsCorruption) {
        // The damaged bytes must survive unchanged under the new name. Rows that report corruption
        // all set main, so a missing copy cannot match it.
        EXPECT_EQ(fs::ReadFile(File(std::string(kStore) + ".corrupt")), c.main);
    }
}

// Differs from a default record in each field, so the result shows whether the file or the
// defaults were used.
const std::string kValid = Text(Store(7, "hero3"));

// The rows separate a bad value from a bad file. A wrong-typed scalar costs only that field, while
// a list of the wrong type or a list element that is not a record condemns the whole file and
// sends the load to the backup. In WholeListOfTheWrongType both files hold coin 7, so it is
// "hero3" that proves the backup was read.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadJsonCase,
    testing::Values(
        LoadCase{"Missing", std::nullopt, std::nullopt, SampleStore{}, {}, false},
        LoadCase{"Valid", kValid, std::nullopt, Store(7, "hero3"), {"SampleStore"}, false},
        LoadCase{"OlderBuildWithoutKey",
                 R"({"firstInit":false,"coin":7,"dataList":[{"type":2,"count":3}]})",
                 std::nullopt,
                 Store(7),
                 {"SampleStore"},
                 false},
        LoadCase{"WrongTypedValue",
                 R"({"firstInit":false,"coin":"many","lastHeroId":"hero3"})",
                 std::nullopt,
                 [] {
                     SampleStore s;
                     s.firstInit = false;
                     s.lastHeroId = "hero3";
                     return s;
                 }(),
                 {"SampleStore"},
                 false},
        LoadCase{"Empty", "", std::nullopt, SampleStore{}, {"SampleStore.corrupt"}, true},
        LoadCase{
            "HalfObject", R"({"firstInit":false,"coin":)", std::nullopt, SampleStore{}, {"SampleStore.corrupt"}, true},
        LoadCase{"WholeListOfTheWrongType",
                 R"({"firstInit":false,"coin":7,"dataList":"x"})",
                 kValid,
                 Store(7, "hero3"),
                 {"SampleStore.bak", "SampleStore.corrupt"},
                 true},
        LoadCase{"ListElementNotARecord",
                 R"({"firstInit":false,"coin":7,"dataList":[3]})",
                 std::nullopt,
                 SampleStore{},
                 {"SampleStore.corrupt"},
                 true},
        LoadCase{"NestedTooDeep",
                 R"({"dataList":)" + std::string(60000, '[') + std::string(60000, ']') + R"(,"coin":1})",
                 std::nullopt,
                 SampleStore{},
                 {"SampleStore.corrupt"},
                 true},
        LoadCase{"ArrayNotObject", "[1,2]", std::nullopt, SampleStore{}, {"SampleStore.corrupt"}, true},
        LoadCase{
            "CorruptWithGoodBackup", "{", kValid, Store(7, "hero3"), {"SampleStore.bak", "SampleStore.corrupt"}, true},
        LoadCase{"MissingWithBackup", std::nullopt, kValid, Store(7, "hero3"), {"SampleStore.bak"}, false},
        LoadCase{"CorruptWithCorruptBackup",
                 "{",
                 "nul",
                 SampleStore{},
                 {"SampleStore.bak.corrupt", "SampleStore.corrupt"},
                 true}),
    test::kCaseName);

// Opening a FIFO for reading normally blocks until a writer appears, so a load that simply opened
// the path would hang.
TEST_F(JsonSaveUtilsTest, SaveThatIsNotARegularFileIsMovedAsideForTheBackup) {
    ASSERT_EQ(::mkfifo(File(kStore).c_str(), 0600), 0);
    WriteText(File(std::string(kStore) + ".bak"), kValid);
    std::optional<SampleStore> loaded;

    const bool inTime = test::FinishesWithin(
        std::chrono::seconds(5), [&] { loaded = JsonSaveUtils::LoadJson<SampleStore>(kStore); },
        [&] { test::ReleaseFifoReader(File(kStore)); });

    // Checked before loaded is dereferenced, since it may still be empty when the time ran out.
    ASSERT_TRUE(inTime) << "the start waited on a FIFO";
    EXPECT_EQ(Text(*loaded), kValid);
    EXPECT_EQ(dir_.FileNames(), (std::vector<std::string>{"SampleStore.bak", "SampleStore.corrupt"}));
}

TEST_F(JsonSaveUtilsTest, SecondCorruptFileKeepsTheFirstCopy) {
    WriteText(File(kStore), "first");
    // Called only for its side effect of moving the damaged file to SampleStore.corrupt, which the
    // second load must then not overwrite.
    JsonSaveUtils::LoadJson<SampleStore>(kStore);
    WriteText(File(kStore), "second");
    const eng::LogCapture log;

    JsonSaveUtils::LoadJson<SampleStore>(kStore);

    EXPECT_EQ(fs::ReadFile(File("SampleStore.corrupt")), "first");
    EXPECT_EQ(fs::ReadFile(File("SampleStore.corrupt.1")), "second");
    EXPECT_TRUE(log.Contains(File("SampleStore.corrupt.1")));
}

struct BadNameCase {
    const char* name;
    // A string_view built with the sv suffix keeps the embedded NUL: "Inventory\0Data" has 14
    // characters, where a C string would end after 9.
    std::string_view storeName;
};

void PrintTo(const BadNameCase& c, std::ostream* out) { *out << c.name; }

class StoreNameDeathTest : public JsonSaveUtilsTest, public testing::WithParamInterface<BadNameCase> {};

TEST_P(StoreNameDeathTest, NameThatIsNotAPlainFileNameIsAProgrammingError) {
#ifdef NDEBUG
    GTEST_SKIP() << "assertions are compiled out";
#else
    // The statement runs in a child process, and the second argument must match what that child
    // prints to stderr while dying.
    EXPECT_DEATH(JsonSaveUtils::SaveJson(GetParam().storeName, SampleStore{}), "store-key constant");
#endif
}

using namespace std::string_view_literals;
INSTANTIATE_TEST_SUITE_P(Cases, StoreNameDeathTest,
                         testing::Values(BadNameCase{"ParentDirectory", "../InventoryData"sv},
                                         BadNameCase{"Subdirectory", "save/InventoryData"sv},
                                         BadNameCase{"EmbeddedNul", "Inventory\0Data"sv}, BadNameCase{"Empty", ""sv},
                                         BadNameCase{"CurrentDirectory", "."sv}),
                         test::kCaseName);

// A record whose every field follows from its serial, so a torn or mixed write
// cannot pass for a complete one. The list length varies so consecutive files
// differ in size.
struct CrashStore {
    int serial = 0;
    std::vector<int> copies;
    std::string label;
    ENG_REFLECT(CrashStore, serial, copies, label)
};

// The list has 50 + serial % 400 entries: serial 100000 gives 50, 100001 gives 51, and the length
// falls back to 50 after 449.
CrashStore CrashRecord(int serial) {
    return {serial, std::vector<int>(static_cast<std::size_t>(50 + serial % 400), serial),
            "record-" + std::to_string(serial)};
}

// The serial of the complete record held by `text`; empty when it is not one.
std::optional<int> CompleteSerial(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    const auto document = eng::json::Parse(*text);
    if (!document) return std::nullopt;
    CrashStore record;
    eng::json::ReadContext context("CrashStore");
    if (!eng::json::FromJson(*document, record, context)) return std::nullopt;
    // Rebuilding the record from its serial and comparing the full text rejects files that parse
    // well but mix two records.
    if (*text != eng::json::Dump(eng::json::ToJson(CrashRecord(record.serial)))) return std::nullopt;
    return record.serial;
}

[[noreturn]] void SaveForever(int firstSerial) {
    for (int serial = firstSerial;; ++serial) {
        // _exit skips the exit handlers and stdio buffers inherited from the parent, and its
        // normal exit status tells a failed save from the kill.
        if (!JsonSaveUtils::SaveJson("CrashStore", CrashRecord(serial))) _exit(1);
    }
}

TEST_F(JsonSaveUtilsTest, WriterKilledAtAnyMomentLeavesOneCompleteRecord) {
    const std::string path = File("CrashStore");
    ASSERT_TRUE(JsonSaveUtils::SaveJson("CrashStore", CrashRecord(1)));
    eng::Random random(20240611);

    for (int round = 1; round <= 16; ++round) {
        // Wide steps keep rounds apart: while a child makes fewer than 100000 saves, a serial of
        // firstSerial or more can only be its own.
        const int firstSerial = round * 100000;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever(firstSerial);

        // Kill only once the child is saving, at a random moment of its loop.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        // A file that is absent or incomplete at this instant counts as serial 0 and is polled
        // again. The deadline ends the wait if the child never saves.
        while (CompleteSerial(fs::ReadFile(path)).value_or(0) < firstSerial &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 20000)));
        kill(child, SIGKILL);
        int status = 0;
        // Waiting reaps the child and ensures it has stopped before its files are read.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself in round " << round;

        const auto main = fs::ReadFile(path);
        // The backup counts only when the main file is absent. A main file that exists but is
        // incomplete fails the round, however good the backup is.
        const auto serial = main ? CompleteSerial(main) : CompleteSerial(fs::ReadFile(path + ".bak"));
        ASSERT_TRUE(serial) << "round " << round << " left: " << main.value_or("(no file)");
        EXPECT_GE(*serial, firstSerial) << "round " << round;
    }
}

}  // namespace
