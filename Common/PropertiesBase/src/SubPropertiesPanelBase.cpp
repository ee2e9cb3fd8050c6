/*
 * Gives properties panels their common ground: the current ticket and model, locking, the flag
 * that tells whether changes are handled, events to the surrounding page, and helpers that fill
 * and select choices. The setters store their value first and then call a hook, so a derived panel
 * already sees the new state there. Check box events are processed at once, while relayout and
 * scroll requests are queued. Choice entries can carry an id as untyped client data, and the
 * helpers that search by id rely on the fill helpers having stored it.
 */
#include "PropertiesBase/SubPropertiesPanelBase.h"

#include <cstdint>

#include <wx/choice.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "Adapter/EditingWindow.h"
#include "Adapter/JobTypeAdapter.h"
#include "Localization/TranslationDictionary.h"
#include "PropertiesBase/PropertyEvents.h"
#include "PropertiesBase/PropertyManager.h"

namespace {

// Stores the number itself in the pointer, not an address, so nothing is allocated or freed. Going
// through intptr_t lets negative ids survive the trip to IdOf.
void* AsClientData(int id) { return reinterpret_cast<void*>(static_cast<intptr_t>(id)); }
int IdOf(const wxChoice* choice, unsigned index) {
  return static_cast<int>(reinterpret_cast<intptr_t>(choice->GetClientData(index)));
}

// Compares with case, so "B" does not match "b". Of equal entries the first is found.
int FindExact(const wxChoice* choice, const wxString& text) {
  for (unsigned i = 0; i < choice->GetCount(); ++i)
    if (choice->GetString(i) == text) return static_cast<int>(i);
  return wxNOT_FOUND;
}

// The selection after a refill: the wanted text, else the old index while it exists, else 0.
void SelectAfterRefill(wxChoice* choice, const wxString& select, int oldSelection) {
  const int count = static_cast<int>(choice->GetCount());
  if (count == 0) return;
  const int wanted = select.empty() ? wxNOT_FOUND : FindExact(choice, select);
  if (wanted != wxNOT_FOUND)
    choice->SetSelection(wanted);
  else if (oldSelection >= 0 && oldSelection < count)
    choice->SetSelection(oldSelection);
  else
    choice->SetSelection(0);
}

}  // namespace

wxBEGIN_EVENT_TABLE(SubPropertiesPanelBase, wxPanel)
  EVT_LEFT_DOWN(SubPropertiesPanelBase::OnLeftDown)
  EVT_RIGHT_DOWN(SubPropertiesPanelBase::OnRightDown)
  EVT_MOUSEWHEEL(SubPropertiesPanelBase::OnMouseWheel)
  EVT_PROPERTIES_PANEL_CHANGE_DONE(SubPropertiesPanelBase::OnChangeDone)
wxEND_EVENT_TABLE()

SubPropertiesPanelBase::SubPropertiesPanelBase(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                               const wxSize& size)
    : AUTLLabelledT<SubPropertiesPanelBase, wxPanel>(parent, id, pos, size, wxTAB_TRAVERSAL, wxPanelNameStr) {
  SetLabel("SubPropertiesPanelBase");
  SetBackgroundColour(*wxWHITE);
}

// The flag is set even when the panel has no children, although EnablePanelTree then leaves the
// window enabled.
void SubPropertiesPanelBase::LockPanel() {
  m_locked = true;
  EnablePanelTree(this, this, false);
}

void SubPropertiesPanelBase::UnlockPanel() {
  m_locked = false;
  EnablePanelTree(this, this, true);
}

// Touches direct children and leaves both the panel's own state and the lock flag alone.
void SubPropertiesPanelBase::EnableChildren(bool enable) {
  for (wxWindow* child : GetChildren()) child->Enable(enable);
}

void SubPropertiesPanelBase::GetTicket(int& type, int& id) const {
  type = m_ticketType;
  id = m_ticketId;
}

// Takes the tickets from the nearest CPropertyManager above the panel. A panel placed outside one
// falls back to its own ticket, passed through EditingWindow::Unclaimed.
std::vector<std::pair<int, int>> SubPropertiesPanelBase::GetInspectorTickets() const {
  for (wxWindow* window = GetParent(); window; window = window->GetParent())
    if (auto* const inspector = dynamic_cast<CPropertyManager*>(window)) return inspector->GetEditedTickets();
  return EditingWindow::Unclaimed({{m_ticketType, m_ticketId}});
}

