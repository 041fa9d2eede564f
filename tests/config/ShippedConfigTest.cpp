// Checks the content shipped in assets/config for what the content check does
// not: it loads without warnings, has records of every kind, uses only known
// field names, and holds the values designers rely on. The content check's
// rules over the shipped content run in ContentValidationTest.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameConfigKinds.h"
#include "config/ConfigKinds.h"
#include "config/ConfigRegistry.h"
#include "meta/AttributeAdditionCountConfig.h"
#include "meta/ExchangeCodeConfig.h"
#include "meta/HeroRandomWakeUpAttributeCommonConfig.h"
#include "support/CaseName.h"

namespace wg {
namespace {

using eng::json::Json;
using ::test::PrintTo;

struct ShippedDocument {
    std::string fileName;
    Json json;
};

struct ShippedConfig {
    std::vector<ShippedDocument> documents;
    ConfigRegistry registry;
    std::vector<std::string> problems;  // every warning or error logged while loading
};

const ShippedConfig& Shipped() {
    static const ShippedConfig shipped = [] {
        ShippedConfig loaded;
        AddGameConfigKinds(loaded.registry);
        std::vector<std::filesystem::path> paths;
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(WG_ASSETS_DIR) / "config")) {
            if (entry.path().extension() == ".json") paths.push_back(entry.path());
        }
        std::sort(paths.begin(), paths.end());
        eng::LogCapture log;
        for (const auto& path : paths) {
            std::ifstream file(path);
            std::stringstream text;
            text << file.rdbuf();
            const auto name = path.filename().string();
            loaded.registry.DispatchDocumentText(text.str(), name);
            loaded.documents.push_back({name, eng::json::Parse(text.str()).value_or(Json())});
        }
        loaded.registry.OnAllConfigLoaded();
        for (auto& message : log.Messages(eng::LogLevel::Warning)) {
            loaded.problems.push_back(std::move(message));
        }
        return loaded;
    }();
    return shipped;
}

std::vector<Json> AuthoredRecords(const std::string& kind) {
    std::vector<Json> records;
    for (const auto& document : Shipped().documents) {
        // Malformed documents are reported by the load itself; here they hold nothing.
        const auto& json = document.json;
        if (!json.is_object() || json.value("kind", Json()) != Json(kind)) continue;
        for (const auto& record : json.value("records", Json::array())) records.push_back(record);
    }
    return records;
}

TEST(ShippedConfig, LoadsWithoutProblems) { EXPECT_EQ(Shipped().problems, std::vector<std::string>{}); }

class ShippedConfigKind : public testing::TestWithParam<test::ConfigKind> {};

// A single kind authored twice, or a table id authored twice, would lose a record silently.
TEST_P(ShippedConfigKind, HasRecordsAndKeepsEveryOneAuthored) {
    const auto authored = AuthoredRecords(GetParam().name).size();
    EXPECT_GE(authored, 1u);
    EXPECT_EQ(GetParam().stored(Shipped().registry), authored);
}

TEST_P(ShippedConfigKind, WritesFieldsBackInDeclarationOrder) {
    const auto records = AuthoredRecords(GetParam().name);
    ASSERT_FALSE(records.empty());
    const Json written = GetParam().roundTrip(records.front());
    std::string fields;
    for (const auto& [key, value] : written.items()) {
        fields += (fields.empty() ? "" : " ") + key;
    }
    EXPECT_EQ(fields, GetParam().fields);
}

// A misspelt field would silently keep its default.
void CollectUnknownKeys(const Json& authored, const Json& written, const std::string& path,
                        std::vector<std::string>& unknown) {
    if (authored.is_object() && written.is_object()) {
        for (const auto& [key, value] : authored.items()) {
            const auto it = written.find(key);
            if (it == written.end()) {
                unknown.push_back(path + "." + key);
            } else {
                CollectUnknownKeys(value, *it, path + "." + key, unknown);
            }
        }
    } else if (authored.is_array() && written.is_array() && authored.size() == written.size()) {
        for (std::size_t i = 0; i < authored.size(); ++i) {
            CollectUnknownKeys(authored[i], written[i], path + "[" + std::to_string(i) + "]", unknown);
        }
    }
}

TEST_P(ShippedConfigKind, UsesOnlyKnownFieldNames) {
    std::vector<std::string> unknown;
    const auto records = AuthoredRecords(GetParam().name);
    for (std::size_t i = 0; i < records.size(); ++i) {
        CollectUnknownKeys(records[i], GetParam().roundTrip(records[i]), "records[" + std::to_string(i) + "]", unknown);
    }
    EXPECT_EQ(unknown, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(AllKinds, ShippedConfigKind, testing::ValuesIn(test::AllConfigKinds()), ::test::kCaseName);

// The probability-up offer raises the weight of legendary attributes only; with a
// single one in the pool it would always hand out the same attribute.
TEST(ShippedConfig, WakeUpPoolHoldsSeveralLegendaryAttributes) {
    const auto& r = Shipped().registry;
    const auto* wakeUp = r.Single<HeroRandomWakeUpAttributeCommonConfig>();
    ASSERT_NE(wakeUp, nullptr);
    int legendary = 0;
    for (const auto& element : wakeUp->randomAdditionCountConfig.randomList) {
        const auto* attribute = r.Table<AttributeAdditionCountConfig>().Get(element.attributeAdditionId);
        if (attribute != nullptr && element.weight > 0 && attribute->isSuper) ++legendary;
    }
    EXPECT_GE(legendary, 2);
}

// Input only trims and upper-cases what is typed; the shipped codes keep to the
// stricter set of upper-case letters and digits.
TEST(ShippedConfig, ExchangeCodesAreUpperCaseLettersAndDigits) {
    const auto* codes = Shipped().registry.Single<ExchangeCodeConfig>();
    ASSERT_NE(codes, nullptr);
    std::vector<std::string> untypeable;
    for (const auto& entry : codes->codeList) {
        const bool plain = std::all_of(entry.code.begin(), entry.code.end(),
                                       [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
        if (!plain) untypeable.push_back(entry.code);
    }
    EXPECT_EQ(untypeable, std::vector<std::string>{});
}

}  // namespace
}  // namespace wg
