/*
 * Routes incoming JSON to one store per kind and finds those stores again for typed reads. Text is
 * parsed, the document's shape is checked, and its records then go one by one through Dispatch,
 * which picks the store by kind name. Typed reads skip the names and go from type number to store
 * through FindKind. Kinds have to be added before documents arrive, since records of an unknown
 * kind are not kept.
 */
#include "config/ConfigRegistry.h"

#include <fmt/format.h>
#include <algorithm>
#include <atomic>
#include <cassert>
#include <string>

namespace wg {

using eng::json::Json;
using eng::json::ReadContext;

// The counter is shared by all registries in the process, so a type has the same number in each,
// and one registry's numbers may have gaps.
std::size_t ConfigRegistry::NextTypeNumber() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

void ConfigRegistry::AddKind(std::string_view name, std::size_t typeNumber, bool single,
                             std::unique_ptr<KindStore> store) {
    assert(FindKind(typeNumber) == nullptr && "config kind added twice: add each kind once");
    // Gaps are filled with kNoKind: adding type number 3 to an empty registry makes four slots, of
    // which 0 to 2 stay unset.
    if (kindByType_.size() <= typeNumber) kindByType_.resize(typeNumber + 1, kNoKind);
    kindByType_[typeNumber] = kinds_.size();
    kinds_.push_back(Kind{name, single, std::move(store)});
}

// The pointer goes into kinds_, so a later AddKind may invalidate it; use it at once.
const ConfigRegistry::Kind* ConfigRegistry::FindKind(std::size_t typeNumber) const {
    if (typeNumber >= kindByType_.size() || kindByType_[typeNumber] == kNoKind) return nullptr;
    return &kinds_[kindByType_[typeNumber]];
}

void ConfigRegistry::AddAllConfigLoadedCb(Callback cb) {
    assert(cb && "AddAllConfigLoadedCb needs a callable: pass the set-up to run");
    if (allConfigLoaded_) {
        cb();
        return;
    }
    allConfigCb_.push_back(std::move(cb));
}

void ConfigRegistry::OnAllConfigLoaded() {
    eng::Log::Info("All Config Loaded");
    for (const auto kind : MissingSingleKinds()) eng::Log::Error("缺少配置 {}", kind);
    // Set first: a callback that registers another gets it run at once.
    allConfigLoaded_ = true;
    // Moving the queue to a local means a repeated call finds nothing left to run twice; clear()
    // puts the moved-from vector into a known state.
    const auto queued = std::move(allConfigCb_);
    allConfigCb_.clear();
    for (const auto& cb : queued) cb();
}

void ConfigRegistry::Dispatch(std::string_view kindName, const Json& record, std::string_view sourceName) {
    if (record.is_null() || (record.is_object() && record.empty())) return;
    for (const Kind& kind : kinds_) {
        if (kind.name != kindName) continue;
        ReadContext ctx{std::string(sourceName)};
        if (!record.is_object()) {
            ctx.TypeError("object");
            return;
        }
        kind.store->Store(record, ctx);
        return;
    }
}

void ConfigRegistry::DispatchDocument(const Json& document, std::string_view sourceName,
                                      const RecordObserver& beforeEach) {
    // The end() fallback is never dereferenced, because the test below checks is_object() first.
    const auto kind = document.is_object() ? document.find("kind") : document.end();
    if (!document.is_object() || kind == document.end() || !kind->is_string()) {
        eng::Log::Error("配置文件缺少 kind {}", sourceName);
        return;
    }
    const auto records = document.find("records");
    if (records == document.end() || !records->is_array()) {
        eng::Log::Error("配置文件缺少 records 数组 {}", sourceName);
        return;
    }
    const auto& kindName = kind->get_ref<const std::string&>();
    if (std::none_of(kinds_.begin(), kinds_.end(), [&](const Kind& known) { return known.name == kindName; })) {
        // A misspelt kind would otherwise drop a whole file of records unseen.
        eng::Log::Error("配置文件的 kind 未知 {}: {}", kindName, sourceName);
        return;
    }
    for (std::size_t i = 0; i < records->size(); ++i) {
        if (beforeEach) beforeEach(kindName, (*records)[i]);
        // The index becomes part of the source name, so a field error in the second record of
        // a.json is logged under "a.json records[1]".
        Dispatch(kindName, (*records)[i], fmt::format("{} records[{}]", sourceName, i));
    }
}

void ConfigRegistry::DispatchDocumentText(std::string_view text, std::string_view sourceName,
                                          const RecordObserver& beforeEach) {
    const auto document = eng::json::Parse(text);
    if (!document) {
        eng::Log::Error("配置文件不是有效的 JSON {}", sourceName);
        return;
    }
    DispatchDocument(*document, sourceName, beforeEach);
}

std::size_t ConfigRegistry::RecordCount() const {
    std::size_t total = 0;
    for (const Kind& kind : kinds_) total += kind.store->Count();
    return total;
}

std::vector<std::string_view> ConfigRegistry::KindNames() const {
    std::vector<std::string_view> names;
    for (const Kind& kind : kinds_) names.push_back(kind.name);
    return names;
}

void ConfigRegistry::ForEachRecordSprite(const RecordSpriteVisitor& visit) const {
    for (const Kind& kind : kinds_) kind.store->VisitSprites(kind.name, visit);
}

bool ConfigRegistry::HasTableRecord(std::string_view kindName, std::string_view id) const {
    for (const Kind& kind : kinds_) {
        // A single kind answers false here even when its slot is filled, through KindStore's
        // default Has.
        if (kind.name == kindName) return kind.store->Has(id);
    }
    return false;
}

std::vector<std::string_view> ConfigRegistry::MissingSingleKinds() const {
    std::vector<std::string_view> missing;
    for (const Kind& kind : kinds_) {
        if (kind.single && kind.store->Count() == 0) missing.push_back(kind.name);
    }
    return missing;
}

}  // namespace wg
