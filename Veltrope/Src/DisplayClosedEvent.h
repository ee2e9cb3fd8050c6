#pragma once
// Tells the print path's client that the settings window of a print queue is gone.
#include <wx/string.h>

class CVeltropeManager;

// "Global\" + queue name + "DisplayClosedEvent", cut to 129 characters.
wxString DisplayClosedEventName(const wxString& printQueueName);

// Sets the display-closed event of the manager's print queue; a missing event (nobody
// waiting) or a failed set is only logged.
void SendDisplayClosedEvent(const CVeltropeManager& manager);
