#include "engine/ui/Image.h"

#include "engine/core/Math.h"

namespace eng::ui {

void Image::SetFillAmount(float amount) { fillAmount_ = Clamp(amount, 0.0f, 1.0f); }

}  // namespace eng::ui
