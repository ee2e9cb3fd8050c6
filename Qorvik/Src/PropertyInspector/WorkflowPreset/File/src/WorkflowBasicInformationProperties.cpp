/*
 * Shows and edits the name, description and file deletion policies of a workflow ticket.
 * UpdateProperties binds m_adapter to the ticket and LoadFromTicket fills the form; the handlers
 * write edits straight back. A deletion policy is stored as one number: -1 for never, 0 for at
 * once, and a positive number for that many days. The source policy decides which output policies
 * are on offer, so source is handled before output throughout. BeginChange and EndChange bracket
 * updates made by the code, and the text and checkbox handlers ask CanHandleChange before they
 * store anything.
 */
#include "File/WorkflowBasicInformationProperties.h"

#include <cmath>
#include <initializer_list>
#include <iterator>

#include <Quillet/Quillet.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/stattext.h>

#include "Adapter/BlankName.h"
#include "Adapter/QorvikWorkflowDetailsAdapter.h"
#include "Adapter/TicketTypes.h"
#include "Adapter/ToUpperLocaleAware.h"
#include "CustomControl/VarnockTextCtrl.h"
#include "Dialogs/InfoPopup.h"
#include "Event/ViewEvents.h"
#include "File/CreationLine.h"
#include "File/QorvikWorkflowBasicInformation.h"
#include "FilledForm.h"
#include "HelperClass/WindowLabels.h"
#include "Localization/TranslationDictionary.h"
#include "Model/IModel.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace {

constexpr const char* kNameKey = "Workflow/Name";
// The null entry ends the list, which is passed without a length.
const char* const kListenedKeys[] = {kNameKey, nullptr};
constexpr unsigned long kNameLength = 64;
constexpr size_t kDescriptionLength = 256;
constexpr double kMaxDays = 365;

// Indexed by Policy, so the order must match kNever, kAtOnce, kAfterDays.
const char* const kPolicyKeys[] = {"kFileDeletionChoice1", "kFileDeletionChoice2", "kFileDeletionChoice3"};

const WINDOW_LABEL_ENTRY kLabels[] = {
    {1000, "Name"},     {1002, "Description"}, {1006, "kDeletesourceFiles"},  {1011, "kDelete_Output_PreviewFiles"},
    {1009, "days"},     {1014, "days"},        {1010, "kDeleteFromHotFolder"},
};

// Does no range check: kUnknown must not be passed in.
wxString PolicyText(int policy) { return TranslateKey(kPolicyKeys[policy]); }

}  // namespace

wxBEGIN_EVENT_TABLE(WorkflowBasicInformationProperties, SubPropertiesPanelBase)
  EVT_TEXT(1001, WorkflowBasicInformationProperties::OnNameChanged)
  EVT_TEXT(1003, WorkflowBasicInformationProperties::OnDescriptionChanged)
  EVT_CHOICE(1007, WorkflowBasicInformationProperties::OnSourcePolicy)
  EVT_TEXT(1008, WorkflowBasicInformationProperties::OnDaysChanged)
  EVT_CHECKBOX(1010, WorkflowBasicInformationProperties::OnHotFolderClicked)
  EVT_CHOICE(1012, WorkflowBasicInformationProperties::OnOutputPolicy)
  EVT_TEXT(1013, WorkflowBasicInformationProperties::OnDaysChanged)
  EVT_COMMAND(wxID_ANY, VT_EVT_UPDATE_VIEW, WorkflowBasicInformationProperties::OnKeyChanged)
  EVT_RIGHT_DOWN(WorkflowBasicInformationProperties::OnRightDown)
wxEND_EVENT_TABLE()

WorkflowBasicInformationProperties::WorkflowBasicInformationProperties(wxWindow* parent, wxWindowID id,
                                                                       const wxPoint& pos, const wxSize& size)
    : SubPropertiesPanelBase(parent, id, pos, size) {
  QTRACE_SCOPE();
  SetLabel("WorkflowBasicInformationProperties");
  m_form = AddFilledForm<CQorvikWorkflowBasicInformation>(this);
  m_form->m_name->SetMaxLength(kNameLength);
  // This toolkit limits single-line fields only: the description handler cuts longer texts.
  for (wxSpinCtrlDbl* spin : {m_form->m_sourceDays, m_form->m_outputDays}) {
    // Replaces the step of 0.1 and the separate maxima of 100 and 365 days that the form set at
    // creation.
    spin->SetIncrement(1);
    spin->SetRange(0, kMaxDays);
    spin->SetNumericValidator(false);
  }
  Layout();
  SetUp();
  RegisterKeyListeners(kListenedKeys, this);
}

