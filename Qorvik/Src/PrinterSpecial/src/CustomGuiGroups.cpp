// Named groups of the custom-GUI tab: skipping them while building, enabling and showing them.
#include <algorithm>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/toplevel.h>

#include "Adapter/PrinterOptionsKeys.h"
#include "PrinterSpecial/ClearableRadioButton.h"
#include "PrinterSpecial/SpecialCustomGui.h"
#include "CustomGuiDetail.h"

namespace {
using CustomGuiDetail::ClientInt;

// A radio button's state, whichever kind of radio it is; false when the window is none.
bool RadioState(wxWindow* window, bool& selected) {
  // The two radio classes are tried in turn; selected is written only when the result is true.
  if (auto* const own = wxDynamicCast(window, CClearableRadioButton)) {
    selected = own->GetValue();
    return true;
  }
  if (auto* const wx = wxDynamicCast(window, wxRadioButton)) {
    selected = wx->GetValue();
    return true;
  }
  return false;
}
}  // namespace

// The stack holds one flag per open group, and its top says whether entries are being skipped now.
// Entries must be passed in description order, with the same stack throughout. An end entry
// reports the state of the group it closes; one without an open group is tolerated and not
// skipped.
bool CQorvikSpecialCustomGui::IsEntrySkipped(std::vector<bool>& stack, int guiType, const wxString& id) {
  const bool skipping = !stack.empty() && stack.back();
  if (guiType == CG_GUI_END_GROUP) {
    if (!stack.empty()) stack.pop_back();
    return skipping;
  }
  if (guiType == CG_GUI_BEGIN_GROUP) {
    const bool layout = IsLayoutGui();
    // In a non-layout GUI the set names groups to skip, and anything nested in a skipped group
    // stays skipped. In a layout GUI the set is consulted only while already skipping: a nested
    // group that isn't listed is let through, and a group opened while not skipping is kept.
    stack.push_back(skipping == layout ? m_skippedGroups.count(id) > 0 : skipping);
    return stack.back();
  }
  return skipping;
}

bool CQorvikSpecialCustomGui::CurrentGroupValue(int windowId, int& value) {
  wxWindow* const control = FindControl(windowId);
  if (!control) return false;
  if (auto* const box = wxDynamicCast(control, wxCheckBox)) {
    value = box->GetValue() ? 1 : 0;
    return true;
  }
  bool selected = false;
  // An unselected radio button has no value to offer and returns false, so only the selected
  // button of a set can decide about a group.
  if (RadioState(control, selected)) {
    value = 1;
    return selected;
  }
  if (auto* const choice = wxDynamicCast(control, wxChoice)) {
    const int selection = choice->GetSelection();
    if (selection < 0 || selection >= static_cast<int>(choice->GetCount())) return false;
    value = static_cast<int>(ClientInt(choice->GetClientData(selection)));
    // Choice values are the client data of the selected item, not its index; a negative one means
    // no value.
    return value >= 0;
  }
  return false;
}

void CQorvikSpecialCustomGui::UpdateDisableGroup(int windowId, int value) {
  wxString group;
  bool enable = true;
  // A negative id or value leaves the group name empty, and SetGroupEnabled then does nothing.
  // Otherwise the group is disabled only if this exact pair of id and value is registered; any
  // other value enables it.
  if (windowId >= 0 && value >= 0) {
    const auto it = m_disableGroupById.find(windowId);
    if (it != m_disableGroupById.end()) group = it->second;
    enable = m_disablingValues.count({windowId, value}) == 0;
  }
  SetGroupEnabled(windowId, group, enable);
}

void CQorvikSpecialCustomGui::UpdateHideGroupByValue(int windowId, int value) {
  wxString group;
  bool show = true;
  if (windowId >= 0 && value >= 0) {
    const auto it = m_hideGroupById.find(windowId);
    if (it != m_hideGroupById.end()) group = it->second;
    show = m_hidingValues.count({windowId, value}) == 0;
  }
  SetGroupShown(windowId, group, show);
}

// Takes the state directly, without consulting m_hidingValues. A control without a hide group
// yields an empty name, which SetGroupShown ignores.
void CQorvikSpecialCustomGui::UpdateHideGroupByState(int windowId, bool show) {
  const auto it = m_hideGroupById.find(windowId);
  SetGroupShown(windowId, it == m_hideGroupById.end() ? wxString() : it->second, show);
}

void CQorvikSpecialCustomGui::SetGroupEnabled(int windowId, const wxString& group, bool enable) {
  if (group.empty()) return;
  // Works on a copy, because members held by other groups are struck from it below and the
  // registered group must stay whole.
  std::vector<int> members = m_groupMembers[group];
  if (members.empty()) return;
  if (enable) {
    // A control that another control's group holds disabled stays disabled.
    for (const auto& [otherId, otherGroup] : std::unordered_map<int, wxString>(m_disableGroupById)) {
      if (otherGroup == group || otherId < 0 || otherGroup.empty()) continue;
      int value = 0;
      // Example: this group is 5, 6, 7 and another is 7, 8, whose control stands at a disabling
      // value. Enabling this group then touches only 5 and 6. Disabling skips this search, since
      // it applies whatever other groups say.
      if (!CurrentGroupValue(otherId, value) || m_disablingValues.count({otherId, value}) == 0) continue;
      for (const int member : m_groupMembers[otherGroup]) {
        const auto it = std::find(members.begin(), members.end(), member);
        if (it != members.end()) members.erase(it);
      }
    }
  }
  // The controlling window may belong to its own group; disabling it would leave the user no way
  // to switch the group back on.
  for (const int member : members)
    if (member != windowId)
      if (wxWindow* control = FindControl(member)) control->Enable(enable);
}

