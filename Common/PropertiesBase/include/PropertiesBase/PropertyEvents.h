#pragma once
// The events between property panels, their page and their manager, and the event types the
// inspectors' panels and dialogs handle. The page and manager events are notify events, so
// they travel up the parent chain like command events.
#include <wx/event.h>

#include "Event/ViewEvents.h"

// Asks the page about, or tells it to change, one of its sections.
class wxPropertyPageEvent : public wxNotifyEvent {
 public:
  explicit wxPropertyPageEvent(wxEventType type = wxEVT_NULL, int id = -1, int sectionId = -1, bool flag = false)
      : wxNotifyEvent(type, id), m_sectionId(sectionId), m_flag(flag) {}
  wxEvent* Clone() const override { return new wxPropertyPageEvent(*this); }

  int GetSectionId() const { return m_sectionId; }
  void SetSectionId(int sectionId) { m_sectionId = sectionId; }
  bool GetFlag() const { return m_flag; }
  void SetFlag(bool flag) { m_flag = flag; }

 private:
  int m_sectionId;
  bool m_flag;
};

// A wheel turn over a panel, which scrolls the whole page.
class wxPropertyPageScrollEvent : public wxNotifyEvent {
 public:
  explicit wxPropertyPageScrollEvent(wxEventType type = wxEVT_NULL, int id = -1, int wheelRotation = 0)
      : wxNotifyEvent(type, id), m_wheelRotation(wheelRotation) {}
  wxEvent* Clone() const override { return new wxPropertyPageScrollEvent(*this); }

  int GetWheelRotation() const { return m_wheelRotation; }
  void SetWheelRotation(int rotation) { m_wheelRotation = rotation; }

 private:
  int m_wheelRotation;
};

// A panel asks its manager to save; the manager writes the outcome into the event.
class wxPropertyManagerApplySaveEvent : public wxNotifyEvent {
 public:
  explicit wxPropertyManagerApplySaveEvent(wxEventType type = wxEVT_NULL, int id = -1)
      : wxNotifyEvent(type, id) {}
  wxEvent* Clone() const override { return new wxPropertyManagerApplySaveEvent(*this); }

  int GetValue() const { return m_value; }
  bool GetResult() const { return m_result; }
  void SetResult(bool result) { m_result = result; }

 private:
  int m_value = -1;
  bool m_result = false;
};

// Asks the manager to show or hide its tabs by the user's workspace layout again.
class wxPropertyManagerApplyWorkspaceSettingsEvent : public wxNotifyEvent {
 public:
  explicit wxPropertyManagerApplyWorkspaceSettingsEvent(wxEventType type = wxEVT_NULL, int id = -1)
      : wxNotifyEvent(type, id) {}
  wxEvent* Clone() const override { return new wxPropertyManagerApplyWorkspaceSettingsEvent(*this); }
};

wxDECLARE_EVENT(wxEVT_PROPERTY_PAGE_ENABLE_SECTION_CHECKBOX, wxPropertyPageEvent);
wxDECLARE_EVENT(wxEVT_PROPERTY_PAGE_CHECK_SECTION_CHECKBOX, wxPropertyPageEvent);
wxDECLARE_EVENT(wxEVT_PROPERTY_PAGE_RELAYOUT, wxPropertyPageEvent);
wxDECLARE_EVENT(wxEVT_PROPERTY_PAGE_SHOW_SECTION, wxPropertyPageEvent);
wxDECLARE_EVENT(wxEVT_PROPERTY_PAGE_QUERY_SECTION_SHOWN, wxPropertyPageEvent);
wxDECLARE_EVENT(wxEVT_PROPERTY_PAGE_SCROLL, wxPropertyPageScrollEvent);
wxDECLARE_EVENT(wxEVT_PROPERTY_MANAGER_APPLY_SAVE, wxPropertyManagerApplySaveEvent);
wxDECLARE_EVENT(wxEVT_PROPERTY_MANAGER_APPLY_WORKSPACE_SETTINGS, wxPropertyManagerApplyWorkspaceSettingsEvent);
// A panel's change handling is on again (the id is the panel's window id).
wxDECLARE_EVENT(wxEVT_PROPERTIES_PANEL_CHANGE_DONE, wxCommandEvent);

// Broadcast to the inspectors' panels and dialogs, which register for them themselves.
// The display unit changed (the id is the new unit's code): the common services' own event.
inline constexpr const wxEventTypeTag<wxCommandEvent>& wxEVT_UNIT_CHANGED = EVT_MEASUREMENT_UNIT_CHANGED;
// Refill the choice lists from the server; handlers bind this id.
constexpr int kRefreshListsEventId = 1000330;
wxDECLARE_EVENT(wxEVT_REFRESH_LISTS, wxCommandEvent);
// A dialog is asked to close.
wxDECLARE_EVENT(wxEVT_CLOSE_DIALOG_REQUEST, wxCommandEvent);

typedef void (wxEvtHandler::*wxPropertyPageEventFunction)(wxPropertyPageEvent&);
typedef void (wxEvtHandler::*wxPropertyPageScrollEventFunction)(wxPropertyPageScrollEvent&);
typedef void (wxEvtHandler::*wxPropertyManagerApplySaveEventFunction)(wxPropertyManagerApplySaveEvent&);
typedef void (wxEvtHandler::*wxPropertyManagerApplyWorkspaceSettingsEventFunction)(
    wxPropertyManagerApplyWorkspaceSettingsEvent&);
#define wxPropertyPageEventHandler(func) wxEVENT_HANDLER_CAST(wxPropertyPageEventFunction, func)
#define wxPropertyPageScrollEventHandler(func) wxEVENT_HANDLER_CAST(wxPropertyPageScrollEventFunction, func)
#define wxPropertyManagerApplySaveEventHandler(func) \
  wxEVENT_HANDLER_CAST(wxPropertyManagerApplySaveEventFunction, func)
#define wxPropertyManagerApplyWorkspaceSettingsEventHandler(func) \
  wxEVENT_HANDLER_CAST(wxPropertyManagerApplyWorkspaceSettingsEventFunction, func)

// Table entries, any id.
#define EVT_PROPERTY_PAGE(type, func) wx__DECLARE_EVT0(type, wxPropertyPageEventHandler(func))
#define EVT_PROPERTY_PAGE_SCROLL(func) wx__DECLARE_EVT0(wxEVT_PROPERTY_PAGE_SCROLL, wxPropertyPageScrollEventHandler(func))
#define EVT_PROPERTY_MANAGER_APPLY_SAVE(func) \
  wx__DECLARE_EVT0(wxEVT_PROPERTY_MANAGER_APPLY_SAVE, wxPropertyManagerApplySaveEventHandler(func))
#define EVT_PROPERTY_MANAGER_APPLY_WORKSPACE_SETTINGS(func)            \
  wx__DECLARE_EVT0(wxEVT_PROPERTY_MANAGER_APPLY_WORKSPACE_SETTINGS, \
                   wxPropertyManagerApplyWorkspaceSettingsEventHandler(func))
#define EVT_PROPERTIES_PANEL_CHANGE_DONE(func) \
  wx__DECLARE_EVT0(wxEVT_PROPERTIES_PANEL_CHANGE_DONE, wxCommandEventHandler(func))
