#include "VeltropeProcessKeysListener.h"

#include "Adapter/TicketTypes.h"
#include "Event/ViewEvents.h"
#include "VeltropeAdapter.h"

namespace {
constexpr const char* kMediaFlag = "Veltrope/Media/UseLocalSettings";
constexpr const char* kWorkflowFlag = "Veltrope/Workflow/UseLocalSettings";
}  // namespace

wxBEGIN_EVENT_TABLE(CVeltropeProcessKeysListener, wxEvtHandler)
  EVT_COMMAND(wxID_ANY, VT_EVT_UPDATE_VIEW, CVeltropeProcessKeysListener::OnUpdateEvent)
wxEND_EVENT_TABLE()

CVeltropeProcessKeysListener::CVeltropeProcessKeysListener() { AddAllKeysListener(this); }

CVeltropeProcessKeysListener::~CVeltropeProcessKeysListener() { RemoveAllKeysListener(this); }

void CVeltropeProcessKeysListener::OnUpdateEvent(wxCommandEvent& event) {
  if (auto* update = dynamic_cast<UpdateViewEvent*>(&event)) OnUpdateView(*update);
}

void CVeltropeProcessKeysListener::OnUpdateView(UpdateViewEvent& event) {
  if (event.IsFromServer()) return;
  const int type = event.GetTicketType();
  if (type != TT_WORKFLOW && type != TT_MEDIAPRESET) return;
  // The flags themselves never count, or the write below would come back here.
  if (event.GetKey().IsSameAs(kMediaFlag, false) || event.GetKey().IsSameAs(kWorkflowFlag, false)) return;
  CVeltropeAdapter adapter(type, event.GetTicketId());
  // Only an edit still pending counts: the notice of one that was dropped since (the box
  // cleared, Cancel), or of a merge of the saved local copy, must not mark the preset again.
  if (!adapter.IsKeyChanged(event.GetKey().utf8_str())) return;
  if (type == TT_WORKFLOW) {
    adapter.SetWorkflowUseLocalSettings(true);
  } else {
    adapter.SetMediaUseLocalSettings(true);
  }
}
