#pragma once
// Content rules of the pictures: every sprite that the authored templates and
// clips (the assets labelled "Template") or the config records name is
// defined by the art, else it draws as the placeholder checker; every text of
// a template is at least 20 reference pixels high, the smallest a phone shows
// readably; its buttons are large enough to tap and their labels readable
// (config/ButtonTemplateChecks.h). The art itself must load without errors.
#include "config/ContentCheck.h"

namespace wg {

void CheckTemplateArtContent(const ContentCheck& check);
// Sprite and skeleton references of every config record.
void CheckConfigArtContent(const ContentCheck& check);

}  // namespace wg
