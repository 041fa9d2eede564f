/*
 * Implements the share interface with a single info-level log entry.
 */
#include "platform/share/INativeShare.h"

#include "engine/core/Log.h"

namespace wg {

void LoggingNativeShare::ShareUrl(const std::string& text) { eng::Log::Info("分享文本 {}", text); }

}  // namespace wg
