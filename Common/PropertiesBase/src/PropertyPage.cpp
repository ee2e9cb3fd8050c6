/*
 * Builds a page of foldable sections in a fold panel bar, where a section can hold one properties
 * panel, and keeps panels, sections and the stored workspace layout in step. An item's user data
 * carries the section id, and m_panels maps that id to the panel, so both AddFoldPanel and
 * AddPropertiesPanel must have run before a section can be loaded. InitializePanels hands a ticket
 * to the panels, and RefreshPanels then loads those that are expanded. Panels talk back through
 * events that travel up to the page. The layout methods need a model from SetModel and do nothing
 * without one.
 */
#include "PropertiesBase/PropertyPage.h"

#include <algorithm>

#include <wx/sizer.h>
#include <wx/wupdlock.h>

#include "CustomControl/CaptionBar.h"
#include "CustomControl/CaptionBarEvent.h"
#include "CustomControl/CaptionBarStyle.h"
#include "Dialogs/DefaultFont.h"
#include "HelperClass/UiResources.h"
#include "Localization/TranslationDictionary.h"
#include "Model/IModel.h"
#include "PropertiesBase/PropertyEvents.h"
#include "PropertiesBase/SubPropertiesPanelBase.h"

namespace {

// Vertical bar, extra style: context menu and its flag bit.
constexpr long kBarStyle = wxTAB_TRAVERSAL | wxNO_BORDER | wxVERTICAL;
constexpr int kBarExtraStyle = 17;
// Counted in scroll units of the bar, not in pixels or wheel detents: one wheel event moves the
// view by this much, whatever the size of its rotation.
constexpr int kScrollStep = 5;

// The cast is unchecked and passes a null tag on as null, so callers test the item before using
// it.
CFoldPanelItem* ItemOf(const FBCaptionBarEvent& event) { return static_cast<CFoldPanelItem*>(event.GetTag()); }

// The bar's collapse-all and expand-all events have no table macro of their own here, so the
// handlers are cast by hand. The typedef makes the compiler reject a handler that does not take an
// FPEvent&.
typedef void (wxEvtHandler::*FPEventFunction)(FPEvent&);
#define FPEventHandler(func) wxEVENT_HANDLER_CAST(FPEventFunction, func)

}  // namespace

// The section check box, relayout and scroll events are sent at a panel and reach this table by
// travelling up the window parents. The show-section event is queued by the page to itself.
wxBEGIN_EVENT_TABLE(CPropertyPage, wxPanel)
  EVT_CAPTIONBAR(EVT_CAPTIONBAR_CHECKBOX, CPropertyPage::OnCaptionCheckBoxClicked)
  EVT_PROPERTY_PAGE(wxEVT_PROPERTY_PAGE_CHECK_SECTION_CHECKBOX, CPropertyPage::OnCheckSectionCheckBox)
  EVT_PROPERTY_PAGE(wxEVT_PROPERTY_PAGE_ENABLE_SECTION_CHECKBOX, CPropertyPage::OnEnableSectionCheckBox)
  EVT_PROPERTY_PAGE(wxEVT_PROPERTY_PAGE_RELAYOUT, CPropertyPage::OnRelayout)
  EVT_PROPERTY_PAGE(wxEVT_PROPERTY_PAGE_SHOW_SECTION, CPropertyPage::OnShowSection)
  EVT_CAPTIONBAR(EVT_CAPTIONBAR_FOLD, CPropertyPage::OnFoldPanelToggled)
  EVT_PROPERTY_PAGE_SCROLL(CPropertyPage::OnScroll)
  EVT_CAPTIONBAR_SCROLLED(CPropertyPage::OnCaptionScroll)
  wx__DECLARE_EVT0(EVT_FOLDPANELBAR_ALL_COLLAPSED, FPEventHandler(CPropertyPage::OnCollapseAll))
  wx__DECLARE_EVT0(EVT_FOLDPANELBAR_ALL_EXPANDED, FPEventHandler(CPropertyPage::OnExpandAll))
  EVT_PROPERTY_PAGE(wxEVT_PROPERTY_PAGE_QUERY_SECTION_SHOWN, CPropertyPage::OnQuerySectionShown)
wxEND_EVENT_TABLE()

