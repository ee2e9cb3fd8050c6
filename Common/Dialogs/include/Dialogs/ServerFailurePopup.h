#pragma once
// Telling the user why changes did not reach the server, in the words of the reason the
// adapters noted (Adapter/ServerFailure.h). Each call takes the noted reason, so one failure is
// told once.
#include <functional>

#include <wx/string.h>

#include "Adapter/ServerFailure.h"

class wxWindow;

// kept: the changes stay pending, to be saved again; otherwise the change was not made at all.
wxString ServerFailureMessage(ServerFailure failure, bool kept);
// After a refusal of the login in use has been told: offers the login dialog, where the
// program can show one.
void OfferLoginAfter(ServerFailure failure);
// A popup titled by the dictionary key titleKey with the message of the reason noted last,
// then the login offer. `done`, when given, says first what did reach the server, and the reason
// then speaks of the rest only.
void ShowServerFailure(wxWindow* parent, const char* titleKey, bool kept, const wxString& done = wxString());
// Runs a command, which notes in *refused whether the server refused any of its changes. The
// views show what the server holds once it reports it, so a refusal leaves them as they are;
// the user is told once for the whole command, in the words of its own reason.
void RunTellingRefusal(wxWindow& parent, const std::function<void(bool* refused)>& run);
