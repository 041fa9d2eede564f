#pragma once
// An id-keyed table of config records of one kind. Records are immutable once
// added; lookups are hash lookups, iteration follows first-add order.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"

namespace wg {

template <class T>
class ConfigData {
public:
    using Records = std::vector<std::unique_ptr<const T>>;

    // An empty id is refused with a message naming the kind; a known id is replaced
    // in place, keeping its position in GetAll().
    void Add(std::string_view id, T config) {
        if (id.empty()) {
            eng::Log::Error("{} 存在 id 为空", T::ReflectName());
            return;
        }
        auto record = std::make_unique<const T>(std::move(config));
        if (const auto it = index_.find(id); it != index_.end()) {
            records_[it->second] = std::move(record);
            return;
        }
        index_.emplace(std::string(id), records_.size());
        records_.push_back(std::move(record));
    }

    // The record, or null. Records are never removed, so the pointer stays valid
    // until the same id is added again (which only loading does).
    const T* Get(std::string_view id) const {
        const auto it = index_.find(id);
        return it == index_.end() ? nullptr : records_[it->second].get();
    }

    const Records& GetAll() const { return records_; }

private:
    // Lets Get look up a string_view without building a string.
    struct IdHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view id) const { return std::hash<std::string_view>{}(id); }
    };

    Records records_;
    std::unordered_map<std::string, std::size_t, IdHash, std::equal_to<>> index_;
};

}  // namespace wg