void SubPropertiesPanelBase::SetTicket(int type, int id) {
  // A new ticket makes the old id list void, so a list must be set after SetTicket.
  // OnTicketIdListChanged is not called for this clearing.
  m_ticketIds.clear();
  m_ticketType = type;
  m_ticketId = id;
  // The id is read as a job id whatever the type: job panels ask which kind of job it is.
  m_jobKind = CJobTypeAdapter(id).GetJobType();
  OnTicketChanged(type, id);
}

void SubPropertiesPanelBase::SetTicketIdList(const std::vector<int>& ids) {
  m_ticketIds = ids;
  OnTicketIdListChanged(ids);
}

void SubPropertiesPanelBase::SetModel(IModel* model) {
  m_model = model;
  OnModelSet(model);
}

// Ends what BeginChange started by way of an event: OnChangeDone turns the flag on again. It is
// processed at once, so changes are handled again when this returns, provided the event reaches
// that handler.
void SubPropertiesPanelBase::EndChange() {
  wxCommandEvent done(wxEVT_PROPERTIES_PANEL_CHANGE_DONE, GetId());
  done.SetEventObject(this);
  if (wxEvtHandler* handler = GetEventHandler()) handler->ProcessEvent(done);
}

void SubPropertiesPanelBase::NotifyFoldPanelEnabled(bool enable) {
  // The section is addressed by m_foldPanelId, which must equal the id given to AddFoldPanel, or
  // the page finds nothing to change.
  wxPropertyPageEvent event(wxEVT_PROPERTY_PAGE_ENABLE_SECTION_CHECKBOX, -1, m_foldPanelId, enable);
  event.SetEventObject(this);
  if (wxEvtHandler* handler = GetEventHandler()) handler->ProcessEvent(event);
}

void SubPropertiesPanelBase::NotifyFoldPanelChecked(bool checked) {
  wxPropertyPageEvent event(wxEVT_PROPERTY_PAGE_CHECK_SECTION_CHECKBOX, -1, m_foldPanelId, checked);
  event.SetEventObject(this);
  if (wxEvtHandler* handler = GetEventHandler()) handler->ProcessEvent(event);
}

void SubPropertiesPanelBase::PostRelayout() {
  wxPropertyPageEvent event(wxEVT_PROPERTY_PAGE_RELAYOUT, -1, -1, false);
  event.SetEventObject(this);
  // Queued, so the layout runs after the current handler has finished changing the panel. The
  // section id is -1 because the page lays out the whole bar.
  AddPendingEvent(event);
}

// A click beside the fields takes the focus off the field being edited, which commits it.
void SubPropertiesPanelBase::OnLeftDown(wxMouseEvent& event) {
  // Ends as the first enabled label or line, or as the last child if the loop finds none.
  wxWindow* target = nullptr;
  for (wxWindow* child : GetChildren()) {
    target = child;
    if ((wxDynamicCast(child, wxStaticText) || wxDynamicCast(child, wxStaticLine)) && child->IsEnabled()) break;
  }
  if (target && target != wxWindow::FindFocus()) target->SetFocus();
  // Lets the default handling of the click go on.
  event.Skip();
}

// The page scrolls all its sections, not the panel.
void SubPropertiesPanelBase::OnMouseWheel(wxMouseEvent& event) {
  auto* const scroll = new wxPropertyPageScrollEvent(wxEVT_PROPERTY_PAGE_SCROLL, -1, event.GetWheelRotation());
  scroll->SetEventObject(this);
  // QueueEvent takes ownership of the event, hence the new without a delete.
  QueueEvent(scroll);
}

void SubPropertiesPanelBase::OnChangeDone(wxCommandEvent&) { m_canHandleChange = true; }

// ---- choice helpers

void SubPropertiesPanelBase::FillChoiceKeepSelection(wxChoice* choice, const wxArrayString& names,
                                                     const wxVector<int>& ids, wxString select) {
  if (!choice) return;
  // Read before Clear, which drops the selection.
  const int oldSelection = choice->GetSelection();
  choice->Clear();
  // Ids are used only when there is one for each name. Two names with one id give two entries
  // without client data.
  const bool withIds = ids.size() == names.size();
  for (size_t i = 0; i < names.size(); ++i) {
    if (withIds)
      choice->Append(names[i], AsClientData(ids[i]));
    else
      choice->Append(names[i]);
  }
  SelectAfterRefill(choice, select, oldSelection);
}

