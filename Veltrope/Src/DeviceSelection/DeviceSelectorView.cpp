/*
 * Builds the selector's panel and keeps the user's choice in its three lists, where each entry
 * carries its id as client data. A list is filled first and then selected by name; the selected
 * ids are read back from the entries, with -1 for no selection. What a click or pick leads to is
 * decided outside: the events pass through the presenter's handler or climb to the dialog. Whether
 * OK is enabled depends on both the last EnableControls call and the three selected ids.
 */
#include "DeviceSelectorView.h"

#include <cstdint>

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "CustomControl/FlatButton.h"
#include "Localization/TranslationDictionary.h"
#include "PropertiesBase/SubPropertiesPanelBase.h"

namespace {
constexpr int kChoiceWidth = 225;
constexpr int kCustomizeWidth = 187;
}  // namespace

CDeviceSelectorView::CDeviceSelectorView(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                         long style, const wxString& name)
    : wxPanel(parent, id, pos, size, style, name) {
  // The layout places the controls made here, so they must exist first.
  CreateControls();
  DoLayout();
}

CDeviceSelectorView::~CDeviceSelectorView() = default;

// The order of creation is also the order Tab follows. The panel owns the controls and deletes
// them; the members only point to them.
void CDeviceSelectorView::CreateControls() {
  const wxSize choiceSize(kChoiceWidth, -1);
  m_printerLabel = new wxStaticText(this, ID_PRINTER_LABEL, TranslateKey("Printer"));
  m_deviceChoice = new wxChoice(this, ID_DEVICE_CHOICE, wxDefaultPosition, choiceSize);
  m_workflowLabel = new wxStaticText(this, ID_WORKFLOW_LABEL, TranslateKey("Workflow"));
  m_workflowChoice = new wxChoice(this, ID_WORKFLOW_CHOICE, wxDefaultPosition, choiceSize);
  m_customizeWorkflow = new wxFlatButton(this, ID_CUSTOMIZE_WORKFLOW, TranslateKey("Customize workflow..."));
  m_mediaLabel = new wxStaticText(this, ID_MEDIA_LABEL, TranslateKey("Media"));
  m_mediaChoice = new wxChoice(this, ID_MEDIA_CHOICE, wxDefaultPosition, choiceSize);
  m_customizeMedia = new wxFlatButton(this, ID_CUSTOMIZE_MEDIA, TranslateKey("Customize media..."));
  // Placeholder text until SetServerLabel names the server.
  m_serverLabel = new wxStaticText(this, ID_SERVER_LABEL, TranslateKey("IP Address"));
  m_changeServer = new wxFlatButton(this, ID_CHANGE_SERVER, TranslateKey("Change server..."));
  m_okButton = new wxFlatButton(this, ID_OK, TranslateKey("kOk"));
  for (wxFlatButton* button : {m_customizeWorkflow, m_customizeMedia}) {
    // The larger of the label's own width and the fixed one, so that no translation is cut.
    const wxSize best = button->GetMinSize();
    // A button that needs 150 becomes 187 wide; one that needs 240 keeps 240.
    button->SetMinSize(wxSize(std::max(best.GetWidth(), kCustomizeWidth), best.GetHeight()));
  }
  m_okButton->SetDefault();
  // A pick of the user, by mouse or keyboard, names the new entry in the tooltip as the
  // program's selection does; the event goes on to the presenter.
  for (wxChoice* choice : {m_workflowChoice, m_mediaChoice})
    choice->Bind(wxEVT_CHOICE, [choice](wxCommandEvent& event) {
      // The pointer is captured by value, since the loop variable is gone by the time the user
      // picks.
      choice->SetToolTip(choice->GetStringSelection());
      event.Skip();
    });
}

