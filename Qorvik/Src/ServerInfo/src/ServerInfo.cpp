/*
 * Builds a scrolling page of server information and settings, and offers plain getters and setters
 * over its controls. Build creates the window, stacks the sections in one vertical sizer and then
 * makes the presenter, which fills the controls from the model and handles their events. The page
 * itself makes few decisions: it reads the monitor profile once for a starting folder and hides
 * the print preview option where the feature is not supported. Setters that change what is visible
 * or how long a text is lay the page out again, so the control pointers must be set before the
 * presenter runs.
 */
#include "ServerInfo/ServerInfo.h"

#include <cstdint>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/hyperlink.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "Adapter/SupportedFeatureAdapter.h"
#include "CustomControl/AnalyticControls.h"
#include "Localization/TranslationDictionary.h"
#include "Model/IModel.h"
#include "PropertiesBase/SubPropertiesPanelBase.h"
#include "ServerInfo/DiskInfoDisplays.h"
#include "ServerInfo/FileChoosers.h"
#include "ServerInfo/ServerInfoPresenter.h"
#include "ViewIcons.h"

// Creation by class name needs a default constructor, so constructing the object makes no window;
// Build does that afterwards.
wxIMPLEMENT_DYNAMIC_CLASS(CServerInfo, CBaseView);

wxBEGIN_EVENT_TABLE(CServerInfo, CBaseView)
  EVT_SIZE(CServerInfo::OnSize)
wxEND_EVENT_TABLE()

namespace {

// Suffix that places a control's usage name in this tab and pane; it is not translated or shown on
// the page.
constexpr const char* kInfoPane = "|Tab:Server|Pane:Server Info & Configuration";
constexpr int kLabelWidth = 260;

// For example, "FAST RIP" becomes "FAST RIP|Tab:Server|Pane:Server Info & Configuration".
wxString InfoUsage(const char* name) { return wxString(name) + kInfoPane; }

bool IsFeature16Supported() { return SupportedFeatureAdapter().IsFeature16Supported(); }

// Returns the number attached to the selected entry, not its position: an entry whose client data
// holds 4 yields 4 even when it is first in the list. The result is -1 when nothing is selected or
// the choice carries no untyped client data.
int SelectedClientData(const wxChoice* choice) {
  const int selection = choice->GetSelection();
  if (selection == wxNOT_FOUND || !choice->HasClientUntypedData()) return -1;
  // The pointer is itself the number and must not be dereferenced. Going through intptr_t avoids a
  // direct cast from a pointer to a narrower int.
  return static_cast<int>(reinterpret_cast<std::intptr_t>(choice->GetClientData(selection)));
}

// Gives FillChoice two lists of equal length, in which each count is both the text and the value,
// so a later selection can be turned back into a count.
void FillCounts(wxChoice* choice, const std::vector<int>& counts) {
  std::vector<wxString> texts;
  for (const int count : counts) texts.push_back(wxString::Format("%d", count));
  CBaseView::FillChoice(choice, texts, counts, wxEmptyString);
}

// The fixed minimum width lines up the controls that follow, even though the rows sit in separate
// sizers that know nothing of one another.
wxStaticText* Label(wxWindow* parent, const char* key) {
  auto* const label = new wxStaticText(parent, wxID_ANY, TranslateKey(key));
  label->SetMinSize(wxSize(kLabelWidth, -1));
  return label;
}

// A single '&' in a static text marks a shortcut letter and is not drawn, so the translated
// heading is escaped to keep an ampersand visible.
wxStaticText* Heading(wxWindow* parent, const char* key) {
  auto* const heading = new wxStaticText(parent, wxID_ANY, wxControl::EscapeMnemonics(TranslateKey(key)));
  heading->SetFont(heading->GetFont().Bold());
  return heading;
}

}  // namespace

CServerInfo::CServerInfo() = default;

// The presenter takes its subscriber off the view, so it goes first.
CServerInfo::~CServerInfo() { m_presenter.reset(); }

