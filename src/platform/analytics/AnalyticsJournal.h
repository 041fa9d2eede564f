#pragma once
// The undelivered events on disk, one JSON object per line, oldest first, so
// that they survive a restart. New events are appended and flushed to storage;
// after a delivery the file is replaced at once by what is left. Used by the
// delivery thread only.
#include <deque>
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsEvent.h"

namespace wg {

class AnalyticsJournal {
public:
    explicit AnalyticsJournal(std::string path) : path_(std::move(path)) {}

    // The events of an earlier run, in order, each id once. Lines that cannot be
    // read (a line torn by a crash mid-append) are logged and skipped; the file
    // is then rewritten so that the next append starts on a clean line.
    std::deque<AnalyticsEvent> Load();
    // False (logged) when the events could not be made durable.
    bool Append(const std::vector<AnalyticsEvent>& events);
    // Replaces the whole file with `events`; false (logged) when it failed and
    // the old content stays.
    bool Rewrite(const std::deque<AnalyticsEvent>& events);

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace wg
