/*
 * Lays out the environment form and gives the presenter plain access to its name field, file
 * picker and Save button. The name reaches two places, the field and the file name proposed by the
 * browse dialog, and Save is enabled just while the name is not empty. The setters write the field
 * without raising a change event, so the presenter can call them while it handles one.
 */
#include "SaveEnvironmentDlg/SaveAsEnvironmentView.h"

#include <wx/filedlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <Quillet/Quillet.h>

#include "CustomControl/FlatButton.h"
#include "Dialogs/ListFormParts.h"
#include "CustomControl/TransparentControls.h"
#include "EnvironmentFileNames.h"
#include "HelperClass/UiResources.h"
#include "Localization/TranslationDictionary.h"
#include "ServerInfo/FileChoosers.h"

namespace {

// Limits what the user can type, in characters; the date and extension are added to the file name
// on top of it.
constexpr int kNameLength = 64;
constexpr int kFieldWidth = 350;

}  // namespace

CSaveAsEnvironmentView::CSaveAsEnvironmentView(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                               const wxSize& size, long style, const wxString& name)
    : wxPanel(parent, id, pos, size, style, name) {
  QTRACE_SCOPE();
  SetBackgroundColour(parent->GetBackgroundColour());
  auto* const top = new wxBoxSizer(wxVERTICAL);

  auto* const info = new wxBoxSizer(wxHORIZONTAL);
  auto* const sign = new CTransparentImageButton(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL,
                                                 "CTransparentButton");
  sign->SetBitmap(LoadIcon("Exclamation.png", wxBITMAP_TYPE_PNG));
  info->Add(sign, 0, wxLEFT, 10);
  info->Add(new wxStaticText(this, wxID_ANY,
                             TranslateKey("The Printer and its media and workflows will be saved as a single Environment"),
                             wxDefaultPosition, wxSize(-1, 35)),
            1, wxEXPAND | wxTOP | wxBOTTOM | wxLEFT, 10);
  top->Add(info, 0, wxEXPAND | wxTOP | wxBOTTOM, 10);
  top->Add(NewSeparatorLine(this), 0, wxEXPAND | wxTOP | wxBOTTOM | wxLEFT, 5);

  auto* const nameRow = new wxBoxSizer(wxHORIZONTAL);
  auto* const nameColumn = new wxBoxSizer(wxVERTICAL);
  nameColumn->Add(new wxStaticText(this, wxID_ANY, TranslateKey("Name of the Environment")), 0, wxEXPAND | wxRIGHT, 5);
  m_name = new wxTextCtrl(this, kNameId, wxEmptyString, wxDefaultPosition, wxSize(kFieldWidth, -1), wxBORDER_SIMPLE);
  m_name->SetMaxLength(kNameLength);
  // The minimum size keeps the sizer from making the field narrower than kFieldWidth, the width
  // the file picker is given too.
  m_name->SetMinSize(wxSize(kFieldWidth, -1));
  nameColumn->Add(m_name);
  nameRow->Add(nameColumn);
  nameRow->Add(100, 0);
  top->Add(nameRow, 0, wxEXPAND | wxALL, 10);

  auto* const fileRow = new wxBoxSizer(wxHORIZONTAL);
  // wxFD_SAVE stands without wxFD_OVERWRITE_PROMPT: the presenter asks before overwriting when
  // Save is pressed, which also covers a path that came from typing a name.
  m_file = new CSelectFileCtrl(this, kFileId, TranslateKey("Select a file"), wxEmptyString, wxEmptyString,
                               TranslateKey("ZVE files (*.ZVE)") + "|*.ZVE", wxFD_SAVE, wxDefaultPosition,
                               wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE, "FileSavePanel", kFieldWidth);
  m_file->SetLabelText(TranslateKey("Save to"));
  m_file->SetButtonLabel(TranslateKey("kChoose"));
  fileRow->Add(m_file);
  fileRow->Add(0, 20);
  top->Add(fileRow, 0, wxEXPAND | wxALL, 10);
  top->Add(NewSeparatorLine(this), 0, wxEXPAND);

  auto* const buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->AddStretchSpacer();
  m_cancel = new wxFlatButton(this, kCancelId, TranslateKey("Cancel"));
  // Both buttons use the view's own ids, which the dialog's event table maps to OnCancel and
  // OnSave. Changing an id here without that table would leave the button without effect.
  m_save = new wxFlatButton(this, kSaveId, TranslateKey("Save"));
  // Enter triggers Save, but not while the button is disabled for an empty name.
  m_save->SetDefault();
  buttons->Add(m_cancel, 0, wxALL, 5);
  buttons->Add(m_save, 0, wxALL, 5);
  buttons->Add(20, 0);
  top->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
  SetSizer(top);
}

wxString CSaveAsEnvironmentView::GetEnvironmentName() const { return m_name->GetValue(); }
wxString CSaveAsEnvironmentView::GetFilePath() const { return m_file->GetPath(); }
void CSaveAsEnvironmentView::SetFilePath(const wxString& path) { m_file->SetPath(path); }
// The picker's default folder doubles as the remembered one: the presenter builds proposed paths
// from it and stores it in the model at the end.
wxString CSaveAsEnvironmentView::GetDirectory() const { return m_file->GetDefaultDir(); }
void CSaveAsEnvironmentView::SetDirectory(const wxString& folder) { m_file->SetDefaultDir(folder); }

// Leaves the path alone; a caller that wants the path to follow the name has to call SetFilePath
// as well.
void CSaveAsEnvironmentView::SetEnvironmentName(const wxString& name) {
  m_name->ChangeValue(name);
  SetDefaultFileName(name);
  EnableSave(!name.empty());
}

void CSaveAsEnvironmentView::SetDefaultFileName(const wxString& name) {
  // ChangeValue, unlike SetValue, sends no text event. With SetValue the presenter's name handler,
  // which calls this method, would trigger itself.
  m_name->ChangeValue(name);
  EnableSave(!name.empty());
  // The name goes in as typed: "Press" is proposed as "Press(date).zve". Characters that a file
  // name cannot hold are replaced just in the path from EnvironmentTargetPath.
  m_file->SetDefaultFile(EnvironmentFileName(name));
}

// The presenter also calls this after each typed change, so clearing the field turns Save off and
// the next character turns it on.
void CSaveAsEnvironmentView::EnableSave(bool enable) { m_save->Enable(enable); }
