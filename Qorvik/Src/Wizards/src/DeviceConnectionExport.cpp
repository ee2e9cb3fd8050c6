// The export half of the connection page: export folder, share credentials, file naming and
// the output options of devices that write files or export JDF.
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "Connection/ConnectionTexts.h"
#include "Connection/OutputDeviceConnectionForm.h"
#include "CustomControl/BaseWindows.h"
#include "CustomControl/Button.h"
#include "CustomControl/Labels.h"
#include "QorvikHelperClass/FileNameGeneratorClientQorvik.h"
#include "HelperClass/Md5.h"
#include "HelperClass/TextHelpers.h"
#include "Localization/TranslationDictionary.h"
#include "Model/IModel.h"
#include "Quillet/Quillet.h"
#include "SpinControl/SpinCtrlDbl.h"
#include "Wizards/AddDeviceSettings.h"
#include "Wizards/DeviceConnectionPresenter.h"
#include "Wizards/DeviceConnectionView.h"

namespace {

// Says which option controls a printer type may use. The first three enable single controls;
// rowsShown decides whether the option rows appear at all.
struct OptionLevels {
  bool deviceLinks, paperProfile, resolution, rowsShown;
};

// Type 15, for example, gets paper profile and resolution but no device links. Type 7 shows the
// rows with all three disabled, and a type not listed here gets no rows.
OptionLevels LevelsFor(int printerType) {
  switch (printerType) {
    case 5: return {true, true, true, true};
    case 8: return {false, false, true, true};
    case 15: return {false, true, true, true};
    case 7: return {false, false, false, true};
    default: return {false, false, false, false};
  }
}

// Both slash forms count: "//host/share" and "\\host\share" are network paths, "C:\out" is not.
bool IsNetworkPath(const wxString& path) { return path.StartsWith("//") || path.StartsWith("\\\\"); }

// Packs an id into a list entry's client data. The pointer is just a number: nothing is allocated
// or freed, and OnCompressionChoice turns it back with the reverse casts.
void* AsData(int id) { return reinterpret_cast<void*>(static_cast<intptr_t>(id)); }

}  // namespace

