/*
 * Collects reference profiles for a set of printers and reads the export folder, both from system
 * tickets. The printer IDs select the profile lists, and each list is read and appended to the
 * caller's arrays.
 */
#include "Adapter/MarquillConnectionHelper.h"

#include "Adapter/ReferenceProfiles.h"
#include "Adapter/TicketTypes.h"

void MarquillConnectionHelper::GetReferenceProfiles(const std::vector<int>& printerIds, wxArrayString& names,
                                                    std::vector<int>& colourSpaces, wxArrayString& paths) {
  for (const ReferenceProfileList& list : ReferenceProfileLists(printerIds, true))
    AddReferenceProfiles(list.key, list.colourSpace, names, colourSpaces, paths);
}

// The three arrays grow in step and are not cleared, so index i describes one profile in each. Two
// paths in a list for colour space 3 add 3 twice.
void MarquillConnectionHelper::AddReferenceProfiles(const char* key, int colourSpace, wxArrayString& names,
                                                    std::vector<int>& colourSpaces, wxArrayString& paths) {
  std::vector<wxString> profiles;
  GetStringArray(TT_SYSTEM, 1, key, profiles);
  for (const wxString& path : profiles) {
    names.Add(ProfileDisplayName(path));
    colourSpaces.push_back(colourSpace);
    paths.Add(path);
  }
}

wxString MarquillConnectionHelper::GetExportFolder() {
  wxString folder = GetStringValue(TT_SYSTEM, 0, "System/Folders/Export", wxString());
  folder.Replace("\\", "/");
  // Folder names keep their case: on this file system another case names another folder.
  return folder;
}
