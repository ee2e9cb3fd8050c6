/*
 * Controls how a workflow takes in jobs: its hot folder, load balancing, virtual printer, hold and
 * priority switches, and starting or stopping the input. UpdateProperties points the adapter at
 * the current ticket, loads the controls and then works out which of them may be used. The
 * handlers pass edits to the adapter, and OnStartStop also sends the pending changes to the
 * server. The hot folder field shows a shortened path while its tooltip holds the longer one, and
 * later checks read the tooltip, so the two must be set together.
 */
#include "File/QorvikInputGeneralProperties.h"

#include <algorithm>
#include <iterator>

#include <Quillet/Quillet.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>

#include "Adapter/SaveAdapter.h"
#include "Adapter/ToUpperLocaleAware.h"
#include "Adapter/WorkflowTempInputAdapter.h"
#include "CustomControl/BaseWindows.h"
#include "CustomControl/Labels.h"
#include "CustomControl/TextValidator.h"
#include "CustomControl/VarnockTextCtrl.h"
#include "Dialogs/InfoPopup.h"
#include "Dialogs/ServerFailurePopup.h"
#include "File/QorvikFileJobDetection_5_0.h"
#include "HelperClass/TextHelpers.h"
#include "FilledForm.h"
#include "HelperClass/WindowLabels.h"
#include "Localization/TranslationDictionary.h"
#include "PropertiesBase/PropertyEvents.h"

namespace {

constexpr unsigned long kVirtualPrinterNameLength = 128;
// Characters a virtual printer's name may not hold; letters, digits and blanks stay allowed.
constexpr const char* kRefusedNameCharacters = "~[]{_!@#$%^&*()+|`-=\\}:\";'<>?/.,";

// Rows are matched by id, so their order is free. The button 1001 starts as "Start"; LoadControls
// changes it to "Stop" when the input is running.
const WINDOW_LABEL_ENTRY kInputGeneralLabels[] = {
    {1002, "kQorvikWHotFolder"},
    {1004, "kChoose"},
    {1005, "(Only configurable on the server machine)"},
    {1007, "kEnableLoadBalancing"},
    {1010, "kQorvikCreateVirtualPrinter"},
    {1014, "Remote Job Import"},
    {1015, "k_Client_ClrMgmtSettings"},
    {1016, "kClrMgmtSettingsOfRemote"},
    {1017, "Workflow"},
    {1006, "kReset"},
    {1008, "Put all incoming jobs on hold"},
    {1000, "kJobDetection"},
    {1001, "Start"},
    {1018, "High priority workflow"},
};

// wxWidgets assigns event types at run time, so the list is built when asked for and not as a
// constant. It is passed on without a count; -1 marks its end.
std::vector<int> EventIds() { return {wxEVT_REFRESH_LISTS, -1}; }

// The folder as this computer's paths spell it.
wxString WithPlatformSeparators(wxString path) {
  // Where the separator is a backslash, "C:/in/jobs" becomes "C:\in\jobs".
  path.Replace("/", wxString(wxFileName::GetPathSeparator()));
  return path;
}

// The reverse step, used before a path is compared or stored. The argument is a copy, so the
// caller's string stays as it was.
wxString WithSlashes(wxString path) {
  path.Replace("\\", "/");
  return path;
}

VarnockTextValidator NameValidator() {
  VarnockTextValidator validator(VarnockTextValidator::kExcludeCharList);
  // Each character becomes an entry of its own in the exclusion list; the loop ends at the
  // string's closing zero.
  for (const char* c = kRefusedNameCharacters; *c; ++c) validator.Excludes().Add(wxString(*c));
  return validator;
}

}  // namespace

// The printer name field 1011 has two entries: one for each change of its text and one for the
// control's own change event.
wxBEGIN_EVENT_TABLE(QorvikInputGeneralProperties, SubPropertiesPanelBase)
  EVT_BUTTON(1004, QorvikInputGeneralProperties::OnDirChange)
  EVT_BUTTON(1006, QorvikInputGeneralProperties::OnReset)
  EVT_BUTTON(1001, QorvikInputGeneralProperties::OnStartStop)
  EVT_CHECKBOX(1007, QorvikInputGeneralProperties::OnLoadBalancing)
  EVT_CHECKBOX(1010, QorvikInputGeneralProperties::OnVirtualPrinterSwitched)
  EVT_TEXT(1011, QorvikInputGeneralProperties::OnVirtualPrinterNameEdited)
  EVT_COMMAND(1011, wxEVT_VARNOCKTEXT_CHANGED, QorvikInputGeneralProperties::OnTextChangedOnFocusLoss)
  EVT_RADIOBUTTON(1016, QorvikInputGeneralProperties::OnRemoteSettings)
  EVT_RADIOBUTTON(1017, QorvikInputGeneralProperties::OnWorkflowSettings)
  EVT_CHECKBOX(1008, QorvikInputGeneralProperties::OnHoldJob)
  EVT_CHECKBOX(1018, QorvikInputGeneralProperties::OnPriority)
  EVT_RIGHT_DOWN(QorvikInputGeneralProperties::OnRightDown)
