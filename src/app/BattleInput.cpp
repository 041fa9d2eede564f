/*
 * Turns a battle's input into JSON lines and back, so that a run can be recorded and played again.
 * When recording, the listener gathers headings and taps as they are broadcast, Take bundles them
 * as one frame's input, and the writer puts that bundle on its own line after the header. When
 * replaying, ReadBattleInput checks the whole file before anything is played, and the player then
 * walks the frames with a cursor that moves only forward. That walk relies on strictly rising
 * frame numbers, which the reader enforces.
 */
#include "app/BattleInput.h"

#include <fmt/format.h>

#include "engine/json/Json.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiAutomation.h"
#include "engine/ui/UiSystem.h"
#include "framework/JoystickEvent.h"

namespace wg::app {
namespace {

// The path UiAutomation finds the element by: node names from the root down.
// The path a replay taps by: names below the root canvas, as the screens'
// automation finds them (the canvas itself is not part of it).
std::string ElementPath(const eng::GameObject& node) {
    std::string path = node.name();
    // The walk stops at the node without a parent, so the root's name stays out: a Btn under
    // SafeArea under the root gives "SafeArea/Btn". A direct child of the root gives just its own
    // name.
    for (const eng::GameObject* up = node.parent(); up != nullptr && up->parent() != nullptr; up = up->parent())
        path = up->name() + "/" + path;
    return path;
}

// Only "frame" is required. A line without "move" or "tap" leaves those fields empty, which
// matches what WriteFrame leaves out.
bool ReadFrameLine(const eng::json::Json& line, BattleInputFrame& frame, std::string& why) {
    const auto at = line.find("frame");
    // The number must be stored as an integer in the JSON: 12 passes, 12.0 and -1 do not.
    if (at == line.end() || !at->is_number_integer() || at->get<long long>() < 0) {
        why = "needs \"frame\", a whole number from 0 on";
        return false;
    }
    frame.frame = static_cast<int>(at->get<long long>());
    if (const auto move = line.find("move"); move != line.end()) {
        if (!move->is_array() || move->size() != 2 || !(*move)[0].is_number() || !(*move)[1].is_number()) {
            why = "\"move\" needs [x, y]";
            return false;
        }
        frame.move = eng::Vec2{(*move)[0].get<float>(), (*move)[1].get<float>()};
    }
    if (const auto taps = line.find("tap"); taps != line.end()) {
        if (!taps->is_array()) {
            why = "\"tap\" needs a list of element names";
            return false;
        }
        for (const auto& tap : *taps) {
            if (!tap.is_string()) {
                why = "\"tap\" needs a list of element names";
                return false;
            }
            frame.taps.push_back(tap.get<std::string>());
        }
    }
    return true;
}

bool ReadHeader(const eng::json::Json& line, BattleInputRecord& record, std::string& why) {
    const auto seed = line.find("seed");
    // The unsigned check refuses negative and fractional seeds before the value is read as 64
    // bits.
    if (seed == line.end() || !seed->is_number_unsigned()) {
        why = "the first line needs \"seed\", a whole number";
        return false;
    }
    record.seed = seed->get<std::uint64_t>();
    // Level and hero are optional here: a missing or non-string value leaves the id empty and is
    // no error.
    if (const auto level = line.find("level"); level != line.end() && level->is_string())
        record.levelId = level->get<std::string>();
    if (const auto hero = line.find("hero"); hero != line.end() && hero->is_string())
        record.heroId = hero->get<std::string>();
    return true;
}

}  // namespace

std::optional<BattleInputRecord> ReadBattleInput(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = fmt::format("cannot read the input file {}", path);
        return std::nullopt;
    }
    BattleInputRecord record;
    std::string text;
    int lineNumber = 0;
    bool header = false;
    while (std::getline(in, text)) {
        ++lineNumber;
        // Blank lines are skipped but still counted, so the number in an error matches what an
        // editor shows. The \r covers files with Windows line endings.
        if (text.find_first_not_of(" \t\r") == std::string::npos) continue;
        const std::optional<eng::json::Json> line = eng::json::Parse(text);
        std::string why = "is not a JSON object";
        bool ok = line.has_value() && line->is_object();
        if (ok && !header) {
            // The first line that is not blank must be the header; every later one is read as a
            // frame.
            ok = ReadHeader(*line, record, why);
            header = ok;
        } else if (ok) {
            BattleInputFrame frame;
            ok = ReadFrameLine(*line, frame, why);
            // Equal numbers are refused as well as falling ones: after frame 12 the next line must
            // say 13 or more. Apply depends on this order.
            if (ok && !record.frames.empty() && frame.frame <= record.frames.back().frame) {
                ok = false;
                why = "frames must increase from line to line";
            }
            if (ok) record.frames.push_back(std::move(frame));
        }
        if (!ok) {
            error = fmt::format("{} line {}: {}", path, lineNumber, why);
            return std::nullopt;
        }
    }
    // Reached by a file that is empty or holds only blank lines, since a bad header has already
    // returned above.
    if (!header) {
        error = fmt::format("{}: no seed line", path);
        return std::nullopt;
    }
    return record;
}

