/*
 * Turns events into lines of JSON and back and maintains the file that holds them. All writing
 * goes through Line, so appended text, rewritten text and the sizes given by LineBytes agree.
 * Adding events only appends; removing some means replacing the file. Load also repairs: it keeps
 * what it can parse, once per id, and writes the file anew if its text differs from that.
 */
#include "platform/analytics/AnalyticsJournal.h"

#include <cstdint>
#include <limits>
#include <string_view>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"

namespace wg {
namespace {

std::string Line(const AnalyticsEvent& event) { return eng::json::Dump(eng::json::ToJson(event)).append("\n"); }

template <class Events>
std::string Lines(const Events& events) {
    std::string text;
    for (const auto& event : events) text += Line(event);
    return text;
}

// Checked before reading so that a journal of junk lines is not one log
// line per line: Load summarises them.
bool HasEventShape(const eng::json::Json& document) {
    if (!document.is_object()) return false;
    const auto isString = [&document](const char* key) {
        const auto it = document.find(key);
        return it != document.end() && it->is_string();
    };
    // The type check alone would admit 9223372036854775808, an integer one past what the signed
    // field can hold.
    const auto time = document.find("time");
    return isString("eventId") && isString("name") && isString("properties") && time != document.end() &&
           time->is_number_integer() &&
           !(time->is_number_unsigned() &&
             time->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()));
}

std::optional<AnalyticsEvent> ParseLine(std::string_view line, const std::string& source) {
    const auto document = eng::json::Parse(line);
    if (!document || !HasEventShape(*document)) return std::nullopt;
    AnalyticsEvent event;
    eng::json::ReadContext context{source};
    // Without an id neither Load nor the service could recognise a second copy.
    if (!eng::json::FromJson(*document, event, context) || event.eventId.empty()) return std::nullopt;
    return event;
}

}  // namespace

std::deque<AnalyticsEvent> AnalyticsJournal::Load() {
    std::deque<AnalyticsEvent> events;
    const auto text = eng::FileSystem::ReadFile(path_, maxReadBytes_);
    // A missing file, as on a first run, also ends here; it gives no events and is not created.
    if (!text) {
        // Left in place, it would only grow with every append.
        if (eng::FileSystem::Exists(path_) && Rewrite(events))
            eng::Log::Warning("统计事件记录无法读取，已清空: {}", path_);
        return events;
    }
    std::unordered_set<std::string> seen;
    std::string_view rest = *text;
    int lineNumber = 0;
    int unreadable = 0;
    int firstUnreadable = 0;
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        // Without a final newline `end` is npos and substr takes all that is left, so a complete
        // last record is still read.
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        ++lineNumber;
        auto event = ParseLine(line, path_);
        if (!event) {
            if (unreadable++ == 0) firstUnreadable = lineNumber;
            continue;
        }
        if (seen.insert(event->eventId).second) events.push_back(std::move(*event));
    }
    if (unreadable > 0) {
        eng::Log::Warning("统计事件记录行无法读取，已跳过 {} 行: {} (第一处第 {} 行)", unreadable, path_,
                          firstUnreadable);
    }
    // One comparison catches skipped lines, repeated ids and a missing final newline, which would
    // join the next append to the last record. An intact journal is not written.
    if (Lines(events) != *text) Rewrite(events);
    return events;
}

// Serialises the event to measure it, so escapes and the newline are included.
std::size_t AnalyticsJournal::LineBytes(const AnalyticsEvent& event) { return Line(event).size(); }

bool AnalyticsJournal::Append(const std::vector<AnalyticsEvent>& events) {
    return events.empty() || eng::FileSystem::AppendDurably(path_, Lines(events));
}

bool AnalyticsJournal::Rewrite(const std::deque<AnalyticsEvent>& events) {
    return eng::FileSystem::WriteFileAtomic(path_, Lines(events), /*keepBackup=*/false);
}

}  // namespace wg