void CQorvikSpecialCustomGui::SetGroupShown(int windowId, const wxString& group, bool show) {
  if (group.empty()) return;
  const auto found = m_groupMembers.find(group);
  if (found == m_groupMembers.end() || found->second.empty()) return;
  const std::vector<int> members = found->second;
  // When the controlling window is not a member, whole sizers can be switched along with the
  // members, including items that belong to no group. When it is a member, only the single windows
  // are switched.
  const bool outside = std::find(members.begin(), members.end(), windowId) == members.end();
  wxWindow* const controlling = FindControl(windowId);
  wxSizer* const controllingSizer = controlling ? controlling->GetContainingSizer() : nullptr;
  bool changed = false;
  for (const int member : members) {
    if (member == windowId) continue;
    wxWindow* const control = FindControl(member);
    if (!control) continue;
    // Must be read before Show, which alters the answer.
    if (control->IsShownOnScreen() != show) changed = true;
    control->Show(show);
    wxSizer* const holder = control->GetContainingSizer();
    if (!outside || !holder) continue;
    if (show || !controllingSizer) {
      holder->ShowItems(show);
      continue;
    }
    // Hiding a sizer hides everything nested in it, so one that holds the controlling window,
    // directly or through inner sizers, is left alone. Otherwise the control would vanish together
    // with its group.
    bool holdsControlling = false;
    for (wxSizerItem* item : holder->GetChildren()) {
      wxSizer* const inner = item->GetSizer();
      if (inner && (inner == controllingSizer || SizerContains(controllingSizer, inner))) holdsControlling = true;
    }
    if (!holdsControlling && holder != controllingSizer) holder->ShowItems(false);
  }
  wxSizer* const tabHolder = GetContainingSizer();
  bool anyShown = false;
  if (tabHolder)
    for (wxSizerItem* item : tabHolder->GetChildren()) anyShown = anyShown || item->IsShown();
  // With a containing sizer, the layout is redone only if some member's visibility differed and at
  // least one of that sizer's items is shown.
  if (!tabHolder || (changed && anyShown)) {
    if (wxWindow* top = wxGetTopLevelParent(this)) {
      // A size event carrying the unchanged size makes the top-level window lay itself out again.
      // ProcessEvent runs at once, so the scrollbars are refreshed after that handling.
      wxSizeEvent event(top->GetSize(), top->GetId());
      event.SetEventObject(top);
      top->GetEventHandler()->ProcessEvent(event);
    }
    RefreshScrollbars();
  }
}

// Needs the controls to exist already. It only ever disables, so the order of the map doesn't
// matter: a window in two groups ends up disabled if either control demands it.
void CQorvikSpecialCustomGui::ApplyInitialDisableGroups() {
  for (const auto& [windowId, group] : std::unordered_map<int, wxString>(m_disableGroupById)) {
    int value = 0;
    if (windowId < 0 || group.empty() || !CurrentGroupValue(windowId, value)) continue;
    if (m_disablingValues.count({windowId, value}) == 0) continue;
    for (const int member : m_groupMembers[group])
      if (member != windowId)
        if (wxWindow* control = FindControl(member)) control->Enable(false);
  }
}

void CQorvikSpecialCustomGui::ApplyInitialHideGroups() {
  for (const auto& [windowId, group] : std::unordered_map<int, wxString>(m_hideGroupById)) {
    wxWindow* const control = FindControl(windowId);
    if (!control) continue;
    bool selected = false;
    if (auto* const box = wxDynamicCast(control, wxCheckBox)) {
      // A check box shows its group when ticked and hides it when not, whatever hiding values are
      // registered.
      UpdateHideGroupByState(windowId, box->GetValue());
    } else if (RadioState(control, selected)) {
      // Unselected radio buttons are passed over, so they don't change their groups at the start.
      if (selected) UpdateHideGroupByValue(windowId, 1);
    } else if (auto* const choice = wxDynamicCast(control, wxChoice)) {
      const int selection = choice->GetSelection();
      if (choice->GetCount() > 0 && selection >= 0 && selection < static_cast<int>(choice->GetCount()))
        UpdateHideGroupByValue(windowId, static_cast<int>(ClientInt(choice->GetClientData(selection))));
    }
  }
}

void CQorvikSpecialCustomGui::RefreshScrollbars() {
  wxWindow* const parent = GetParent();
  auto* scrolled = wxDynamicCast(parent, wxScrolledWindow);
  // The scrolled window is looked for at most two levels up; without one there is nothing to
  // refresh.
  if (!scrolled && parent) scrolled = wxDynamicCast(parent->GetParent(), wxScrolledWindow);
  if (!scrolled) return;
  int x = 0, y = 0;
  scrolled->GetViewStart(&x, &y);
  // One vertical unit is 20 pixels, so a best height of 600 gives 30 units. The old vertical
  // position is passed back in, otherwise the view would jump to the top; horizontal scrolling
  // stays off.
  scrolled->SetScrollbars(0, 20, 0, scrolled->GetBestVirtualSize().GetHeight() / 20, 0, y, true);
}

// Searches the nested sizers depth first. A sizer doesn't count as containing itself, which is why
// SetGroupShown tests for equality separately.
bool CQorvikSpecialCustomGui::SizerContains(const wxSizer* inner, const wxSizer* outer) {
  if (!inner || !outer) return false;
  for (const wxSizerItem* item : outer->GetChildren()) {
    const wxSizer* const child = item->GetSizer();
    if (child && (child == inner || SizerContains(inner, child))) return true;
  }
  return false;
}
