#include "engine/core/Log.h"

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>

namespace eng {
namespace {

// A registered sink and how many messages hold it: a message holds every sink
// from the moment it takes the list until it has passed that sink.
struct SinkEntry {
    int id = 0;
    LogSink sink;
    int held = 0;          // guarded by LogState::mutex
    bool removed = false;  // guarded by LogState::mutex
};

struct LogState {
    std::mutex mutex;                // guards everything here and the entries' counts
    std::condition_variable passed;  // a message passed a sink
    LogLevel minimum = LogLevel::Info;
    bool console = true;
    int nextId = 1;
    std::vector<std::shared_ptr<SinkEntry>> sinks;
};

// The sinks this thread's messages hold, so that a sink may remove itself (or
// another sink its message holds) without waiting for its own thread.
thread_local std::vector<const SinkEntry*> heldHere;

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
    std::vector<std::shared_ptr<SinkEntry>> sinks;
    bool console = false;
    {
        const std::lock_guard lock(s.mutex);
        if (level < s.minimum) return;
        sinks = s.sinks;
        for (const auto& entry : sinks) {
            ++entry->held;
            heldHere.push_back(entry.get());
        }
        console = s.console;
    }
    const LogRecord record{level, std::string(message)};
    if (console) std::fprintf(stderr, "[%s] %s\n", LevelName(level), record.message.c_str());
    for (const auto& entry : sinks) {
        bool removed = false;
        {
            const std::lock_guard lock(s.mutex);
            removed = entry->removed;
        }
        // Not removed yet, and RemoveSink waits for this call: the sink's owner still exists.
        if (!removed) entry->sink(record);
        {
            const std::lock_guard lock(s.mutex);
            --entry->held;
            heldHere.erase(std::find(heldHere.begin(), heldHere.end(), entry.get()));
        }
        s.passed.notify_all();
    }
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
    auto entry = std::make_shared<SinkEntry>();
    entry->id = id;
    entry->sink = std::move(sink);
    State().sinks.push_back(std::move(entry));
    return id;
}

void Log::RemoveSink(int id) {
    LogState& s = State();
    std::unique_lock lock(s.mutex);
    const auto it = std::find_if(s.sinks.begin(), s.sinks.end(), [id](const auto& entry) { return entry->id == id; });
    if (it == s.sinks.end()) return;
    const std::shared_ptr<SinkEntry> entry = *it;
    s.sinks.erase(it);
    entry->removed = true;
    // Messages that took the list before the removal may still be on their way to
    // the sink or in it; wait for those of other threads to pass it.
    s.passed.wait(lock, [&] { return entry->held == std::count(heldHere.begin(), heldHere.end(), entry.get()); });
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