wxEND_EVENT_TABLE()

QorvikInputGeneralProperties::QorvikInputGeneralProperties(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                           const wxSize& size)
    : SubPropertiesPanelBase(parent, id, pos, size) {
  QTRACE_SCOPE();
  SetLabel("QorvikInputGeneralProperties");
  m_form = AddFilledForm<CQorvik_File_JobDetection_5_0>(this);
  m_ready = false;
  m_adapter = std::make_unique<WorkflowTempInputAdapter>();
  // The ticket comes before the first read from the adapter, which is the job folder a few lines
  // below.
  m_adapter->SetTicket(GetTicketType(), GetTicketId());
  m_form->m_virtualPrinterName->SetValidator(NameValidator());
  m_form->m_virtualPrinterName->SetMaxLength(kVirtualPrinterNameLength);
  // A first tooltip until UpdateProperties runs; LoadControls then replaces it with the hot
  // folder.
  m_form->m_hotFolder->SetToolTip(m_adapter->GetJobFolder());
  TranslateWindowLabels(this, kInputGeneralLabels, static_cast<int>(std::size(kInputGeneralLabels)));
  // The hint keeps its whole text where this toolkit's font needs more than the form's width.
  CLabelWithEllipsis* const hint = m_form->m_serverOnlyHint;
  // Has to follow the translation, because it measures the final text. With a minimum of 235, a
  // text 250 pixels wide gives 254, while one of 200 keeps 235.
  hint->SetMinSize(wxSize(std::max(hint->GetMinSize().x, hint->GetTextExtent(hint->GetLabel()).x + 4), -1));
  m_form->Layout();
  Layout();
  m_ready = true;
  const std::vector<int> events = EventIds();
  // Registered last, so events reach a panel whose form and adapter exist.
  RegisterForEvents(events.data(), this);
}

QorvikInputGeneralProperties::~QorvikInputGeneralProperties() {
  const std::vector<int> events = EventIds();
  UnregisterFromEvents(events.data(), this);
}

void QorvikInputGeneralProperties::UpdateProperties() {
  QTRACE_SCOPE();
  m_ready = false;
  m_adapter->SetTicket(GetTicketType(), GetTicketId());
  // Loading comes first: UpdateControlStates reads the folder field and the printer box, and would
  // otherwise judge by the previous workflow.
  LoadControls();
  UpdateControlStates();
  m_ready = true;
}

void QorvikInputGeneralProperties::LoadControls() {
  CQorvik_File_JobDetection_5_0& f = *m_form;
  const wxString folder = WithPlatformSeparators(m_adapter->GetHotFolder());
  // ChangeValue sends no text event, unlike SetValue, so loading does not look like an edit.
  f.m_hotFolder->ChangeValue(ShortenPath(folder, false));
  f.m_hotFolder->SetToolTip(folder);
  f.m_loadBalancing->SetValue(m_adapter->IsLoadBalancingEnabled());
  f.m_holdJob->SetValue(m_adapter->GetHoldJob());
  f.m_highPriority->SetValue(m_adapter->GetProcessingPriority());
  f.m_virtualPrinter->SetValue(m_adapter->IsVirtualPrinterActive());
  f.m_virtualPrinterName->ChangeValue(m_adapter->GetVirtualPrinterName());
  f.m_startStop->SetLabel(TranslateKey(m_adapter->IsInputActive() ? "Stop" : "Start"));
  // Mode 1 selects the remote settings; any other value shows as the workflow's own, which
  // OnWorkflowSettings stores as 2.
  const bool remote = m_adapter->GetRemoteJobsPresetMode() == 1;
  f.m_remoteSettings->SetValue(remote);
  f.m_workflowSettings->SetValue(!remote);
  for (wxWindow* window : {static_cast<wxWindow*>(f.m_remoteHeading), static_cast<wxWindow*>(f.m_remoteSettings),
                           static_cast<wxWindow*>(f.m_workflowSettings)})
    window->Enable(true);
}

