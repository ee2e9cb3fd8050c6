#include "CustomControl/PageWheel.h"

#include <wx/choice.h>
#include <wx/eventfilter.h>
#include <wx/module.h>
#include <wx/scrolwin.h>
#include <wx/toplevel.h>

namespace {

wxScrolledWindow* ScrolledAncestor(wxWindow* window) {
  for (wxWindow* up = window->GetParent(); up && !up->IsTopLevel(); up = up->GetParent()) {
    if (auto* const scrolled = wxDynamicCast(up, wxScrolledWindow)) return scrolled;
  }
  return nullptr;
}

// Takes the wheel from an unfocused choice of a scrolled window and gives it to that window.
// Without it the toolkit's own combo box steps its selection under a scrolling pointer, which
// writes a value the user never chose.
class PageWheelFilter : public wxEventFilter {
 public:
  int FilterEvent(wxEvent& event) override {
    if (event.GetEventType() != wxEVT_MOUSEWHEEL) return Event_Skip;
    auto* const choice = wxDynamicCast(event.GetEventObject(), wxChoice);
    if (!choice || choice->HasFocus()) return Event_Skip;
    wxScrolledWindow* const page = ScrolledAncestor(choice);
    if (!page) return Event_Skip;
    // The toolkit scrolls its scrolled windows itself, from the wheel over them only.
    page->HandleOnMouseWheel(static_cast<wxMouseEvent&>(event));
    return Event_Processed;
  }
};

PageWheelFilter* gFilter = nullptr;

// The filter leaves with the toolkit, which keeps the list of filters.
class PageWheelModule : public wxModule {
 public:
  bool OnInit() override { return true; }
  void OnExit() override {
    if (!gFilter) return;
    wxEvtHandler::RemoveFilter(gFilter);
    delete gFilter;
    gFilter = nullptr;
  }

 private:
  wxDECLARE_DYNAMIC_CLASS(PageWheelModule);
};

wxIMPLEMENT_DYNAMIC_CLASS(PageWheelModule, wxModule);

}  // namespace

void InstallPageWheel() {
  if (gFilter) return;
  gFilter = new PageWheelFilter;
  wxEvtHandler::AddFilter(gFilter);
}