// Call once on a default-constructed object. The model must not be null, since BuildPreview reads
// from it, and it must outlive the page because the presenter keeps the pointer.
bool CServerInfo::Build(wxWindow* parent, IModel* model, wxWindowID id) {
  // On failure nothing else has been made: there are no child controls and no presenter.
  if (!Create(parent, id, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL, "CServerInfo")) return false;
  SetBackgroundColour(*wxWHITE);
  auto* const column = new wxBoxSizer(wxVERTICAL);
  column->Add(Heading(this, "kServerInfo"), 0, wxALL, 10);
  BuildFigures(column);
  BuildEngines(column);
  BuildSwitches(column);
  BuildPreview(column, model);
  BuildButtons(column);
  // Hands the sizer tree to the window, which deletes it. This includes m_disks, which is nested
  // in the column, so that member is just a borrowed pointer.
  SetSizer(column);
  SetScrollRate(10, 10);
  // Has to follow the Build steps above, because Activate calls setters that use the control
  // pointers without checking them.
  m_presenter = std::make_unique<CServerInfoPresenter>(this, model);
  m_presenter->Activate();
  return true;
}

// Creates the labels empty; the texts arrive later through SetServerFigures.
void CServerInfo::BuildFigures(wxBoxSizer* column) {
  auto* const grid = new wxFlexGridSizer(2, 5, 10);
  m_serverName = new wxStaticText(this, wxID_ANY, wxEmptyString);
  m_serverVersion = new wxStaticText(this, wxID_ANY, wxEmptyString);
  m_memory = new wxStaticText(this, wxID_ANY, wxEmptyString);
  // The grid has two columns and fills them in the order of the Add calls, so a label must be
  // directly followed by its value.
  grid->Add(Label(this, "kServerName"));
  grid->Add(m_serverName);
  grid->Add(Label(this, "kServerVersion"));
  grid->Add(m_serverVersion);
  grid->Add(Label(this, "kMemory"));
  grid->Add(m_memory);
  column->Add(grid, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
  m_diskDisplay = new CDiskInfoDisplay();
  m_diskDisplay->Create(this, wxID_ANY, wxDefaultPosition, wxSize(-1, 24));
  m_diskDisplay->SetBackgroundColour(*wxWHITE);
  m_diskDisplay->SetLegend({{TranslateKey("kUsedSpace"), wxColour(70, 110, 180)},
                            {TranslateKey("kFreeSpace"), wxColour(170, 200, 120)}});
  // Starts with one column and no entries. The display is given this grid so that it can change
  // the column count when the page is resized, and SetServerFigures fills it with disks.
  m_disks = new wxGridSizer(1, 4, 20);
  m_diskDisplay->SetGridSizer(m_disks);
  column->Add(Label(this, "kDisks"), 0, wxLEFT | wxRIGHT, 10);
  column->Add(m_diskDisplay, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
  column->Add(m_disks, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
}

void CServerInfo::BuildEngines(wxBoxSizer* column) {
  const wxBitmap warning = RestartWarningBitmap();
  // Builds one row and passes the new choice and icon back through the last two reference
  // parameters, which are bound to the page's members.
  auto engineRow = [&](const char* label, int id, const char* usage, wxChoice*& choice, wxStaticBitmap*& icon) {
    auto* const row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(Label(this, label), 0, wxALIGN_CENTER_VERTICAL);
    choice =
        GetAnalyticControlFactory()->CreateChoice(this, id, wxDefaultPosition, wxSize(80, -1), InfoUsage(usage), 0);
    row->Add(choice, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    icon = new wxStaticBitmap(this, wxID_ANY, warning);
    // Stays hidden until the presenter reports a pending engine change through the ShowRestartIcon
    // setters.
    icon->Hide();
    row->Add(icon, 0, wxALIGN_CENTER_VERTICAL);
    column->Add(row, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
  };
  column->Add(Heading(this, "kServerConfiguration"), 0, wxALL, 10);
  engineRow("Number of Adobe PostScript engines", kPostScriptEnginesId, "Number of Adobe PostScript engines",
            m_postScriptEngines, m_postScriptRestart);
  engineRow("Number of Adobe PDF print engines", kPDFEnginesId, "Number of Adobe PDF print engines", m_pdfEngines,
            m_pdfRestart);
}

// The label is translated while the usage name is passed on as written, so the usage name does not
// vary with the language. The box is owned by the page, and the returned pointer is for the
// caller's member.
wxCheckBox* CServerInfo::AddCheckBox(wxBoxSizer* column, int id, const char* label, const char* usage) {
  wxCheckBox* const box = GetAnalyticControlFactory()->CreateCheckBox(
      this, id, TranslateKey(label), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
      wxASCII_STR(wxCheckBoxNameStr), InfoUsage(usage));
  column->Add(box, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
  return box;
}

void CServerInfo::BuildSwitches(wxBoxSizer* column) {
  m_pantonePlus = AddCheckBox(column, kPantonePlusId, "Use PANTONE PLUS color definitions",
                              "Use PANTONE PLUS color definitions");
  m_colorVerifier = AddCheckBox(column, kColorVerifierId, "Use Color Verifier", "Use Color Verifier");
  auto* const jdf = new wxBoxSizer(wxHORIZONTAL);
  jdf->Add(Label(this, "JDF communication"), 0, wxALIGN_CENTER_VERTICAL);
  m_jdfStatus = new wxStaticText(this, wxID_ANY, wxEmptyString);
  // Reserves room for the status text, so the button beside it does not shift while the texts fit
  // in 90 pixels.
  m_jdfStatus->SetMinSize(wxSize(90, -1));
  jdf->Add(m_jdfStatus, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 10);
  // "Start" is a first label; SetJDFStatus replaces both the status and the button text as soon as
  // the presenter is activated.
  m_jdfStartStop = GetAnalyticControlFactory()->CreateFlatButton(this, kJDFStartStopId, TranslateKey("Start"),
                                                                 wxDefaultPosition, wxDefaultSize,
                                                                 InfoUsage("Enable JDF communication"));
  jdf->Add(m_jdfStartStop, 0, wxALIGN_CENTER_VERTICAL);
  column->Add(jdf, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
  m_updateNotification = AddCheckBox(column, kUpdateNotificationId, "Enable update notification",
                                     "Enable update notofication");
  m_fastRip = AddCheckBox(column, kFastRipId, "FAST RIP", "FAST RIP");
  m_faceDetection = AddCheckBox(column, kFaceDetectionId, "Enable Face Detection", "Enable Face Detection");
}

void CServerInfo::BuildPreview(wxBoxSizer* column, IModel* model) {
  // Kept in a member because the heading has to appear and vanish together with the checkbox below
  // it.
  m_printPreviewCompanion = Heading(this, "kPrintPreview");
  column->Add(m_printPreviewCompanion, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
  m_printPreview = AddCheckBox(column, kPrintPreviewId, "Enable Print Preview", "Enable Print Preview");
  column->Add(Heading(this, "kPreviewSize"), 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
  auto* const grid = new wxFlexGridSizer(2, 8, 10);
  // wxRB_GROUP opens a group that the "By quality" button joins by being created next without the
  // flag, so choosing one clears the other.
  m_byResolution = new wxRadioButton(this, kPreviewByResolutionId, TranslateKey("By resolution (dpi)"),
                                     wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  m_byResolution->SetMinSize(wxSize(kLabelWidth - 5, -1));
  // Limits the value to 1 through 1200, starting at 72 until the presenter sets the model's value.
  m_resolution = new wxSpinCtrl(this, kPreviewResolutionId, wxEmptyString, wxDefaultPosition, wxSize(120, -1),
                                wxSP_ARROW_KEYS, 1, 1200, 72);
  m_byQuality = new wxRadioButton(this, kPreviewByQualityId, TranslateKey("By quality"));
  m_quality = new wxChoice(this, kPreviewQualityId, wxDefaultPosition, wxSize(120, -1));
  grid->Add(m_byResolution, 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(m_resolution, 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(m_byQuality, 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(m_quality, 0, wxALIGN_CENTER_VERTICAL);
  column->Add(grid, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
  // Used just for the folder in which the file dialog opens: "a/b/c.icc" gives "a/b", and a path
  // without '/' gives an empty folder. The displayed profile is set later by the presenter.
  const wxString profile = model->GetMonitorProfile();
  // The filter lists the extensions in both cases because file names are case-sensitive on some
  // platforms. wxFD_FILE_MUST_EXIST stops the dialog from returning a name that is not there.
  m_monitorProfile = new CSelectFileCtrl(this, kMonitorProfileId, TranslateKey("Select monitor profile"),
                                         profile.BeforeLast('/'), wxEmptyString,
                                         "ICC profiles (*.icc;*.icm)|*.icc;*.icm;*.ICC;*.ICM",
                                         wxFD_OPEN | wxFD_FILE_MUST_EXIST, wxDefaultPosition, wxDefaultSize,
                                         wxTAB_TRAVERSAL, "CSelectFileCtrl", 300);
  m_monitorProfile->SetLabelText(TranslateKey("Monitor profile"));
  m_monitorProfile->SetButtonLabel(TranslateKey("kBrowse"));
  column->Add(m_monitorProfile, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
  // The link has no URL and serves as a button. Its click must be handled without Skip, or
  // wxWidgets would go on to open the link in the browser.
  m_resetRTL = new wxHyperlinkCtrl(this, kResetRTLId, TranslateKey("Reset unique RTL number"), wxEmptyString,
                                   wxDefaultPosition, wxDefaultSize, wxHL_ALIGN_LEFT | wxNO_BORDER);
  column->Add(m_resetRTL, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
}

void CServerInfo::BuildButtons(wxBoxSizer* column) {
  // The model does nothing for this button; it stays hidden so that no dead button shows.
  auto* const reserved = new wxButton(this, kReservedId, wxEmptyString);
  reserved->Hide();
  auto* const row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(reserved);
  // Takes up the free width and so pushes Cancel and OK to the right; this works because the row
  // is added to the column with wxEXPAND.
  row->AddStretchSpacer();
  // The stock ids are 5101 for wxID_CANCEL and 5100 for wxID_OK, the numbers under which the
  // subscriber's event table lists these two buttons.
  m_cancel = GetAnalyticControlFactory()->CreateFlatButton(this, wxID_CANCEL, TranslateKey("Cancel"),
                                                           wxDefaultPosition, wxDefaultSize, wxEmptyString);
  m_ok = GetAnalyticControlFactory()->CreateFlatButton(this, wxID_OK, TranslateKey("kOk"), wxDefaultPosition,
                                                       wxDefaultSize, wxEmptyString);
  row->Add(m_cancel, 0, wxRIGHT, 10);
  row->Add(m_ok, 0, 0, 0);
  column->Add(row, 0, wxEXPAND | wxALL, 10);
}

// Layout places the controls by the sizer, and FitInside then recalculates the scrollable area
// from it. Call this after showing, hiding or relabelling a control, or the scroll range may no
// longer match the content.
void CServerInfo::LayOut() {
  Layout();
  FitInside();
}

// Yields the engine count attached to the entry, or -1 when there is no selection.
int CServerInfo::GetSelectedPostScriptEngines() const { return SelectedClientData(m_postScriptEngines); }
void CServerInfo::SelectPostScriptEngines(int count) {
  SubPropertiesPanelBase::SelectChoiceById(m_postScriptEngines, count);
}
int CServerInfo::GetSelectedPDFEngines() const { return SelectedClientData(m_pdfEngines); }
void CServerInfo::SelectPDFEngines(int count) { SubPropertiesPanelBase::SelectChoiceById(m_pdfEngines, count); }
// Has to run before the Select calls, which look for a count among the entries added here.
void CServerInfo::FillEngineChoices(const std::vector<int>& postScript, const std::vector<int>& pdf) {
  FillCounts(m_postScriptEngines, postScript);
  FillCounts(m_pdfEngines, pdf);
}

// Lays the page out again because a hidden icon takes no room in its sizer.
void CServerInfo::ShowPostScriptRestartIcon(bool show, const wxString& tooltip) {
  m_postScriptRestart->Show(show);
  m_postScriptRestart->SetToolTip(tooltip);
  LayOut();
}
void CServerInfo::ShowPDFRestartIcon(bool show, const wxString& tooltip) {
  m_pdfRestart->Show(show);
  m_pdfRestart->SetToolTip(tooltip);
  LayOut();
}

bool CServerInfo::GetPantonePlus() const { return m_pantonePlus->GetValue(); }
void CServerInfo::SetPantonePlus(bool on) { m_pantonePlus->SetValue(on); }
bool CServerInfo::GetColorVerifier() const { return m_colorVerifier->GetValue(); }
void CServerInfo::SetColorVerifier(bool on) { m_colorVerifier->SetValue(on); }
bool CServerInfo::GetUpdateNotification() const { return m_updateNotification->GetValue(); }
void CServerInfo::SetUpdateNotification(bool on) { m_updateNotification->SetValue(on); }
bool CServerInfo::GetFastRip() const { return m_fastRip->GetValue(); }
void CServerInfo::SetFastRip(bool on) { m_fastRip->SetValue(on); }
bool CServerInfo::GetFaceDetection() const { return m_faceDetection->GetValue(); }
void CServerInfo::SetFaceDetection(bool on) { m_faceDetection->SetValue(on); }
bool CServerInfo::GetPrintPreview() const { return m_printPreview->GetValue(); }
int CServerInfo::GetPreviewResolution() const { return m_resolution->GetValue(); }
void CServerInfo::SetPreviewResolution(int value) { m_resolution->SetValue(value); }
int CServerInfo::GetSelectedPreviewQuality() const { return SelectedClientData(m_quality); }
void CServerInfo::SelectPreviewQuality(int value) { SubPropertiesPanelBase::SelectChoiceById(m_quality, value); }
void CServerInfo::FillPreviewQualityChoice(const std::vector<wxString>& texts, const std::vector<int>& values) {
  FillChoice(m_quality, texts, values, wxEmptyString);
}
bool CServerInfo::IsPreviewByResolution() const { return m_byResolution->GetValue(); }

void CServerInfo::SetJDFStatus(const wxString& status, const wxString& action) {
  m_jdfStatus->SetLabel(status);
  m_jdfStartStop->SetLabel(action);
  // The label has just changed, perhaps to a longer translation, so the minimum size is taken
  // afresh before the new layout.
  m_jdfStartStop->SetMinSize(m_jdfStartStop->GetBestSize());
  LayOut();
}

// Setting a radio button from code sends no event, so the dependent controls are switched here and
// not by the change handler.
void CServerInfo::SetPreviewMode(bool byResolution) {
  m_byResolution->SetValue(byResolution);
  m_byQuality->SetValue(!byResolution);
  EnablePreviewControls(byResolution);
}

// Leaves one of the two inputs enabled: the resolution field for true, the quality choice for
// false. The change handler calls it directly, since by then the radio buttons already show the
// new state.
void CServerInfo::EnablePreviewControls(bool byResolution) {
  m_resolution->Enable(byResolution);
  m_quality->Enable(!byResolution);
}

// Does nothing where the feature is not supported, so the box keeps its earlier state there.
void CServerInfo::SetPrintPreviewValue(bool on) {
  if (IsFeature16Supported()) m_printPreview->SetValue(on);
}

void CServerInfo::ShowPrintPreviewOption(bool show) {
  // The caller can hide the option but cannot force it to appear: a request to show it has no
  // effect without the feature.
  const bool shown = IsFeature16Supported() && show;
  m_printPreview->Show(shown);
  m_printPreviewCompanion->Show(shown);
  LayOut();
}

// The full path goes to the file dialog's default and to the tooltip, while the field's own text
// is set separately by SetMonitorProfileName.
void CServerInfo::SetMonitorProfilePath(const wxString& fullPath) {
  m_monitorProfile->SetDefaultFile(fullPath);
  m_monitorProfile->SetTextToolTip(fullPath);
}
void CServerInfo::SetMonitorProfileName(const wxString& name) { m_monitorProfile->SetPath(name); }
wxString CServerInfo::GetMonitorProfilePath() const { return m_monitorProfile->GetPath(); }

wxWindow* CServerInfo::GetPrintPreviewCompanion() const { return m_printPreviewCompanion; }

// Can be called repeatedly; the disk list is rebuilt from scratch on each call.
void CServerInfo::SetServerFigures(const wxString& name, const wxString& version, const wxString& memory,
                                   const std::vector<wxString>& disks) {
  m_serverName->SetLabel(name);
  m_serverVersion->SetLabel(version);
  m_memory->SetLabel(memory);
  // Passing true destroys the old text windows too. Otherwise they would remain children of the
  // page after leaving the sizer.
  m_disks->Clear(true);
  for (const wxString& disk : disks) m_disks->Add(new wxStaticText(this, wxID_ANY, disk));
  LayOut();
}

void CServerInfo::OnSize(wxSizeEvent& event) {
  // A size event may come before BuildFigures has made the display, hence the check. The display
  // receives the page width less 150, so a width of 950 passes on 800.
  if (m_diskDisplay) m_diskDisplay->SetGridColumns(event.GetSize().GetWidth() - 150);
  // Lets the base class handle the resize as well, including its own layout and scrolling.
  event.Skip();
}
