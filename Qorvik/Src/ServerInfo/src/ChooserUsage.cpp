/*
 * Listens to the chooser's browse button, reports the click and skips the event, so that the
 * chooser's own handler still opens the dialog.
 */
#include "ChooserUsage.h"

#include <wx/event.h>
#include <wx/window.h>

#include "CustomControl/AnalyticsManager.h"

void ReportChooserUse(wxWindow* chooser, int browseId, const wxString& usage) {
  chooser->Bind(
      wxEVT_BUTTON,
      [usage](wxCommandEvent& event) {
        // A failed report never stops the chooser.
        try {
          AnalyticsManager(true).TrackButtonClick(usage);
        } catch (...) {
        }
        event.Skip();
      },
      browseId);
}
