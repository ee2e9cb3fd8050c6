#pragma once
// The model's named remote commands: one record sent on the calling thread; a failure is one
// error line and has no other effect.
#include <optional>
#include <vector>

#include <wx/string.h>

struct ModelCommandWords {
  int objectId = 0;    // word 2
  int ticketType = 0;  // word 3
  int result = 0;      // word 5
};

void SendModelCommand(const char* command, const ModelCommandWords& words, const char* failureText);
// Word 5 of the answer; none, with the failure line (when given), when the send failed. text2 is
// cut to fit, on a character boundary.
std::optional<int> AskModelCommand(const char* command, const ModelCommandWords& words, const char* failureText,
                                   const wxString& text2 = wxString());
// A ticket command whose request holds ids under key; the answer's int under the same key,
// none when the send failed or the answer lacks the key.
std::optional<int> AskTicketCommand(const char* command, const char* key, const std::vector<int>& ids);
