// Feeds arbitrary bytes to the loaders of the files the game keeps in its data
// directory: the saves, the device settings and the analytics journal. The
// first byte picks the file; the rest is its content. A load must never
// crash, a record with a repair step must come out of it in a shape the game
// writes, and what a loaded file writes must read back to the same content (a
// file that cannot be read again would lose the player's progress at the next
// start).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "battle/BattleData.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "framework/JsonSaveUtils.h"
#include "meta/CommonData.h"
#include "meta/ExchangeCodeDataStore.h"
#include "meta/HeroDataStore.h"
#include "meta/InventoryStore.h"
#include "meta/LevelStoreData.h"
#include "meta/PropDataStore.h"
#include "meta/TaskDataStore.h"
#include "platform/ShareDataStore.h"
#include "platform/analytics/AnalyticsJournal.h"
#include "skill/SkillDataStore.h"

namespace {

const std::string& DataDirectory() {
    static const std::string dir = [] {
        // One fixed directory, reused by every run: libFuzzer exits without
        // running cleanup, and a per-process name would pile up.
        const auto path = std::filesystem::temp_directory_path() / "wasteland-save-fuzz";
        wg::JsonSaveUtils::SetDataDirectory(path.string());
        eng::Log::SetConsoleEnabled(false);

        return path.string();
    }();
    return dir;
}

void WriteFile(std::string_view name, std::string_view content) {
    std::ofstream out(DataDirectory() + "/" + std::string(name), std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

void RemoveLeftovers(std::string_view name) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(DataDirectory(), ec)) {
        if (entry.path().filename().string().starts_with(name)) std::filesystem::remove(entry.path(), ec);
    }
}

// The resume record after its repair: a second repair finds nothing to mend,
// and no count or clock a run resumes from is out of range.
void CheckRepaired(wg::BattleData& data) {
    wg::RepairLoadedBattleData(data);
    wg::BattleData again = data;
    if (wg::RepairLoadedBattleData(again)) std::abort();
    if (data.battleTime < 0 || data.battleTime > wg::BattleData::kMaxBattleSeconds) std::abort();
    for (const int count : {data.coin, data.fragmentCount, data.hitEnemyCount, data.recoveryHpCount, data.heroHp,
                            data.heroExp, data.heroLv})
        if (count < 0) std::abort();
}

template <class Store>
void NoRepair(Store&) {}

template <class Store, void (*Repair)(Store&) = NoRepair<Store>>
void LoadSaveReload(std::string_view name, std::string_view content) {
    WriteFile(name, content);
    Store loaded = wg::JsonSaveUtils::LoadJson<Store>(name);
    Repair(loaded);
    // Reading back what a save would write, in memory: the file write itself
    // (sync and rename) is covered by the unit tests and would only slow this.
    const std::string written = eng::json::Dump(eng::json::ToJson(loaded));
    const auto document = eng::json::Parse(written);
    if (!document) std::abort();
    Store reloaded{};
    eng::json::ReadContext ctx("fuzz");
    eng::json::FromJson(*document, reloaded, ctx);
    if (eng::json::Dump(eng::json::ToJson(reloaded)) != written) std::abort();
    RemoveLeftovers(name);
}

// Settings keep every value they read; a changed value is written at once and
// must read back.
void LoadSettingsReload(std::string_view content) {
    WriteFile("settings.json", content);
    int audio = 0;
    {
        eng::Settings settings(DataDirectory());
        settings.GetInt("Music", 1);
        settings.GetString("CustomGUID", "");
        settings.SetInt("Audio", settings.GetInt("Audio", 1) == 0 ? 1 : 0);
        audio = settings.GetInt("Audio", 1);
    }
    {
        const eng::Settings reloaded(DataDirectory());
        if (reloaded.GetInt("Audio", 1) != audio) std::abort();
    }
    RemoveLeftovers("settings.json");
}

std::string JournalText(const std::deque<wg::AnalyticsEvent>& events) {
    std::string text;
    for (const auto& event : events) text += eng::json::Dump(eng::json::ToJson(event)) + "\n";
    return text;
}

// The journal puts itself right on load: loading again gives the same events.
void LoadJournalReload(std::string_view content) {
    constexpr std::string_view kJournal = "AnalyticsEvents.jsonl";
    WriteFile(kJournal, content);
    const std::string path = DataDirectory() + "/" + std::string(kJournal);
    const std::string first = JournalText(wg::AnalyticsJournal(path).Load());
    if (JournalText(wg::AnalyticsJournal(path).Load()) != first) std::abort();
    RemoveLeftovers(kJournal);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view content(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 12) {
        case 0: LoadSaveReload<wg::BattleData, CheckRepaired>(wg::BattleDataStoreKey, content); break;
        case 1: LoadSaveReload<wg::CommonData>(wg::CommonDataStoreKey, content); break;
        case 2: LoadSaveReload<wg::ExchangeCodeDataStore>(wg::ExchangeCodeDataStoreKey, content); break;
        case 3: LoadSaveReload<wg::HeroDataStore>(wg::HeroDataStoreKey, content); break;
        case 4: LoadSaveReload<wg::InventoryStore>(wg::InventoryStoreKey, content); break;
        case 5: LoadSaveReload<wg::LevelStoreData>(wg::LevelDataStoreKey, content); break;
        case 6: LoadSaveReload<wg::PropDataStore>(wg::PropDataStoreKey, content); break;
        case 7: LoadSaveReload<wg::ShareDataStore>(wg::ShareDataStoreKey, content); break;
        case 8: LoadSaveReload<wg::SkillDataStore>(wg::SkillDataStoreKey, content); break;
        case 9: LoadSaveReload<wg::TaskDataStore>(wg::TaskDataStoreKey, content); break;
        case 10: LoadSettingsReload(content); break;
        default: LoadJournalReload(content); break;
    }
    return 0;
}