// Stacks the lists, the server label and the button row. Only the block with the lists has a
// stretch factor, so extra height goes there and the buttons stay at the bottom.
void CDeviceSelectorView::DoLayout() {
  auto* top = new wxBoxSizer(wxVERTICAL);

  auto* block = new wxBoxSizer(wxVERTICAL);
  block->Add(m_printerLabel, 0, wxLEFT | wxRIGHT | wxTOP, 5);
  block->AddSpacer(8);
  block->Add(m_deviceChoice, 0, wxLEFT | wxRIGHT | wxBOTTOM, 5);
  block->AddSpacer(15);
  block->Add(new wxStaticLine(this, wxID_ANY), 0, wxEXPAND);
  // Workflow and media share one arrangement: the label above, then the list with its customize
  // button beside it.
  const auto addRow = [&](wxStaticText* label, wxChoice* choice, wxFlatButton* customize, int gapAfter) {
    block->Add(label, 0, wxLEFT | wxRIGHT | wxTOP, 5);
    block->AddSpacer(8);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(choice, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
    row->Add(customize, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 33);
    block->Add(row, 0, wxEXPAND);
    block->AddSpacer(gapAfter);
  };
  addRow(m_workflowLabel, m_workflowChoice, m_customizeWorkflow, 10);
  addRow(m_mediaLabel, m_mediaChoice, m_customizeMedia, 30);
  top->Add(block, 1, wxEXPAND | wxLEFT | wxRIGHT, 10);

  top->Add(new wxStaticLine(this, wxID_ANY), 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
  auto* serverRow = new wxBoxSizer(wxHORIZONTAL);
  serverRow->Add(m_serverLabel, 0, wxLEFT, 15);
  top->Add(serverRow, 0, wxEXPAND | wxTOP | wxBOTTOM, 10);

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(m_changeServer, 0, wxLEFT, 15);
  // Takes the free width, which keeps the server button at the left and pushes Cancel and OK to
  // the right.
  buttons->AddStretchSpacer();
  auto* const cancel = new wxFlatButton(this, ID_CANCEL, TranslateKey("Cancel"));
  // Tab goes through the buttons as they stand on the screen, Cancel before OK.
  cancel->MoveBeforeInTabOrder(m_okButton);
  buttons->Add(cancel, 0);
  buttons->AddSpacer(10);
  buttons->Add(m_okButton, 0, wxRIGHT, 10);
  buttons->AddSpacer(10);
  top->Add(buttons, 0, wxEXPAND | wxBOTTOM, 15);

  // The panel takes over the sizer and, through it, the nested ones.
  SetSizer(top);
  Layout();
}

// The server and Cancel buttons are left alone, so the user can still pick another server or
// leave. Enabling ignores whether a list has entries, so it has to come before FillWorkflows and
// FillMedia, which disable an empty one.
void CDeviceSelectorView::EnableControls(bool enable) {
  m_controlsEnabled = enable;
  m_customizeWorkflow->Enable(enable);
  m_customizeMedia->Enable(enable);
  m_workflowChoice->Enable(enable);
  m_mediaChoice->Enable(enable);
  m_deviceChoice->Enable(enable);
  UpdateOkButton();
}

// A job needs all three: without a workflow or a media preset it would go to the server with
// neither.
void CDeviceSelectorView::UpdateOkButton() {
  // Disabled lists may still have a selection from an earlier server, so the ids alone are not
  // enough. An id of 0 counts as a choice.
  m_okButton->Enable(m_controlsEnabled && GetSelectedDeviceId() >= 0 && GetSelectedWorkflowId() >= 0 &&
                     GetSelectedMediaId() >= 0);
}

int CDeviceSelectorView::SelectedId(const wxChoice* choice) {
  const int selection = choice->GetSelection();
  // Without this check the -1 would become a huge unsigned index in the next line.
  if (selection == wxNOT_FOUND) return -1;
  // The pointer value itself is the id and is not to be dereferenced: an entry with id 7 holds the
  // value 7. The step through intptr_t is needed because a pointer can be wider than an int.
  return static_cast<int>(reinterpret_cast<std::intptr_t>(choice->GetClientData(static_cast<unsigned>(selection))));
}

int CDeviceSelectorView::GetSelectedDeviceId() const { return SelectedId(m_deviceChoice); }
int CDeviceSelectorView::GetSelectedWorkflowId() const { return SelectedId(m_workflowChoice); }
int CDeviceSelectorView::GetSelectedMediaId() const { return SelectedId(m_mediaChoice); }

// Has no branch for an empty list as FillList does: the presenter returns before this call when
// the user has no device.
void CDeviceSelectorView::FillDevices(const std::vector<wxString>& names, const std::vector<int>& ids) {
  SubPropertiesPanelBase::FillChoiceWithIds(m_deviceChoice, names, ids);
  UpdateOkButton();
}

void CDeviceSelectorView::FillList(wxChoice* choice, wxFlatButton* customize, const std::vector<int>& ids,
                                   const std::vector<wxString>& names) {
  // The entries of the previous device must not stay selectable. With the list cleared its
  // selected id is -1, and the caller's UpdateOkButton then disables OK.
  if (ids.empty()) {
    choice->Clear();
    choice->Enable(false);
    customize->Enable(false);
    return;
  }
  // The previous device may have had no entries and left both controls disabled.
  choice->Enable(true);
  customize->Enable(true);
  SubPropertiesPanelBase::FillChoiceWithIds(choice, names, ids);
}

void CDeviceSelectorView::FillWorkflows(const std::vector<int>& ids, const std::vector<wxString>& names) {
  FillList(m_workflowChoice, m_customizeWorkflow, ids, names);
  UpdateOkButton();
}

void CDeviceSelectorView::FillMedia(const std::vector<int>& ids, const std::vector<wxString>& names) {
  FillList(m_mediaChoice, m_customizeMedia, ids, names);
  UpdateOkButton();
}

// The result tells whether a name was given, not whether it was found; the callers use it to
// decide on the tooltip. A name that is not in the list leaves the selection unchanged.
bool CDeviceSelectorView::SelectByName(wxChoice* choice, const wxString& name) {
  if (name.empty()) {
    // An empty list has no entry 0 to select.
    if (choice->GetCount() > 0) choice->SetSelection(0);
    return false;
  }
  for (unsigned i = 0; i < choice->GetCount(); ++i) {
    // False ignores case, so "matte" finds "Matte"; the first match wins.
    if (choice->GetString(i).IsSameAs(name, false)) {
      choice->SetSelection(static_cast<int>(i));
      return true;
    }
  }
  return true;
}

// The result is not needed: the presenter sets this list's tooltip itself through SetDeviceToolTip
// on each refresh.
void CDeviceSelectorView::SelectDevice(const wxString& name) { SelectByName(m_deviceChoice, name); }

void CDeviceSelectorView::SelectWorkflow(const wxString& name) {
  // Selecting from code sends no choice event, so the handler bound in CreateControls does not run
  // and the tooltip is set here.
  if (SelectByName(m_workflowChoice, name)) m_workflowChoice->SetToolTip(name);
}

void CDeviceSelectorView::SelectMedia(const wxString& name) {
  if (SelectByName(m_mediaChoice, name)) m_mediaChoice->SetToolTip(name);
}

void CDeviceSelectorView::SetDeviceToolTip(const wxString& text) { m_deviceChoice->SetToolTip(text); }

void CDeviceSelectorView::SetServerLabel(const wxString& text) {
  m_serverLabel->SetLabel(text);
  // The new text can be longer than the old one. This arranges only the panel; the dialog adjusts
  // its own size after the first filling.
  Layout();
}
