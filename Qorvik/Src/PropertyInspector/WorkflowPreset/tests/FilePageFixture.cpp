/*
 * Builds a single fold section of the file property page inside a test frame and lets tests
 * operate it like a user. SetUp seeds folders, tickets and translations; one of the Open methods
 * then builds the frame and page, connects the model and loads a workflow. The input helpers use
 * that page and pump events so that handlers have run before a test checks anything. Results are
 * read through fresh property adapters and the ticket update list, which separates stored values
 * from changes still waiting.
 */
#include "FilePageFixture.h"

#include <filesystem>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/filename.h>
#include <wx/stattext.h>
#include <wx/stdpaths.h>
#include <wx/textctrl.h>

#include "Adapter/TicketUpdateList.h"
#include "Adapter/ToUpperLocaleAware.h"
#include "CustomControl/CaptionBar.h"
#include "Dialogs/InfoPopup.h"
#include "File/QorvikFileJobMergeProperties.h"
#include "File/QorvikInputGeneralProperties.h"
#include "File/QorvikInputPSPDFProperties.h"
#include "File/QorvikRIPResolutionPanel.h"
#include "File/WorkflowBasicInformationProperties.h"
#include "Localization/ProgramFolder.h"
#include "Localization/TranslationDictionary.h"
#include "PageControls.h"
#include "PropertiesBase/SubPropertiesPanelBase.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace file_page_test {

namespace {

// RIP resolution leaves the switch and shares the final return, so a value outside the enum gets
// that caption too and every path returns a key. MakePanel below falls through the same way, which
// keeps caption and panel matched; a new section needs a case in both.
const char* CaptionKey(FileSection section) {
  switch (section) {
    case kBasicInformation:
      return "kBasicInformation";
    case kJobDetection:
      return "kJobDetection";
    case kPsEpsPdf:
      return "k_Client_PsEpsPdf";
    case kJobMerge:
      return "k_Client_JobMerge";
    case kRipResolution:
      break;
  }
  return "kfullRipResolution";
}

// The new panel is handed its parent window, which deletes it along with its other children, so
// callers must not delete the returned pointer.
SubPropertiesPanelBase* MakePanel(FileSection section, wxWindow* parent) {
  switch (section) {
    case kBasicInformation:
      return new WorkflowBasicInformationProperties(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize);
    case kJobDetection:
      return new QorvikInputGeneralProperties(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize);
    case kPsEpsPdf:
      return new QorvikInputPSPDFProperties(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize);
    case kJobMerge:
      return new QorvikFileJobMergeProperties(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize);
    case kRipResolution:
      break;
  }
  return new CQorvikRIPResolutionPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize);
}

// Missing parent folders are made as well and an existing folder is no error. A real failure
// throws, which stops the set-up instead of leaving a test with a path that does not exist.
// Returning the path lets the caller create and store it in one statement.
std::string MakeFolder(const std::string& path) {
  std::filesystem::create_directories(path);
  return path;
}

}  // namespace

// The fold has to exist first because its parent becomes the parent of the properties panel. The
// section value doubles as the fold id, given both to the fold and to the panel.
void FilePage::CreateCtrls() {
  // Job merge is the only section of the page with a caption check box.
  m_fold = AddFoldPanel(ToUpperLocaleAware(TranslateKey(CaptionKey(m_section))), m_section, m_section == kJobMerge);
  m_panel = MakePanel(m_section, m_fold.GetParent());
  m_panel->SetFoldPanelId(m_section);
  AddPropertiesPanel(m_fold, m_panel);
}

// Gives null when there is no caption bar, and also when the bar has no check box under the
// expected id, so callers have to test the result.
wxCheckBox* FilePage::CaptionBox() const {
  wxWindow* const caption = m_fold.GetParent()->GetCaptionBar();
  return caption ? wxDynamicCast(caption->FindWindow(kCaptionCheckBoxId), wxCheckBox) : nullptr;
}

