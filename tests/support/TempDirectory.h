#pragma once
// A fresh directory under the system's temporary directory, removed with all
// its content when the test ends.
#include <string>
#include <vector>

namespace eng::test {

class TempDirectory {
public:
    TempDirectory();
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::string& path() const { return path_; }
    // "<path>/<name>"
    std::string File(const std::string& name) const { return path_ + "/" + name; }
    // The names of the entries directly inside, sorted.
    std::vector<std::string> FileNames() const;

private:
    std::string path_;
};

// Writes `content` to `path` directly (no atomic replace), for arranging files.
void WriteText(const std::string& path, const std::string& content);
// The whole content of `path`; empty when it does not exist.
std::string ReadText(const std::string& path);

}  // namespace eng::test
