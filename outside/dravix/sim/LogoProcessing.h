// The server's footer logos: a JPEG or TIFF file put into "$(LOGO)" becomes a logo, a system job
// listed in the system ticket (0, 1) that is processed into a preview under "$(PREVIEW)/Logos".
#pragma once

namespace dravix {

class SimServer;

// The job's display status while the logo is processed, and once its preview is ready.
constexpr int kLogoProcessing = 192;
constexpr int kLogoReady = 193;
// The owner of system jobs.
constexpr int kSystemUserId = 0xFFFFFF;
// The scriptable step from processing to ready ("hold logo.process" keeps a logo at 192).
constexpr const char* kLogoProcessStep = "logo.process";

void installLogoProcessing(SimServer& server);
// Drops a logo job from the logo lists and removes its file and preview; nothing for other jobs.
void forgetLogo(SimServer& server, int jobId);

}  // namespace dravix