// Sets up the export rows for the current printer and port type, both read from the settings, so
// callers must have stored the port type they want before the call. The rows are disabled as a
// whole when the printer can neither write files nor export JDF on this port. With store set, the
// path shown is also written to the settings.
void CDeviceConnectionPresenter::UpdateExportSettingsModule(bool store) {
  CQorvikOutputDeviceConnection* f = m_view->Form();
  const int type = m_settings->GetPrinterType();
  const bool fileOut = m_settings->SupportsFileOutput();
  const int port = m_settings->GetPortType();
  // JDF export needs port type 512 as well as a printer that supports one of the two export kinds.
  const bool jdf = port == 512 && (m_settings->IsNetworkExportSupported() || m_settings->IsJDFExportSupported());
  // Type 7 gets the rows on port 256 alone: with port 2 they are disabled even if the printer can
  // write files.
  if ((!fileOut && !jdf) || (type == 7 && port != 256)) {
    m_view->DisableExportRows();
  } else {
    const bool local = m_model->IsLocalServer();
    f->m_exportFolderSelectButton->Enable(local && (port == 64 || port == 128 || port == 256 || jdf));
    // On a client that is not the server machine, the folder can be neither typed nor picked for
    // the file ports.
    f->m_exportFolderText->Enable(local);
    f->m_namingCombo->Enable();
    wxString path = m_settings->GetOutputFilePath();
    const bool jdfFolder = port == 512 && jdf;
    const wxString fallback = jdfFolder ? m_settings->GetJDFListenerPath() : m_settings->GetExportFolder();
    // An empty path takes the listener folder for JDF, the general export folder otherwise. It is
    // stored at once, whatever store says, so that the settings match what the field shows.
    if (path.empty()) {
      path = fallback;
      m_settings->SetOutputFilePath(path);
    }
    QLOG(4, jdfFolder ? "CDeviceConnectionPresenter::UpdateExportSettingsModule: export path is %s"
                      : "CDeviceConnectionPresenter::UpdateExportSettingsModule: export path is: %s",
         path.utf8_string().c_str());
    const bool net = m_settings->IsNetworkExportSupported();
    m_view->ShowCredentialsGroup(net);
    // Without network export the text is read-only, and the folder changes through the select
    // button.
    f->m_exportFolderText->SetEditable(net);
    f->m_exportFolderText->SetToolTip(path);
    UpdateNetworkShareCredentials(path);
    // ChangeValue sends no text event, so filling the field does not run OnExportPathChanged.
    f->m_exportFolderText->ChangeValue(path);
    if (store) m_settings->SetOutputFilePath(path);

    const OptionLevels levels = LevelsFor(type);
    // The option rows belong to the export group: a layout without it (a network port of a
    // printer that can also write files) keeps them hidden.
    if (levels.rowsShown && m_view->IsExportGroupShown()) {
      m_view->ShowOptionRows();
      f->m_compressionChoice->Enable();
      if (m_settings->GetManufacturerID() == 26) m_view->ShowResolutionRow(false);
      // Fill calls UpdateVisualCorrection after this, which hides both again for type 15 and for
      // printers with port types 64 or 128. Turning that order round would leave them visible.
      f->m_visualCorrectionChoice->Show();
      f->m_visualCorrectionLabel->Show();
      if (type == 15) f->m_keepInputResolutionCheck->Hide();
    } else if (!levels.rowsShown) {
      m_view->HideOptionRows();
      f->m_compressionChoice->Disable();
    }
    f->m_useDeviceLinkedProfilesCheck->Enable(levels.deviceLinks);
    f->m_printerProfileChoice->Enable(levels.paperProfile);
    f->m_resolutionSpin->Enable(levels.resolution);
    f->m_keepInputResolutionCheck->Enable(levels.resolution);
    f->m_keepInputResolutionCheck->SetValue(m_settings->GetKeepInputResolution() > 0);
    UpdateDeviceLinkProfiles(levels.deviceLinks);
    UpdatePaperProfiles(levels.paperProfile);
    UpdateCompression(m_settings->HasCompressionChoice());
    f->m_resolutionLabel->Enable(levels.resolution);
    f->m_resolutionUnitLabel->Enable(levels.resolution);
    // The spin control shows 300 when no resolution applies or none is stored. For type 8 it shows
    // half the stored value: 600 appears as 300, and an unset 0 becomes 300 and then 150.
    // OnResolutionChange doubles the value again on the way back.
    int resolution = 300;
    if (levels.resolution) {
      resolution = m_settings->GetResolution();
      if (resolution == 0) resolution = 300;
      if (type == 8) resolution /= 2;
    }
    f->m_resolutionSpin->SetValue(static_cast<double>(resolution));

    const wxString pattern = GetFileNamingPattern();
    // A pattern of the user's own is not in the list, so the list is rebuilt as the defaults plus
    // this one. Own patterns therefore do not pile up: a later one replaces the earlier one.
    if (f->m_namingCombo->FindString(pattern, true) == wxNOT_FOUND) {
      std::vector<wxString> patterns;
      CAddDeviceSettings::GetDefaultFileNamingPatterns(patterns);
      f->m_namingCombo->Clear();
      for (const wxString& p : patterns) f->m_namingCombo->Append(p);
      f->m_namingCombo->Append(pattern);
    }
    f->m_namingCombo->SetValue(pattern);
    UpdateNamingExample(f->m_namingCombo->GetValue());
    f->m_namingImageButton->Enable();
    f->m_namingImageButton->SetToolTip(T("kClient_Naming_Convention_Help"));
  }
  // This part runs even when the export rows are disabled. The label has room for a shortened
  // listener path, so the tooltip carries the whole one; for other ports both are cleared.
  if (m_settings->SupportsJDFPort() && port == 512) {
    const wxString listener = m_settings->GetJDFListenerPath();
    f->m_exportPathText->SetLabel(ConvertSlashesToBackslashes(ShortenPath(listener, true)));
    f->m_exportPathText->SetToolTip(ConvertSlashesToBackslashes(listener));
  } else {
    f->m_exportPathText->SetLabel(wxString());
    f->m_exportPathText->UnsetToolTip();
  }
}

// Gives the stored naming pattern, or a default when none is stored; manufacturer 19 has a default
// of its own. The default is returned but not written to the settings.
wxString CDeviceConnectionPresenter::GetFileNamingPattern() const {
  const wxString pattern = m_settings->GetFileOutputNaming();
  if (!pattern.empty()) return pattern;
  return m_settings->GetManufacturerID() == 19 ? "%order_%count_%job_%jobid_%t_%p_%out_%cm"
                                               : "%order_%job_%jobid_%t_%p_%date";
}

