/*
 * Turns failed expectations about one record into report issues, filed under the kind and id
 * copied at construction. The lookups also return their result, so a rule can stop before using
 * something absent.
 */
#include "config/ContentCheck.h"

#include <utility>

namespace wg {

RecordCheck::RecordCheck(ContentReport& report, const eng::AssetLoader& assets, std::string_view kind,
                         std::string_view id)
    : report_(report), assets_(assets), kind_(kind), id_(id) {}

void RecordCheck::Fail(std::string message) { report_.Add(kind_, id_, std::move(message)); }

bool RecordCheck::ExpectFound(bool found, std::string_view kindName, std::string_view id, std::string_view field) {
    // Empty is tested first, so an unset reference and a dangling one get different messages and
    // one fault gives one issue.
    if (id.empty()) {
        Fail(fmt::format("{} 为空, 应为 {} 的 id", field, kindName));
        return false;
    }
    if (!found) Fail(fmt::format("{} 引用的 {} 不存在 {}", field, kindName, id));
    return found;
}

bool RecordCheck::ExpectAsset(std::string_view address, std::string_view field) {
    if (address.empty()) {
        Fail(fmt::format("{} 为空, 应为资源地址", field));
        return false;
    }
    if (assets_.Exists(std::string(address))) return true;
    Fail(fmt::format("{} 的资源不存在 {}", field, address));
    return false;
}

void RecordCheck::ExpectNoLoggedErrors(const std::function<void()>& rule) { report_.AddLoggedErrors(kind_, id_, rule); }

}  // namespace wg
