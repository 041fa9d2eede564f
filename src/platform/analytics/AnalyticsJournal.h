#pragma once
// The undelivered events on disk, one JSON object per line, oldest first, so
// that they survive a restart. New events are appended and flushed to storage;
// after a delivery the file is replaced at once by what is left. Used by the
// delivery thread only.
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsEvent.h"

namespace wg {

class AnalyticsJournal {
public:
    // A file larger than `maxReadBytes` was not written by this journal and is
    // not read.
    explicit AnalyticsJournal(std::string path, std::size_t maxReadBytes = std::size_t{4} << 20)
        : path_(std::move(path)), maxReadBytes_(maxReadBytes) {}

    // The events of an earlier run, in order, each id once. Lines that cannot be
    // read (a line torn by a crash mid-append) are skipped and summarised in one
    // log line; the file is then rewritten so that the next append starts on a
    // clean line. A file that cannot be read at all is emptied.
    std::deque<AnalyticsEvent> Load();
    // False (logged) when the events could not be made durable.
    bool Append(const std::vector<AnalyticsEvent>& events);
    // Replaces the whole file with `events`; false (logged) when it failed and
    // the old content stays.
    bool Rewrite(const std::deque<AnalyticsEvent>& events);

    const std::string& path() const { return path_; }

    // The bytes `event` takes in the file.
    static std::size_t LineBytes(const AnalyticsEvent& event);

private:
    std::string path_;
    std::size_t maxReadBytes_;
};

}  // namespace wg
