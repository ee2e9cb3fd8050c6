/*
 * Builds the server page for backing up and restoring: two sections in one scrolled column, of
 * which the selected radio button shows one. Build creates the controls first and the presenter
 * last; from then on the presenter reads the controls through the getters here and changes them
 * through the setters. The backup sets are rows under a hidden root of the tree list, and
 * m_setCount keeps their number so that a later mode change can decide on the note that there are
 * none.
 */
#include "ServerInfo/BackupAndRestore.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "ChooserUsage.h"
#include "CustomControl/AnalyticControls.h"
#include "Localization/TranslationDictionary.h"
#include "Model/IModel.h"
#include "ServerInfo/BackupAndRestorePresenter.h"
#include "ServerInfo/FileChoosers.h"
#include "TreeListView/CTreelistctrl.h"

wxIMPLEMENT_DYNAMIC_CLASS(CBackup_and_Restore, CBaseView);

wxBEGIN_EVENT_TABLE(CBackup_and_Restore, CBaseView)
wxEND_EVENT_TABLE()

namespace {

constexpr const char* kPane = "|Tab:Server|Pane:Backup & Restore";
// The unit of the page's widths in pixels: notes wrap at 2 * 320 = 640, and the list of sets is
// 320 + 80 = 400 wide with a column of 380.
constexpr int kFieldWidth = 320;
constexpr long kListStyle = wxTR_NO_LINES | wxTR_HIDE_ROOT | wxTR_SINGLE | wxTR_FULL_ROW_HIGHLIGHT;

// Joins a control's untranslated name to the pane, so usage reports do not depend on the user's
// language: "Reset" gives "Reset|Tab:Server|Pane:Backup & Restore".
wxString Usage(const char* name) { return wxString(name) + kPane; }

// The label serves twice, as the translation key of the text and as the name in the usage reports,
// so changing it changes both.
wxCheckBox* NewCheckBox(wxWindow* parent, const char* label) {
  return GetAnalyticControlFactory()->CreateCheckBox(parent, wxID_ANY, TranslateKey(label), wxDefaultPosition,
                                                     wxDefaultSize, 0, wxDefaultValidator,
                                                     wxASCII_STR(wxCheckBoxNameStr), Usage(label));
}

wxButton* NewButton(wxWindow* parent, int id, const char* label, const wxString& usage) {
  return GetAnalyticControlFactory()->CreateFlatButton(parent, id, TranslateKey(label), wxDefaultPosition,
                                                       wxDefaultSize, usage);
}

wxStaticText* NewNote(wxWindow* parent, const char* key, int width) {
  auto* const note = new wxStaticText(parent, wxID_ANY, TranslateKey(key));
  note->Wrap(width);
  return note;
}

}  // namespace

CBackup_and_Restore::CBackup_and_Restore() = default;

// The presenter takes its subscriber off the view, so it goes first.
CBackup_and_Restore::~CBackup_and_Restore() { m_presenter.reset(); }

