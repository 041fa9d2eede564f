#pragma once
// Leveled logging. Messages are UTF-8 (most player-visible failures log Chinese
// texts followed by an id). Tests capture the log through LogCapture.
#include <fmt/format.h>

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

struct LogRecord {
    LogLevel level = LogLevel::Info;
    std::string message;
};

using LogSink = std::function<void(const LogRecord&)>;

class Log {
public:
    static void Write(LogLevel level, std::string_view message);

    template <class... A>
    static void Debug(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Debug, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Info(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Warning(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Error(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
    }

    // Messages below this level are dropped before reaching any sink.
    static void SetMinimumLevel(LogLevel level);
    static LogLevel MinimumLevel();

    // The console sink prints to stderr; it is on unless a capture replaces it.
    static void SetConsoleEnabled(bool enabled);

    // Sinks are pushed and popped in stack order (see LogCapture).
    static int AddSink(LogSink sink);
    static void RemoveSink(int id);
};

// Collects every record written while alive and silences the console, so tests
// can assert the exact messages. Records may come from any thread; every thread
// that logs must have stopped before the capture ends.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogRecord> Records() const;
    std::vector<std::string> Messages(LogLevel atLeast = LogLevel::Debug) const;
    bool Contains(std::string_view text) const;
    int Count(std::string_view text) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<LogRecord> records_;  // guarded by mutex_
    int sinkId_ = 0;
    bool consoleWasEnabled_ = true;
};

}  // namespace eng
