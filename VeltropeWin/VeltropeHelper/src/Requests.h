#pragma once
// The helper's work on the three pipe requests. Each handler takes the whole request text,
// command included, and checks every field before it uses it; a request that fails a check
// is logged and dropped.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/settings_reply.h"

namespace tolvane {

bool HandleSendJobRequest(const std::wstring& request);
// The outcome the request's caller is told; nullopt for a request dropped unanswered.
std::optional<plat::SettingsOutcome> HandleDisplayUIRequest(const std::wstring& request);
bool HandleUpdatePapersCommand(const std::wstring& request);

// Settles the jobs of this driver's printers that a helper took and never finished (it ended
// mid-send): a job the driver marked as held in full by the server is reported sent. Any other
// is marked for the restart and its request returned: handed to the driver again, it asks the
// server whether the job arrived, and sends nothing twice.
std::vector<std::wstring> ReleaseAbandonedJobs();
// Tells the clients of the settings windows a helper left open when it ended that they are gone.
void ReleaseAbandonedWindows();
// Waits until no send runs on another thread.
void WaitForSends();

void SendDisplayClosedEvent(const std::wstring& printerName);
void SetPrinterJobStatus(const std::wstring& printerName, std::uint32_t jobId, std::uint32_t status,
                         const std::wstring& statusText);
void ReadPrinterUniqueId(const std::wstring& printerName, std::wstring& uniqueId);

// The text after the first ';' (all of it without one), and the text up to it.
std::wstring After(const std::wstring& text);
std::wstring Before(const std::wstring& text);
// Request text fit for one log line: CR, LF and other control characters written as escapes.
std::wstring EscapeForLog(const std::wstring& text);
// A global event name as clients create it: cut at 129 characters.
std::string EventName(const std::wstring& name);

}  // namespace tolvane