bool BattleInputWriter::Open(const std::string& path, std::string& error) {
    out_.open(path, std::ios::trunc);
    if (out_) return true;
    error = fmt::format("cannot write the record file {}", path);
    return false;
}

void BattleInputWriter::WriteHeader(std::uint64_t seed, const std::string& levelId, const std::string& heroId) {
    eng::json::Json line = eng::json::Json::object();
    line["seed"] = seed;
    line["level"] = levelId;
    line["hero"] = heroId;
    out_ << eng::json::Dump(line) << '\n' << std::flush;
}

void BattleInputWriter::WriteFrame(const BattleInputFrame& frame) {
    eng::json::Json line = eng::json::Json::object();
    line["frame"] = frame.frame;
    // Floats widen to doubles exactly, so the heading reads back bit for bit.
    if (frame.move) line["move"] = {static_cast<double>(frame.move->x), static_cast<double>(frame.move->y)};
    // An absent key means no input of that kind, so a frame with only a heading writes no empty
    // list.
    if (!frame.taps.empty()) line["tap"] = frame.taps;
    out_ << eng::json::Dump(line) << '\n' << std::flush;
}

// Needs rising frame numbers from call to call, because next_ never goes back. With records at 12
// and 300, Apply(12) plays the first and stops at the second, which waits until frame 300.
void BattleInputPlayer::Apply(int frame) {
    while (next_ < record_.frames.size() && record_.frames[next_].frame <= frame) {
        const BattleInputFrame& input = record_.frames[next_++];
        if (input.frame < frame) continue;  // passed over: the battle started late
        // Taps go out before the heading of the same frame; the record does not keep how the two
        // were interleaved.
        for (const std::string& tap : input.taps) eng::ui::UiAutomation().Click(tap);
        if (input.move) JoystickEvent::OnChangeVelocityDirection().Invoke(*input.move);
    }
}

BattleInputListener::BattleInputListener() {
    // A later heading in the same frame overwrites the earlier one, so only the last is recorded,
    // while taps pile up in order.
    moveLink_ = JoystickEvent::OnChangeVelocityDirection().Subscribe([this](const eng::Vec2& v) { move_ = v; });
    eng::Runtime::Get().ui().SetClickObserver(
        [this](const eng::GameObject& button) { taps_.push_back(ElementPath(button)); });
}

// The observer holds this object's address, so it must be removed before the object goes.
BattleInputListener::~BattleInputListener() { eng::Runtime::Get().ui().SetClickObserver(nullptr); }

std::optional<BattleInputFrame> BattleInputListener::Take(int frame) {
    if (!move_ && taps_.empty()) return std::nullopt;
    BattleInputFrame input{frame, move_, std::move(taps_)};
    move_.reset();
    // Empties the list whatever the move left in it, so a tap is never reported for two frames.
    taps_.clear();
    return input;
}

}  // namespace wg::app
