/*
 * Runs the upload page: it fills the fields from file dialogs, checks the paths, asks before
 * overwriting and hands the files to the model. Control events and the upload status both arrive
 * at CFileUploaderSubscriber, which forwards them to the presenter. Paths are held twice, as field
 * text and as a list per field, and an edited flag tells which one counts: text changed by the
 * user is split again at upload, while a list picked in a dialog is used as it is. The status is
 * reset before the files are sent, and the status dialog comes last.
 */
#include "ServerInfo/FileUploaderPresenter.h"

#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include "Adapter/ToUpperLocaleAware.h"
#include "Dialogs/InfoPopup.h"
#include "Event/ViewEvents.h"
#include "Localization/TranslationDictionary.h"
#include "Model/IModel.h"
#include "ServerInfo/FileUploader.h"
#include "custom_control/ModalSeam.h"

namespace {

// Used for both subscribing and unsubscribing, so the two stay in step. A key added here also
// needs its own test in OnUpdateEvt.
const char* const kUploadStatusKeys[] = {"FileUpload/Status", nullptr};
const char* const kOverwriteQuestion =
    "A file with the same name already exists. Do you want to overwrite the existing file?";

// wxFileName gives the extension without its dot and the comparison ignores case, so "Gloss.ICC"
// matches "icc".
bool HasExtension(const wxString& path, std::initializer_list<const char*> extensions) {
  const wxString extension = wxFileName(path).GetExt();
  for (const char* accepted : extensions)
    if (extension.IsSameAs(accepted, false)) return true;
  return false;
}

void Join(wxArrayString& to, const wxArrayString& more) {
  for (const wxString& entry : more) to.Add(entry);
}

wxString FullName(const wxString& path) { return wxFileName(path).GetFullName(); }

// The first server entry of the same full file name, ignoring case.
bool IsListed(const wxString& path, const wxArrayString& serverList) {
  // Both sides are cut down to the file name, so a local "/tmp/Gloss.ICC" matches the entry
  // "gloss.icc" whatever folder either is in.
  const wxString name = FullName(path);
  for (const wxString& entry : serverList)
    if (FullName(entry).IsSameAs(name, false)) return true;
  return false;
}

}  // namespace

// The ids are plain numbers, so an entry works only while the view gives its control the same
// number.
wxBEGIN_EVENT_TABLE(CFileUploaderSubscriber, CSubscriber)
  EVT_BUTTON(1006, CFileUploaderSubscriber::OnBrowseStandardFiles)
  EVT_BUTTON(1007, CFileUploaderSubscriber::OnBrowseMediaProfile)
  EVT_BUTTON(1008, CFileUploaderSubscriber::OnBrowseCalibration)
  EVT_RADIOBUTTON(1001, CFileUploaderSubscriber::OnModeChanged)
  EVT_RADIOBUTTON(1002, CFileUploaderSubscriber::OnModeChanged)
  EVT_BUTTON(1009, CFileUploaderSubscriber::OnUpload)
  EVT_BUTTON(1010, CFileUploaderSubscriber::OnClear)
  EVT_TEXT(1003, CFileUploaderSubscriber::OnStandardFilesTextChanged)
  EVT_TEXT(1004, CFileUploaderSubscriber::OnMediaProfileTextChanged)
  EVT_TEXT(1005, CFileUploaderSubscriber::OnCalibrationTextChanged)
wxEND_EVENT_TABLE()

CFileUploaderSubscriber::CFileUploaderSubscriber(CFileUploaderPresenter* presenter) : m_presenter(presenter) {
  SubscribeToKeys(kUploadStatusKeys);
}
CFileUploaderSubscriber::~CFileUploaderSubscriber() { UnsubscribeFromKeys(kUploadStatusKeys); }

void CFileUploaderSubscriber::OnUpdateEvt(const UpdateViewEvent* event) {
  if (IsNotificationForKey(event, "FileUpload/Status")) m_presenter->OnUploadStatusChanged();
}
void CFileUploaderSubscriber::OnBrowseStandardFiles(wxCommandEvent&) { m_presenter->OnBrowseStandardFiles(); }
void CFileUploaderSubscriber::OnBrowseMediaProfile(wxCommandEvent&) { m_presenter->OnBrowseMediaProfile(); }
void CFileUploaderSubscriber::OnBrowseCalibration(wxCommandEvent&) { m_presenter->OnBrowseCalibration(); }
void CFileUploaderSubscriber::OnModeChanged(wxCommandEvent&) { m_presenter->OnModeChanged(); }
void CFileUploaderSubscriber::OnUpload(wxCommandEvent&) { m_presenter->OnUpload(); }
void CFileUploaderSubscriber::OnClear(wxCommandEvent&) { m_presenter->OnClear(); }
void CFileUploaderSubscriber::OnStandardFilesTextChanged(wxCommandEvent&) {
  m_presenter->OnStandardFilesTextChanged();
}
void CFileUploaderSubscriber::OnMediaProfileTextChanged(wxCommandEvent&) { m_presenter->OnMediaProfileTextChanged(); }
void CFileUploaderSubscriber::OnCalibrationTextChanged(wxCommandEvent&) { m_presenter->OnCalibrationTextChanged(); }