CPropertyPage::CPropertyPage(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                             const wxString& name)
    : AUTLLabelledT<CPropertyPage, wxPanel>(parent, id, pos, size, style, name) {
  SetLabel(name);
  SetBackgroundColour(*wxWHITE);
  m_sizer = new wxBoxSizer(wxVERTICAL);
  const wxBitmap collapsed = LoadIcon("arrow-collapsed.png", wxBITMAP_TYPE_PNG);
  const wxBitmap expanded = LoadIcon("arrow-expanded.png", wxBITMAP_TYPE_PNG);
  m_bar = new CFoldPanelBar(this, wxID_ANY, collapsed, expanded, wxDefaultPosition, wxDefaultSize, kBarStyle,
                            kBarExtraStyle);
  m_bar->SetBackgroundColour(*wxWHITE);
  // The bar is the only item and takes the whole page, so scrolling happens inside the bar and not
  // on the page.
  m_sizer->Add(m_bar, 1, wxEXPAND, 0);
  // Section captions are given as message keys.
  m_bar->SetCaptionTranslator([](wxString& caption) { caption = TranslateKey(caption); });
  SetSizer(m_sizer);
  Layout();
}

// ---- sections

const CFoldPanelItemData* CPropertyPage::DataOf(const CFoldPanel& section) {
  // The parent of a section handle is its fold panel item. The dynamic_cast also yields null for
  // an item without user data or with data of another type, so callers need just one null test.
  return section.IsOk() ? dynamic_cast<const CFoldPanelItemData*>(section.GetParent()->GetUserData()) : nullptr;
}

// Searches in bar order and returns the first match. An unknown id gives an empty CFoldPanel,
// which callers must test with IsOk before they use its parent.
CFoldPanel CPropertyPage::FindSection(int sectionId) const {
  for (size_t i = 0; i < m_bar->GetCount(); ++i) {
    const CFoldPanel section = m_bar->GetFoldPanel(i);
    const CFoldPanelItemData* const data = DataOf(section);
    if (data && data->GetId() == sectionId) return section;
  }
  return CFoldPanel();
}

// Null means either that the section carries no id or that no panel was registered under it; a
// section may exist without a panel.
SubPropertiesPanelBase* CPropertyPage::PanelOf(const CFoldPanel& section) const {
  const CFoldPanelItemData* const data = DataOf(section);
  if (!data) return nullptr;
  const auto found = m_panels.find(data->GetId());
  return found == m_panels.end() ? nullptr : found->second;
}

CFoldPanel CPropertyPage::AddFoldPanel(const wxString& caption, int sectionId, bool withCheckBox) {
  FBCaptionBarStyle style;
  style.SetCaptionStyle(kCaptionFlat);
  style.SetFirstColour(wxColour(243, 243, 244));
  style.SetCaptionColour(wxColour(90, 93, 103));
  style.SetSecondColour(wxColour(131, 141, 153));
  style.SetCaptionFont(GetDefaultUiFont());
  style.SetNearTextMargin(0);
  style.SetFarTextMargin(20);
  // The id goes into the item's user data, where DataOf finds it again. Without it the section
  // could not be reached by id.
  const CFoldPanel section = m_bar->AddFoldPanel(caption, new CFoldPanelItemData(sectionId), false, style,
                                                 withCheckBox ? kCaptionCheckBox : 0, wxEmptyString);
  if (section.IsOk()) section.GetParent()->SetBackgroundColour(GetBackgroundColour());
  return section;
}

// The section must come from AddFoldPanel, because the panel is registered under the id stored
// there. With no id or no panel nothing is added.
void CPropertyPage::AddPropertiesPanel(const CFoldPanel& section, SubPropertiesPanelBase* panel) {
  const CFoldPanelItemData* const data = DataOf(section);
  if (!data || !panel) return;
  m_panels.emplace(data->GetId(), panel);  // an id already registered keeps its panel
  m_bar->AddFoldPanelWindow(section, panel, 1, 8, 24, 24, 6, 19);
  // Runs on the panel's descendants once the panel is complete; children created later do not get
  // the font from here.
  SetDefaultFontRecursive(this, panel);
}

void CPropertyPage::EnableAllFoldPanels(bool enable) {
  for (size_t i = 0; i < m_bar->GetCount(); ++i) m_bar->GetFoldPanel(i).GetParent()->EnableWindows(enable);
}

void CPropertyPage::ShowFoldPanel(int sectionId, bool show) {
  const CFoldPanel section = FindSection(sectionId);
  if (section.IsOk()) m_bar->ShowFoldPanel(section, show);
}

// Takes the collapse flag, so true folds the section and false opens it. An unknown id is ignored.
void CPropertyPage::CollapseFoldPanel(int sectionId, bool collapse) {
  const CFoldPanel section = FindSection(sectionId);
  if (!section.IsOk()) return;
  if (collapse)
    m_bar->Collapse(section);
  else
    m_bar->Expand(section);
}