// Derives what may be used from three facts: the server is local, the input is running, a hot
// folder is set. Folder, printer and balancing can be changed only on a local server with the
// input stopped. For example, with a folder set and the printer box unticked, the box is usable
// but the name field is not.
void QorvikInputGeneralProperties::UpdateControlStates() {
  CQorvik_File_JobDetection_5_0& f = *m_form;
  const bool local = m_adapter->IsLocalServer();
  const bool running = m_adapter->IsInputActive();
  const bool named = !f.m_hotFolder->IsEmpty();
  const bool editable = local && !running;
  f.m_hotFolderLabel->Enable(local);
  // Disabled in every state: the folder changes through the Choose and Reset buttons.
  f.m_hotFolder->Enable(false);
  f.m_choose->Enable(editable);
  f.m_reset->Enable(editable);
  // The printer needs a hot folder, so without one the box stays disabled even when the input is
  // stopped.
  f.m_virtualPrinter->Enable(named && editable);
  f.m_virtualPrinterName->Enable(named && f.m_virtualPrinter->GetValue() && editable);
  f.m_loadBalancing->Enable(named && editable);
  f.m_holdJob->Enable(local);
  f.m_startStop->Enable(local);
  f.m_offlineHint->Hide();
  m_form->Layout();
  Layout();
}

// The quick switch for starting and stopping: it follows the given value without asking for the
// folder or the server. The printer name also needs its box ticked.
void QorvikInputGeneralProperties::EnableChildren(bool enable) {
  CQorvik_File_JobDetection_5_0& f = *m_form;
  f.m_loadBalancing->Enable(enable);
  f.m_virtualPrinter->Enable(enable);
  f.m_virtualPrinterName->Enable(enable && f.m_virtualPrinter->GetValue());
  for (wxWindow* window : {static_cast<wxWindow*>(f.m_holdJob), static_cast<wxWindow*>(f.m_highPriority),
                           static_cast<wxWindow*>(f.m_choose), static_cast<wxWindow*>(f.m_reset)})
    window->Enable(enable);
}

bool QorvikInputGeneralProperties::IsJobFolder(const wxString& path) {
  // The second argument turns off case sensitivity, so "D:/Jobs" equals "d:/jobs"; separators must
  // already agree.
  return path.IsSameAs(m_adapter->GetJobFolder(), false);
}

void QorvikInputGeneralProperties::ShowMessage(const char* titleKey, const wxString& message) {
  CMessagePopup popup(this, wxID_ANY, ToUpperLocaleAware(TranslateKey(titleKey)), wxEmptyString, message,
                      TranslateKey("kOk"), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "CMessagePopup");
  popup.ShowModal();
}

void QorvikInputGeneralProperties::OnDirChange(wxCommandEvent&) {
  QTRACE_SCOPE();
  VarnockTextCtrl* const field = m_form ? m_form->m_hotFolder : nullptr;
  if (!field) return;
  wxString start = m_adapter->GetHotFolder();
  // The dialog opens at the present hot folder, or at the job folder when that one does not exist.
  if (!wxDirExists(start)) start = m_adapter->GetJobFolder();
  wxString answer = ShowDirectorySelector(TranslateKey("kHotFolderPath"), start, 0, wxDefaultPosition, this);
  // An empty answer means the dialog was cancelled, and everything stays as it was.
  if (answer.empty()) return;
  const wxString raw = answer;
  // A shortened display path stands for the full path the tooltip holds.
  const wxString fullPath = field->GetToolTipText();
  // A path shortened with "\...\" cannot be used as a folder, so the tooltip's text takes its
  // place.
  if (answer.Contains("\\...\\") && !fullPath.empty()) answer = fullPath;
  wxString path = start;
  if (!answer.empty()) {
    // After this, one form of separator is left to test. "//server/in" is kept as it is, "C:\in"
    // becomes "C:/in", and a relative "sub" is joined to the start folder: "D:/Jobs" gives
    // "D:/Jobs/sub".
    answer = WithSlashes(answer);
    if (answer.StartsWith("//"))
      path = answer;
    else if (wxFileName(answer).IsAbsolute())
      path = WithSlashes(wxFileName(answer).GetFullPath());
    else
      path = WithSlashes(start + wxFileName::GetPathSeparator() + answer);
  }
  // Refuses the job folder before the field or the adapter is touched, so the earlier folder stays
  // in place.
  if (!IsValidHotFolder(path)) return;
  field->SetToolTip(raw);
  field->ChangeValue(ShortenPath(path, false));
  m_form->Layout();
  if (m_ready) m_adapter->SetHotFolder(path);
  CQorvik_File_JobDetection_5_0& f = *m_form;
  // A folder makes the printer and balancing boxes usable; without one both are unticked and
  // disabled, and the printer name is emptied.
  if (!path.empty()) {
    f.m_virtualPrinter->Enable(true);
    f.m_loadBalancing->Enable(true);
  } else {
    f.m_loadBalancing->SetValue(false);
    f.m_loadBalancing->Enable(false);
    f.m_virtualPrinter->SetValue(false);
    f.m_virtualPrinter->Enable(false);
    f.m_virtualPrinterName->ChangeValue(wxEmptyString);
    f.m_virtualPrinterName->Enable(false);
  }
  // Must come after the tooltip is set, because the check reads the folder from there.
  CheckLoadBalancing();
}

