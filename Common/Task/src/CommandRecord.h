#pragma once
// The 540-byte record of a named remote command, zeroed but for its tag and size.
#include <dravix/DravixInterface.h>
#include <wx/string.h>

class CLoginApp;

struct CCommandRecord {
  RemoteCommandBlock block{DRAVIX_COMMAND_TAG, REMOTE_COMMAND_BLOCK_SIZE, 0, 0, 0, 0, {}, {}};

  // UTF-8; a text that does not fit is refused, never cut (a cut path names another file).
  [[nodiscard]] static bool SetText(char (&field)[DRAVIX_COMMAND_TEXT_LEN], const wxString& text);
  static wxString Text(const char (&field)[DRAVIX_COMMAND_TEXT_LEN]);
  // 0 when sent.
  int Send(CLoginApp& session, const char* command);
};

// The outcome of a send that did not go through.
constexpr int kNotSent = -1;

// A name the server hands back may become part of a local path only when it names a file.
bool IsPlainFileName(const wxString& name);
