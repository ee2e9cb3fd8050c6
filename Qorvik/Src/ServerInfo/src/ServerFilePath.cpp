/*
 * Builds the page for the server's folders: a row per folder with a path chooser and a hidden
 * warning icon, Reset and Apply buttons, and a second section with a note for remote servers.
 * Build creates the window and all controls, then makes the presenter and has it fill the page
 * through the row setters. The two sections share one column, and ShowRemoteServerNote swaps the
 * folder section for the note.
 */
#include "ServerInfo/ServerFilePath.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "ChooserUsage.h"
#include "CustomControl/AnalyticControls.h"
#include "Localization/TranslationDictionary.h"
#include "ServerInfo/FileChoosers.h"
#include "ServerInfo/ServerFilePathPresenter.h"
#include "ViewIcons.h"

wxIMPLEMENT_DYNAMIC_CLASS(CServerFilePath, CBaseView);

wxBEGIN_EVENT_TABLE(CServerFilePath, CBaseView)
wxEND_EVENT_TABLE()

namespace {

constexpr const char* kPathsPane = "|Tab:Server|Pane:Server File Paths";
constexpr int kPathFieldWidth = 340;

struct RowText {
  const char* label;
  const char* usage;
};
// Build reads this by row number, so the order must follow the Row values and each number below
// kRowCount needs an entry.
constexpr RowText kRowTexts[] = {
    {"Reference Profile Folder", "Reference Profile Folder"}, {"Media Profile Folder", "Media Profile Folder"},
    {"Job Folder", "Job Folder"},           {"Output Folder", "Output Folder"},
    {"Temporary Folder", "Temporary Folder"}, {"JDF Export Folder", "JDF Export Folder"},
};

// "Job Folder" becomes "Job Folder|Tab:Server|Pane:Server File Paths".
wxString PathsUsage(const char* name) { return wxString(name) + kPathsPane; }

}  // namespace

CServerFilePath::CServerFilePath() = default;

// The presenter takes its subscriber off the view, so it goes first.
CServerFilePath::~CServerFilePath() { m_presenter.reset(); }

// The row and note methods use the controls and the sizer made here, so they must not be called
// before this has succeeded.
bool CServerFilePath::Build(wxWindow* parent, IModel* model, wxWindowID id) {
  if (!Create(parent, id, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL, "CServerFilePath")) return false;
  SetBackgroundColour(*wxWHITE);
  auto* const column = new wxBoxSizer(wxVERTICAL);
  auto* const title = new wxStaticText(this, wxID_ANY, TranslateKey("kServerFilePaths"));
  title->SetFont(title->GetFont().Bold());
  column->Add(title, 0, wxALL, 10);

  m_folderSection = new wxBoxSizer(wxVERTICAL);
  m_folderSection->Add(new wxStaticText(this, wxID_ANY, TranslateKey("kServerFilePathsNote")), 0, wxBOTTOM, 10);
  const wxBitmap warning = RestartWarningBitmap();
  for (int row = 0; row < kRowCount; ++row) {
    m_folderSection->Add(new wxStaticText(this, wxID_ANY, TranslateKey(kRowTexts[row].label)), 0, wxBOTTOM, 4);
    auto* const line = new wxBoxSizer(wxHORIZONTAL);
    m_rows[row] = new CFilePathCtrl(this, kFirstRowId + row, wxEmptyString, true, wxDefaultPosition, wxDefaultSize,
                                    wxTAB_TRAVERSAL, "CFilePathCtrl", kPathFieldWidth);
    m_rows[row]->SetButtonLabel(TranslateKey("kBrowse"));
    ReportChooserUse(m_rows[row], CFilePathCtrl::kBrowseId, PathsUsage(kRowTexts[row].usage));
    line->Add(m_rows[row], 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    m_warnings[row] = new wxStaticBitmap(this, wxID_ANY, warning);
    // A hidden window takes no room in a sizer, so the icon needs space only once SetRowWarning
    // shows it.
    m_warnings[row]->Hide();
    line->Add(m_warnings[row], 0, wxALIGN_CENTER_VERTICAL);
    m_folderSection->Add(line, 0, wxBOTTOM, 12);
  }
  auto* const buttons = new wxBoxSizer(wxHORIZONTAL);
  m_reset = GetAnalyticControlFactory()->CreateFlatButton(this, kResetId, TranslateKey("Reset"), wxDefaultPosition,
                                                          wxDefaultSize, PathsUsage("Reset"));
  m_apply = GetAnalyticControlFactory()->CreateFlatButton(this, kApplyId, TranslateKey("Apply"), wxDefaultPosition,
                                                          wxDefaultSize, PathsUsage("Apply"));
  buttons->Add(m_reset, 0, wxRIGHT, 10);
  buttons->Add(m_apply, 0, 0, 0);
  m_folderSection->Add(buttons, 0, wxTOP, 5);
  column->Add(m_folderSection, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);

  m_noteSection = new wxBoxSizer(wxVERTICAL);
  auto* const note = new wxStaticText(this, wxID_ANY, TranslateKey("kRemoteServerFilePathsNote"));
  // Breaks the note at 2 * 340 = 680 pixels, as a static text would otherwise run on in one line.
  note->Wrap(2 * kPathFieldWidth);
  m_noteSection->Add(note, 0, 0, 0);
  column->Add(m_noteSection, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
  // Goes through the local column because GetSizer does not return it until SetSizer below.
  column->Show(m_noteSection, false, true);

  SetSizer(column);
  SetScrollRate(10, 10);
  m_presenter = std::make_unique<CServerFilePathPresenter>(this, model);
  // Comes after SetSizer because the view's methods use GetSizer, and before Layout and FitInside
  // so that these measure the filled page.
  m_presenter->UpdateView();
  Layout();
  FitInside();
  return true;
}

wxString CServerFilePath::GetRowPath(Row row) const { return m_rows[row]->GetName(); }
// The server's own folder, which this computer may lack: a row kept at the folder it showed before
// would show one the server no longer has.
void CServerFilePath::SetRowPath(Row row, const wxString& path) { m_rows[row]->SetPath(path); }

// The icon gains or loses its place in the row, so the page is laid out again. The tooltip is
// replaced even when the icon is being hidden.
void CServerFilePath::SetRowWarning(Row row, bool show, const wxString& tooltip) {
  m_warnings[row]->Show(show);
  m_warnings[row]->SetToolTip(tooltip);
  Layout();
}

// FitInside follows because the note and the folder rows differ in height, which changes the
// scroll range.
void CServerFilePath::ShowRemoteServerNote() {
  GetSizer()->Show(m_noteSection, true, true);
  GetSizer()->Show(m_folderSection, false, true);
  Layout();
  FitInside();
}

// The sizer itself is asked, so there is no separate flag to keep in step with what is shown.
bool CServerFilePath::IsRemoteServerNoteShown() const { return GetSizer()->IsShown(m_noteSection); }
