#pragma once
// The input record of a battle, as JSON lines: a first line with the run's
// seed, level and hero, then one line per battle frame that had input:
//   {"seed": 42, "level": "1", "hero": "1"}
//   {"frame": 12, "move": [0.6, 0.8]}
//   {"frame": 300, "tap": ["Btn_Confirm"]}
// Frames count from the battle scene's first frame. A frame's "move" is the
// joystick heading (unit or zero) broadcast before that frame and held until
// the next; "tap" names screen elements tapped before it, in order.
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Subscription.h"

namespace wg::app {

struct BattleInputFrame {
    int frame = 0;
    std::optional<eng::Vec2> move;
    std::vector<std::string> taps;
};

struct BattleInputRecord {
    std::uint64_t seed = 0;
    std::string levelId;
    std::string heroId;
    std::vector<BattleInputFrame> frames;  // ascending frames
};

// Reads a record; on a bad file or line, `error` says which and why.
std::optional<BattleInputRecord> ReadBattleInput(const std::string& path, std::string& error);

// Writes a record as the battle runs; every line is flushed, so a run cut
// short keeps what it played.
class BattleInputWriter {
public:
    // False (with the reason in `error`) when the file cannot be written.
    bool Open(const std::string& path, std::string& error);
    void WriteHeader(std::uint64_t seed, const std::string& levelId, const std::string& heroId);
    void WriteFrame(const BattleInputFrame& frame);

private:
    std::ofstream out_;
};

// Hands a record's input to the game frame by frame: the heading through the
// joystick's channel, the taps through the screens' dispatcher.
class BattleInputPlayer {
public:
    explicit BattleInputPlayer(BattleInputRecord record) : record_(std::move(record)) {}
    // Before battle frame `frame` runs.
    void Apply(int frame);
    const BattleInputRecord& record() const { return record_; }

private:
    BattleInputRecord record_;
    std::size_t next_ = 0;
};

// Notes the joystick headings and taps of each battle frame, to write them.
class BattleInputListener {
public:
    BattleInputListener();
    ~BattleInputListener();
    BattleInputListener(const BattleInputListener&) = delete;
    BattleInputListener& operator=(const BattleInputListener&) = delete;

    // What came in since the last call, as the input of battle frame `frame`;
    // empty when nothing did.
    std::optional<BattleInputFrame> Take(int frame);

private:
    std::optional<eng::Vec2> move_;
    std::vector<std::string> taps_;
    eng::Subscription moveLink_;
};

}  // namespace wg::app
