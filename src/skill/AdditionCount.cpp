#include "types/AdditionCount.h"

#include "skill/AdditionDescConfig.h"

// Defined beside the description table it reads: the shared types sit below config.

namespace wg {

std::string AdditionCount::GetDesc(const AdditionDescConfig& descs) const {
    return AdditionDescConfig::FormatDesc(descs.GetDesc(type), count);
}

}  // namespace wg