WorkflowBasicInformationProperties::~WorkflowBasicInformationProperties() {
  UnregisterKeyListeners(kListenedKeys, this);
}

// Meant to run once, from the constructor: it appends to the choices without clearing them, so a
// second call would double the entries.
void WorkflowBasicInformationProperties::SetUp() {
  TranslateWindowLabels(this, kLabels, static_cast<int>(std::size(kLabels)));
  ShowCreationLine();
  for (wxChoice* choice : {m_form->m_sourceFiles, m_form->m_outputFiles}) {
    for (int policy = kNever; policy <= kAfterDays; ++policy) choice->Append(PolicyText(policy));
    choice->SetSelection(0);
  }
  m_form->Layout();
  Layout();
  Refresh();
}

void WorkflowBasicInformationProperties::ShowCreationLine() {
  m_form->m_creationLine->SetLabel(
      FormatCreationLine(TranslateKey("kCreatedOn"), m_adapter.GetCreationDate(), m_adapter.GetCreator()));
}

void WorkflowBasicInformationProperties::UpdateProperties() {
  QTRACE_SCOPE();
  // The ticket has to be set before LoadFromTicket, which reads through the adapter.
  m_adapter.SetTicket(GetTicketType(), GetTicketId());
  LoadFromTicket();
}

void WorkflowBasicInformationProperties::LoadFromTicket() {
  BeginChange();
  CQorvikWorkflowBasicInformation& f = *m_form;
  // ChangeValue, unlike SetValue, raises no text event, so loading a name does not store it again.
  f.m_name->ChangeValue(m_adapter.GetName());
  ShowCreationLine();
  f.m_description->ChangeValue(m_adapter.GetDescription());
  f.m_deleteFromHotFolder->SetValue(m_adapter.IsDeleteSourceFilesInHotfolders());
  // Source goes first because it rebuilds the output list and resets the output days. In the
  // opposite order the stored output policy would be shown and then wiped.
  ShowSourcePolicy(m_adapter.GetDeleteInputFiles());
  ShowOutputPolicy(m_adapter.GetDeleteOutputFiles());
  Enable(true);
  // The day fields are not in this list: ShowDays has already enabled or disabled them to suit the
  // policies.
  for (wxWindow* window : std::initializer_list<wxWindow*>{f.m_description, f.m_deleteFromHotFolder,
                                                             f.m_sourceFiles, f.m_outputFiles})
    window->Enable(true);
  f.Layout();
  Refresh();
  EndChange();
}

// A stored 14 selects the days entry, cuts the output list down to the days entry and shows 14 in
// the enabled field. A value below -1 only resets and disables the field and leaves both choices
// alone.
void WorkflowBasicInformationProperties::ShowSourcePolicy(int value) {
  CQorvikWorkflowBasicInformation& f = *m_form;
  ShowDays(f.m_sourceDays, f.m_sourceDaysLabel, false, 0);
  if (value == -1) {
    SelectPolicy(f.m_sourceFiles, kNever);
    FillOutputChoice(-1);
  } else if (value == 0) {
    SelectPolicy(f.m_sourceFiles, kAtOnce);
    FillOutputChoice(0);
  } else if (value > 0) {
    SelectPolicy(f.m_sourceFiles, kAfterDays);
    FillOutputChoice(1);
    ShowDays(f.m_sourceDays, f.m_sourceDaysLabel, true, value);
  }
}

void WorkflowBasicInformationProperties::ShowOutputPolicy(int value) {
  CQorvikWorkflowBasicInformation& f = *m_form;
  // Clears the 1 that FillOutputChoice may have left in the field; a positive stored value is
  // filled in again below.
  ShowDays(f.m_outputDays, f.m_outputDaysLabel, false, 0);
  if (value == -1) {
    SelectPolicy(f.m_outputFiles, kNever);
  } else if (value == 0) {
    SelectPolicy(f.m_outputFiles, kAtOnce);
  } else if (value > 0) {
    SelectPolicy(f.m_outputFiles, kAfterDays);
    ShowDays(f.m_outputDays, f.m_outputDaysLabel, true, value);
  }
}

