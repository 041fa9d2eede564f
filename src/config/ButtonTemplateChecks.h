#pragma once
// Content rules for the controls of an authored screen tree, at the 720 x 1280
// reference:
//
// - Touch target: a button or toggle takes taps on its own rectangle when its
//   node has a picture that receives taps, and on every such picture below it
//   (not below a nested control). One of them must be at least 88 x 88, so
//   that a secondary button drawn 80 high or a close button drawn 72 wide
//   carries an invisible input area (a fully transparent Image) around it.
// - Label contrast: every text below a button (not below a nested control) is
//   read against what is painted under its centre: every shown picture drawn
//   before it (on its own node, above it, on earlier siblings and their
//   children) whose rectangle covers that point, in tree order over the panel
//   frame colour (what a translucent button shows through). A sprite counts
//   with the shapes that cover the point, a gradient at its worst stop, an
//   Image's colour as a tint. A label with an outline of 2 px or more is also
//   read against its outline, which edges every glyph. The ratio must be at
//   least 4.5:1. Labels are judged as they look fully faded in; not judged are
//   labels of an authored disabled button (off on purpose), labels faded out
//   by a transparency group (code fades them in), and labels over a sprite no
//   art defines (reported on its own).
//
// Each fault names the template, the control's node and its path.
#include <string>

#include "config/ContentCheck.h"
#include "engine/json/Json.h"
#include "engine/render/SpriteCatalogue.h"

namespace wg {

void ExpectUsableButtons(const ContentCheck& check, const std::string& address, const eng::json::Json& root,
                         const eng::render::SpriteCatalogue& art);

}  // namespace wg
