#pragma once
// Content rule of the authored templates and clips (the assets labelled
// "Template"): every sprite they name is defined by the art, else it draws as
// the placeholder checker. The art itself must load without errors.
#include "config/ContentCheck.h"

namespace wg {

void CheckTemplateArtContent(const ContentCheck& check);

}  // namespace wg
