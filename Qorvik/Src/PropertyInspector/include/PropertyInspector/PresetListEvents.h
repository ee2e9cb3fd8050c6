/*
 * Carries a device id, and in two of the classes a list of workflow preset ids, from a workflow
 * list to the view around it. The setters are called before the event is sent and the getters by
 * its handlers, which can also veto, as the base is wxNotifyEvent.
 */
#pragma once
// The events a workflow-preset list sends to the view around it.
#include <vector>

#include <wx/event.h>

class wxPresetListCtrlEvent : public wxNotifyEvent {
 public:
  explicit wxPresetListCtrlEvent(wxEventType type = wxEVT_NULL, int id = 0) : wxNotifyEvent(type, id) {}
  // Overridden again in each derived class, since a queued event is copied through Clone and must
  // keep its full type.
  wxEvent* Clone() const override { return new wxPresetListCtrlEvent(*this); }

  int GetDeviceId() const { return m_deviceId; }
  void SetDeviceId(int id) { m_deviceId = id; }

 private:
  // -1 until SetDeviceId is called.
  int m_deviceId = -1;
};

// A selection of workflow presets.
class wxPresetEvent : public wxPresetListCtrlEvent {
 public:
  explicit wxPresetEvent(wxEventType type = wxEVT_NULL, int id = 0) : wxPresetListCtrlEvent(type, id) {}
  wxEvent* Clone() const override { return new wxPresetEvent(*this); }

  const std::vector<int>& GetPresetIds() const { return m_presetIds; }
  // Takes a copy, so the event does not depend on the sender's vector.
  void SetPresetIds(const std::vector<int>& ids) { m_presetIds = ids; }

 private:
  std::vector<int> m_presetIds;
};

// The workflow presets the user asked to delete.
class wxRemovePresetEvent : public wxPresetListCtrlEvent {
 public:
  explicit wxRemovePresetEvent(wxEventType type = wxEVT_NULL, int id = 0) : wxPresetListCtrlEvent(type, id) {}
  wxEvent* Clone() const override { return new wxRemovePresetEvent(*this); }

  const std::vector<int>& GetPresetIds() const { return m_presetIds; }
  void SetPresetIds(const std::vector<int>& ids) { m_presetIds = ids; }

 private:
  std::vector<int> m_presetIds;
};

wxDECLARE_EVENT(wxEVT_PRESET_NEW, wxPresetListCtrlEvent);
wxDECLARE_EVENT(wxEVT_PRESET_REMOVE, wxRemovePresetEvent);
wxDECLARE_EVENT(wxEVT_PRESET_SEL_CHANGING, wxPresetEvent);
wxDECLARE_EVENT(wxEVT_PRESET_SEL_CHANGED, wxPresetEvent);