void CDeviceConnectionPresenter::UpdateNamingExample(const wxString& pattern) {
  CQorvikOutputDeviceConnection* f = m_view->Form();
  // An empty argument means the text now in the combo box, which may itself be empty.
  const wxString text = pattern.empty() ? f->m_namingCombo->GetValue() : pattern;
  // No pattern names no file: the generator would fall back to a default pattern of its own.
  wxString name = text.empty() ? wxString() : CFileNameGeneratorClientQorvik().GenerateOutputFileName(text);
  if (name.empty()) name = "--";
  const wxString example = T("Example") + ": " + name;
  f->m_namingExampleText->SetLabel(example);
  f->m_namingExampleText->SetToolTip(example);
  // The form sizes the example for a short text; a long name must not be cut or wrapped away.
  f->m_namingExampleText->SetMinSize(wxDefaultSize);
  f->m_namingExampleText->InvalidateBestSize();
  f->m_namingExampleText->SetMinSize(f->m_namingExampleText->GetBestSize());
  // The sizers use the new minimum size only once the form is laid out again.
  m_view->Relayout();
}

// No universal-name look-up here: a path counts as a network path by its prefix.
void CDeviceConnectionPresenter::UpdateNetworkShareCredentials(const wxString& path) {
  CQorvikOutputDeviceConnection* f = m_view->Form();
  std::string plain;
  // A password that cannot be decoded is shown as empty; the stored one is left as it is.
  if (!DecodeScrambledPassword(m_settings->GetPassword().utf8_string(), plain)) plain.clear();
  f->m_shareTestStatusLabel->SetLabel(wxString());
  // ChangeValue keeps these two fills from raising text events, which would write the values
  // straight back to the settings.
  f->m_userNameText->ChangeValue(m_settings->GetUserName());
  f->m_passwordText->ChangeValue(wxString::FromUTF8(plain));
  // Credentials matter for a network share and can be entered on the server machine alone, so
  // "C:\out" or a remote client locks both fields.
  const bool enable = m_model->IsLocalServer() && IsNetworkPath(path);
  f->m_userNameText->Enable(enable);
  f->m_passwordText->Enable(enable);
  wxString user = f->m_userNameText->GetValue();
  // Trims the local copy, not the field: a user name made of spaces counts as empty and keeps the
  // test button off.
  user.Trim(true);
  f->m_testShareButton->Enable(enable && !user.empty());
}

// Puts a chosen folder into the field and the settings alike. ChangeValue raises no event, so
// OnExportPathChanged does not run and the path has to be stored here.
void CDeviceConnectionPresenter::StoreExportPath(const wxString& path) {
  CQorvikOutputDeviceConnection* f = m_view->Form();
  f->m_exportFolderText->SetToolTip(path);
  f->m_exportFolderText->ChangeValue(path);
  UpdateNetworkShareCredentials(path);
  m_settings->SetOutputFilePath(path);
}

// Runs while the user types, so it reads the field but does not set it, which would move the
// caret.
void CDeviceConnectionPresenter::OnExportPathChanged() {
  QTRACE_SCOPE();
  wxTextCtrl* field = m_view->Form()->m_exportFolderText;
  const wxString path = field->GetValue();
  field->SetToolTip(path);
  m_settings->SetOutputFilePath(path);
  UpdateNetworkShareCredentials(path);
}

void CDeviceConnectionPresenter::OnExportPathClicked() {
  QTRACE_SCOPE();
  wxString start = m_settings->GetOutputFilePath();
  if (start.empty()) start = m_settings->GetExportFolder();
  wxString folder = ShowDirectorySelector(T("kSelectExportFolder"), start, 0, wxDefaultPosition, m_view);
  // An empty answer from the selector falls back to the start folder, which is then stored. If no
  // path was set before, that makes the general export folder the stored one.
  if (folder.empty()) folder = start;
  StoreExportPath(folder);
}

void CDeviceConnectionPresenter::OnUserNameChanged() {
  QTRACE_SCOPE();
  m_settings->SetUserName(m_view->Form()->m_userNameText->GetValue());
}

// Stored only in the server's scrambled form, never in clear.
void CDeviceConnectionPresenter::OnPasswordChanged() {
  QTRACE_SCOPE();
  std::string scrambled;
  // When scrambling fails, the password stored before stays in place.
  if (EncodeScrambledPassword(m_view->Form()->m_passwordText->GetValue().utf8_string(), scrambled))
    m_settings->SetPassword(wxString::FromUTF8(scrambled));
}

