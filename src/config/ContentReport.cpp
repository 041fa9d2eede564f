/*
 * Collects issues and gives each the file its record came from. NoteSource fills one map by kind
 * and id and another by kind alone; SourceOf reads them at the moment an issue is added, so
 * sources must be noted before the checks run. Every path that reports ends in AddAt, which does
 * the appending.
 */
#include "config/ContentReport.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace wg {

void ContentReport::NoteSource(std::string_view kind, std::string_view id, std::string_view file) {
    // try_emplace keeps the first file noted for a kind, the fallback for records with no entry of
    // their own.
    kindSources_.try_emplace(std::string(kind), std::string(file));
    if (id.empty() || id == kNoId) return;
    // operator[] creates an empty string for a new pair, so a non-empty one means the id was noted
    // before.
    auto& source = sources_[{std::string(kind), std::string(id)}];
    // The registry keeps the later record silently; the earlier one is lost.
    if (!source.empty()) AddAt(file, kind, id, fmt::format("id 重复, 覆盖了 {} 中的同一 id", source));
    source = std::string(file);
}

std::string_view ContentReport::SourceOf(std::string_view kind, std::string_view id) const {
    if (const auto it = sources_.find(std::pair<std::string, std::string>(kind, id)); it != sources_.end())
        return it->second;
    if (const auto it = kindSources_.find(kind); it != kindSources_.end()) return it->second;
    return kNoId;
}

void ContentReport::Add(std::string_view kind, std::string_view id, std::string message) {
    AddAt(SourceOf(kind, id), kind, id, std::move(message));
}

void ContentReport::AddAt(std::string_view file, std::string_view kind, std::string_view id, std::string message) {
    issues_.push_back({std::string(file), std::string(kind), std::string(id.empty() ? kNoId : id), std::move(message)});
}

void ContentReport::AddLoggedErrors(std::string_view kind, std::string_view id, const std::function<void()>& check) {
    AddLoggedErrorsAt(SourceOf(kind, id), kind, id, check);
}

void ContentReport::AddLoggedErrorsAt(std::string_view file, std::string_view kind, std::string_view id,
                                      const std::function<void()>& check) {
    // The file is copied first: SourceOf's view would not survive new sources.
    const std::string where(file);
    eng::LogCapture log;
    check();
    for (auto& message : log.Messages(eng::LogLevel::Error)) AddAt(where, kind, id, std::move(message));
}

std::string ContentReport::Line(const ContentIssue& issue) {
    return fmt::format("{}: {} {}: {}", issue.file, issue.kind, issue.id, issue.message);
}

}  // namespace wg
