/*
 * Chooses the session for a task's commands and logs the exception being handled by rethrowing it.
 */
#include "Task/ServerTask.h"

#include <exception>

#include <Quillet/Quillet.h>

#include "Login/LoginApp.h"
#include "Model/IModel.h"

CLoginApp* CServerTask::Session() const { return m_model ? m_model->GetLoginApp() : CLoginApp::GetInstance(); }

// Call it only inside a catch handler: a bare throw with no current exception terminates the
// program.
void CServerTask::LogException() {
  try {
    throw;
  } catch (const std::exception& e) {
    QLOG(1, "Server task ended by an exception: %s", e.what());
  } catch (...) {
    QLOG(1, "Server task ended by an unknown exception");
  }
}
