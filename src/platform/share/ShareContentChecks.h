#pragma once
// Content rule of the share settings: the deployment's share section can be
// read and every value in it can be sent.
#include "config/ContentCheck.h"

namespace wg {

void CheckShareDeploymentContent(const ContentCheck& check);

}  // namespace wg
