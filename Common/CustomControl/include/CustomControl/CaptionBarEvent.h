/*
 * Carries what happened on a caption to the windows around it: the sender fills in the fields, and
 * handlers up the parent chain read them back. As notify events they can also carry an answer,
 * since a handler may call Veto. Wheel movement has an event class of its own, with its own
 * handler type and table macro.
 */
#pragma once
// The notifications of a fold-panel caption. They are command events, so they travel up the
// parent chain, with the id of the section that owns the caption.
#include <wx/event.h>

// A forward declaration is enough for the pointer, and CaptionBar.h includes this header, so
// including it here would be circular.
class FBCaptionBar;

class FBCaptionBarEvent : public wxNotifyEvent {
 public:
  explicit FBCaptionBarEvent(wxEventType type = wxEVT_NULL, int id = -1) : wxNotifyEvent(type, id) {}

  FBCaptionBar* GetCaptionBar() const { return m_captionBar; }
  void SetCaptionBar(FBCaptionBar* captionBar) { m_captionBar = captionBar; }
  // True when the caption is expanded; false (and an assertion) without a caption.
  bool GetFoldStatus() const;
  void* GetTag() const { return m_tag; }
  void SetTag(void* tag) { m_tag = tag; }
  wxPoint GetPosition() const { return m_position; }
  void SetPosition(const wxPoint& position) { m_position = position; }
  bool IsControlDown() const { return m_controlDown; }
  void SetControlDown(bool down) { m_controlDown = down; }
  bool IsChecked() const { return m_checked; }
  void SetChecked(bool checked) { m_checked = checked; }

  // Queued events are delivered as clones. The copy shares the caption and tag pointers, so both
  // objects must outlive a queued event.
  wxEvent* Clone() const override { return new FBCaptionBarEvent(*this); }

 private:
  FBCaptionBar* m_captionBar = nullptr;
  // Not owned: the event neither frees nor copies what it points to.
  void* m_tag = nullptr;
  wxPoint m_position{0, 0};
  bool m_controlDown = false;
  bool m_checked = false;

  wxDECLARE_DYNAMIC_CLASS(FBCaptionBarEvent);
};

class FBCaptionBarScrollEvent : public wxNotifyEvent {
 public:
  explicit FBCaptionBarScrollEvent(wxEventType type = wxEVT_NULL, int id = -1) : wxNotifyEvent(type, id) {}

  int GetWheelRotation() const { return m_wheelRotation; }
  void SetWheelRotation(int rotation) { m_wheelRotation = rotation; }

  wxEvent* Clone() const override { return new FBCaptionBarScrollEvent(*this); }

 private:
  int m_wheelRotation = 0;
};

wxDECLARE_EVENT(EVT_CAPTIONBAR_FOLD, FBCaptionBarEvent);
wxDECLARE_EVENT(EVT_CAPTIONBAR_CHECKBOX, FBCaptionBarEvent);
wxDECLARE_EVENT(EVT_CAPTIONBAR_CONTEXT_MENU, FBCaptionBarEvent);
wxDECLARE_EVENT(EVT_CAPTIONBAR_SELECTION_CHANGING, FBCaptionBarEvent);
wxDECLARE_EVENT(EVT_CAPTIONBAR_SCROLL, FBCaptionBarScrollEvent);
wxDECLARE_EVENT(EVT_CAPTIONBAR_SELECTION_CHANGED, FBCaptionBarEvent);

// These types let wxEVENT_HANDLER_CAST reject at compile time a handler that takes another event
// class.
typedef void (wxEvtHandler::*FBCaptionBarEventFunction)(FBCaptionBarEvent&);
typedef void (wxEvtHandler::*FBCaptionBarScrollEventFunction)(FBCaptionBarScrollEvent&);
#define FBCaptionBarEventHandler(func) wxEVENT_HANDLER_CAST(FBCaptionBarEventFunction, func)
#define FBCaptionBarScrollEventHandler(func) wxEVENT_HANDLER_CAST(FBCaptionBarScrollEventFunction, func)
// Table entries for the caption events, any id.
#define EVT_CAPTIONBAR(type, func) wx__DECLARE_EVT0(type, FBCaptionBarEventHandler(func))
#define EVT_CAPTIONBAR_SCROLLED(func) wx__DECLARE_EVT0(EVT_CAPTIONBAR_SCROLL, FBCaptionBarScrollEventHandler(func))