// Offers all three policies when source files are kept, only the days entry when they go after
// some days, and only the at-once entry when they go at once. Changes the display only; callers
// store the matching output value themselves.
void WorkflowBasicInformationProperties::FillOutputChoice(int sourceValue) {
  CQorvikWorkflowBasicInformation& f = *m_form;
  f.m_outputFiles->Clear();
  if (sourceValue < 0) {
    for (int policy = kNever; policy <= kAfterDays; ++policy) f.m_outputFiles->Append(PolicyText(policy));
    ShowDays(f.m_outputDays, f.m_outputDaysLabel, false, 0);
  } else if (sourceValue > 0) {
    f.m_outputFiles->Append(PolicyText(kAfterDays));
    // Starts at 1, since 0 is the stored value for at once.
    ShowDays(f.m_outputDays, f.m_outputDaysLabel, true, 1);
  } else {
    f.m_outputFiles->Append(PolicyText(kAtOnce));
    ShowDays(f.m_outputDays, f.m_outputDaysLabel, false, 0);
  }
  f.m_outputFiles->SetSelection(0);
}

// Sets the number without a text event, so OnDaysChanged does not run and nothing is stored from
// here.
void WorkflowBasicInformationProperties::ShowDays(wxSpinCtrlDbl* spin, wxStaticText* label, bool enabled, int days) {
  spin->ChangeValue(static_cast<double>(days));
  spin->Enable(enabled);
  label->Enable(enabled);
}

WorkflowBasicInformationProperties::Policy WorkflowBasicInformationProperties::PolicyOf(const wxChoice* choice) {
  // Goes by text and not by index, because the output list may hold a single entry: with source
  // files deleted at once, index 0 means at once and not never. Without a matching text the result
  // is kUnknown.
  const wxString selected = choice->GetStringSelection();
  for (int policy = kNever; policy <= kAfterDays; ++policy)
    if (selected == PolicyText(policy)) return static_cast<Policy>(policy);
  return kUnknown;
}

// An entry the choice does not hold leaves the selection as it is.
void WorkflowBasicInformationProperties::SelectPolicy(wxChoice* choice, Policy policy) {
  const int index = choice->FindString(PolicyText(policy), true);
  if (index != wxNOT_FOUND) choice->SetSelection(index);
}

void WorkflowBasicInformationProperties::OnNameChanged(wxCommandEvent&) {
  // A negative id means there is no ticket to write the name to.
  if (!CanHandleChange() || GetTicketId() < 0) return;
  // The name is written through a separate adapter bound to the TT_WORKFLOW ticket with this id,
  // whatever ticket type the panel itself shows.
  QorvikWorkflowDetailsAdapter details;
  details.SetTicket(TT_WORKFLOW, GetTicketId());
  details.SetWorkflowName(m_form->m_name->GetValue());
}

void WorkflowBasicInformationProperties::OnDescriptionChanged(wxCommandEvent&) {
  if (!CanHandleChange()) return;
  wxTextCtrl* const field = m_form->m_description;
  wxString text = field->GetValue();
  // A pasted text of 300 characters is cut to 256. SetValue raises another text event, which
  // enters this handler again with a text that now fits, so the nesting ends there. The caret is
  // then put at the end, where typing goes on.
  if (text.length() > kDescriptionLength) {
    text.Truncate(kDescriptionLength);
    field->SetValue(text);
    field->SetInsertionPointEnd();
  }
  m_adapter.SetDescription(text);
}

void WorkflowBasicInformationProperties::OnHotFolderClicked(wxCommandEvent&) {
  if (!CanHandleChange()) return;
  m_adapter.SetDeleteSourceFilesInHotfolders(m_form->m_deleteFromHotFolder->GetValue());
}

