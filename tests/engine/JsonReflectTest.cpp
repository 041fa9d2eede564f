/*
 * Writes reflected structs to JSON, reads them back, and checks which text the parser accepts.
 * Reading takes two steps: Parse turns text into a result that tests false on failure, and
 * FromJson copies that value into an existing struct. Record's member defaults are the baseline,
 * since whatever cannot be read must leave them as they were. The name given to the ReadContext
 * turns up in the logged message together with the field's path. The last tests use Parse alone,
 * on cut-off text and on nesting around its depth limit.
 */
#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "support/CaseName.h"

namespace {

using ::test::PrintTo;

enum class Kind { A = 1, B = 2 };

struct Inner {
    int count = 7;
    ENG_REFLECT(Inner, count)
};

// The scalar defaults are all non-zero, so a reader that cleared a field instead of leaving it
// alone would show up.
struct Record {
    std::string name = "default";
    int level = 3;
    float ratio = 0.1f;
    bool flag = true;
    Kind kind = Kind::A;
    std::vector<Inner> items;
    eng::Vec2 offset{1.0f, 2.0f};
    // The order of the names here is the order of the keys in the output, which is compared as
    // text.
    ENG_REFLECT(Record, name, level, ratio, flag, kind, items, offset)
};

TEST(JsonReflect, WritesCompactInDeclarationOrder) {
    Record r;
    r.items.push_back({});
    // The float must come out as 0.1, not as the digits of the float widened to a double
    // (0.10000000149011612). The enum is written as its number.
    EXPECT_EQ(eng::json::Dump(eng::json::ToJson(r)),
              R"({"name":"default","level":3,"ratio":0.1,"flag":true,"kind":1,"items":[{"count":7}],)"
              R"("offset":{"x":1.0,"y":2.0}})");
}

TEST(JsonReflect, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    Record r;
    eng::json::ReadContext ctx("test");
    auto j = eng::json::Parse(R"({"level":9,"unknown":5,"kind":2})");
    ASSERT_TRUE(j);
    // Neither the unknown key nor the absent ones count as errors, so the read still reports
    // success.
    EXPECT_TRUE(eng::json::FromJson(*j, r, ctx));
    EXPECT_EQ(r.level, 9);
    EXPECT_EQ(r.kind, Kind::B);
    EXPECT_EQ(r.name, "default");
}

struct WrongTypeCase {
    const char* name;
    const char* json;
    const char* field;
};

class JsonWrongType : public testing::TestWithParam<WrongTypeCase> {};

TEST_P(JsonWrongType, LogsAndKeepsDefault) {
    eng::LogCapture log;
    Record r;
    eng::json::ReadContext ctx("InventoryData");
    auto j = eng::json::Parse(GetParam().json);
    ASSERT_TRUE(j);
    EXPECT_FALSE(eng::json::FromJson(*j, r, ctx));
    const Record defaults;
    // Record has no equality operator, so comparing the two dumps checks every reflected field at
    // once.
    EXPECT_EQ(eng::json::Dump(eng::json::ToJson(r)), eng::json::Dump(eng::json::ToJson(defaults)));
    EXPECT_TRUE(log.Contains(std::string("InventoryData ") + GetParam().field)) << log.Messages().front();
}

// A value must fit its field without conversion: 1.5 is not cut to 1, 1e20 is beyond an int, and
// the number 1 does not pass for true.
INSTANTIATE_TEST_SUITE_P(Cases, JsonWrongType,
                         testing::Values(WrongTypeCase{"LevelAsText", R"({"level":"x"})", "level"},
                                         WrongTypeCase{"LevelAsFraction", R"({"level":1.5})", "level"},
                                         WrongTypeCase{"LevelTooLarge", R"({"level":1e20})", "level"},
                                         WrongTypeCase{"NameAsNumber", R"({"name":3})", "name"},
                                         WrongTypeCase{"FlagAsNumber", R"({"flag":1})", "flag"},
                                         WrongTypeCase{"ItemsAsObject", R"({"items":{}})", "items"},
                                         WrongTypeCase{"OffsetAsList", R"({"offset":[1,2]})", "offset"}),
                         test::kCaseName);

TEST(JsonReflect, BadElementInListKeepsElementDefault) {
    eng::LogCapture log;
    Record r;
    eng::json::ReadContext ctx("test");
    auto j = eng::json::Parse(R"({"items":[{"count":1},{"count":"many"}]})");
    eng::json::FromJson(*j, r, ctx);
    // The bad element still takes its place in the list, with its count at the default 7, so later
    // elements would keep their index.
    ASSERT_EQ(r.items.size(), 2u);
    EXPECT_EQ(r.items[0].count, 1);
    EXPECT_EQ(r.items[1].count, 7);
    EXPECT_TRUE(log.Contains("items[1].count"));
}

TEST(JsonReflect, ParseRejectsHalfAnObject) { EXPECT_FALSE(eng::json::Parse(R"({"firstInit":tr)")); }

// Opens and closes the given number of arrays, then adds the tail: depth 2 with "x" gives "[[]]x".
std::string NestedArrays(int depth, std::string_view after) {
    return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']') +
           std::string(after);
}

TEST(JsonReflect, ParseRefusesDocumentsNestedBeyondTheBound) {
    const int bound = eng::json::kMaxParseDepth;
    // A deep value followed by another member used to overflow the stack.
    EXPECT_FALSE(eng::json::Parse(R"({"a":)" + NestedArrays(60000, R"(,"b":0})")));
    EXPECT_FALSE(eng::json::Parse(NestedArrays(bound + 1, "")));
    // The object is a level too, so with the arrays inside it the depth is one more than the
    // bound.
    EXPECT_FALSE(eng::json::Parse(R"({"a":)" + NestedArrays(bound, "}")));
    EXPECT_TRUE(eng::json::Parse(NestedArrays(bound, "")));
    // Brackets inside strings are text, not nesting.
    EXPECT_TRUE(eng::json::Parse(R"({"a":")" + std::string(1000, '[') + R"("})"));
}

}  // namespace
