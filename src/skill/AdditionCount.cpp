#include "skill/AdditionCount.h"

#include "skill/AdditionDescConfig.h"

namespace wg {

std::string AdditionCount::GetDesc(const AdditionDescConfig& descs) const {
    return AdditionDescConfig::FormatDesc(descs.GetDesc(type), count);
}

}  // namespace wg
