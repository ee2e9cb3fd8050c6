/*
 * Collects a name and a target file for saving an environment, without writing anything itself.
 * The constructor starts with a folder and a default file name; browsing replaces them with the
 * chosen ones and shows the path in a read-only field. Typing in the name field is cut to a fixed
 * length as it happens. Save stores the name and closes the dialog, provided a folder is known.
 */
#include "Dialogs/SaveEnvironmentDlg.h"

#include <wx/button.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "Adapter/ToUpperLocaleAware.h"
#include "Dialogs/VarnockFileDialog.h"
#include "HelperClass/TextHelpers.h"
#include "Localization/TranslationDictionary.h"
#include "custom_control/ModalSeam.h"

namespace {

constexpr size_t kEnvironmentNameLength = 256;

}  // namespace

wxBEGIN_EVENT_TABLE(SaveEnvironmentDlg, wxDialog)
  EVT_BUTTON(SaveEnvironmentDlg::kSaveId, SaveEnvironmentDlg::OnSave)
  EVT_BUTTON(SaveEnvironmentDlg::kBrowseId, SaveEnvironmentDlg::OnBrowse)
  EVT_TEXT(SaveEnvironmentDlg::kNameFieldId, SaveEnvironmentDlg::OnNameText)
wxEND_EVENT_TABLE()

SaveEnvironmentDlg::SaveEnvironmentDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxString& folder,
                                       const wxString& defaultFileName)
    : wxDialog(parent, id, title), m_folder(folder), m_defaultFileName(defaultFileName) {
  m_nameField = new wxTextCtrl(this, kNameFieldId, wxEmptyString, wxDefaultPosition, wxSize(300, -1));
  m_pathDisplay = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(300, -1), wxTE_READONLY);
  auto* const browse = new wxButton(this, kBrowseId, TranslateKey("kBrowse"));
  auto* const save = new wxButton(this, kSaveId, TranslateKey("Save"));
  auto* const cancel = new wxButton(this, wxID_CANCEL, TranslateKey("Cancel"));

  auto* const pathRow = new wxBoxSizer(wxHORIZONTAL);
  pathRow->Add(m_pathDisplay, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  pathRow->Add(browse, 0, wxALIGN_CENTER_VERTICAL);
  auto* const buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->AddStretchSpacer();
  buttons->Add(save, 0, wxALL, 5);
  buttons->Add(cancel, 0, wxALL, 5);
  auto* const main = new wxBoxSizer(wxVERTICAL);
  main->Add(new wxStaticText(this, wxID_ANY, TranslateKey("Name")), 0, wxLEFT | wxRIGHT | wxTOP, 10);
  main->Add(m_nameField, 0, wxEXPAND | wxALL, 10);
  main->Add(pathRow, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
  main->Add(buttons, 0, wxEXPAND | wxALL, 5);
  SetSizerAndFit(main);
}

// Cuts after each change, so pasted text is limited too: 300 characters become the first 256.
void SaveEnvironmentDlg::OnNameText(wxCommandEvent&) {
  const wxString text = m_nameField->GetValue();
  if (text.length() <= kEnvironmentNameLength) return;
  // ChangeValue sends no text event, whereas SetValue would call this handler again from within
  // itself.
  m_nameField->ChangeValue(text.Left(kEnvironmentNameLength));
  // Replacing the text moves the cursor, so it is put back at the end for typing to go on.
  m_nameField->SetInsertionPointEnd();
}

void SaveEnvironmentDlg::OnBrowse(wxCommandEvent&) {
  // Remembered so that an empty folder or file name after the dialog can fall back to the previous
  // one.
  const wxString keptFolder = m_folder;
  const wxString keptFile = m_fileName;
  VarnockFileDialog files(this, ToUpperLocaleAware(TranslateKey("kSaveEnvironment")), m_folder, m_defaultFileName,
                          "*.zve", wxFD_SAVE, wxDefaultPosition, wxDefaultSize, "filedlg");
  if (ShowModalDialog(files) == wxID_OK) {
    m_chosenPath = files.GetPath();
    wxArrayString names;
    files.GetFilenames(names);
    m_fileName = names.empty() ? wxString() : names[0];
    // The next browse proposes the file chosen now.
    m_defaultFileName = m_fileName;
    // Searches from the end for the last separator: in "/home/a/x.zve" it is at index 7, which
    // gives the folder "/home/a". The separator itself is dropped.
    const int cut = m_chosenPath.Find(wxFileName::GetPathSeparator(), true);
    m_folder = cut == wxNOT_FOUND ? m_chosenPath : m_chosenPath.Left(cut);
  }
  if (m_folder.empty()) m_folder = keptFolder;
  if (m_fileName.empty()) m_fileName = keptFile;
  // The field shows a shortened path, with backslashes for display only; m_chosenPath and the
  // tooltip keep it in full.
  m_pathDisplay->ChangeValue(ConvertSlashesToBackslashes(ShortenPath(m_chosenPath, true)));
  m_pathDisplay->SetToolTip(m_chosenPath);
}

// Without a folder the dialog stays open, though m_enteredName has already been updated.
void SaveEnvironmentDlg::OnSave(wxCommandEvent&) {
  m_enteredName = m_nameField->GetValue();
  if (m_folder.empty()) return;
  if (IsModal()) {
    EndModal(wxID_OK);
  } else {
    SetReturnCode(wxID_OK);
    Hide();
  }
}