// Returns false after a warning when the path is the job folder itself; a subfolder passes.
bool QorvikInputGeneralProperties::IsValidHotFolder(const wxString& path) {
  if (!IsJobFolder(path)) return true;
  ShowMessage("kWarning", TranslateKey("The JobFolder is not a valid hot folder. Either create a subfolder or navigate "
                                       "to another folder."));
  return false;
}

// Tells whether the hot folder may be used alongside other workflows. True means that no other
// workflow watches it, or that load balancing could be switched on for those that do. False comes
// after a message, and OnStartStop then does not start the input.
bool QorvikInputGeneralProperties::CheckLoadBalancing() {
  // Reads the tooltip, since the field may hold a shortened path that matches no folder.
  wxString full = WithSlashes(m_form->m_hotFolder->GetToolTipText());
  // A bare name counts as a subfolder of the job folder: "In" with "D:/Jobs" gives "D:/Jobs/In".
  // An empty text is left empty.
  if (!full.Contains("/") && !full.empty()) full = m_adapter->GetJobFolder() + "/" + full;
  wxArrayInt monitoring;
  // The call also fills the list that is handed on below to switch on balancing for those
  // workflows.
  if (!m_adapter->IsHotfolderBeingMonitored(full, monitoring)) return true;
  if (m_form->m_loadBalancing->GetValue()) {
    // Without balancing on the other workflows the folder is not shared: nothing may start.
    if (m_adapter->EnableLoadBalancing(wxVector<int>(monitoring.begin(), monitoring.end()))) return true;
    ShowServerFailure(this, "kWarning", false);
    return false;
  }
  ShowMessage("kInformation", TranslateKey("Please switch on load balancing, as this hotfolder is also being "
                                           "monitored by other workflows."));
  const wxString stored = m_adapter->GetHotFolder();
  ShowHotFolder(stored);
  m_adapter->SetHotFolder(stored);
  return false;
}

// Shows the job folder as no hot folder at all: field and tooltip are both emptied, just as for an
// empty path.
void QorvikInputGeneralProperties::ShowHotFolder(const wxString& path) {
  VarnockTextCtrl* const field = m_form->m_hotFolder;
  if (path.empty() || IsJobFolder(path)) {
    field->ChangeValue(wxEmptyString);
    field->SetToolTip(wxEmptyString);
  } else {
    field->ChangeValue(ShortenPath(path, false));
    field->SetToolTip(path);
  }
}

// Stopping needs no checks. Starting needs a folder, a passed balancing check and a folder other
// than the job folder; if one fails, the method leaves before the label, the input state or the
// server is touched.
void QorvikInputGeneralProperties::OnStartStop(wxCommandEvent&) {
  QTRACE_SCOPE();
  CQorvik_File_JobDetection_5_0& f = *m_form;
  if (m_adapter->IsInputActive()) {
    f.m_startStop->SetLabel(TranslateKey("Start"));
    m_adapter->SetInputState(false);
    EnableChildren(true);
  } else {
    // The tests run from left to right and stop at the first failure, so an empty folder field
    // ends here without a message.
    if (f.m_hotFolder->IsEmpty() || !CheckLoadBalancing() || !IsValidHotFolder(m_adapter->GetHotFolder())) return;
    f.m_startStop->SetLabel(TranslateKey("Stop"));
    m_adapter->SetInputState(true);
    EnableChildren(false);
  }
  // The inspector's pending changes go to the server with the input state; what it did not
  // take stays pending.
  if (CSaveAdapter(GetInspectorTickets()).AcceptChangesOnServer() != 0) {
    QLOG(1, "QorvikInputGeneralProperties::OnStartStop(): the changes were not committed");
    // The button and the controls keep their new state after a failure; this method does not turn
    // them back.
    ShowServerFailure(this, "kWarning", true);
  }
}

