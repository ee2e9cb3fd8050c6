#pragma once
// A wxWidgets GUI application for the tests of this program, and helpers that drive
// modal dialogs with posted events.
#include <functional>

#include <wx/dialog.h>

namespace testing_wx {

// Runs queued events, idle handlers and delayed deletions until nothing is left.
void pumpEvents();

// Sends a button click or an Enter key press as the control itself would.
void click(wxWindow& parent, int buttonId);
void pressEnter(wxWindow& parent, int controlId);

// Queues `steps` to run inside the dialog's next modal loop; if the steps leave the dialog
// open, the test fails and the dialog is closed so that the test cannot hang.
void whenModal(wxDialog& dialog, std::function<void(wxDialog&)> steps);

}  // namespace testing_wx
