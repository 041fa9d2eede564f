#include "platform/analytics/AnalyticsJournal.h"

#include <string_view>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"

namespace wg {
namespace {

std::string Line(const AnalyticsEvent& event) {
    return eng::json::Dump(eng::json::ToJson(event)).append("\n");
}

template <class Events>
std::string Lines(const Events& events) {
    std::string text;
    for (const auto& event : events)
        text += Line(event);
    return text;
}

std::optional<AnalyticsEvent> ParseLine(std::string_view line, const std::string& source) {
    const auto document = eng::json::Parse(line);
    if (!document || !document->is_object())
        return std::nullopt;
    AnalyticsEvent event;
    eng::json::ReadContext context{source};
    if (!eng::json::FromJson(*document, event, context) || event.eventId.empty())
        return std::nullopt;
    return event;
}

}  // namespace

std::deque<AnalyticsEvent> AnalyticsJournal::Load() {
    std::deque<AnalyticsEvent> events;
    const auto text = eng::FileSystem::ReadFile(path_);
    if (!text)
        return events;
    std::unordered_set<std::string> seen;
    std::string_view rest = *text;
    int lineNumber = 0;
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        ++lineNumber;
        auto event = ParseLine(line, path_);
        if (!event) {
            eng::Log::Warning("统计事件记录行无法读取，已跳过: {}:{}", path_, lineNumber);
            continue;
        }
        if (seen.insert(event->eventId).second)
            events.push_back(std::move(*event));
    }
    if (Lines(events) != *text)
        Rewrite(events);
    return events;
}

bool AnalyticsJournal::Append(const std::vector<AnalyticsEvent>& events) {
    return events.empty() || eng::FileSystem::AppendDurably(path_, Lines(events));
}

bool AnalyticsJournal::Rewrite(const std::deque<AnalyticsEvent>& events) {
    return eng::FileSystem::WriteFileAtomic(path_, Lines(events), /*keepBackup=*/false);
}

}  // namespace wg
