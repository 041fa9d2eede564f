#include "platform/share/ShareContentChecks.h"

#include "platform/DeploymentSettings.h"
#include "platform/share/ShareDeployment.h"

namespace wg {

// The reader the share manager starts with logs what it drops.
void CheckShareDeploymentContent(const ContentCheck& check) {
    check.report.NoteSource(ShareDeployment::ReflectName(), ContentReport::kNoId, kDeploymentSettingsAddress);
    RecordCheck record = check.AboutSingle(ShareDeployment::ReflectName());
    record.ExpectNoLoggedErrors([&check] { LoadShareDeployment(check.assets); });
}

}  // namespace wg