// Switches a panel on or off for its section check box. The panel is unlocked in both cases, but
// its fields are reloaded just when it becomes active.
void CPropertyPage::SetPanelActive(int sectionId, bool active) {
  const auto found = m_panels.find(sectionId);
  if (found == m_panels.end()) return;
  SubPropertiesPanelBase* const panel = found->second;
  panel->UnlockPanel();
  panel->SetActive(active);
  if (active) panel->UpdateProperties();
}

// ---- loading

void CPropertyPage::InitializePanels(int type, int id) {
  // Kept for OnFoldPanelToggled, which hands the ticket over again when a section is opened later.
  m_ticketType = type;
  m_ticketId = id;
  for (size_t i = 0; i < m_bar->GetCount(); ++i)
    if (SubPropertiesPanelBase* panel = PanelOf(m_bar->GetFoldPanel(i))) panel->SetTicket(type, id);
  // A hidden page only passes the ticket on; its fields stay unloaded until RefreshPanels is
  // called.
  if (IsShown()) RefreshPanels();
}

// Collapsed sections are not loaded; they load when expanded.
void CPropertyPage::RefreshPanels() {
  for (size_t i = 0; i < m_bar->GetCount(); ++i) {
    const CFoldPanel section = m_bar->GetFoldPanel(i);
    SubPropertiesPanelBase* const panel = PanelOf(section);
    if (!panel) continue;
    // Holds back repainting until the end of this pass of the loop, so the fields do not flicker
    // while they are refilled.
    wxWindowUpdateLocker freeze(panel);
    panel->UnlockPanel();
    // The check box is enabled before RefreshFoldPanelState, so a panel that disables it there
    // through NotifyFoldPanelEnabled has the last word.
    section.GetParent()->EnableCheckBox(true);
    panel->RefreshFoldPanelState();
    if (section.GetParent()->IsExpanded()) panel->UpdateProperties();
  }
  // One request after the loop covers the height changes of the whole page.
  m_bar->RequestLayout();
}

void CPropertyPage::QueueShowSection(int sectionId, bool show) {
  wxPropertyPageEvent event(wxEVT_PROPERTY_PAGE_SHOW_SECTION, -1, sectionId, show);
  event.SetEventObject(this);
  // AddPendingEvent stores a copy, so the local event may go out of scope. The section changes
  // only when the event loop gets to it, and of two requests for one section the later one wins.
  AddPendingEvent(event);
}

void CPropertyPage::ApplyWorkspaceLayout() {
  if (!m_model) return;
  const int user = m_model->GetCurrentUserTicketId();
  for (const auto& [sectionId, panel] : m_panels) {
    const int subgroup = panel->GetPanelId();
    QueueShowSection(sectionId, m_model->IsWorkspaceSubgroupVisible(user, subgroup));
    // The answer is the collapse flag: true unless the layout stores 1 under
    // "workspace/subgroup/expanded" (1 means expanded, as the layout generator's defaults write).
    CollapseFoldPanel(sectionId, m_model->IsWorkspaceSubgroupExpanded(user, subgroup));
  }
}

// Shows the applicable panels among those the layout allows and tells whether there is one. Called
// after ApplyWorkspaceLayout it can still hide a section: the layout queues "show", an
// inapplicable panel queues "hide", and the section ends up hidden.
bool CPropertyPage::UpdatePanelVisibility() {
  bool any = false;
  if (!m_model) return any;
  const int user = m_model->GetCurrentUserTicketId();
  for (const auto& [sectionId, panel] : m_panels) {
    if (!m_model->IsWorkspaceSubgroupVisible(user, panel->GetPanelId())) continue;  // hidden by the layout
    // Asked before the result is combined, so a panel found earlier does not keep later ones from
    // being shown or hidden.
    const bool applicable = panel->IsApplicable();
    QueueShowSection(sectionId, applicable);
    any = any || applicable;
  }
  return any;
}

void CPropertyPage::RefreshPanelLayouts() {
  if (!m_model) return;
  for (const auto& entry : m_panels) entry.second->RelayoutPanel();
}

// Stops at the first panel that refuses, so panels after it are not asked. A page without panels
// answers true.
bool CPropertyPage::CanApplyPanels() {
  return std::all_of(m_panels.begin(), m_panels.end(), [](const auto& entry) { return entry.second->CanApply(); });
}

bool CPropertyPage::ValidatePanels() {
  return std::all_of(m_panels.begin(), m_panels.end(),
                     [](const auto& entry) { return entry.second->ValidateInput(); });
}

// Reaches just the panels registered so far; one added later does not get the model from here.
void CPropertyPage::SetModel(IModel* model) {
  m_model = model;
  for (const auto& entry : m_panels) entry.second->SetModel(model);
}

// ---- events

