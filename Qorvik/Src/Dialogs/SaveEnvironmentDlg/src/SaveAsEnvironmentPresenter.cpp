/*
 * Keeps the name field, the proposed path and the picker's folder in step, and runs the save. A
 * typed name rewrites the path, while a chosen file rewrites the name and folder.
 * OnSaveEnvironment starts the save in the model and shows a progress dialog; the status key later
 * reaches OnSaveEnvironmentStatus, which closes the progress and reports the outcome. Subscribe
 * has to be called before saving, or that report does not come.
 */
#include "SaveEnvironmentDlg/SaveAsEnvironmentPresenter.h"

#include <wx/filename.h>

#include <Quillet/Quillet.h>

#include "Adapter/ToUpperLocaleAware.h"
#include "CustomControl/WaitDialog.h"
#include "Dialogs/InfoPopup.h"
#include "EnvironmentFileNames.h"
#include "HelperClass/DataFolders.h"
#include "Localization/TranslationDictionary.h"
#include "Model/IModel.h"
#include "SaveEnvironmentDlg/SaveAsEnvironmentView.h"

CSaveAsEnvironmentPresenter::CSaveAsEnvironmentPresenter(IModel* model, CSaveAsEnvironmentView* view)
    : m_model(model), m_view(view), m_subscriber(std::make_unique<CSaveAsEnvironmentSubscriber>(this)) {
  m_view->PushEventHandler(m_subscriber.get());
}

CSaveAsEnvironmentPresenter::~CSaveAsEnvironmentPresenter() {
  // Has to happen while the view still lives, so the dialog resets the presenter before its
  // windows go.
  m_view->RemoveEventHandler(m_subscriber.get());
  m_subscriber->UnsubscribeFromKeys(CSaveAsEnvironmentSubscriber::kStatusKeys);
}

void CSaveAsEnvironmentPresenter::Subscribe() {
  m_subscriber->SubscribeToKeys(CSaveAsEnvironmentSubscriber::kStatusKeys);
}

void CSaveAsEnvironmentPresenter::SetEnvironmentName(const wxString& name) {
  QTRACE_SCOPE();
  wxString shown = name;
  // A device called "A/B" is shown as "A_B", and the path below is built from that same text.
  shown.Replace("/", "_");
  m_view->SetEnvironmentName(shown);
  m_view->SetFilePath(EnvironmentTargetPath(m_view->GetDirectory(), shown));
}

void CSaveAsEnvironmentPresenter::OnEnvironmentNameChange() {
  QTRACE_SCOPE();
  const wxString name = m_view->GetEnvironmentName();
  // Takes the folder from the current path, so typing changes just the file part and a folder
  // picked earlier is kept.
  const wxString folder = wxFileName(m_view->GetFilePath()).GetPath(wxPATH_GET_VOLUME);
  m_view->SetFilePath(EnvironmentTargetPath(folder, name));
  // Writes the typed text back into the field without a change event, so this handler is not
  // entered again.
  m_view->SetDefaultFileName(name);
  m_view->EnableSave(!name.empty());
}

void CSaveAsEnvironmentPresenter::OnFileChosen() {
  const wxString chosen = m_view->GetFilePath();
  // Just the name field and the picker's proposed name change here; the chosen path itself stays
  // as the user picked it.
  m_view->SetEnvironmentName(EnvironmentNameOfFile(chosen));
  // Remembers the folder in the picker, where StoreEnvironmentFolder reads it when the dialog is
  // done.
  m_view->SetDirectory(wxFileName(chosen).GetPath(wxPATH_GET_VOLUME));
}

void CSaveAsEnvironmentPresenter::UseDefaultPath() {
  QTRACE_SCOPE();
  const wxString folder = m_model ? m_model->GetEnvironmentFolder() : wxString();
  // A stored folder that has since been removed, or a missing model, falls back to the data
  // folder.
  m_view->SetDirectory(wxFileName::DirExists(folder) ? folder : GetQorvikDataFolder());
}

void CSaveAsEnvironmentPresenter::StoreEnvironmentFolder() {
  if (m_model) m_model->SetEnvironmentFolder(m_view->GetDirectory());
}

bool CSaveAsEnvironmentPresenter::OnSaveEnvironment() {
  QTRACE_SCOPE();
  if (!m_model) return true;
  const wxString path = m_view->GetFilePath();
  // wxFILE_EXISTS_ANY makes anything at that path count, a folder as well as a regular file.
  if (wxFileName::Exists(path, wxFILE_EXISTS_ANY)) {
    CInfoPopup question(nullptr, wxID_ANY, ToUpperLocaleAware(TranslateKey("kInformation")), wxEmptyString,
                        TranslateKey("This environment already exists. Do you want to overwrite the existing one?"),
                        TranslateKey("No"), TranslateKey("Yes"), wxDefaultPosition, wxDefaultSize,
                        wxDEFAULT_DIALOG_STYLE, "CInfoPopup");
    if (question.ShowModal() != kPopupOk) return false;
  }
  // Checked at the moment of saving. A missing device gives a message, but the method still
  // returns true and the dialog closes.
  if (m_model->DoesDeviceExist(m_deviceId)) {
    m_model->SaveAsEnvironment(m_deviceId, path);
    m_progress.ShowStatusDialog(m_view, "Environment save Status", true, "Enivronment saving in progress");
  } else {
    ShowMessage(TranslateKey("Device does not exist."));
  }
  return true;
}

void CSaveAsEnvironmentPresenter::OnSaveEnvironmentStatus() {
  // The status may arrive when no progress dialog is running modally; EndModal is valid just for a
  // modal one. Ending it first keeps it from standing behind the message.
  if (CIndefiniteMessageDlg* const progress = m_progress.GetDialog(); progress && progress->IsModal())
    progress->EndModal(0);
  // Status 0 is success; any other value, or a missing model, is reported as a failure.
  const bool saved = m_model && m_model->GetSaveEnvironmentStatus() == 0;
  ShowMessage(TranslateKey(saved ? "Device Environment has been saved successfully."
                                 : "Device environment could not be saved."));
}

void CSaveAsEnvironmentPresenter::ShowMessage(const wxString& message) {
  CMessagePopup popup(m_view, wxID_ANY, ToUpperLocaleAware(TranslateKey("Environment save")), wxEmptyString, message,
                      TranslateKey("kOk"), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "CMessagePopup");
  popup.ShowModal();
}