// Takes the text as an argument so that a picked entry and typed text, which comes through
// OnNamingChanged, share one path: refresh the example, then store.
void CDeviceConnectionPresenter::OnNamingSelected(const wxString& text) {
  UpdateNamingExample(text);
  m_settings->SetFileOutputNaming(text);
}

void CDeviceConnectionPresenter::OnNamingChanged() { OnNamingSelected(m_view->Form()->m_namingCombo->GetValue()); }

void CDeviceConnectionPresenter::OnCompressionChoice() {
  QTRACE_SCOPE();
  wxChoice* choice = m_view->Form()->m_compressionChoice;
  const int index = choice->GetSelection();
  int id = -1;
  // The single "kNone" entry of a disabled list carries no client data, so the id stays -1 for it.
  if (index != wxNOT_FOUND && choice->HasClientUntypedData())
    id = static_cast<int>(reinterpret_cast<intptr_t>(choice->GetClientData(index)));
  // Ids below 1, including the -1 for no selection, are stored as 1.
  m_settings->SetOutputCompression(id < 1 ? 1 : id);
}

void CDeviceConnectionPresenter::OnResolutionChange() {
  QTRACE_SCOPE();
  double value = m_view->Form()->m_resolutionSpin->GetValue();
  // The reverse of the halving in UpdateExportSettingsModule: 300 in the control is stored as 600
  // for type 8.
  if (m_settings->GetPrinterType() == 8) value *= 2;
  m_settings->SetResolution(value);
}

void CDeviceConnectionPresenter::OnKeepInputResolutionChanged() {
  m_settings->SetKeepInputResolution(m_view->Form()->m_keepInputResolutionCheck->GetValue() ? 1 : 0);
}

void CDeviceConnectionPresenter::OnProfileChoice() {
  QTRACE_SCOPE();
  std::vector<wxString> names, paths;
  std::vector<int> spaces;
  m_settings->GetReferenceProfiles(names, spaces, paths);
  const wxString chosen = m_view->Form()->m_printerProfileChoice->GetStringSelection();
  // The three lists run in parallel, so the loop stops at the shortest. The name is matched
  // without regard to case, and a choice that matches nothing leaves the stored profile alone.
  for (size_t i = 0; i < names.size() && i < paths.size() && i < spaces.size(); ++i) {
    if (names[i].IsSameAs(chosen, false)) {
      m_settings->SetPaperProfile(paths[i], spaces[i]);
      return;
    }
  }
}

void CDeviceConnectionPresenter::OnDeviceLinkSelected() {
  QTRACE_SCOPE();
  CQorvikOutputDeviceConnection* f = m_view->Form();
  // An unticked box is stored as an empty name, which UpdateDeviceLinkProfiles reads as switched
  // off.
  m_settings->SetDeviceLinkProfile(f->m_useDeviceLinkedProfilesCheck->GetValue()
                                       ? f->m_deviceLinkProfileChoice->GetStringSelection()
                                       : wxString());
}

void CDeviceConnectionPresenter::OnVisualCorrectionChanges() {
  QTRACE_SCOPE();
  m_settings->SetVisualCorrection(m_view->Form()->m_visualCorrectionChoice->GetStringSelection());
}

// Refills the compression list and selects the stored type. Switched off, the list holds a single
// "kNone" entry without client data.
void CDeviceConnectionPresenter::UpdateCompression(bool enable) {
  wxChoice* choice = m_view->Form()->m_compressionChoice;
  choice->Clear();
  m_view->Form()->m_compressionLabel->Enable(enable);
  if (!enable) {
    choice->Append(T("kNone"));
    choice->SetSelection(0);
    return;
  }
  std::vector<int> ids;
  std::vector<wxString> names;
  m_settings->GetCompressionTypes(ids, names);
  // Ids and names belong together by position, so lists of unequal length cannot be used and the
  // choice stays empty.
  if (ids.size() != names.size() || ids.empty()) return;
  for (size_t i = 0; i < ids.size(); ++i) choice->Append(names[i], AsData(ids[i]));
  // The first entry stands unless the stored id is found: with ids 1, 3 and 5, a stored 3 selects
  // index 1 and a stored 9 leaves index 0.
  choice->SetSelection(0);
  const int stored = m_settings->GetOutputCompression();
  for (size_t i = 0; i < ids.size(); ++i)
    if (ids[i] == stored) choice->SetSelection(static_cast<int>(i));
}