CFileUploaderPresenter::CFileUploaderPresenter(CFileUploader* view, IModel* model)
    : m_view(view), m_model(model), m_subscriber(std::make_unique<CFileUploaderSubscriber>(this)) {
  // Puts the subscriber in front of the view's own handling, so command events travelling up from
  // the child controls reach it first.
  m_view->PushEventHandler(m_subscriber.get());
}

// The subscriber must leave the handler chain before m_subscriber deletes it, and the view must
// still be alive at that point.
CFileUploaderPresenter::~CFileUploaderPresenter() { m_view->RemoveEventHandler(m_subscriber.get()); }

// Serves all three browse buttons; the two member pointers name the field to refill. If the dialog
// is cancelled, the list, the field and the remembered folder stay as they were.
void CFileUploaderPresenter::Browse(const char* descriptionKey, const char* patterns, bool multiple,
                                    wxArrayString& list, void (CFileUploader::*clear)(),
                                    void (CFileUploader::*append)(const wxString&)) {
  const wxString start =
      m_lastFolder.empty() ? wxGetHomeDir() + wxFileName::GetPathSeparator() + "Desktop" : m_lastFolder;
  // The patterns end in "|" as the platform's filter lists do; the toolkit wants pairs only.
  wxString wildcard = TranslateKey(descriptionKey) + patterns;
  if (wildcard.EndsWith("|")) wildcard.RemoveLast();
  wxFileDialog dialog(m_view, TranslateKey("Choose a file"), start, wxEmptyString, wildcard,
                      wxFD_OPEN | wxFD_FILE_MUST_EXIST | (multiple ? wxFD_MULTIPLE : 0), wxDefaultPosition,
                      wxDefaultSize, "fileddlg");
  if (ShowModalDialog(dialog) == wxID_CANCEL) return;
  wxArrayString paths;
  if (multiple)
    dialog.GetPaths(paths);
  else
    paths.Add(dialog.GetPath());
  if (paths.empty()) return;
  list = paths;
  // One folder is remembered for all three fields, so the next dialog opens here whichever button
  // is used.
  m_lastFolder = wxFileName(paths[0]).GetPath(wxPATH_GET_VOLUME);
  (m_view->*clear)();
  // Tells the text handler, which runs during the append, that this change is not the user's, so
  // it sets the edited flag to false. The clear above runs unmarked and may set it to true, so the
  // append has to come last. With the flag left true, a picked "a,b.icc" would be split at upload
  // into "a" and "b.icc".
  m_filling = true;
  wxString joined;
  for (size_t i = 0; i < paths.size(); ++i) joined += (i ? "," : "") + paths[i];
  (m_view->*append)(joined);
  m_filling = false;
}

void CFileUploaderPresenter::OnBrowseStandardFiles() {
  Browse("vpc, icc, icm, bct, cxf, 3cc, vcc, spt files(*.vpc;*.icc;*.icm;*.bct;*.cxf;*.3cc;*.vcc;*.spt)",
         "|*.vpc;*.icc;*.icm;*.bct;*.cxf;*.3cc;*.vcc;*.spt|", true, m_standardFiles,
         &CFileUploader::ClearStandardFiles, &CFileUploader::AppendStandardFiles);
}
void CFileUploaderPresenter::OnBrowseMediaProfile() {
  Browse("icc, icm files(*.icc;*.icm)", "|*.icc;*.icm|", false, m_mediaProfiles, &CFileUploader::ClearMediaProfile,
         &CFileUploader::AppendMediaProfile);
}
void CFileUploaderPresenter::OnBrowseCalibration() {
  Browse("epl files(*.epl)", "|*.epl|", false, m_calibrations, &CFileUploader::ClearCalibration,
         &CFileUploader::AppendCalibration);
}

void CFileUploaderPresenter::OnStandardFilesTextChanged() {
  m_view->EnableUploadButtons(true);
  // Emptying the field through OnClear counts as an edit too, so the next upload reads the field
  // again and not the old list.
  m_standardEdited = !m_filling;
  if (m_view->GetStandardFiles().empty()) m_view->EnableUploadButtons(false);
}
void CFileUploaderPresenter::OnMediaProfileTextChanged() { m_profileEdited = !m_filling; }
void CFileUploaderPresenter::OnCalibrationTextChanged() {
  m_calibrationEdited = !m_filling;
  m_view->EnableUploadButtons(!m_view->GetCalibration().empty());
}

