#pragma once
// Marks a workflow or media preset as locally customised as soon as any other of its keys is
// edited in this process: its use-local-settings key becomes a pending 1. Created on the GUI
// thread, where the Broadcaster's events for it are delivered, for as long as the settings
// window lives.
#include <wx/event.h>

#include "Event/TarvoClientView.h"

class UpdateViewEvent;

class CVeltropeProcessKeysListener : public wxEvtHandler, public TarvoClientView {
 public:
  CVeltropeProcessKeysListener();
  ~CVeltropeProcessKeysListener() override;
  CVeltropeProcessKeysListener(const CVeltropeProcessKeysListener&) = delete;
  CVeltropeProcessKeysListener& operator=(const CVeltropeProcessKeysListener&) = delete;

  void OnUpdateView(UpdateViewEvent& event);

 private:
  void OnUpdateEvent(wxCommandEvent& event);
  wxDECLARE_EVENT_TABLE();
};
