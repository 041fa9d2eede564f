#pragma once
// Content rule of the authored templates and clips (the assets labelled
// "Template"): every sprite they name is defined by the art, else it draws as
// the placeholder checker, and every text is at least 20 reference pixels
// high, the smallest a phone shows readably. The art itself must load without
// errors.
#include "config/ContentCheck.h"

namespace wg {

void CheckTemplateArtContent(const ContentCheck& check);

}  // namespace wg