void FilePageFixture::SetUp() {
  ModelFixture::SetUp();
  // The path keeps its trailing separator: an executable at /opt/app/tests gives "/opt/app/", to
  // which a file name can be appended directly.
  SetProgramFolder(wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath(wxPATH_GET_SEPARATOR));
  m_jobFolder = MakeFolder(m_Local.Path() + "/Jobs");
  // One call creates all the levels, from Hot down to Free. No workflow is given this folder here,
  // in contrast to the watched one below.
  m_freeFolder = MakeFolder(m_Local.Path() + "/Hot/Intake/Posters/Free");
  m_watchedFolder = MakeFolder(m_Local.Path() + "/Hot/Watched");
  SetText(TT_SYSTEM, 0, "System/Folders/Job", m_jobFolder);
  SetInt(TT_WORKFLOW, kWorkflow, "Workflow/InputState", 0);
  SetInt(TT_WORKFLOW, kSibling, "Workflow/ConnectedPrinter/ID", 1);
  // A second workflow already holds this folder with input state 1, while the workflow set above
  // starts at 0. Tests can therefore choose a folder that is in use or one that is free.
  SetText(TT_WORKFLOW, kWatching, "Workflow/HotFolder", m_watchedFolder);
  SetInt(TT_WORKFLOW, kWatching, "Workflow/InputState", 1);
  SetTexts(TT_SYSTEM, 1, "System/VDP/Mask/Master", {"Master", "Base", "Frame"});
  SetTexts(TT_SYSTEM, 1, "System/VDP/Mask/Variable", {"Content", "Data"});
  // Many texts differ from their keys, such as "Workflow name" for "Name", so a label that skipped
  // translation shows up. A doubled ampersand in a text is how wxWidgets labels show a single one.
  for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
           {"kBasicInformation", "Basic information"},
           {"kJobDetection", "Job detection"},
           {"k_Client_PsEpsPdf", "PS/EPS/PDF"},
           {"k_Client_JobMerge", "Job merge"},
           {"kfullRipResolution", "RIP resolution"},
           {"Name", "Workflow name"},
           {"Description", "Notes"},
           {"kCreatedOn", "Created on %s by %s"},
           {"kDeletesourceFiles", "Delete source files"},
           {"kDelete_Output_PreviewFiles", "Delete output and preview files"},
           {"days", "days"},
           {"kDeleteFromHotFolder", "Delete source files from the hot folder"},
           {"kFileDeletionChoice1", "Never"},
           {"kFileDeletionChoice2", "Immediately"},
           {"kFileDeletionChoice3", "After"},
           {"Error", "Error"},
           {"kWorkflowNameInvalid", "Choose a name no other workflow of the printer has."},
           {"kOk", "OK"},
           {"kQorvikWHotFolder", "Hot folder"},
           {"kChoose", "Choose..."},
           {"kReset", "Clear"},
           {"Start", "Start input"},
           {"Stop", "Stop input"},
           {"kEnableLoadBalancing", "Share the folder with other workflows"},
           {"Put all incoming jobs on hold", "Hold incoming jobs"},
           {"High priority workflow", "High priority"},
           {"kQorvikCreateVirtualPrinter", "Publish a virtual printer"},
           {"Zantrel Tarvo Printer", "Tarvo printer"},
           {"Remote Job Import", "Remote jobs"},
           {"k_Client_ClrMgmtSettings", "Colour settings of the"},
           {"kClrMgmtSettingsOfRemote", "remote job"},
           {"Workflow", "workflow"},
           {"kWarning", "Warning"},
           {"kInformation", "Information"},
           {"kHotFolderPath", "Choose the hot folder"},
           {"The JobFolder is not a valid hot folder. Either create a subfolder or navigate to another folder.",
            "The job folder cannot be a hot folder."},
           {"Please switch on load balancing, as this hotfolder is also being monitored by other workflows.",
            "Another workflow watches this folder: share it."},
           {"kDuplicatePrinterUse", "Another workflow publishes a printer of this name."},
           {"kStopJobProcessingIfFontIsMissing", "Stop when a font is missing"},
           {"Ignore blending color space", "Ignore the blending colour space"},
           {"S_DivideMultiPageToSingle", "One job per PDF page"},
           {"k_Client_SizeDefinition", "Job size from the"},
           {"Media Box", "media box"},
           {"Crop Box", "crop box"},
           {"Bleed Box", "bleed box"},
           {"Art Box", "art box"},
           {"Trim Box", "trim box"},
           {"kInputCalculatePageSize", "calculated size"},
           {"kInRIPSeparation", "In-RIP separation"},
           {"kDisable", "Off"},
           {"kEnable", "On"},
           {"Force", "Forced"},
           {"kInputPrintingCompositeJobs", "Simulate overprinting in composite jobs"},
           {"kWorkingColorSpace", "Working colour space"},
           {"kRGB", "RGB"},
           {"kEPSJobDetection", "EPS jobs"},
           {"kInputWaitJobCompletion", "Wait for the job's end"},
           {"kSec", "s"},
           {"kDefaultIPResolution", "Default resolution"},
           {"k_Client_PDF_PrintEngine", "Print engines"},
           {"PDF PrintEngine", "PDF jobs"},
           {"Image EPS/PDF print engine", "Image EPS/PDF jobs"},
           {"Native", "Built-in"},
           {"kNoPresetSelected", "No preset chosen"},
           {"kTilingNoPresetsAvailable", "No presets"},
           {"Jobs with the same filename and including the keyword", "Jobs of one file name whose name holds"},
           {"are recognized as master", "are the master"},
           {"are recognized as content", "are the content"},
           {"Example", "For example"},
           {"JobMasterPdfAndJobContentPdf", "\"Job&&Master.pdf\" and \"Job&&Content.pdf\""},
           {"High quality", "Best quality"},
           {"Standard", "Balanced"},
           {"Fast", "Fastest"}})
    Translate(key, text);
}