void CPropertyPage::OnCaptionCheckBoxClicked(FBCaptionBarEvent& event) {
  const CFoldPanelItem* const item = ItemOf(event);
  const CFoldPanelItemData* const data =
      item ? dynamic_cast<const CFoldPanelItemData*>(item->GetUserData()) : nullptr;
  SetPanelActive(data ? data->GetId() : 0, event.IsChecked());
}

void CPropertyPage::OnCheckSectionCheckBox(wxPropertyPageEvent& event) {
  // Goes through the whole bar instead of using FindSection, so sections sharing an id would be
  // set together.
  for (size_t i = 0; i < m_bar->GetCount(); ++i) {
    const CFoldPanel section = m_bar->GetFoldPanel(i);
    const CFoldPanelItemData* const data = DataOf(section);
    if (data && data->GetId() == event.GetSectionId()) section.GetParent()->SetCheckBoxChecked(event.GetFlag());
  }
}

void CPropertyPage::OnEnableSectionCheckBox(wxPropertyPageEvent& event) {
  for (size_t i = 0; i < m_bar->GetCount(); ++i) {
    const CFoldPanel section = m_bar->GetFoldPanel(i);
    const CFoldPanelItemData* const data = DataOf(section);
    if (data && data->GetId() == event.GetSectionId()) section.GetParent()->EnableCheckBox(event.GetFlag());
  }
}

void CPropertyPage::OnRelayout(wxPropertyPageEvent&) { m_bar->RequestLayout(); }

void CPropertyPage::OnShowSection(wxPropertyPageEvent& event) { ShowFoldPanel(event.GetSectionId(), event.GetFlag()); }

void CPropertyPage::OnFoldPanelToggled(FBCaptionBarEvent& event) {
  CFoldPanelItem* const item = ItemOf(event);
  const CFoldPanel section(item);
  SubPropertiesPanelBase* const panel = item ? PanelOf(section) : nullptr;
  if (!panel) return;
  // Read once and used twice: it decides about loading, and its negation is what gets stored
  // below.
  const bool expanded = item->IsExpanded();
  if (expanded) {
    // The panel may have been collapsed during the last load: it gets the current ticket first.
    panel->SetTicket(m_ticketType, m_ticketId);
    {
      // The inner block ends the freeze before the layout is requested.
      wxWindowUpdateLocker freeze(panel);
      panel->UnlockPanel();
      panel->UpdateProperties();
    }
    m_bar->RequestLayout();
  }
  // IModel names its third argument "expanded" (and the user adapter calls a stored 1 collapsed),
  // but the value passed is the collapse flag and the stored value agrees: 1 for an expanded
  // section, 0 for a collapsed one.
  if (m_model) m_model->SetWorkspaceSubgroupExpanded(m_model->GetCurrentUserTicketId(), panel->GetPanelId(), !expanded);
}

void CPropertyPage::ScrollSections(int wheelRotation) {
  int x = 0;
  int y = 0;
  m_bar->GetViewStart(&x, &y);
  // A negative rotation moves down, anything else moves up, including 0. The top is the limit:
  // from 3 the step gives -2, which becomes 0.
  y = wheelRotation < 0 ? y + kScrollStep : std::max(y - kScrollStep, 0);
  m_bar->Scroll(x, y);
}

void CPropertyPage::OnScroll(wxPropertyPageScrollEvent& event) { ScrollSections(event.GetWheelRotation()); }
void CPropertyPage::OnCaptionScroll(FBCaptionBarScrollEvent& event) { ScrollSections(event.GetWheelRotation()); }

// The parameter is the collapse flag, as in OnFoldPanelToggled: true is passed when the sections
// were collapsed.
void CPropertyPage::StoreExpanded(bool collapsed) {
  if (!m_model) return;
  const int user = m_model->GetCurrentUserTicketId();
  for (const auto& entry : m_panels) m_model->SetWorkspaceSubgroupExpanded(user, entry.second->GetPanelId(), collapsed);
}

void CPropertyPage::OnCollapseAll(FPEvent&) { StoreExpanded(true); }

void CPropertyPage::OnExpandAll(FPEvent&) {
  StoreExpanded(false);
  // Sections that were collapsed during the last load are still empty, so opening them together
  // has to load them.
  RefreshPanels();
}

void CPropertyPage::OnQuerySectionShown(wxPropertyPageEvent& event) {
  const CFoldPanel section = FindSection(event.GetSectionId());
  // The answer travels back in the event itself, so the sender must process it directly; a queued
  // copy would lose it. A show request still pending does not count yet.
  event.SetFlag(section.IsOk() && section.GetParent()->IsShown());
}
