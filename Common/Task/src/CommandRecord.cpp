/*
 * Moves texts into and out of the fixed-size fields of a command record and sends the record
 * through the session; callers read the answer from the same block.
 */
#include "CommandRecord.h"

#include <cstring>
#include <string>

#include "Login/LoginApp.h"

bool CCommandRecord::SetText(char (&field)[DRAVIX_COMMAND_TEXT_LEN], const wxString& text) {
  const std::string utf8 = text.utf8_string();
  // An equal length is refused too, which keeps room for the closing zero.
  if (utf8.size() >= sizeof field) return false;
  std::memset(field, 0, sizeof field);
  std::memcpy(field, utf8.data(), utf8.size());
  return true;
}

wxString CCommandRecord::Text(const char (&field)[DRAVIX_COMMAND_TEXT_LEN]) {
  // Stops at the field's end if no zero closes the text.
  return wxString::FromUTF8(field, strnlen(field, sizeof field));
}

int CCommandRecord::Send(CLoginApp& session, const char* command) {
  return session.SendCommand(command, REMOTE_COMMAND_BLOCK_SIZE, &block);
}

bool IsPlainFileName(const wxString& name) { return !name.empty() && name != "." && name != ".."; }
