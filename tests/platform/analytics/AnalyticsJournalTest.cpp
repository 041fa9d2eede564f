/*
 * Writes journal files with damage in them and checks which events loading returns, what the file
 * holds afterwards and how much is logged. The format is one JSON object per line, with the
 * properties as a string inside it. Loading also repairs: it leaves the file without the lines it
 * could not read, so that a following append begins on a line of its own. This is why some tests
 * load, append and load again.
 */
#include "platform/analytics/AnalyticsJournal.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"
#include "support/CaseName.h"
#include "support/TempDirectory.h"

namespace {

using ::test::PrintTo;

// Keeps the order of the events, so comparing the result checks their sequence as well as which
// ones survived.
std::vector<std::string> Ids(const std::deque<wg::AnalyticsEvent>& events) {
    std::vector<std::string> ids;
    for (const auto& event : events) ids.push_back(event.eventId);
    return ids;
}

TEST(AnalyticsJournal, CrashLeftoversAreSkippedAndTheFileIsPutRightForTheNextAppend) {
    const eng::test::TempDirectory dir;
    const std::string path = dir.File("AnalyticsEvents.jsonl");
    // Two good lines, a repeat of the first, and a last line cut off in the middle without a line
    // end, as an interrupted write leaves it.
    eng::test::WriteText(path, R"({"eventId":"a","name":"#killboss","properties":"null","time":1})"
                               "\n"
                               R"({"eventId":"b","name":"#watchad","properties":"{\"#desc\":\"加速\"}","time":2})"
                               "\n"
                               R"({"eventId":"a","name":"#killboss","properties":"null","time":1})"
                               "\n"
                               R"({"eventId":"c","na)");
    const eng::LogCapture log;
    wg::AnalyticsJournal journal(path);

    const auto events = journal.Load();
    // Had the half line stayed in the file, this event would be written straight after it and be
    // unreadable too.
    ASSERT_TRUE(journal.Append({{"d", "#sharefriend", "null", 3}}));

    EXPECT_EQ(Ids(events), (std::vector<std::string>{"a", "b"}));
    // The quotes that are escaped on the journal line come back as plain ones.
    EXPECT_EQ(events[1].properties, R"({"#desc":"加速"})");
    EXPECT_EQ(Ids(journal.Load()), (std::vector<std::string>{"a", "b", "d"}));
    // The count spans both loads: the repeated event is dropped without being called unreadable,
    // and the second load finds nothing left to skip.
    EXPECT_EQ(log.Count("统计事件记录行无法读取"), 1);
}

struct GarbageCase {
    const char* name;
    // A std::string and not a C string, because one case contains a zero byte.
    std::string line;
};

void PrintTo(const GarbageCase& c, std::ostream* out) { *out << c.name; }

class AnalyticsJournalGarbageLine : public testing::TestWithParam<GarbageCase> {};

TEST_P(AnalyticsJournalGarbageLine, IsSkippedWithALogLineAndTheEventsAroundItKept) {
    const eng::test::TempDirectory dir;
    const std::string path = dir.File("AnalyticsEvents.jsonl");
    eng::test::WriteText(path, R"({"eventId":"a","name":"#killboss","properties":"null","time":1})"
                               "\n" +
                                   GetParam().line +
                                   "\n"
                                   R"({"eventId":"b","name":"#killboss","properties":"null","time":2})"
                                   "\n");
    const eng::LogCapture log;
    wg::AnalyticsJournal journal(path);

    EXPECT_EQ(Ids(journal.Load()), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(log.Count("统计事件记录行无法读取，已跳过"), 1);
    // An empty search text would match at position 0 in any file, so the blank line is looked for
    // as two line ends in a row.
    EXPECT_EQ(eng::FileSystem::ReadFile(path)->find(GetParam().line.empty() ? "\n\n" : GetParam().line),
              std::string::npos)
        << "the file no longer holds the line";
}

// The explicit length of 4 keeps the binary case whole, as its first byte is zero. Several rows
// are valid JSON and still no event, so parsing alone does not decide.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnalyticsJournalGarbageLine,
    testing::Values(GarbageCase{"NotJson", "#@! overwritten"},
                    GarbageCase{"BinaryBytes", std::string("\x00\xff\xfe\x01", 4)}, GarbageCase{"JsonArray", "[1,2,3]"},
                    GarbageCase{"NoEventId", R"({"name":"#killboss","properties":"null","time":1})"},
                    GarbageCase{"NameOfTheWrongType", R"({"eventId":"x","name":7,"properties":"null","time":1})"},
                    GarbageCase{"BlankLine", ""}),
    test::kCaseName);

TEST(AnalyticsJournal, ManyJunkLinesAreSummarisedInOneLogLine) {
    const eng::test::TempDirectory dir;
    const std::string path = dir.File("AnalyticsEvents.jsonl");
    std::string text;
    for (int i = 0; i < 5000; ++i)
        text += R"({"eventId":"x","name":7})"
                "\n";
    // The one good line comes last, so the junk before it must not make the load give up.
    text += R"({"eventId":"a","name":"#killboss","properties":"null","time":1})"
            "\n";
    eng::test::WriteText(path, text);
    const eng::LogCapture log;

    EXPECT_EQ(Ids(wg::AnalyticsJournal(path).Load()), std::vector<std::string>{"a"});

    // Counts the records of any kind, so 5000 skipped lines may cost one message that carries the
    // total.
    EXPECT_EQ(log.Records().size(), 1u) << testing::PrintToString(log.Messages());
    EXPECT_TRUE(log.Contains("已跳过 5000 行"));
}

TEST(AnalyticsJournal, FileBeyondTheReadBoundIsEmptiedUnread) {
    const eng::test::TempDirectory dir;
    const std::string path = dir.File("AnalyticsEvents.jsonl");
    eng::test::WriteText(path, std::string(2000, '#'));
    const eng::LogCapture log;
    // The second argument is the read bound in bytes; the file written above is twice that size.
    wg::AnalyticsJournal journal(path, 1000);

    EXPECT_TRUE(journal.Load().empty());
    // The append works on the emptied file, so the load after it returns this event alone.
    ASSERT_TRUE(journal.Append({{"d", "#sharefriend", "null", 3}}));

    EXPECT_EQ(Ids(journal.Load()), std::vector<std::string>{"d"});
    EXPECT_TRUE(log.Contains("统计事件记录无法读取，已清空"));
}

}  // namespace
