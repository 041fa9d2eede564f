// Runs one seeded battle twice in this process, straight from the shipped
// content, and prints the state hash of each. Exit 0 when the two agree.
// CI runs it on the desktop and under arm64 emulation and compares the lines:
// a battle must play out the same on a phone's CPU.
#include <fmt/format.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "doubles/ShippedBattle.h"
#include "framework/JoystickEvent.h"
#include "world/BattleStateHash.h"

namespace {

constexpr std::uint64_t kRunSeed = 20261225;
constexpr int kBattleSeconds = 60;

std::uint64_t PlayOnce(const std::string& dataDir) {
    test::ShippedBattle shipped(dataDir, WG_ASSETS_DIR, kRunSeed);
    eng::Runtime& runtime = shipped.runtime();
    wg::BattleManager& battle = shipped.battle();
    // The hero walks a square so that it meets monsters and pickups.
    const eng::Vec2 legs[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    for (int frame = 0; battle.BattleTime() < kBattleSeconds && battle.BattleStatus() != wg::BattleStatus::GameOver &&
                        frame < 60 * 600;
         ++frame) {
        if (frame % 120 == 0) wg::JoystickEvent::OnChangeVelocityDirection().Invoke(legs[(frame / 120) % 4]);
        runtime.RunFrame();
    }
    return wg::BattleStateHash(shipped.scene());
}

}  // namespace

int main() {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "wg-determinism";
    std::uint64_t hashes[2];
    for (int run = 0; run < 2; ++run) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        hashes[run] = PlayOnce(dir.string());
    }
    std::filesystem::remove_all(dir);
    fmt::print("battle state hash {:016x}\n", hashes[0]);
    if (hashes[0] != hashes[1]) {
        fmt::print("the second run ended with {:016x}\n", hashes[1]);
        return 1;
    }
    return 0;
}