// Clears the folder and what depends on it. The controls are emptied with calls that send no
// event, so each value is also written to the adapter here.
void QorvikInputGeneralProperties::OnReset(wxCommandEvent&) {
  if (!m_ready) return;
  CQorvik_File_JobDetection_5_0& f = *m_form;
  m_adapter->SetHotFolder(wxEmptyString);
  f.m_hotFolder->ChangeValue(wxEmptyString);
  f.m_hotFolder->SetToolTip(wxEmptyString);
  f.m_virtualPrinter->SetValue(false);
  f.m_virtualPrinterName->ChangeValue(wxEmptyString);
  m_adapter->SetVirtualPrinterActive(0);
  m_adapter->SetVirtualPrinterName(wxEmptyString);
  f.m_virtualPrinterName->Enable(false);
  f.m_virtualPrinter->Enable(false);
  // Balancing is written only when it was ticked, so a reset adds no change for a workflow that
  // did not use it.
  if (f.m_loadBalancing->GetValue()) {
    f.m_loadBalancing->SetValue(false);
    m_adapter->SetLoadBalancing(0);
  }
  f.m_loadBalancing->Enable(false);
}

void QorvikInputGeneralProperties::OnLoadBalancing(wxCommandEvent&) {
  m_adapter->SetLoadBalancing(m_form->m_loadBalancing->GetValue() ? 1 : 0);
}

// A printer counts as active only with a name. Ticking the box with an empty name field first
// stores 0, then puts a unique name into the field, and the text event from that leads to
// OnVirtualPrinterNameEdited, which stores the name and 1.
void QorvikInputGeneralProperties::OnVirtualPrinterSwitched(wxCommandEvent&) {
  CQorvik_File_JobDetection_5_0& f = *m_form;
  const bool ticked = f.m_virtualPrinter->GetValue();
  m_adapter->SetVirtualPrinterActive(ticked && !f.m_virtualPrinterName->IsEmpty() ? 1 : 0);
  f.m_virtualPrinterName->Enable(ticked);
  // SetValue is used on purpose here: ChangeValue would send no event, and the new name would not
  // be stored.
  if (ticked && f.m_virtualPrinterName->IsEmpty())
    f.m_virtualPrinterName->SetValue(m_adapter->GetUniqueVirtualPrinterName(wxEmptyString));
}

// Runs on each change of the text, so an emptied field at once makes the printer inactive while
// its box stays ticked.
void QorvikInputGeneralProperties::OnVirtualPrinterNameEdited(wxCommandEvent&) {
  CQorvik_File_JobDetection_5_0& f = *m_form;
  wxString name = f.m_virtualPrinterName->GetValue();
  m_adapter->SetVirtualPrinterActive(f.m_virtualPrinter->GetValue() && !name.empty() ? 1 : 0);
  // A name already in use brings up a message, and a unique one made from it is stored in its
  // place; the field's text is not changed here.
  if (!m_adapter->IsVirtualPrinterNameUnique(name)) {
    ShowMessage("kInformation", TranslateKey("kDuplicatePrinterUse"));
    name = m_adapter->GetUniqueVirtualPrinterName(name);
  }
  m_adapter->SetVirtualPrinterName(name);
}

void QorvikInputGeneralProperties::OnRemoteSettings(wxCommandEvent&) {
  // Writes only if this button is the selected one, so the two radio handlers do not overwrite
  // each other's mode.
  if (m_form->m_remoteSettings->GetValue()) m_adapter->SetRemoteJobsPresetMode(1);
}

void QorvikInputGeneralProperties::OnWorkflowSettings(wxCommandEvent&) {
  // Stores 2; on loading, any mode other than 1 selects this button again.
  if (m_form->m_workflowSettings->GetValue()) m_adapter->SetRemoteJobsPresetMode(2);
}

void QorvikInputGeneralProperties::OnHoldJob(wxCommandEvent&) {
  // The adapter takes the switch as a number, 1 for on and 0 for off.
  m_adapter->SetHoldJob(m_form->m_holdJob->GetValue() ? 1 : 0);
}

void QorvikInputGeneralProperties::OnPriority(wxCommandEvent&) {
  m_adapter->SetProcessingPriority(m_form->m_highPriority->GetValue() ? 1 : 0);
}
