/*
 * Sends a named command with a small request and hands back one int from the answer, or nothing on
 * failure. One path uses a single fixed record for both request and answer; the other fills one
 * ticket and reads a second. Both go through the CLoginApp instance and treat a nonzero return as
 * failure.
 */
#include "ModelCommand.h"

#include <Quillet/Quillet.h>

#include "HelperClass/RemoteCommand.h"
#include "Login/LoginApp.h"
#include "Adapter/ScratchTicket.h"

void SendModelCommand(const char* command, const ModelCommandWords& words, const char* failureText) {
  AskModelCommand(command, words, failureText);
}

std::optional<int> AskModelCommand(const char* command, const ModelCommandWords& words, const char* failureText,
                                   const wxString& text2) {
  RemoteCommandBlock block;
  InitRemoteCommandBlock(block);
  block.objectId = words.objectId;
  block.objectType = words.ticketType;
  block.result = words.result;
  SetRemoteCommandText(block.text2, text2.utf8_string());
  if (CLoginApp::GetInstance()->SendCommand(command, REMOTE_COMMAND_BLOCK_SIZE, &block) != 0) {
    if (failureText) QLOG(1, "%s", failureText);
    return std::nullopt;
  }
  // The send was given the block's own address, so this is the answer's value; if the send leaves
  // the word alone, words.result comes back.
  return block.result;
}

std::optional<int> AskTicketCommand(const char* command, const char* key, const std::vector<int>& ids) {
  const ScratchTicket request, answer;
  // Without both tickets nothing is sent. This path writes no log line here for any of its
  // failures.
  if (!request.get() || !answer.get()) return std::nullopt;
  request.SetInts(key, ids);
  if (CLoginApp::GetInstance()->SendCommand2(command, request.get(), answer.get()) != 0) return std::nullopt;
  int value = 0;
  if (!answer.GetInt(key, value)) return std::nullopt;
  return value;
}