// A new source policy also overwrites the stored output policy: never stores -1 for both, at once
// 0 for both, and after days 1 for both. The output list is rebuilt to match, so the ticket does
// not keep a policy the list no longer offers.
void WorkflowBasicInformationProperties::OnSourcePolicy(wxCommandEvent&) {
  BeginChange();
  CQorvikWorkflowBasicInformation& f = *m_form;
  const Policy policy = PolicyOf(f.m_sourceFiles);
  if (policy == kNever || policy == kAtOnce) {
    const int value = policy == kNever ? -1 : 0;
    m_adapter.SetDeleteInputFiles(value);
    FillOutputChoice(value);
    m_adapter.SetDeleteOutputFiles(value);
    ShowDays(f.m_sourceDays, f.m_sourceDaysLabel, false, 0);
  } else if (policy == kAfterDays) {
    ShowDays(f.m_sourceDays, f.m_sourceDaysLabel, true, 1);
    m_adapter.SetDeleteInputFiles(1);
    FillOutputChoice(1);
    m_adapter.SetDeleteOutputFiles(1);
  } else {
    // With no recognised entry the field is locked and the ticket stays unchanged.
    ShowDays(f.m_sourceDays, f.m_sourceDaysLabel, false, 0);
  }
  EndChange();
}

void WorkflowBasicInformationProperties::OnDaysChanged(wxCommandEvent& event) {
  if (!CanHandleChange()) return;
  // Both day fields share this handler; 1008 is the id of the source field.
  const bool source = event.GetId() == 1008;
  wxSpinCtrlDbl* const spin = source ? m_form->m_sourceDays : m_form->m_outputDays;
  // The fraction is dropped, so 2.9 becomes 2, and the field is corrected without raising a
  // further event.
  const int days = static_cast<int>(std::trunc(spin->GetValue()));
  spin->ChangeValue(static_cast<double>(days));
  if (source)
    m_adapter.SetDeleteInputFiles(days);
  else
    m_adapter.SetDeleteOutputFiles(days);
}

void WorkflowBasicInformationProperties::OnOutputPolicy(wxCommandEvent&) {
  BeginChange();
  CQorvikWorkflowBasicInformation& f = *m_form;
  Policy policy = PolicyOf(f.m_outputFiles);
  // Output files cannot outlive source files that go at once.
  if (policy == kAfterDays && PolicyOf(f.m_sourceFiles) == kAtOnce) policy = kAtOnce;
  if (policy == kNever || policy == kAtOnce) {
    // Only the output value is written; the source policy does not follow the output choice.
    m_adapter.SetDeleteOutputFiles(policy == kNever ? -1 : 0);
    ShowDays(f.m_outputDays, f.m_outputDaysLabel, false, 0);
  } else if (policy == kAfterDays) {
    ShowDays(f.m_outputDays, f.m_outputDaysLabel, true, 1);
    m_adapter.SetDeleteOutputFiles(1);
  } else {
    ShowDays(f.m_outputDays, f.m_outputDaysLabel, false, 0);
  }
  EndChange();
}

void WorkflowBasicInformationProperties::OnKeyChanged(wxCommandEvent& command) {
  const auto* const event = dynamic_cast<const UpdateViewEvent*>(&command);
  if (!event || event->GetTicketType() != GetTicketType() || event->GetTicketId() != GetTicketId() ||
      event->GetKey() != kNameKey)
    return;
  if (RemoveListenedKey(kNameKey)) return;
  VarnockTextCtrl* const name = m_form->m_name;
  // An empty incoming name does not clear the field; the present text is selected, so that typing
  // replaces it. An equal text is not set again, and a different one is set without an event and
  // so is not written back.
  if (event->GetTextValue().empty())
    name->SelectAll();
  else if (name->GetValue() != event->GetTextValue())
    name->ChangeValue(event->GetTextValue());
}

// Returns true when there is nothing to check, that is without a model or a valid ticket.
// Otherwise a blank or rejected name shows a modal message and returns false once it is closed.
bool WorkflowBasicInformationProperties::ValidateInput() {
  IModel* const model = GetModel();
  if (!model) return true;
  const int type = GetTicketType();
  const int id = GetTicketId();
  if (!model->IsTicketValid(type, id)) return true;
  // Checks the name held by the model and not the text in the field; OnNameChanged passes edits on
  // as they are typed.
  const wxString name = model->GetWorkflowName(id);
  if (!IsBlankName(name) && model->CheckIfWorkFlowPresetNameValid(id, name)) return true;
  CMessagePopup popup(this, wxID_ANY, ToUpperLocaleAware(TranslateKey("Error")), wxEmptyString,
                      TranslateKey("kWorkflowNameInvalid"), TranslateKey("kOk"), wxDefaultPosition, wxDefaultSize,
                      wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX, "CMessagePopup");
  popup.ShowModal();
  return false;
}
