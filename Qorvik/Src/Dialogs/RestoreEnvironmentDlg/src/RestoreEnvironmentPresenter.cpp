/*
 * Starts a restore and reports how it ended. The file path and overwrite choice go from the view
 * to the model, then the progress window is shown. When the subscriber sees the status key it
 * calls back here; the progress window is closed, the status is read from the model and its
 * message appears in a popup. Before that, each change of path decides whether Do Restore is
 * enabled.
 */
#include "RestoreEnvironmentDlg/RestoreEnvironmentPresenter.h"

#include <wx/filename.h>

#include <Quillet/Quillet.h>

#include "Adapter/ToUpperLocaleAware.h"
#include "CustomControl/WaitDialog.h"
#include "Dialogs/InfoPopup.h"
#include "HelperClass/DataFolders.h"
#include "Localization/TranslationDictionary.h"
#include "Model/IModel.h"
#include "RestoreEnvironmentDlg/RestoreEnvironmentView.h"

namespace {

// The translated text with its first "%s" replaced; a translation is never used as a format.
wxString Filled(const char* key, const wxString& value) {
  wxString text = TranslateKey(key);
  text.Replace("%s", value, false);
  return text;
}

// Gives each known status its own text; any other value, such as -1, gets the general failure
// message. Two cases also ask the model for a detail: the supported version for -14 and the name
// of the device for -15.
wxString OutcomeMessage(int status, IModel& model) {
  switch (status) {
    case 0:
      return TranslateKey("Environment restored successfully");
    case -2:
      return TranslateKey("Environment file is not available.");
    case -3:
      return TranslateKey("Insufficient memory to restore environment settings");
    case -13:
      return TranslateKey("Environment file for restoriation is not valid.");
    case -14:
      return TranslateKey("This Environemt could not be restored.") + "\n" +
             Filled("Only Environments from version %s or higher are supported. Also Environments from higher "
                    "versions than the currently installed version are not supported.",
                    model.GetSupportedRestoreVersionText());
    case -15:
      return Filled("kENVIRONMENT_DUPLICATEDEVICE_ERRORMSG", model.GetDeviceName(model.GetRestoredDeviceID()));
    case -16:
      return TranslateKey("kENVIRONMENT_PORT_UNAVAILABLE_ERRORMSG");
    default:
      return TranslateKey("Environment Restoration failed.");
  }
}

}  // namespace

CRestoreEnvironmentPresenter::CRestoreEnvironmentPresenter(IModel* model, CRestoreEnvironmentView* view)
    : m_model(model), m_view(view), m_subscriber(std::make_unique<CRestoreEnvironmentSubscriber>(this)) {
  m_view->PushEventHandler(m_subscriber.get());
}

// wxWidgets expects pushed handlers to be gone before a window is destroyed, and the subscriber is
// freed right after this.
CRestoreEnvironmentPresenter::~CRestoreEnvironmentPresenter() { m_view->RemoveEventHandler(m_subscriber.get()); }

void CRestoreEnvironmentPresenter::Subscribe() {
  m_subscriber->SubscribeToKeys(CRestoreEnvironmentSubscriber::kStatusKeys);
}

void CRestoreEnvironmentPresenter::UseDefaultPath() {
  const wxString folder = m_model ? m_model->GetEnvironmentFolder() : wxString();
  // Falls back to the data folder when there is no model or its folder does not exist.
  m_view->SetDirectory(wxFileName::DirExists(folder) ? folder : GetQorvikDataFolder());
}

void CRestoreEnvironmentPresenter::OnPathChange() {
  QTRACE_SCOPE();
  // Checked anew on each change, so a path that no longer exists disables the button again. Any
  // kind of file system entry counts.
  m_view->EnableRestore(wxFileName::Exists(m_view->GetFilePath(), wxFILE_EXISTS_ANY));
}

void CRestoreEnvironmentPresenter::OnRestoreEnvironment() {
  QTRACE_SCOPE();
  // Returns before the progress window, since without a model no status would arrive to close it.
  if (!m_model) return;
  // The overwrite choice travels where the command record carries it: the model's second value.
  m_model->RestoreEnvironment(m_view->GetFilePath(), m_view->IsOverwriteChecked() ? 1 : 0, 1);
  // Without its animation the progress window still shows, or the outcome would never be told.
  const wxString animation = GetIconsFolder() + "progress_bar.gif";
  if (!wxFileName::FileExists(animation))
    QLOG(1, "CRestoreEnvironmentPresenter::OnRestoreEnvironment() Failed to load %s ", animation.utf8_str().data());
  m_progress.ShowStatusDialog(m_view, "Environment restore Status", true, "Enivronment restore in progress");
}

int CRestoreEnvironmentPresenter::OnRestoreEnvironmentStatus() {
  // EndModal is valid just for a dialog that runs modally, so a missing or non-modal one is
  // skipped. Closing comes first, so that the outcome does not appear behind the progress window.
  if (CIndefiniteMessageDlg* const progress = m_progress.GetDialog(); progress && progress->IsModal())
    progress->EndModal(0);
  return ShowRestoreResult();
}

int CRestoreEnvironmentPresenter::ShowRestoreResult() {
  if (!m_model) return -1;
  // The notification just says that a status is there; the value comes from the model.
  const int status = m_model->GetRestoreEnvironmentStatus();
  CMessagePopup popup(m_view, wxID_ANY, ToUpperLocaleAware(TranslateKey("Environment restore")), wxEmptyString,
                      OutcomeMessage(status, *m_model), TranslateKey("kOk"), wxDefaultPosition, wxDefaultSize,
                      wxDEFAULT_DIALOG_STYLE, "CMessagePopup");
  popup.ShowModal();
  return status;
}
