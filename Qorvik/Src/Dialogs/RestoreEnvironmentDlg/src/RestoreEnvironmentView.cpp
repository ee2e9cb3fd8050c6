/*
 * Lays out the import panel from top to bottom: the file picker, a warning about overwriting, the
 * overwrite box and the buttons. It takes no decisions itself; the presenter reads the path and
 * the box, and switches Do Restore on or off through EnableRestore.
 */
#include "RestoreEnvironmentDlg/RestoreEnvironmentView.h"

#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <Quillet/Quillet.h>

#include "CustomControl/FlatButton.h"
#include "Dialogs/ListFormParts.h"
#include "Localization/TranslationDictionary.h"
#include "ServerInfo/FileChoosers.h"

namespace {

constexpr int kFieldWidth = 350;
constexpr int kWarningWidth = 450;

}  // namespace

CRestoreEnvironmentView::CRestoreEnvironmentView(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                 const wxSize& size, long style, const wxString& name)
    : wxPanel(parent, id, pos, size, style, name) {
  QTRACE_SCOPE();
  SetBackgroundColour(parent->GetBackgroundColour());
  auto* const top = new wxBoxSizer(wxVERTICAL);
  // This empty row and the one after the line have the same proportion, so they share the spare
  // height equally and the line stays between them.
  top->Add(new wxBoxSizer(wxHORIZONTAL), 1, wxEXPAND | wxALL, 10);
  top->Add(NewSeparatorLine(this), 0, wxEXPAND | wxTOP | wxBOTTOM, 10);
  top->Add(new wxBoxSizer(wxHORIZONTAL), 1, wxEXPAND | wxALL, 10);

  auto* const fileRow = new wxBoxSizer(wxHORIZONTAL);
  // The id is the one the subscriber's event table binds to, so a picked file reaches the
  // presenter's path check.
  m_file = new CSelectFileCtrl(this, kFileId, TranslateKey("Select a file"), wxEmptyString, wxEmptyString,
                               TranslateKey("ZVE files (*.ZVE)") + " |*.ZVE", wxFD_OPEN, wxDefaultPosition,
                               wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE, "FileRestorePanel", kFieldWidth);
  m_file->SetLabelText(TranslateKey("Import from:"));
  m_file->SetButtonLabel(TranslateKey("kChoose"));
  fileRow->Add(m_file, 1);
  fileRow->Add(0, 20);
  top->Add(fileRow, 0, wxEXPAND | wxALL, 10);

  auto* const warning = new wxStaticText(
      this, wxID_ANY,
      TranslateKey("Importing environments will cause existing files of the same name, such as print configuration "
                   "sets, reference profiles, media profiles and spot color tables, to be overwritten."),
      wxDefaultPosition, wxSize(-1, 51));
  // Wrapped to a fixed width, since the translated sentence would otherwise run on as one long
  // line and its length differs by language.
  warning->Wrap(kWarningWidth);
  top->Add(warning, 0, wxEXPAND | wxALL, 10);
  m_overwrite = new wxCheckBox(this, kOverwriteId, TranslateKey("kOverwriteEnvironment"));
  // Overwriting is on unless the user clears the box.
  m_overwrite->SetValue(true);
  top->Add(m_overwrite, 0, wxALL, 10);
  top->Add(NewSeparatorLine(this), 0, wxEXPAND);

  auto* const buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->AddStretchSpacer();
  m_cancel = new wxFlatButton(this, kCancelId, TranslateKey("Cancel"));
  m_restore = new wxFlatButton(this, kRestoreId, TranslateKey("Do Restore"));
  // Makes Enter trigger the restore once the button is enabled.
  m_restore->SetDefault();
  // No file is chosen at first; the presenter enables the button when the path exists.
  m_restore->Enable(false);
  buttons->Add(m_cancel, 0, wxALL, 5);
  buttons->Add(m_restore, 0, wxALL, 5);
  buttons->Add(20, 0);
  top->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
  SetSizer(top);
}

wxString CRestoreEnvironmentView::GetFilePath() const { return m_file->GetPath(); }
// Sets where the picker starts and chooses no file, so Do Restore is not enabled by this call
// itself.
void CRestoreEnvironmentView::SetDirectory(const wxString& folder) { m_file->SetDefaultDir(folder); }
bool CRestoreEnvironmentView::IsOverwriteChecked() const { return m_overwrite->GetValue(); }
void CRestoreEnvironmentView::EnableRestore(bool enable) { m_restore->Enable(enable); }
