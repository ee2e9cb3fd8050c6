#pragma once
// What the device connection adapters of jobs and workflows share: a printer's id list, the
// system lists of reference profiles it offers and the display name of a profile path.
#include <vector>

#include <wx/string.h>

class ParentBasePropertyAdapter;

struct ReferenceProfileList {
  const char* key;  // a string array of the system ticket (0, 1)
  int colourSpace;
};

// "Output/Prn/Info/Child/IDs" of the printer, or the printer id alone when that is empty.
std::vector<int> PrinterIdList(ParentBasePropertyAdapter& adapter, int printerId);
// The lists in the order they are offered. `allChannels`: printer 9020 also offers CLR9 to CLRC.
std::vector<ReferenceProfileList> ReferenceProfileLists(const std::vector<int>& printerIds, bool allChannels);
// The text after the last "/", or the whole path.
wxString ProfileDisplayName(const wxString& path);