// Both modes share the same two buttons, so their state is worked out again from the fields now in
// view.
void CFileUploaderPresenter::OnModeChanged() {
  m_view->UpdateSections();
  if (m_view->IsStandardModeSelected())
    m_view->EnableUploadButtons(!m_view->GetStandardFiles().empty());
  else if (m_view->IsProfileModeSelected())
    m_view->EnableUploadButtons(!m_view->GetMediaProfile().empty() || !m_view->GetCalibration().empty());
}

void CFileUploaderPresenter::OnClear() {
  if (m_view->IsStandardModeSelected()) {
    m_view->ClearStandardFiles();
    return;
  }
  m_view->ClearMediaProfile();
  m_view->ClearCalibration();
}

void CFileUploaderPresenter::OnUpload() {
  if (m_view->IsStandardModeSelected())
    SendStandardFiles();
  else
    SendProfiles();
}

void CFileUploaderPresenter::OnUploadStatusChanged() {
  m_status.OnStatusChanged(m_view, m_model->GetFileUploadStatus(), m_model->GetFileUploadStatusMessage());
}

// Replaces the list with the pieces between commas and drops empty ones. For "a.icc,,b.icc" the
// first comma is at 5 and "a.icc" is added; the rest, ",b.icc", has its comma at 0 and adds
// nothing; then "b.icc" is added as the tail. Spaces are not trimmed, and empty text gives an
// empty list.
void CFileUploaderPresenter::SplitFileList(const wxString& text, wxArrayString& list) {
  list.clear();
  wxString rest = text;
  for (;;) {
    const int comma = rest.Find(',');
    if (comma == wxNOT_FOUND) {
      if (!rest.empty()) list.Add(rest);
      return;
    }
    if (comma > 0) list.Add(rest.Left(comma));
    rest = rest.Mid(comma + 1);
  }
}

void CFileUploaderPresenter::ShowMessage(const char* titleKey, const char* messageKey) {
  CMessagePopup message(m_view, wxID_ANY, ToUpperLocaleAware(TranslateKey(titleKey)), wxEmptyString,
                        TranslateKey(messageKey), TranslateKey("kOk"), wxDefaultPosition, wxDefaultSize,
                        wxDEFAULT_DIALOG_STYLE, "CMessagePopup");
  message.ShowModal();
}

// Stops at the first path that cannot be read, so the user gets one message for the whole list. An
// empty list passes.
bool CFileUploaderPresenter::CheckFilesExist(const wxArrayString& list) {
  for (const wxString& path : list) {
    if (wxFileName::IsFileReadable(path)) continue;
    ShowMessage("kVarnockTarvoUploader", "kOneorMoreFilesAbsent");
    return false;
  }
  return true;
}

bool CFileUploaderPresenter::CheckFileTypes(const wxArrayString& list, FileKind kind) {
  for (const wxString& path : list) {
    const bool accepted = kind == kStandardKind
                              ? HasExtension(path, {"vpc", "icc", "icm", "bct", "cxf", "3cc", "vcc", "spt"})
                          : kind == kMediaProfileKind ? HasExtension(path, {"icc", "icm"})
                                                      : HasExtension(path, {"epl"});
    if (accepted) continue;
    ShowMessage("kVarnockTarvoUploader", "One or more files are not of supported type");
    return false;
  }
  return true;
}

// The extension does not tell which colour space a profile is for, so a name has to be looked up
// in all four lists.
wxArrayString CFileUploaderPresenter::ReferenceProfileNames() {
  wxArrayString names = m_model->GetLabReferenceProfiles();
  Join(names, m_model->GetCMYKReferenceProfileList());
  Join(names, m_model->GetRGBReferenceProfileList());
  Join(names, m_model->GetGrayReferenceProfileList());
  return names;
}

// Picks the server list in which a file of this type could already exist. All eight extensions
// that CheckFileTypes accepts as standard have a branch here. A new one has to be added in both
// places: with the empty list at the end, IsListed finds nothing and the file would be sent
// without an overwrite question.
wxArrayString CFileUploaderPresenter::ServerListFor(const wxString& path) {
  if (HasExtension(path, {"icc", "icm"})) return ReferenceProfileNames();
  if (HasExtension(path, {"bct", "cxf"})) return m_model->GetSpotColorTables();
  if (HasExtension(path, {"3cc"})) return m_model->GetLabLinearisations();
  if (HasExtension(path, {"vcc"})) return m_model->GetVisualLinearisationList();
  if (HasExtension(path, {"vpc"})) return m_model->GetPlateLinearisations();
  if (HasExtension(path, {"spt"})) return m_model->GetScreenings();
  return wxArrayString();
}

