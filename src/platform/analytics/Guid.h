#pragma once
// Random version-4 GUIDs in the standard text form: 32 lowercase hexadecimal
// digits in groups 8-4-4-4-12 separated by hyphens. Drawn from the operating
// system's entropy, never from the gameplay random source, so that making one
// does not change a replayed battle. Any thread.
#include <string>

namespace wg {

std::string NewGuidText();

}  // namespace wg
