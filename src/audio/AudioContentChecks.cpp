/*
 * Test-decodes each sound asset once, with the errors this logs going into the content report
 * under the asset's own address.
 */
#include "audio/AudioContentChecks.h"

#include "engine/audio/AudioClip.h"

namespace wg {

void ExpectPlayable(const ContentCheck& check, const std::string& address, JudgedSounds& judged) {
    if (!judged.insert(address).second) return;
    check.report.AddLoggedErrorsAt(address, "AudioClip", ContentReport::kNoId, [&] {
        if (const auto text = check.assets.ReadText(address)) eng::AudioClip::Decode(*text, address);
    });
}

}  // namespace wg