void CDeviceConnectionPresenter::UpdatePaperProfiles(bool enable) {
  CQorvikOutputDeviceConnection* f = m_view->Form();
  f->m_printerProfileChoice->Clear();
  f->m_printerProfileLabel->Enable(enable);
  f->m_printerProfileChoice->Enable(enable);
  if (!enable) return;
  std::vector<wxString> names, paths;
  std::vector<int> spaces;
  m_settings->GetReferenceProfiles(names, spaces, paths);
  for (size_t i = 0; i < names.size() && i < spaces.size(); ++i)
    f->m_printerProfileChoice->Append(names[i], AsData(spaces[i]));
  // A stored profile that is not in the list shows the first entry instead; the settings are not
  // changed by that.
  const int index = f->m_printerProfileChoice->FindString(m_settings->GetPaperProfile(), true);
  if (index != wxNOT_FOUND) f->m_printerProfileChoice->SetSelection(index);
  else if (!f->m_printerProfileChoice->IsEmpty()) f->m_printerProfileChoice->SetSelection(0);
}

// Refills the device link list and sets the check box from the stored name. An empty name means
// device links are off, so the list can be filled and still be disabled.
void CDeviceConnectionPresenter::UpdateDeviceLinkProfiles(bool enable) {
  CQorvikOutputDeviceConnection* f = m_view->Form();
  wxChoice* choice = f->m_deviceLinkProfileChoice;
  choice->Clear();
  choice->Append(T("kNone"));
  // The off state is reached in two ways, through a printer type without device links and through
  // an empty stored name, and must look the same in both.
  const auto off = [&] {
    f->m_useDeviceLinkedProfilesCheck->SetValue(false);
    choice->Disable();
    f->m_deviceLinkProfileLabel->Disable();
    choice->SetSelection(0);
  };
  if (!enable) {
    off();
    return;
  }
  std::vector<wxString> names, paths;
  m_settings->GetDeviceLinkProfiles(names, paths);
  if (!names.empty()) {
    // Real names replace the "kNone" placeholder, which remains when the settings offer no
    // profile.
    choice->Clear();
    for (const wxString& name : names) choice->Append(name);
  }
  const wxString stored = m_settings->GetDeviceLinkProfile();
  if (stored.empty()) {
    off();
    return;
  }
  f->m_useDeviceLinkedProfilesCheck->SetValue(true);
  choice->Enable();
  f->m_deviceLinkProfileLabel->Enable();
  const int index = choice->FindString(stored, true);
  // A stored name that has gone from the list selects the first entry, with the box still ticked
  // and the settings unchanged.
  choice->SetSelection(index == wxNOT_FOUND ? 0 : index);
}

void CDeviceConnectionPresenter::FillVisualCorrectionList() {
  wxChoice* choice = m_view->Form()->m_visualCorrectionChoice;
  std::vector<wxString> names, paths;
  m_settings->GetVisualLinearizations(names, paths);
  choice->Clear();
  for (const wxString& name : names) choice->Append(name);
  // UpdateVisualCorrection looks for this entry when nothing is stored, so it is put on top unless
  // the settings already supplied it.
  if (choice->FindString(T("kNone"), true) == wxNOT_FOUND) choice->Insert(T("kNone"), 0);
}

// Must follow FillVisualCorrectionList, since it selects an entry of that list.
void CDeviceConnectionPresenter::UpdateVisualCorrection() {
  CQorvikOutputDeviceConnection* f = m_view->Form();
  const int type = m_settings->GetPrinterType();
  // One shared bit is enough: a mask of 66 is 64 + 2, and 66 & 192 gives 64, so both controls are
  // hidden.
  if (type == 15 || (m_settings->GetPrinterPortTypes() & (64 | 128))) {
    f->m_visualCorrectionChoice->Hide();
    f->m_visualCorrectionLabel->Hide();
  }
  // Other types may see the choice but cannot change it.
  const bool enable = type == 5 || type == 8;
  f->m_visualCorrectionChoice->Enable(enable);
  f->m_visualCorrectionLabel->Enable(enable);
  const wxString stored = m_settings->GetVisualCorrection();
  const int index = f->m_visualCorrectionChoice->FindString(stored.empty() ? T("kNone") : stored, true);
  if (index != wxNOT_FOUND) f->m_visualCorrectionChoice->SetSelection(index);
}
