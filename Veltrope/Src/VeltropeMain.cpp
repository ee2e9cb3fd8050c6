/*
 * Runs each driver request as a fixed sequence over its own manager: initialise, check or log in,
 * do the work, log off, clean up. A result code passes from step to step, and a failure skips the
 * work that follows but not the clean-up. SendJob and ShowUI open and end their own session, while
 * SendJobBeside borrows the settings window's.
 */
#include "VeltropeMain.h"

#include <memory>
#include <new>

#include "DriverLog.h"
#include "DriverSettings.h"
#include "HelperClass/DriverLogger.h"
#include "VeltropeManager.h"
#include "VeltropeResult.h"

int CVeltropeMain::SendJob(const VeltropeRequest& request, const wxString& jobFile) {
  std::unique_ptr<CVeltropeManager> manager(new (std::nothrow) CVeltropeManager(request));
  if (!manager) return VR_FAILED;
  int result = manager->Initialize();
  veltrope::Log(3, "CVeltropeMain::SendJob");
  if (result == VR_SUCCESS) result = manager->IsVeltropeConfigured();
  // Set before the login, so that an unreachable server ends the job with VR_SERVER_UNREACHABLE
  // instead of asking the user.
  manager->SetJobLogin(true);
  // Finds the spooler job before the login, so that a login failure can leave its reason there.
  manager->BeginJob(jobFile);
  if (result == VR_SUCCESS) result = manager->JobLoginResult(manager->DoLogin(false));
  if (result == VR_LOGGED_IN) {
    result = manager->SendJob(jobFile);
    if (result == VR_SUCCESS) result = manager->AwaitJobTaken(veltrope::JobStatusTimeout());
    // Logs off only after the wait, which still asks the server about the job; the job's result is
    // kept.
    manager->DoLogOff();
  }
  manager->Cleanup();
  return result;
}

int CVeltropeMain::SendJobBeside(const VeltropeRequest& request, const wxString& jobFile) {
  std::unique_ptr<CVeltropeManager> manager(new (std::nothrow) CVeltropeManager(request, true));
  if (!manager) return VR_FAILED;
  int result = manager->Initialize();
  veltrope::Log(3, "CVeltropeMain::SendJob: beside the open settings window");
  if (result == VR_SUCCESS) result = manager->IsVeltropeConfigured();
  // Checked before BeginJob, so the caller can run the whole job again in its turn.
  if (result == VR_SUCCESS && !manager->SharesOpenSession()) result = kNotBeside;
  if (result == VR_SUCCESS) {
    manager->BeginJob(jobFile);
    result = manager->SendJob(jobFile);
    if (result == VR_SUCCESS) result = manager->AwaitJobTaken(veltrope::JobStatusTimeout());
  }
  // No log-off here: the session belongs to the window.
  manager->Cleanup();
  return result;
}

int CVeltropeMain::ShowUI(const VeltropeRequest& request) {
  std::unique_ptr<CVeltropeManager> manager(new (std::nothrow) CVeltropeManager(request));
  if (!manager) return VR_FAILED;
  int result = manager->Initialize();
  veltrope::Log(3, "CVeltropeMain::ShowUI");
  if (result == VR_SUCCESS) {
    result = manager->DoLogin(false);
    if (result == VR_LOGGED_IN) {
      result = manager->SelectDevice();
      manager->DoLogOff();
    }
  }
  manager->Cleanup();
  // The manager is destroyed before the logger is released.
  manager.reset();
  CLogger::GetInstance()->Release();
  return result;
}
