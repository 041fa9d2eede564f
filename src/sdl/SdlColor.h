#pragma once
// Engine colours (0..1 floats) as SDL's bytes.
#include <SDL.h>

#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace eng::sdl {

inline std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(Clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// `alpha` further multiplies the colour's own alpha.
inline SDL_Color ToSdl(const Color& c, float alpha) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a * alpha)}; }

}  // namespace eng::sdl
