#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "app_window/WindowedRun.h"
#include "platform_desktop/CurlGlobal.h"

int main(int argc, char** argv) {
    // A reader that went away must not kill the game before its saves are
    // written: writes to it fail instead.
    std::signal(SIGPIPE, SIG_IGN);
    // Before any thread: libcurl's start-up is not thread-safe.
    const wg::CurlGlobal curl;
    using namespace wg::app;
    AppOptions options;
    if (argc > 0) options.program = argv[0];
    const ParseResult parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), options);
    if (parsed.status == ParseStatus::Help) {
        std::fputs(Usage().c_str(), stdout);
        return 0;
    }
    if (parsed.status == ParseStatus::Error) {
        std::fprintf(stderr, "wasteland: %s\n%s", parsed.error.c_str(), Usage().c_str());
        return 2;
    }
    if (options.validateContent) return RunContentValidation(options);
    if (options.headless && !options.battleLevelId.empty()) return RunHeadlessBattle(options);
    if (options.headless) return RunHeadless(options);
    return RunWindowed(options);
}
