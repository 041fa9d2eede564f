#pragma once
// The findings of a content check: one issue per fault, each naming the file
// the record was authored in, its kind and its id. Checks report through it;
// rules that the game shares with its run time log their findings, and
// AddLoggedErrors turns those log lines into issues.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wg {

struct ContentIssue {
    std::string file;
    std::string kind;
    std::string id;  // "-" for a single-record kind or a whole file
    std::string message;
};

class ContentReport {
public:
    static constexpr std::string_view kNoId = "-";

    // Where a record was authored; later issues about it name this file. A
    // record without an id stands for its whole kind. An id noted twice is a
    // fault: the later record replaces the earlier.
    void NoteSource(std::string_view kind, std::string_view id, std::string_view file);
    // The file of the record, else the file of any record of its kind, else "-".
    std::string_view SourceOf(std::string_view kind, std::string_view id) const;

    void Add(std::string_view kind, std::string_view id, std::string message);
    void AddAt(std::string_view file, std::string_view kind, std::string_view id, std::string message);

    // Runs `check` and adds every error it logs as an issue about the record.
    void AddLoggedErrors(std::string_view kind, std::string_view id, const std::function<void()>& check);
    // The same for a file that is not a record's (a sound, a template).
    void AddLoggedErrorsAt(std::string_view file, std::string_view kind, std::string_view id,
                           const std::function<void()>& check);

    const std::vector<ContentIssue>& Issues() const { return issues_; }
    bool HasIssues() const { return !issues_.empty(); }

    // "file: kind id: message"
    static std::string Line(const ContentIssue& issue);

private:
    std::map<std::pair<std::string, std::string>, std::string, std::less<>> sources_;
    std::map<std::string, std::string, std::less<>> kindSources_;
    std::vector<ContentIssue> issues_;
};

}  // namespace wg
