#include "ModelCommand.h"

#include <Quillet/Quillet.h>

#include "HelperClass/RemoteCommand.h"
#include "Login/LoginApp.h"

void SendModelCommand(const char* command, const ModelCommandWords& words, const char* failureText) {
  RemoteCommandBlock block;
  InitRemoteCommandBlock(block);
  block.objectId = words.objectId;
  block.objectType = words.ticketType;
  block.result = words.result;
  if (CLoginApp::GetInstance()->SendCommand(command, REMOTE_COMMAND_BLOCK_SIZE, &block) != 0)
    QLOG(1, "%s", failureText);
}
