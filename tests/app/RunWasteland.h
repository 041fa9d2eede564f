#pragma once
// Runs the built executable with arguments (and optional environment
// assignments in front), collecting its exit code and everything it printed.
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace test {

struct RunResult {
    int exitCode = -1;
    std::string output;  // stdout and stderr
};

inline RunResult RunWasteland(const std::string& args, const std::string& environment = {}) {
    const std::string command = environment + " '" + WG_WASTELAND_EXE + "' " + args + " 2>&1";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) result.output.append(buffer, n);
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace test
