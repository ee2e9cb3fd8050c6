// Loads a library by path and looks up class records in it: veltrope-class-probe LIBRARY
// NAME:PARENT... Prints one line per record that is missing or not a kind of its parent, then
// the number found; exits 0 when every record was found.
#include <dlfcn.h>

#include <cstdio>
#include <string>

#include <wx/object.h>
#include <wx/string.h>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s LIBRARY NAME:PARENT...\n", argv[0]);
    return 2;
  }
  if (!dlopen(argv[1], RTLD_NOW | RTLD_LOCAL)) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 2;
  }
  int found = 0;
  for (int i = 2; i < argc; ++i) {
    const std::string record = argv[i];
    const auto colon = record.find(':');
    const wxString name = wxString::FromUTF8(record.substr(0, colon));
    const wxString parent = wxString::FromUTF8(colon == std::string::npos ? "" : record.substr(colon + 1));
    const wxClassInfo* const info = wxClassInfo::FindClass(name);
    const wxClassInfo* const base = wxClassInfo::FindClass(parent);
    if (info && base && info->IsKindOf(base))
      ++found;
    else
      std::printf("missing %s\n", record.c_str());
  }
  std::printf("found %d\n", found);
  return found == argc - 2 ? 0 : 1;
}
