// The server's colour resources, multi-valued texts of the system ticket (TT_SYSTEM, 1); each
// entry is a server path shown by its file name.
#include <algorithm>
#include <iterator>

#include "Adapter/ColorAdapter.h"
#include "Adapter/ReferenceProfiles.h"
#include "Adapter/TicketTypes.h"

namespace {

constexpr int kResourceTicket = 1;

wxArrayString SystemList(ParentBasePropertyAdapter& adapter, const char* key) {
  wxArrayString entries;
  adapter.GetStringValues(TT_SYSTEM, kResourceTicket, key, entries);
  return entries;
}

// Appends name and path of every entry the filter keeps.
template <class Keep>
void AppendPairs(const wxArrayString& entries, wxArrayString& names, wxArrayString& paths, Keep keep) {
  for (const wxString& path : entries) {
    const wxString name = ProfileDisplayName(path);
    if (!keep(name)) continue;
    names.Add(name);
    paths.Add(path);
  }
}

bool Any(const wxString&) { return true; }

}  // namespace

void ColorAdapter::GetReferenceProfiles(int space, wxArrayString& names, wxArrayString& paths) {
  static const char* const kKeys[] = {
      "System/ReferenceProfile/CMYK", "System/ReferenceProfile/RGB",  "System/ReferenceProfile/GRAY",
      "System/ReferenceProfile/CLR5", "System/ReferenceProfile/CLR6", "System/ReferenceProfile/CLR7",
      "System/ReferenceProfile/CLR8", "System/ReferenceProfile/CLR9", "System/ReferenceProfile/CLRA",
      "System/ReferenceProfile/CLRB", "System/ReferenceProfile/CLRC", "System/ReferenceProfile/LAB",
  };
  if (space < 0 || space >= static_cast<int>(std::size(kKeys))) return;
  AppendPairs(SystemList(*this, kKeys[space]), names, paths, [](const wxString& name) { return !name.empty(); });
}

void ColorAdapter::GetLabCorrections(wxArrayString& names, wxArrayString& paths) {
  // Gray tints the server lists beside the corrections; the match is exact, case included.
  static const wxString kTints[] = {"grayscale_very_warmblack.3cc", "grayscale_warmblack.3cc", "grayscale_neutral.3cc",
                                    "grayscale_coolblack.3cc", "grayscale_very_coolblack.3cc"};
  AppendPairs(SystemList(*this, "System/Linearisation/LAB"), names, paths, [](const wxString& name) {
    return std::find(std::begin(kTints), std::end(kTints), name) == std::end(kTints);
  });
}

// Names and paths are appended in pairs so that a caller's index into one fits the other.
void ColorAdapter::GetPlateCompensationProfiles(wxArrayString& names, wxArrayString& paths) {
  AppendPairs(SystemList(*this, "System/Linearisation/Plate"), names, paths, Any);
}

void ColorAdapter::GetSpotColorLinearisations(wxArrayString& names) {
  for (const wxString& path : SystemList(*this, "System/Linearisation/SpotColor")) names.Add(ProfileDisplayName(path));
}

void ColorAdapter::GetSystemSpotColorTables(wxArrayString& names, wxArrayString& paths) {
  AppendPairs(SystemList(*this, "System/SpotcolorTable"), names, paths, Any);
}
