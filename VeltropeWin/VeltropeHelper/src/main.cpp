// Tolvane: carries printing requests from the print path to the driver library.
#include <string>

#include "Helper.h"
#include "platform/text.h"

int main(int argc, char** argv) {
  std::string commandLine;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) commandLine += ' ';
    commandLine += argv[i];
  }
  return tolvane::HelperMain(plat::utf8ToWideLenient(commandLine));
}