void FilePageFixture::TearDown() {
  // The frame goes first, while the model and program folder its windows may still use are in
  // place. The pump then handles events left over from closing it, before the base class takes
  // down the rest.
  m_frame.reset();
  uitest::Pump();
  SetProgramFolder("");
  ModelFixture::TearDown();
}

void FilePageFixture::Open(FileSection section, int workflow, wxSize frameSize) {
  // A model that is already running is kept, which is what lets OpenOnRemoteServer start its own
  // kind beforehand and lets a test open a second page on the same data.
  if (!m_Model) StartModel();
  // The new frame is constructed before the assignment destroys the previous one, so both exist
  // for a moment when a test opens twice.
  m_frame = std::make_unique<uitest::TestFrame>(frameSize);
  m_page = new FilePage(m_frame->Panel(), section);
  page_test::ShowPage(*m_frame, *m_page);
  // The model must be set before Load, which initializes the panels for the workflow.
  m_page->SetModel(m_Model.get());
  Load(workflow);
}

void FilePageFixture::OpenOnRemoteServer(FileSection section, int workflow) {
  StartModelOnRemoteServer();
  Open(section, workflow);
}

// Can be called again on an open page to switch it to another workflow without rebuilding the
// frame.
void FilePageFixture::Load(int workflow) {
  m_page->InitializePanels(TT_WORKFLOW, workflow);
  uitest::Pump();
}

// Layout is settled from the inside out, page panels first and then the panel around them, and
// painting is pumped before the capture so that the image shows the final positions.
void FilePageFixture::Screenshot(const std::string& name) {
  m_page->RefreshPanelLayouts();
  m_frame->Panel()->Layout();
  uitest::PumpPaints(m_frame->Frame(), 2);
  uitest::SaveCapture(m_frame->Frame(), name);
}

void FilePageFixture::Click(wxCheckBox* box) { page_test::Click(box); }

bool FilePageFixture::Pick(wxChoice* choice, const wxString& text) { return page_test::Pick(choice, text); }

