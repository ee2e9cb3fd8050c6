// Tolvane: carries printing requests from the print path to the driver library.
#include <sys/stat.h>

#include <string>

#include "Helper.h"
#include "platform/text.h"

int main(int argc, char** argv) {
  // Files below the machine root hold jobs, logs and settings: never world-readable.
  ::umask(027);
  std::string commandLine;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) commandLine += ' ';
    commandLine += argv[i];
  }
  return tolvane::HelperMain(plat::utf8ToWideLenient(commandLine));
}
