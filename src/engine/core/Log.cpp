#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace eng {
namespace {

struct LogState {
    std::mutex mutex;
    LogLevel minimum = LogLevel::Info;
    bool console = true;
    int nextId = 1;
    std::vector<std::pair<int, LogSink>> sinks;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    std::vector<std::pair<int, LogSink>> sinks;
    bool console = false;
    {
        std::lock_guard lock(s.mutex);
        if (level < s.minimum) return;
        sinks = s.sinks;
        console = s.console;
    }
    const LogRecord record{level, std::string(message)};
    if (console) std::fprintf(stderr, "[%s] %s\n", LevelName(level), record.message.c_str());
    for (auto& [id, sink] : sinks) sink(record);
}

void Log::SetMinimumLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().minimum = level;
}

LogLevel Log::MinimumLevel() {
    std::lock_guard lock(State().mutex);
    return State().minimum;
}

void Log::SetConsoleEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().console = enabled;
}

int Log::AddSink(LogSink sink) {
    std::lock_guard lock(State().mutex);
    const int id = State().nextId++;
    State().sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    std::lock_guard lock(State().mutex);
    auto& sinks = State().sinks;
    std::erase_if(sinks, [id](const auto& entry) { return entry.first == id; });
}

LogCapture::LogCapture() {
    {
        std::lock_guard lock(State().mutex);
        consoleWasEnabled_ = State().console;
        State().console = false;
    }
    sinkId_ = Log::AddSink([this](const LogRecord& r) {
        const std::lock_guard lock(mutex_);
        records_.push_back(r);
    });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(sinkId_);
    Log::SetConsoleEnabled(consoleWasEnabled_);
}

std::vector<LogRecord> LogCapture::Records() const {
    const std::lock_guard lock(mutex_);
    return records_;
}

void LogCapture::Clear() {
    const std::lock_guard lock(mutex_);
    records_.clear();
}

std::vector<std::string> LogCapture::Messages(LogLevel atLeast) const {
    std::vector<std::string> out;
    for (const auto& r : Records()) {
        if (r.level >= atLeast) out.push_back(r.message);
    }
    return out;
}

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (const auto& r : Records()) {
        if (r.message.find(text) != std::string::npos) ++n;
    }
    return n;
}

}  // namespace eng
