/*
 * Turns the argument list into AppOptions, or into a one-line error for the user. A single pass
 * over the arguments checks each value by itself, with small parsers that accept a text only as a
 * whole. The rules on which options go together come after that pass, so the order of the
 * arguments does not matter to them. Many of those rules recognise an option as given because its
 * field differs from its default, so changing a default in AppOptions can change what is accepted.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <concepts>
#include <string_view>

#include "engine/core/ParseDecimal.h"

namespace wg::app {
namespace {

// The whole text must be the number: from_chars stops at the first character it cannot use, so
// "12x" leaves ptr short of the end and fails. Blanks in front and a plus sign fail too, as does a
// value too large for T. Use out only after true, since "12x" has already stored 12.
template <std::integral T>
bool ParseNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Floats come here because the template above takes integral types only. Range and finiteness are
// left to the caller.
bool ParseNumber(std::string_view text, float& out) {
    const auto value = eng::ParseFloat(text);
    if (value) out = *value;
    return value.has_value();
}

// The error texts in ParseCommandLine spell out this limit, and a third of it, as plain numbers;
// change them together.
constexpr int kMaxWindowSide = 8192;

// "2:8,7:8": skill ids with their levels, at least one, none empty.
bool ParseSkills(std::string_view text, std::vector<ScriptedSkill>& out) {
    // Starting from an empty list makes a repeated --skills replace the earlier one instead of
    // adding to it.
    out.clear();
    // For "2:8,7:8" the first round finds the comma at 3 and takes "2:8", then start becomes 4;
    // the second round finds no comma, takes "7:8" and returns.
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        // Without a further comma the count is npos, which makes substr take the rest of the text.
        const std::string_view item = text.substr(start, comma == std::string_view::npos ? comma : comma - start);
        // The last colon splits the item, so an id may itself contain colons: "a:b:3" is id "a:b"
        // at level 3.
        const std::size_t colon = item.rfind(':');
        ScriptedSkill skill;
        // An empty item has no colon and fails here, which is how an empty text, a doubled comma
        // and a trailing comma are refused.
        if (colon == std::string_view::npos || colon == 0 || !ParseNumber(item.substr(colon + 1), skill.lv) ||
            skill.lv < 1)
            return false;
        skill.id = std::string(item.substr(0, colon));
        out.push_back(std::move(skill));
        if (comma == std::string_view::npos) return true;
        start = comma + 1;
    }
}

// "TOP,BOTTOM" in window pixels, each at most a third of the largest window.
bool ParseSafeInsets(std::string_view text, int& top, int& bottom) {
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) return false;
    // Parsed into locals first, so a refused text leaves the caller's insets as they were.
    int t = 0, b = 0;
    // A second comma ends up in the bottom part, where the number parser refuses it: "1,2,3" fails
    // on "2,3".
    if (!ParseNumber(text.substr(0, comma), t) || !ParseNumber(text.substr(comma + 1), b)) return false;
    // Integer division makes the limit 8192 / 3 = 2730.
    if (t < 0 || b < 0 || t > kMaxWindowSide / 3 || b > kMaxWindowSide / 3) return false;
    top = t;
    bottom = b;
    return true;
}

// Serves both --window and --resize, so a scripted resize keeps to the same limits as the starting
// size. Width and height are written only on success.
bool ParseWindowSize(std::string_view text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return false;
    int w = 0, h = 0;
    // "540x960" splits at index 3 into 540 and 960; a missing side is an empty text, which is no
    // number.
    if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h)) return false;
    if (w < AppOptions::kMinWindowWidth || h < AppOptions::kMinWindowHeight || w > kMaxWindowSide || h > kMaxWindowSide)
        return false;
    width = w;
    height = h;
    return true;
}

// "NAME" or "NAME+FRAMES", FRAMES from 0 on.
bool ParseScreenshotCue(std::string_view text, ScreenshotCue& out) {
    // Split at the last plus: "LvUp_Panel+5" waits 5 frames. Without a plus, out.frames keeps the
    // cue's default of 20.
    const std::size_t plus = text.rfind('+');
    if (plus != std::string_view::npos && (!ParseNumber(text.substr(plus + 1), out.frames) || out.frames < 0))
        return false;
    // With no plus, the count is npos and the whole text is the name. "+5" leaves an empty name,
    // which the return below refuses.
    out.element = std::string(text.substr(0, plus));
    return !out.element.empty();
}

}  // namespace

const std::vector<std::string_view>& StartScenes() {
    // Built on the first call and kept for the whole process, so the returned reference stays
    // valid.
    static const std::vector<std::string_view> scenes{kLaunchScene, kGalleryScene};
    return scenes;
}

// The defaults and limits in this text are typed by hand: 540x960, 360x640, 20 and 36000 frames,
// 60 seconds. A change to the constants in CommandLine.h has to be repeated here, and a new option
// needs its own lines.
std::string Usage() {
    return "usage: wasteland [--window WxH] [--safe-inset TOP,BOTTOM]\n"
           "                 [--screenshot FILE (--after-frames N | --screenshot-when NAME[+FRAMES])]\n"
           "                 [--click NAME@FRAME]...\n"
           "                 [--open-panel NAME@FRAME]... [--resize WxH@FRAME]...\n"
           "                 [--headless --frames N [--simulate-background-at FRAME]]\n"
           "                 [--seed S] [--fixed-dt SECONDS] [--data-dir DIR] [--assets DIR] [--validate-content]\n"
           "                 [--scene LaunchScene|Gallery]\n"
           "                 [[--headless] --battle LEVEL_ID [--hero HERO_ID] [--seconds S]] [--input FILE] [--record "
           "FILE]\n"
           "                 [--skills ID:LV[,ID:LV...]]\n"
           "                 [--autoplay]\n"
           "  --window WxH        window size (default 540x960, at least 360x640)\n"
           "  --safe-inset T,B    window pixels a notch takes at the top and a gesture bar at the bottom\n"
           "  --screenshot FILE   write a PNG of the window after --after-frames N frames and exit\n"
           "                      (works with SDL_VIDEODRIVER=offscreen, without a display)\n"
           "  --screenshot-when NAME[+FRAMES]  take it instead once the screen element NAME (a panel such as\n"
           "                      LvUp_Panel, or a path such as SafeArea/Top/BossHp) has been shown for FRAMES\n"
           "                      frames in a row (default 20: its opening is over); exits 1 if the run ends\n"
           "                      first: --autoplay back in the lobby, the window closed, or frame\n"
           "                      --after-frames N if given (else after 36000 frames)\n"
           "  --click NAME@FRAME  windowed: tap the screen element NAME before frame FRAME (repeatable)\n"
           "  --open-panel NAME@FRAME  windowed: open the panel NAME with sample data before frame FRAME\n"
           "  --resize WxH@FRAME  windowed: resize the window before frame FRAME (repeatable)\n"
           "  --headless          run without a window (requires --frames)\n"
           "  --frames N          frames to run headless (N > 0)\n"
           "  --simulate-background-at FRAME  headless: go to the background after FRAME, return a frame later\n"
           "  --seed S            seed of the random source (default: from the clock)\n"
           "  --fixed-dt SECONDS  headless frame step (default 0.0166667)\n"
           "  --data-dir DIR      where saves and settings live\n"
           "  --assets DIR        content directory\n"
           "  --validate-content  check every content record and exit (1 on errors)\n"
           "  --scene NAME        the scene to start in: LaunchScene (the game, default) or Gallery\n"
           "                      (every widget kind and message panel on one screen, for developers)\n"
           "  --battle LEVEL_ID   from the lobby straight into a run of that level; headless, prints the\n"
           "                      battle time, kills, hero hp and level, coins and the state hash at the end;\n"
           "                      headless with no player (--autoplay, --input) a stand-in answers the\n"
           "                      battle's panels by the autoplay rules and walks the hero to its gems only\n"
           "  --hero HERO_ID      the hero of that run (default: the lobby's)\n"
           "  --seconds S         headless: battle seconds to play (default 60; the run may end before)\n"
           "  --input FILE        replay the seed and the input of a --record file\n"
           "  --record FILE       write the seed and the input of every frame as JSON lines\n"
           "  --skills ID:LV,...  the hero gains these skills at these levels when a run starts (developers)\n"
           "  --autoplay          play one run as a simple player would (no ads) and back to the lobby;\n"
           "                      headless without --frames it stops there\n"
           "  --showcase MONSTER  with --battle: past the start panels, the hero stands still, never dies\n"
           "                      or levels up, and monsters of that id keep closing in (for looking at\n"
           "                      the --skills weapons)\n";
}

// Values are written into out as they are read, so after Error or Help it may be partly filled and
// should be used only when the status is Ok. A repeated option with a single value keeps the last
// one; --click, --open-panel and --resize add to their lists.
ParseResult ParseCommandLine(const std::vector<std::string>& args, AppOptions& out) {
    auto fail = [](std::string message) { return ParseResult{ParseStatus::Error, std::move(message)}; };
    bool windowSizeGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument as the value, even one that starts with dashes, and moves i past
        // it so that the loop does not read it as an option. False when the option is the last
        // argument, with i unchanged.
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size()) return false;
            into = args[++i];
            return true;
        };
        std::string v;
        // Help ends the parse at once: later arguments and the combination rules are not looked
        // at, but an error in an earlier argument has already returned.
        if (arg == "--help" || arg == "-h") return {ParseStatus::Help, {}};
        if (arg == "--headless") {
            out.headless = true;
        } else if (arg == "--validate-content") {
            out.validateContent = true;
        } else if (arg == "--frames") {
            // The value is fetched first and the tests stop at the first failure, so v is parsed
            // only when there was one. Zero is refused because it stands for not given in the
            // checks after the loop.
            if (!value(v) || !ParseNumber(v, out.frames) || out.frames <= 0) {
                return fail("--frames needs a whole number above 0");
            }
        } else if (arg == "--seed") {
            std::uint64_t seed = 0;
            // Parsed as unsigned 64 bits, so a minus sign or a number beyond that range is an
            // error and does not wrap around.
            if (!value(v) || !ParseNumber(v, seed)) return fail("--seed needs a whole number");
            out.seed = seed;
        } else if (arg == "--fixed-dt") {
            float dt = 0.0f;
            // The finiteness test is needed besides the range: NaN compares false with both 0 and
            // 1 and would pass the two comparisons.
            if (!value(v) || !ParseNumber(v, dt) || !std::isfinite(dt) || dt <= 0.0f || dt > 1.0f) {
                return fail("--fixed-dt needs seconds above 0 and at most 1");
            }
            out.fixedDeltaTime = dt;
        } else if (arg == "--window") {
            if (!value(v) || !ParseWindowSize(v, out.windowWidth, out.windowHeight)) {
                return fail("--window needs WxH from 360x640 (smaller makes texts unreadable) to 8192x8192");
            }
            // Remembered separately because "--window 540x960" leaves the same size as no option
            // at all, and headless runs must refuse it.
            windowSizeGiven = true;
        } else if (arg == "--safe-inset") {
            if (!value(v) || !ParseSafeInsets(v, out.safeInsetTop, out.safeInsetBottom)) {
                return fail("--safe-inset needs TOP,BOTTOM in window pixels, each from 0 to 2730");
            }
        } else if (arg == "--screenshot") {
            // An empty path is refused because an empty screenshotPath means that no picture was
            // asked for; the other file, directory and id options follow the same rule.
            if (!value(out.screenshotPath) || out.screenshotPath.empty()) return fail("--screenshot needs a file");
        } else if (arg == "--screenshot-when") {
            ScreenshotCue cue;
            if (!value(v) || !ParseScreenshotCue(v, cue))
                return fail("--screenshot-when needs NAME or NAME+FRAMES with a frame count from 0 on");
            out.screenshotWhen = std::move(cue);
        } else if (arg == "--after-frames") {
            if (!value(v) || !ParseNumber(v, out.afterFrames) || out.afterFrames <= 0) {
                return fail("--after-frames needs a whole number above 0");
            }
        } else if (arg == "--click" || arg == "--open-panel") {
            ScriptedClick click;
            // The last @ separates the frame, so "Btn@12" gives the name "Btn" and frame 12. A
            // missing value is treated like a missing @, which lets one message cover both.
            const std::size_t at = value(v) ? v.rfind('@') : std::string::npos;
            // at == 0 would be an empty element name.
            if (at == std::string::npos || at == 0 || !ParseNumber(v.substr(at + 1), click.frame) || click.frame < 2) {
                return fail(arg + " needs NAME@FRAME with a frame from 2 on");
            }
            click.element = v.substr(0, at);
            (arg == "--click" ? out.clicks : out.panelOpens).push_back(std::move(click));
        } else if (arg == "--resize") {
            ScriptedResize resize;
            const std::size_t at = value(v) ? v.rfind('@') : std::string::npos;
            // No test for at == 0 is needed here, since an empty size already fails in
            // ParseWindowSize.
            if (at == std::string::npos || !ParseWindowSize(v.substr(0, at), resize.width, resize.height) ||
                !ParseNumber(v.substr(at + 1), resize.frame) || resize.frame < 2) {
                return fail("--resize needs WxH@FRAME with a size from 360x640 to 8192x8192 and a frame from 2 on");
            }
            out.resizes.push_back(resize);
        } else if (arg == "--simulate-background-at") {
            // Zero is the field's value for never, so it cannot be asked for.
            if (!value(v) || !ParseNumber(v, out.simulateBackgroundAt) || out.simulateBackgroundAt <= 0) {
                return fail("--simulate-background-at needs a frame number above 0");
            }
        } else if (arg == "--data-dir") {
            if (!value(out.dataDir) || out.dataDir.empty()) return fail("--data-dir needs a directory");
        } else if (arg == "--scene") {
            if (!value(v)) return fail("--scene needs a scene name: LaunchScene or Gallery");
            // Checked against the list itself, but the two messages name the scenes by hand; a
            // scene added to StartScenes needs them and the usage text changed.
            if (std::find(StartScenes().begin(), StartScenes().end(), v) == StartScenes().end()) {
                return fail("unknown scene: " + v + " (scenes to start in: LaunchScene, Gallery)");
            }
            out.startScene = v;
        } else if (arg == "--battle") {
            if (!value(out.battleLevelId) || out.battleLevelId.empty()) return fail("--battle needs a level id");
        } else if (arg == "--hero") {
            if (!value(out.battleHeroId) || out.battleHeroId.empty()) return fail("--hero needs a hero id");
        } else if (arg == "--seconds") {
            if (!value(v) || !ParseNumber(v, out.battleSeconds) || out.battleSeconds <= 0) {
                return fail("--seconds needs a whole number above 0");
            }
        } else if (arg == "--input") {
            if (!value(out.inputFile) || out.inputFile.empty()) return fail("--input needs a file");
        } else if (arg == "--record") {
            if (!value(out.recordFile) || out.recordFile.empty()) return fail("--record needs a file");
        } else if (arg == "--skills") {
            if (!value(v) || !ParseSkills(v, out.skills))
                return fail("--skills needs ID:LV[,ID:LV...] with levels from 1 on");
        } else if (arg == "--showcase") {
            if (!value(out.showcaseMonsterId) || out.showcaseMonsterId.empty())
                return fail("--showcase needs a monster id");
        } else if (arg == "--autoplay") {
            out.autoplay = true;
        } else if (arg == "--assets") {
            if (!value(out.assetsDir) || out.assetsDir.empty()) return fail("--assets needs a directory");
        } else {
            return fail("unknown argument: " + arg);
        }
    }
    // From here on the rules concern combinations and need every argument read. The first rule
    // broken decides the message, so the more specific ones stand before the general ones.
    const bool battle = !out.battleLevelId.empty();
    // Given is told by a difference from the default: 30 is refused in a window, while an explicit
    // 60 counts as not given.
    if (battle && !out.headless && out.battleSeconds != AppOptions::kDefaultBattleSeconds)
        return fail("--seconds is for --headless battles: the window plays on until it closes");
    // A battle's length is counted in battle seconds, so a frame count would be a second,
    // competing end; this holds with and without a window.
    if (battle && out.frames > 0) return fail("--battle runs by --seconds, not --frames");
    if (!battle && (!out.battleHeroId.empty() || out.battleSeconds != AppOptions::kDefaultBattleSeconds)) {
        return fail("--hero and --seconds go with --battle");
    }
    // The record file is emptied when BattleInputWriter opens it, so one path for both would put
    // the input being replayed at risk. Two empty paths are fine, hence the first test.
    if (!out.inputFile.empty() && out.inputFile == out.recordFile) return fail("--input and --record need two files");
    if (out.autoplay && !out.inputFile.empty()) return fail("--autoplay and --input both play the run: choose one");
    if (!out.showcaseMonsterId.empty() && !battle) return fail("--showcase goes with --battle");
    // Both of these steer the hero, which the showcase needs to stand still.
    if (!out.showcaseMonsterId.empty() && (out.autoplay || !out.inputFile.empty()))
        return fail("--showcase holds the hero still: not with --autoplay or --input");
    // Without a window to close, a headless run needs something that ends it: a frame count, the
    // content check, a battle's seconds or the end of an autoplay run.
    if (out.headless && out.frames <= 0 && !out.validateContent && !battle && !out.autoplay) {
        return fail("--headless needs --frames N, --battle LEVEL_ID or --autoplay");
    }
    if (!out.headless && out.frames > 0) return fail("--frames is for --headless runs");
    // Comes before the general screenshot rule so that a cue without a file gets the message that
    // names the missing part.
    if (out.screenshotPath.empty() && out.screenshotWhen) return fail("--screenshot-when goes with --screenshot FILE");
    // The path and a moment to take the picture must be both present or both absent. A path alone
    // compares false with true and fails; --after-frames 30 alone compares true with false and
    // fails; neither gives true on both sides and passes.
    if (out.screenshotPath.empty() != (out.afterFrames == 0 && !out.screenshotWhen))
        return fail("--screenshot goes with --after-frames N or --screenshot-when NAME[+FRAMES]");
    if (out.headless && (!out.screenshotPath.empty() || windowSizeGiven || !out.clicks.empty() ||
                         !out.panelOpens.empty() || !out.resizes.empty())) {
        return fail("--screenshot, --window, --resize, --click and --open-panel are for windowed runs");
    }
    if (!out.headless && out.simulateBackgroundAt > 0) return fail("--simulate-background-at is for --headless runs");
    // A default ParseResult has the status Ok and no error text.
    return {};
}

}  // namespace wg::app
