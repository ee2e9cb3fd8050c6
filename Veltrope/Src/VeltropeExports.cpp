#include <exception>

#include "CustomTicketFolder.h"
#include "DriverLog.h"
#include "GuiThread.h"
#include "LibraryTurn.h"
#include "HelperClass/DriverLogger.h"
#include "Adapter/DravixLink.h"
#include "Adapter/TicketUpdateList.h"
#include "CustomControl/AnalyticsManager.h"
#include "Login/LoginApp.h"
#include "MediaPresetSettings/WorkspaceMediaPrintConfigrationProperties.h"
#include "PasswordProtector.h"
#include "VeltropeApi.h"
#include "VeltropeMain.h"
#include "settara/ISettara.h"

namespace {

wxString FromWide(const wchar_t* text) { return text == nullptr ? wxString() : wxString(text); }

// A request counts as a user of the library's shared state for its whole call, so that a
// clean-up that ends another request meanwhile releases nothing it still needs.
class CallUse {
 public:
  CallUse() { veltrope::EnterUse(); }
  ~CallUse() { veltrope::LeaveUse(); }
  CallUse(const CallUse&) = delete;
  CallUse& operator=(const CallUse&) = delete;
};

template <typename Request>
int Caught(const char* name, Request&& request) {
  try {
    return request();
  } catch (const std::exception& e) {
    veltrope::Log(0, wxString::FromUTF8(name) + "(): failed: " + wxString::FromUTF8(e.what()));
  } catch (int) {
    veltrope::Log(0, wxString::FromUTF8(name) + "(): the communication library is not available");
  } catch (const char* text) {
    veltrope::Log(0, wxString::FromUTF8(name) + "(): failed: " + wxString::FromUTF8(text));
  } catch (...) {
    veltrope::Log(0, wxString::FromUTF8(name) + "(): failed");
  }
  return VR_FAILED;
}

template <typename Request>
int Guarded(const char* name, Request&& request) {
  const CallUse use;
  const veltrope::LibraryTurn turn;
  return Caught(name, request);
}

// A job runs beside an open settings window when it can share the window's session, else in
// its turn.
template <typename Beside, typename Request>
int GuardedJob(const char* name, Beside&& beside, Request&& request) {
  const CallUse use;
  veltrope::JobTurn turn;
  if (turn.Beside()) {
    const int result = Caught(name, beside);
    if (result != CVeltropeMain::kNotBeside) return result;
    veltrope::Log(3, wxString::FromUTF8(name) + "(): the printer logs in elsewhere: waiting for the settings window");
    turn.WaitForTurn();
  }
  return Caught(name, request);
}

}  // namespace

VELTROPE_EXPORT int Veltrope_Initialize(void*) {
  veltrope::EnterUse();
  return 0;
}

// Releases the shared state only when no other request is between its initialisation and its
// clean-up (a settings window may still be open).
VELTROPE_EXPORT int Veltrope_Cleanup(void*) {
  try {
    // A job beside an open settings window ends here without waiting for the window.
    if (!veltrope::LeaveUse()) return 0;
    const veltrope::LibraryTurn turn;
    if (!veltrope::NoUsers()) return 0;
    veltrope::StopGuiThread();
    // Paper-profile reloads of the settings window still use the session.
    CWorkspaceMediaPrintConfigrationProperties::WaitForPaperProfileReloads();
    AnalyticsManager::Shutdown();
    GetTicketUpdateList()->Reset();
    CLoginApp::GetInstance()->Release();
    if (ISettara* config = GetSettara()) config->Release();
    CustomTicketFolder::GetInstance().Clear();
    SetPasswordKeyFiles({});
    CLogger::GetInstance()->Release();
  } catch (...) {
  }
  return 0;
}

VELTROPE_EXPORT int Veltrope_SendJob(void*, const wchar_t* uniqueId, const wchar_t* jobFile, int, int,
                                     const wchar_t* printerName) {
  const auto request = [&] { return VeltropeRequest{FromWide(uniqueId), FromWide(printerName), wxString()}; };
  return GuardedJob(
      "Veltrope_SendJob", [&] { return CVeltropeMain::SendJobBeside(request(), FromWide(jobFile)); },
      [&] { return CVeltropeMain::SendJob(request(), FromWide(jobFile)); });
}

VELTROPE_EXPORT int Veltrope_DisplayUI(void*, const wchar_t* uniqueId, const wchar_t* printerName) {
  return Guarded("Veltrope_DisplayUI", [&] {
    const VeltropeRequest request{FromWide(uniqueId), FromWide(printerName), wxString()};
    return CVeltropeMain::ShowUI(request);
  });
}
