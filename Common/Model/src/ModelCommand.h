#pragma once
// The model's named remote commands: one record sent on the calling thread; a failure is one
// error line and has no other effect.

struct ModelCommandWords {
  int objectId = 0;    // word 2
  int ticketType = 0;  // word 3
  int result = 0;      // word 5
};

void SendModelCommand(const char* command, const ModelCommandWords& words, const char* failureText);
