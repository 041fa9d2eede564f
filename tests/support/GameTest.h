#pragma once
// A game world per test: a fresh runtime, settings and save files in a
// temporary directory, and the game entry with its managers on demand.
// Game tests only (it reaches the game library and the shipped assets).
#include <memory>
#include <string>
#include <string_view>

#include "app/GameEntry.h"
#include "config/ConfigManager.h"
#include "engine/io/Settings.h"
#include "engine/scene/Scene.h"
#include "framework/JsonSaveUtils.h"
#include "support/TempDirectory.h"
#include "support/TestSupport.h"

namespace test {

class GameTest : public RuntimeTest {
protected:
    GameTest() : settings_(std::make_unique<eng::Settings>(data_.path())) {
        // Only one runtime may live at a time: replace the plain one with one
        // that reads the shipped assets.
        runtime_.reset();
        runtime_ = MakeRuntime();
        wg::JsonSaveUtils::SetDataDirectory(data_.path());
    }

    void TearDown() override {
        RuntimeTest::TearDown();  // managers flush their saves while settings still live
        settings_.reset();
    }

    // Creates the persistent root and so every manager, as the start button does.
    wg::GameEntry& StartGame() {
        return scene().CreateObject(std::string(wg::GameEntry::kTypeName)).AddComponent<wg::GameEntry>();
    }

    // Quits (the managers flush their saves) and launches again on the same
    // save files: a new runtime, the game entry and the managers' first frame.
    wg::GameEntry& RestartGame() {
        runtime_.reset();
        runtime_ = MakeRuntime();
        wg::GameEntry& entry = StartGame();
        Frames(1);
        return entry;
    }

    // The first launch (the game entry and the managers' first frame) or a restart.
    void StartOrRestartGame(bool restart) {
        if (restart) {
            RestartGame();
            return;
        }
        StartGame();
        Frames(1);
    }

    // One config record, as the loader delivers it.
    void DispatchConfig(std::string_view kind, std::string_view recordJson) {
        const auto record = eng::json::Parse(recordJson);
        ASSERT_TRUE(record) << recordJson;
        wg::ConfigManager::Instance()->Dispatch(kind, *record, "test");
    }
    // Ends loading: the queued set-ups run.
    void FinishConfigLoading() { wg::ConfigManager::Instance()->OnAllConfigLoaded(); }

    // Starts the game, runs the managers' first frame, then loads the shipped
    // config records to the end (every queued set-up has run on return).
    void StartGameWithShippedConfig(int maxFrames = 600) {
        StartGame();
        Frames(1);
        LoadShippedConfig(maxFrames);
    }
    // Loads the shipped config records to the end, as the lobby's first entry does.
    void LoadShippedConfig(int maxFrames = 600) {
        wg::ConfigManager::Instance()->LoadConfig({});
        for (int i = 0; i < maxFrames && !wg::ConfigManager::Instance()->AllConfigLoaded(); ++i) Frames(1);
        ASSERT_TRUE(wg::ConfigManager::Instance()->AllConfigLoaded());
    }

    const std::string& dataDir() const { return data_.path(); }
    std::string DataFile(const std::string& name) const { return data_.File(name); }
    std::string ReadDataFile(const std::string& name) const { return eng::test::ReadText(DataFile(name)); }

    static std::unique_ptr<eng::Runtime> MakeRuntime() {
        eng::RuntimeOptions options;
        options.assets.root = WG_ASSETS_DIR;
        return std::make_unique<eng::Runtime>(options);
    }

    eng::test::TempDirectory data_;
    std::unique_ptr<eng::Settings> settings_;
};

}  // namespace test
