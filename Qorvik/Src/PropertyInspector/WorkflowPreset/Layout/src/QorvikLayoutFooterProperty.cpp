/*
 * Builds the footer section of a property panel: a notebook with one tab for the page label and
 * one for the collection label, each with a check box in the tab strip. The overall footer state
 * is kept in the ticket through m_adapter, while the label's own settings are left to the two
 * tabs, to which ticket, id list, model and unit changes are forwarded. Check box clicks and
 * changes of the tiling key both end in that state, because footer and tiling exclude each other.
 */
#include "Layout/QorvikLayoutFooterProperty.h"

#include <algorithm>

#include <wx/checkbox.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include "CustomControl/SubPropertiesBrowserNotebook.h"
#include "Event/ViewEvents.h"
#include "Layout/QorvikLayoutFooterTab.h"
#include "Localization/TranslationDictionary.h"
#include "PropertiesBase/PropertyEvents.h"

namespace {

constexpr const char* kTilingActive = "Workflow/Tiling/Active";
// The null entry ends the list. Registering and unregistering use this same array, so a key added
// here is covered by both.
const char* const kFooterPropertyListenedKeys[] = {kTilingActive, nullptr};

// The list ends with -1, so new event types go before it.
const int* RegisteredEvents() {
  static const int events[] = {wxEVT_UNIT_CHANGED, -1};
  return events;
}

}  // namespace

wxBEGIN_EVENT_TABLE(QorvikLayoutFooterProperty, SubPropertiesPanelBase)
  wx__DECLARE_EVT2(EVT_MEASUREMENT_UNIT_CHANGED, 0, 4,
                   wxCommandEventHandler(QorvikLayoutFooterProperty::OnUnitChanged))
  EVT_COMMAND(wxID_ANY, wxEVT_TAB_CHECKBOX_CLICKED, QorvikLayoutFooterProperty::OnTabCheckBoxClicked)
  EVT_COMMAND(wxID_ANY, VT_EVT_UPDATE_VIEW, QorvikLayoutFooterProperty::OnKeyChanged)
wxEND_EVENT_TABLE()

QorvikLayoutFooterProperty::QorvikLayoutFooterProperty(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                       const wxSize& size)
    : SubPropertiesPanelBase(parent, id, pos, size) {
  SetLabel("QorvikLayoutFooterProperties");
  CreateControls();
}

QorvikLayoutFooterProperty::~QorvikLayoutFooterProperty() {
  // Undoes both registrations made in CreateControls; a notification arriving later would
  // otherwise reach a destroyed window.
  UnregisterKeyListeners(kFooterPropertyListenedKeys, this);
  UnregisterFromEvents(RegisteredEvents(), this);
}

void QorvikLayoutFooterProperty::CreateControls() {
  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  SetSizer(sizer);
  m_notebook = new SubPropertiesBrowserNotebook(this, kNotebookId, wxDefaultPosition, wxDefaultSize, wxNO_BORDER,
                                                "LayoutFooterProperty");
  // Leaves room for a scroll bar and a margin: a panel 400 wide with a 17 pixel bar gives 363. A
  // panel still too narrow would give a negative number, which the next line raises to -1, the wx
  // value for no minimum width.
  const int width = GetSize().GetWidth() - wxSystemSettings::GetMetric(wxSYS_VSCROLL_X) - 20;
  m_notebook->SetMinSize(wxSize(std::max(width, -1), 263));
  m_pageTab = new QorvikLayoutFooterTab(m_notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, kFooterTabPage);
  m_collectionTab =
      new QorvikLayoutFooterTab(m_notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, kFooterTabCollection);
  // Index 0 is the page tab and 1 the collection tab; the check box code relies on this order.
  m_notebook->InsertPage(0, m_pageTab, TranslateKey("Page"), true, -1, nullptr, true);
  m_notebook->InsertPage(1, m_collectionTab, TranslateKey("Collection"), false, -1, nullptr, true);
  m_notebook->SetSelection(0);
  // wx rejects a vertical alignment beside wxEXPAND in a vertical sizer.
  sizer->Add(m_notebook, 0, wxEXPAND | wxTOP | wxBOTTOM, 4);
  // Registered last, when both tabs exist, since the handlers use them without a null check.
  RegisterKeyListeners(kFooterPropertyListenedKeys, this);
  RegisterForEvents(RegisteredEvents(), this);
}