void SubPropertiesPanelBase::FillChoiceWithMapper(wxChoice* choice, const wxArrayString& names, wxString select,
                                                  int (*mapper)(const wxString&)) {
  // An empty name list leaves entries and selection as they are, unlike FillChoiceKeepSelection,
  // which empties the choice.
  if (!choice || names.empty()) return;
  const int oldSelection = choice->GetSelection();
  choice->Clear();
  for (const wxString& name : names) {
    if (mapper)
      choice->Append(name, AsClientData(mapper(name)));
    else
      choice->Append(name);
  }
  SelectAfterRefill(choice, select, oldSelection);
}

void SubPropertiesPanelBase::FillChoiceWithNone(wxChoice* choice, const wxArrayString& names, bool addNone) {
  if (!choice) return;
  choice->Clear();
  if (addNone) {
    const wxString none = TranslateKey("kNone");
    // The translated text is compared, so a list that already holds it gets no second entry.
    // Nothing is selected afterwards.
    if (names.Index(none) == wxNOT_FOUND) choice->Append(none);
  }
  for (const wxString& name : names) choice->Append(name);
}

void SubPropertiesPanelBase::FillChoice(wxChoice* choice, const std::vector<wxString>& names) {
  if (!choice) return;
  choice->Clear();
  for (const wxString& name : names) choice->Append(name);
  if (!names.empty()) choice->SetSelection(0);
}

void SubPropertiesPanelBase::FillChoiceWithIds(wxChoice* choice, const std::vector<wxString>& names,
                                               const std::vector<int>& ids) {
  if (!choice) return;
  choice->Clear();
  // The choice is already cleared here, so lists of unequal length leave it empty.
  if (names.size() != ids.size()) return;
  for (size_t i = 0; i < names.size(); ++i) choice->Append(names[i], AsClientData(ids[i]));
  if (!names.empty()) choice->SetSelection(0);
}

void SubPropertiesPanelBase::SelectChoiceById(wxChoice* choice, int id) {
  // Without untyped data there are no ids to read. If the id is not found, the selection stays.
  if (!choice || !choice->HasClientUntypedData()) return;
  for (unsigned i = 0; i < choice->GetCount(); ++i) {
    if (IdOf(choice, i) == id) {
      choice->SetSelection(static_cast<int>(i));
      return;
    }
  }
}

// Returns whether the id was found, while selectedId gets the id that ended up selected. With ids
// 5 and 6, asking for 9 selects index 0, reports 5 and returns false. A null or empty choice
// reports -1.
bool SubPropertiesPanelBase::SelectChoiceByIdOrFirst(wxChoice* choice, const int& id, int* selectedId) {
  int selected = -1;
  bool found = false;
  if (choice && choice->GetCount() > 0) {
    const bool withIds = choice->HasClientUntypedData();
    unsigned index = 0;
    for (unsigned i = 0; withIds && i < choice->GetCount() && !found; ++i) {
      if (IdOf(choice, i) == id) {
        index = i;
        found = true;
      }
    }
    choice->SetSelection(static_cast<int>(index));
    // Entries without client data have no id, so 0 is reported for them.
    selected = found ? id : (withIds ? IdOf(choice, 0) : 0);
  }
  if (selectedId) *selectedId = selected;
  return found;
}

bool SubPropertiesPanelBase::SelectChoiceByString(wxChoice* choice, const wxString& text) {
  if (!choice || choice->GetCount() == 0) return false;
  const int found = FindExact(choice, text);
  choice->SetSelection(found == wxNOT_FOUND ? 0 : found);
  // True means that something was selected, not that the text matched.
  return true;
}

// ---- free functions

bool RequestApplySave(wxWindow* window) {
  wxEvtHandler* const handler = window ? window->GetEventHandler() : nullptr;
  if (!handler) return false;
  wxPropertyManagerApplySaveEvent event(wxEVT_PROPERTY_MANAGER_APPLY_SAVE, -1);
  event.SetEventObject(window);
  // Must be processed at once, because the answer is read from this local event afterwards.
  handler->ProcessEvent(event);
  return event.GetResult();
}

void EnablePanelTree(wxWindow* freezeWindow, wxWindow* window, bool enable) {
  // A window without children is left untouched. As a child of a walked window it has already been
  // switched by its parent's loop, so this shows only where the walk starts.
  if (!window || window->GetChildren().empty()) return;
  // The same window is frozen again at each nested level that has children. Freezes are counted,
  // so each one needs its Thaw below.
  if (freezeWindow) freezeWindow->Freeze();
  for (wxWindow* child : window->GetChildren()) {
    child->Enable(enable);
    EnablePanelTree(freezeWindow, child, enable);
  }
  window->Enable(enable);
  if (freezeWindow) freezeWindow->Thaw();
}