bool CBackup_and_Restore::Build(wxWindow* parent, IModel* model, wxWindowID id) {
  // When the window cannot be created, Build ends with neither controls nor a presenter.
  if (!Create(parent, id, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL, "CBackup_and_Restore"))
    return false;
  SetBackgroundColour(*wxWHITE);
  auto* const column = new wxBoxSizer(wxVERTICAL);
  // Escaping keeps an ampersand in the translated title visible instead of turning it into a
  // mnemonic.
  auto* const title =
      new wxStaticText(this, wxID_ANY, wxControl::EscapeMnemonics(TranslateKey("kBackupAndRestore")));
  title->SetFont(title->GetFont().Bold());
  column->Add(title, 0, wxALL, 10);
  column->Add(NewNote(this, "kBackupBannerNote", 2 * kFieldWidth), 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
  auto* const modes = new wxBoxSizer(wxHORIZONTAL);
  // wxRB_GROUP starts a group that the next button joins, so selecting one mode clears the other.
  m_backupMode = new wxRadioButton(this, kBackupModeId, TranslateKey("kBackup"), wxDefaultPosition, wxDefaultSize,
                                   wxRB_GROUP);
  m_restoreMode = new wxRadioButton(this, kRestoreModeId, TranslateKey("kRestore"));
  modes->Add(m_backupMode, 0, wxRIGHT, 20);
  modes->Add(m_restoreMode, 0, 0, 0);
  column->Add(modes, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
  BuildBackupSection(column, model);
  BuildRestoreSection(column, model);
  SetSizer(column);
  SetScrollRate(10, 10);
  // The mode must be set before UpdateSections, which reads it to pick the section; the sizer must
  // be in place too, as the sections are reached through it.
  m_backupMode->SetValue(true);
  EnableRestoreButton(false);
  UpdateSections();
  // The presenter comes last: its constructor pushes an event handler on this window, and Activate
  // fills the list and sets the Restore button, which must exist by then.
  m_presenter = std::make_unique<CBackup_and_RestorePresenter>(this, model);
  m_presenter->Activate();
  return true;
}

void CBackup_and_Restore::BuildBackupSection(wxSizer* column, IModel* model) {
  m_backupSection = new wxBoxSizer(wxVERTICAL);
  m_backupSection->Add(NewNote(this, "kBackupNote", 2 * kFieldWidth), 0, wxBOTTOM, 10);
  m_referenceProfiles = NewCheckBox(this, "Reference profiles");
  m_spotColorTables = NewCheckBox(this, "Spot Color Tables");
  m_3ccFiles = NewCheckBox(this, "3cc files");
  m_allTickets = NewCheckBox(this, "All tickets");
  for (wxCheckBox* box : {m_referenceProfiles, m_spotColorTables, m_3ccFiles, m_allTickets})
    m_backupSection->Add(box, 0, wxBOTTOM, 8);
  m_backupSection->Add(new wxStaticText(this, wxID_ANY, TranslateKey("kBackupLocation")), 0, wxTOP | wxBOTTOM, 5);
  // The argument true makes the chooser refuse a root directory as the backup location.
  m_backupLocation = new CFilePathCtrl(this, kBackupLocationId, model->GetBackUpFolder(), true, wxDefaultPosition,
                                       wxDefaultSize, wxTAB_TRAVERSAL, "CFilePathCtrl", kFieldWidth);
  m_backupLocation->SetButtonLabel(TranslateKey("kBrowse"));
  ReportChooserUse(m_backupLocation, CFilePathCtrl::kBrowseId, Usage("Choose Backup location"));
  m_backupSection->Add(m_backupLocation, 0, wxBOTTOM, 10);
  m_backup = NewButton(this, kBackupId, "kBackup", Usage("Backup"));
  m_backupSection->Add(m_backup, 0, 0, 0);
  column->Add(m_backupSection, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
}

void CBackup_and_Restore::BuildRestoreSection(wxSizer* column, IModel* model) {
  m_restoreSection = new wxBoxSizer(wxVERTICAL);
  m_restoreSection->Add(NewNote(this, "kRestoreNote", 2 * kFieldWidth), 0, wxBOTTOM, 10);
  m_backupSets = new ADVCTRLSNEW::CTreelistctrl(this, kBackupSetsId, wxDefaultPosition, wxDefaultSize, kListStyle,
                                                wxDefaultValidator, "CTreelistctrl");
  m_backupSets->SetInitialSize(wxSize(kFieldWidth + 80, 140));
  m_backupSets->AddColumn(TranslateKey("Backup sets"), kFieldWidth + 60, wxALIGN_CENTER_VERTICAL, -1, true, false);
  m_backupSets->SetHeaderBackgroundColour(wxColour(229, 229, 229));
  m_backupSets->SetHighlightColour(wxColour(212, 225, 245));
  m_backupSets->SetHighlightTextColour(*wxBLACK);
  m_backupSets->SetLineHeight(24);
  m_backupSets->AddRoot("Root");
  m_restoreSection->Add(m_backupSets, 0, wxBOTTOM, 5);
  m_noBackups = new wxStaticText(this, wxID_ANY, TranslateKey("kNoBackupAvailable"));
  m_restoreSection->Add(m_noBackups, 0, wxBOTTOM, 10);
  const wxString folder = model->GetBackUpFolder();
  // The field shows the backup folder until a file is picked, so a path in it does not yet mean
  // that a file was chosen; the presenter keeps track of that itself.
  m_restoreFile = new CSelectFileCtrl(this, kRestoreFileId, TranslateKey("kSelectaBackUpFile"), folder, wxEmptyString,
                                      "*", wxFD_OPEN | wxFD_FILE_MUST_EXIST, wxDefaultPosition, wxDefaultSize,
                                      wxTAB_TRAVERSAL, "CSelectFileCtrl", kFieldWidth);
  m_restoreFile->SetLabelText(TranslateKey("kSelectaBackUpFile"));
  m_restoreFile->SetButtonLabel(TranslateKey("kBrowse"));
  ReportChooserUse(m_restoreFile, CSelectFileCtrl::kBrowseId, Usage("Choose Restore file"));
  m_restoreSection->Add(m_restoreFile, 0, wxBOTTOM, 10);
  auto* const buttons = new wxBoxSizer(wxHORIZONTAL);
  // The usage name of Restore is the one the usage reports have always carried.
  m_restore = NewButton(this, kRestoreId, "kRestore", "Restore|Tab:Server|Pane:Backup & Restoree");
  m_undoRestore = NewButton(this, kUndoRestoreId, "Reset", Usage("Reset"));
  buttons->Add(m_restore, 0, wxRIGHT, 10);
  buttons->Add(m_undoRestore, 0, 0, 0);
  m_restoreSection->Add(buttons, 0, 0, 0);
  column->Add(m_restoreSection, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
}

bool CBackup_and_Restore::IsBackupModeSelected() const { return m_backupMode->GetValue(); }
bool CBackup_and_Restore::IsRestoreModeSelected() const { return m_restoreMode->GetValue(); }
bool CBackup_and_Restore::IsReferenceProfilesChecked() const { return m_referenceProfiles->GetValue(); }
bool CBackup_and_Restore::IsSpotColorTablesChecked() const { return m_spotColorTables->GetValue(); }
bool CBackup_and_Restore::Is3ccFilesChecked() const { return m_3ccFiles->GetValue(); }
bool CBackup_and_Restore::IsAllTicketsChecked() const { return m_allTickets->GetValue(); }
// GetName of this chooser returns the folder in its field, not a window name.
wxString CBackup_and_Restore::GetBackupLocation() const { return m_backupLocation->GetName(); }
void CBackup_and_Restore::SetBackupLocation(const wxString& folder) { m_backupLocation->SetPathIfExists(folder); }

// An empty result means that no set is selected; the presenter then restores from the chosen file
// instead.
wxString CBackup_and_Restore::GetSelectedBackupSet() const {
  const wxTreeItemId row = m_backupSets->GetSelection();
  if (!row.IsOk() || row == m_backupSets->GetRootItem()) return wxString();
  return m_backupSets->GetItemText(row, m_backupSets->GetMainColumn());
}

wxString CBackup_and_Restore::GetRestoreFile() const { return m_restoreFile->GetPath(); }
void CBackup_and_Restore::SetRestoreFileFolder(const wxString& folder) { m_restoreFile->SetDefaultDir(folder); }

// A selected set takes precedence over a file in the presenter's OnRestore, so the selection has
// to go when a file is to be used.
void CBackup_and_Restore::ClearBackupSetSelection() {
  m_backupSets->UnselectAll();
  m_restoreFile->SetFocus();
}

void CBackup_and_Restore::EnableRestoreButton(bool enable) { m_restore->Enable(enable); }

void CBackup_and_Restore::UpdateSections() {
  // Showing or hiding a section's sizer applies to everything in it, so the section not in use
  // takes up no room.
  GetSizer()->Show(m_backupSection, IsBackupModeSelected(), true);
  GetSizer()->Show(m_restoreSection, IsRestoreModeSelected(), true);
  // Showing the restore section has also shown the note about missing backups, so it is hidden
  // again when there are sets: with 3 sets the test 3 == 0 is false.
  if (IsRestoreModeSelected()) m_noBackups->Show(m_setCount == 0);
  Layout();
  FitInside();
}

void CBackup_and_Restore::SetBackupSets(const std::vector<wxString>& names) {
  const wxTreeItemId root = m_backupSets->GetRootItem();
  // Only the rows go; the root stays for the new ones.
  m_backupSets->DeleteChildren(root);
  for (const wxString& name : names) m_backupSets->AppendItem(root, name);
  m_setCount = names.size();
  // In backup mode the note stays hidden, as it would otherwise appear without its section;
  // UpdateSections decides on it from m_setCount once the mode changes.
  m_noBackups->Show(IsRestoreModeSelected() && names.empty());
  Layout();
}
