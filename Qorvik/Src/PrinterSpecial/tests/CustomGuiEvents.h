#pragma once
// The built controls of a custom-GUI tab found by their GUID, and the events a user's change
// raises, sent after the change.
#include <wx/choice.h>
#include <wx/event.h>

#include "PrinterSpecial/SpecialCustomGui.h"

template <class T>
T* Control(CQorvikSpecialCustomGui* tab, const char* guid) {
  return dynamic_cast<T*>(tab->FindWindow(tab->GetControlId(guid)));
}

inline void Fire(wxWindow* control, wxEventType type, int value = 0) {
  wxCommandEvent event(type, control->GetId());
  event.SetEventObject(control);
  event.SetInt(value);
  control->GetEventHandler()->ProcessEvent(event);
}

inline void Choose(wxChoice* choice, int index) {
  choice->SetSelection(index);
  Fire(choice, wxEVT_CHOICE, index);
}

inline void Click(wxWindow* button) { Fire(button, wxEVT_BUTTON); }
