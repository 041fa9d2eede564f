#include "app/CommandLine.h"

#include <charconv>
#include <cmath>

namespace wg::app {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

std::string Usage() {
    return "usage: wasteland [--headless --frames N] [--seed S] [--fixed-dt SECONDS]\n"
           "                 [--data-dir DIR] [--assets DIR] [--validate-content]\n"
           "  --headless          run without a window (requires --frames)\n"
           "  --frames N          frames to run headless (N > 0)\n"
           "  --seed S            seed of the random source (default: from the clock)\n"
           "  --fixed-dt SECONDS  headless frame step (default 0.0166667)\n"
           "  --data-dir DIR      where saves and settings live\n"
           "  --assets DIR        content directory\n"
           "  --validate-content  check every content record and exit (1 on errors)\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args, AppOptions& out) {
    auto fail = [](std::string message) { return ParseResult{ParseStatus::Error, std::move(message)}; };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size()) return false;
            into = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") return {ParseStatus::Help, {}};
        if (arg == "--headless") {
            out.headless = true;
        } else if (arg == "--validate-content") {
            out.validateContent = true;
        } else if (arg == "--frames") {
            if (!value(v) || !ParseNumber(v, out.frames) || out.frames <= 0) {
                return fail("--frames needs a whole number above 0");
            }
        } else if (arg == "--seed") {
            std::uint64_t seed = 0;
            if (!value(v) || !ParseNumber(v, seed)) return fail("--seed needs a whole number");
            out.seed = seed;
        } else if (arg == "--fixed-dt") {
            float dt = 0.0f;
            if (!value(v) || !ParseNumber(v, dt) || !std::isfinite(dt) || dt <= 0.0f || dt > 1.0f) {
                return fail("--fixed-dt needs seconds above 0 and at most 1");
            }
            out.fixedDeltaTime = dt;
        } else if (arg == "--data-dir") {
            if (!value(out.dataDir) || out.dataDir.empty()) return fail("--data-dir needs a directory");
        } else if (arg == "--assets") {
            if (!value(out.assetsDir) || out.assetsDir.empty()) return fail("--assets needs a directory");
        } else {
            return fail("unknown argument: " + arg);
        }
    }
    if (out.headless && out.frames <= 0 && !out.validateContent) return fail("--headless needs --frames N");
    if (!out.headless && out.frames > 0) return fail("--frames is for --headless runs");
    return {};
}

}  // namespace wg::app
