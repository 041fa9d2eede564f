#pragma once
// A copy of the shipped content with faults planted in it, and the report line
// the content check must give for each.
#include <string>
#include <vector>

namespace wg::test {

struct ContentEdit {
    std::string file;     // asset address, e.g. "config/MonsterConfig"
    std::string pointer;  // JSON pointer of the replaced value; empty: the whole file
    // JSON text of the new value; with an empty pointer the file's new raw text,
    // and without one the file is deleted.
    const char* value;
};

struct PlantedFault {
    std::string name;
    std::vector<ContentEdit> edits;
    // "{id}" stands for the id of the record the first edit points into.
    std::string expectedLine;
};

const std::vector<PlantedFault>& PlantedContentFaults();

// Copies the shipped assets to `root`.
void CopyShippedAssets(const std::string& root);
// Plants `fault` in the content under `root`; returns its expected report line.
std::string Plant(const std::string& root, const PlantedFault& fault);

}  // namespace wg::test
