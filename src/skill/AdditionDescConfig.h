#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/json/Reflect.h"
#include "types/AdditionType.h"

namespace wg {

// `desc` is a format text whose {0} receives the addition's amount.
struct AdditionDesc {
    AdditionType type{};
    std::string desc;
    ENG_REFLECT(AdditionDesc, type, desc)
};

class AdditionDescConfig {
public:
    std::vector<AdditionDesc> typeDescList;

    // Builds the type lookup; run once when the record is loaded.
    void InitDescMap();
    // The format text of `type`, or empty.
    const std::string& GetDesc(AdditionType type) const;

    // Replaces every "{0}" of `format` by `count`. Any other brace text is kept as
    // written, so a mistyped authored format shows oddly instead of failing.
    static std::string FormatDesc(std::string_view format, float count);

    ENG_REFLECT(AdditionDescConfig, typeDescList)

private:
    std::unordered_map<AdditionType, std::string> descMap_;
};

}  // namespace wg