void CFileUploaderPresenter::SendStandardFiles() {
  if (m_view->GetStandardFiles().empty()) return;
  if (m_standardEdited) SplitFileList(m_view->GetStandardFiles(), m_standardFiles);
  if (!CheckFilesExist(m_standardFiles) || !CheckFileTypes(m_standardFiles, kStandardKind)) return;
  wxArrayString send;
  bool yesToAll = false;
  for (const wxString& path : m_standardFiles) {
    const wxArrayString listed = ServerListFor(path);
    if (yesToAll || !IsListed(path, listed)) {
      send.Add(path);
      continue;
    }
    CAcceptAllRejectAllMessagePopup question(
        m_view, wxID_ANY, ToUpperLocaleAware(TranslateKey("kOverwriteEnvironment")), wxEmptyString,
        TranslateKey(kOverwriteQuestion), TranslateKey("No"), TranslateKey("Yes"), TranslateKey("Yes to All"),
        TranslateKey("No to All"), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "CAcceptAllMessagePopup");
    const int answer = question.ShowModal();
    // Any answer not handled here, such as No, leaves out just this file and goes on with the
    // next.
    if (answer == kPopupOk) send.Add(path);
    if (answer == kPopupAcceptAll) {
      send.Add(path);
      yesToAll = true;
    }
    // Ends the whole upload: files gathered earlier are dropped as well, later ones are not looked
    // at, and the empty check below returns.
    if (answer == kPopupRejectAll) {
      send.clear();
      break;
    }
  }
  if (send.empty()) return;
  // Reset before the send, because a reset after it could wipe out a status that the upload has
  // already set.
  m_model->SetFileUploadStatus(0);
  m_model->SendFiles(send, wxEmptyString, 1);
  m_status.ShowStatusDialog(m_view, "kSending File", false, nullptr);
}

void CFileUploaderPresenter::SendProfiles() {
  // A calibration is required, while the media profile is optional and simply skipped when its
  // list is empty.
  if (m_view->GetCalibration().empty()) {
    ShowMessage("kInformation", "Selected profile is invalid");
    return;
  }
  if (m_profileEdited) {
    SplitFileList(m_view->GetMediaProfile(), m_mediaProfiles);
    // Only typed text can hold several paths, since the dialog for this field picks a single file.
    if (m_mediaProfiles.size() > 1) {
      ShowMessage("kInformation", "kMsgEPLNotPatchedTitle");
      return;
    }
  }
  wxArrayString send;
  if (!m_mediaProfiles.empty()) {
    if (!CheckFilesExist(m_mediaProfiles) || !CheckFileTypes(m_mediaProfiles, kMediaProfileKind)) return;
    const wxArrayString references = ReferenceProfileNames();
    for (const wxString& profile : m_mediaProfiles) {
      if (!IsListed(profile, references)) {
        send.Add(profile);
        continue;
      }
      CInfoPopup question(m_view, wxID_ANY, ToUpperLocaleAware(TranslateKey("kOverwriteEnvironment")), wxEmptyString,
                          FullName(profile) + " : " + TranslateKey(kOverwriteQuestion), TranslateKey("No"),
                          TranslateKey("Yes"), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "CInfoPopup");
      // Refusing keeps back only the profile; the calibration below is still checked and sent.
      if (question.ShowModal() == kPopupOk) send.Add(profile);
    }
  }
  if (m_calibrationEdited) {
    SplitFileList(m_view->GetCalibration(), m_calibrations);
    if (m_calibrations.size() > 1) {
      ShowMessage("kInformation", "kMsgEPLNotPatchedTitle");
      return;
    }
  }
  if (!CheckFilesExist(m_calibrations) || !CheckFileTypes(m_calibrations, kCalibrationKind)) return;
  // The calibration joins the list without an overwrite question. Nothing has been sent up to
  // here, so a failed check on either file stops both.
  Join(send, m_calibrations);
  wxString target = m_model->GetPaperProfilesPath();
  // A paper profile path of "/srv/paper" becomes "/srv/paper/My Profiles/" where the separator is
  // "/". An empty path stays empty, so no target is made up from the subfolder alone.
  if (!target.empty()) target += wxString(wxFileName::GetPathSeparator()) + "My Profiles" + wxFileName::GetPathSeparator();
  m_model->SetFileUploadStatus(0);
  m_model->SendFiles(send, target, 0);
  m_status.ShowStatusDialog(m_view, "kSending File", false, nullptr);
}