wxCheckBox* QorvikLayoutFooterProperty::GetTabCheckBox(int page) const {
  return m_notebook->GetTabCheckBox(static_cast<size_t>(page));
}

void QorvikLayoutFooterProperty::AttachAdapter() {
  int type = GetTicketType();
  int id = GetTicketId();
  // Jobs of kind 2 are addressed by an id list, of which the first entry stands for all; an empty
  // list gives -1.
  if (GetJobKind() == 2) {
    std::vector<int> ids;
    GetTicketIdList(ids);
    id = ids.empty() ? -1 : ids.front();
  }
  m_adapter.SetTicket(type, id);
}

void QorvikLayoutFooterProperty::RefreshFoldPanelState() {
  AttachAdapter();
  NotifyFoldPanelChecked(m_adapter.GetFooterState() == 1);
  // The section can be opened only while tiling is off.
  NotifyFoldPanelEnabled(m_adapter.GetIntValue(kTilingActive, 0) == 0);
}

void QorvikLayoutFooterProperty::UpdateProperties() {
  AttachAdapter();
  const bool on = m_adapter.GetFooterState() == 1;
  NotifyFoldPanelChecked(on);
  EnablePanelTree(this, m_notebook, on);
  // Zero and negative results both leave the box unchecked.
  GetTabCheckBox(0)->SetValue(m_pageTab->IsFooterUsed() > 0);
  GetTabCheckBox(1)->SetValue(m_collectionTab->IsFooterUsed() > 0);
  m_pageTab->UpdateProperties();
  m_collectionTab->UpdateProperties();
}

void QorvikLayoutFooterProperty::OnTicketChanged(int type, int id) {
  m_pageTab->SetTicket(type, id);
  m_collectionTab->SetTicket(type, id);
}

void QorvikLayoutFooterProperty::OnTicketIdListChanged(const std::vector<int>& ids) {
  m_pageTab->SetTicketIdList(ids);
  m_collectionTab->SetTicketIdList(ids);
}

void QorvikLayoutFooterProperty::OnModelSet(IModel* model) {
  m_pageTab->SetModel(model);
  m_collectionTab->SetModel(model);
}

// Switches the whole section. The overall state is stored before the tabs are told, and the
// collection label ends up off in either direction.
void QorvikLayoutFooterProperty::SwitchFooter(bool on) {
  AttachAdapter();
  NotifyFoldPanelChecked(on);
  m_adapter.SetFooterState(on ? 1 : 0);
  EnablePanelTree(this, m_notebook, on);
  // On starts with the single job's label; off turns both off.
  GetTabCheckBox(0)->Enable(on);
  GetTabCheckBox(0)->SetValue(on);
  m_pageTab->SetActive(on);
  GetTabCheckBox(1)->Enable(on);
  GetTabCheckBox(1)->SetValue(false);
  m_collectionTab->SetActive(false);
}

void QorvikLayoutFooterProperty::OnTabCheckBoxClicked(wxCommandEvent& event) {
  const bool any = GetTabCheckBox(0)->GetValue() || GetTabCheckBox(1)->GetValue();
  // A missing state (-1) counts as on.
  if (any != (m_adapter.GetFooterState() != 0)) {
    NotifyFoldPanelChecked(any);
    m_adapter.SetFooterState(any ? 1 : 0);
  }
  // Only the clicked tab is switched; the other keeps its setting.
  const int page = event.GetInt() == 0 ? 0 : 1;
  (page == 0 ? m_pageTab : m_collectionTab)->SetActive(GetTabCheckBox(page)->GetValue());
}

void QorvikLayoutFooterProperty::OnKeyChanged(wxCommandEvent& command) {
  const auto* const event = dynamic_cast<const UpdateViewEvent*>(&command);
  if (!event) return;
  AttachAdapter();
  if (event->GetKey() != kTilingActive) return;
  const bool tiling = m_adapter.GetIntValue(kTilingActive, 0) == 1;
  // SwitchFooter runs first, as it sets the enabled state of the boxes itself; the lines below
  // then have the last word.
  if (tiling && m_adapter.GetFooterState() != 0) SwitchFooter(false);
  NotifyFoldPanelEnabled(!tiling);
  GetTabCheckBox(0)->Enable(!tiling);
  GetTabCheckBox(1)->Enable(!tiling);
}

void QorvikLayoutFooterProperty::OnUnitChanged(wxCommandEvent&) {
  m_pageTab->OnUnitChanged();
  m_collectionTab->OnUnitChanged();
}
