/*
 * Carries a device id, and in two of the classes a list of media preset ids, from a media-preset
 * list to the page around it. The sender fills an event through its setters, and a handler reads
 * it through the getters. All of them derive from wxNotifyEvent, so a handler can veto a change
 * that is announced before it happens.
 */
#pragma once
// The events a media-preset list sends to the page around it.
#include <vector>

#include <wx/event.h>

class wxMediaPresetListCtrlEvent : public wxNotifyEvent {
 public:
  explicit wxMediaPresetListCtrlEvent(wxEventType type = wxEVT_NULL, int id = 0) : wxNotifyEvent(type, id) {}
  // wxWidgets copies a queued event through Clone, so each class returns its own type; a copy made
  // as the base class would lose the preset ids.
  wxEvent* Clone() const override { return new wxMediaPresetListCtrlEvent(*this); }

  int GetDeviceId() const { return m_deviceId; }
  void SetDeviceId(int id) { m_deviceId = id; }

 protected:
  // Stays -1 until the sender sets the device.
  int m_deviceId = -1;
};

// A selection of media presets.
class wxMediaPresetEvent : public wxMediaPresetListCtrlEvent {
 public:
  explicit wxMediaPresetEvent(wxEventType type = wxEVT_NULL, int id = 0) : wxMediaPresetListCtrlEvent(type, id) {}
  wxEvent* Clone() const override { return new wxMediaPresetEvent(*this); }

  const std::vector<int>& GetMediaPresetIds() const { return m_mediaPresetIds; }
  void SetMediaPresetIds(const std::vector<int>& ids) { m_mediaPresetIds = ids; }

 private:
  std::vector<int> m_mediaPresetIds;
};

// The presets the user asked to remove.
class wxRemoveMediaPresetEvent : public wxMediaPresetListCtrlEvent {
 public:
  explicit wxRemoveMediaPresetEvent(wxEventType type = wxEVT_NULL, int id = 0)
      : wxMediaPresetListCtrlEvent(type, id) {}
  wxEvent* Clone() const override { return new wxRemoveMediaPresetEvent(*this); }

  const std::vector<int>& GetMediaPresetIds() const { return m_mediaPresetIds; }
  void SetMediaPresetIds(const std::vector<int>& ids) { m_mediaPresetIds = ids; }

 private:
  std::vector<int> m_mediaPresetIds;
};

wxDECLARE_EVENT(wxEVT_MEDIA_PRESET_NEW, wxMediaPresetListCtrlEvent);
wxDECLARE_EVENT(wxEVT_MEDIA_PRESET_REMOVE, wxRemoveMediaPresetEvent);
wxDECLARE_EVENT(wxEVT_MEDIA_PRESET_SEL_CHANGING, wxMediaPresetEvent);
wxDECLARE_EVENT(wxEVT_MEDIA_PRESET_SEL_CHANGED, wxMediaPresetEvent);