// A spin control is a composite, so the text goes into its inner text control. wxTextEntry is not
// a window class, hence the cross cast from wxWindow. Any other field, null included, records a
// failure but lets the test continue.
void FilePageFixture::Type(wxWindow* field, const wxString& text) {
  if (auto* const spin = dynamic_cast<wxSpinCtrlDbl*>(field))
    spin->GetTextCtrl()->SetValue(text);
  else if (auto* const entry = dynamic_cast<wxTextEntry*>(field))
    entry->SetValue(text);
  else
    ADD_FAILURE() << "no text field";
  uitest::Pump();
}

// SetValue changes the box without sending an event, so the click event is built by hand with the
// matching state and sender. The assertion leaves only this method; the calling test goes on.
void FilePageFixture::ClickCaption(bool checked) {
  wxCheckBox* const box = m_page->CaptionBox();
  ASSERT_NE(box, nullptr);
  box->SetValue(checked);
  wxCommandEvent click(wxEVT_CHECKBOX, kCaptionCheckBoxId);
  click.SetInt(checked ? 1 : 0);
  click.SetEventObject(box);
  box->GetEventHandler()->ProcessEvent(click);
  uitest::Pump();
}

// False means either an unchecked box or no box at all; check CaptionBox to tell them apart.
bool FilePageFixture::CaptionChecked() const {
  wxCheckBox* const box = m_page->CaptionBox();
  return box && box->GetValue();
}

// Sends a character event and reads the answer from its skipped flag, not from the field's text: a
// filter that swallows the key leaves the flag unset, giving false. Both key codes are filled in
// because a handler may read either one.
bool FilePageFixture::Accepts(wxWindow* field, wxChar character) {
  if (auto* const spin = dynamic_cast<wxSpinCtrlDbl*>(field)) field = spin->GetTextCtrl();
  wxKeyEvent typed(wxEVT_CHAR);
  typed.m_keyCode = character;
  typed.m_uniChar = character;
  typed.SetEventObject(field);
  typed.SetId(field->GetId());
  field->GetEventHandler()->ProcessEvent(typed);
  return typed.GetSkipped();
}

std::vector<std::string> FilePageFixture::Entries(const wxChoice* choice) { return page_test::Entries(choice); }

int FilePageFixture::ValueOf(const char* key, int workflow) {
  return BasePropertyAdapter().GetIntValue(TT_WORKFLOW, workflow, key, -12345);
}
std::string FilePageFixture::TextOf(const char* key, int workflow) {
  return BasePropertyAdapter().GetStringValue(TT_WORKFLOW, workflow, key, "<none>").utf8_string();
}
bool FilePageFixture::IsPending(const char* key, int workflow) {
  return GetTicketUpdateList()->IsKeyChanged(TT_WORKFLOW, workflow, key);
}
// A removal counts as a change to the key but has no pending entry for it, so both lists of the
// ticket are asked. A key that was never touched fails the first test and gives false.
bool FilePageFixture::IsRemoved(const char* key, int workflow) {
  return IsPending(key, workflow) && !GetTicketUpdateList()->IsKeyPending(TT_WORKFLOW, workflow, key);
}
bool FilePageFixture::AnyPending(int workflow) { return BasePropertyAdapter().HasChanges(TT_WORKFLOW, workflow); }

// Changes a property from outside the page, on any ticket type, so tests can see how open panels
// react. The ticket is selected before the write because the setter takes only key and value, and
// the pump delivers resulting events before returning.
void FilePageFixture::Change(int type, int id, const char* key, const wxString& text) {
  BasePropertyAdapter adapter;
  adapter.SetTicket(type, id);
  adapter.SetStringValue(key, text);
  uitest::Pump();
}
void FilePageFixture::Change(int type, int id, const char* key, int value) {
  BasePropertyAdapter adapter;
  adapter.SetTicket(type, id);
  adapter.SetIntValue(key, value);
  uitest::Pump();
}

// A dialog of another class yields a marker text instead of a crash, so a comparison with the
// expected message fails readably.
wxString FilePageFixture::MessageOf(wxDialog& dialog) {
  auto* const popup = dynamic_cast<CInfoPopup*>(&dialog);
  return popup ? popup->GetMessage()->GetLabel() : wxString("<no popup>");
}

}  // namespace file_page_test
