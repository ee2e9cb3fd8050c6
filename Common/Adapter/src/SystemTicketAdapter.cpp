/*
 * Reads settings of the system ticket and edits the contour cut names and types, two arrays that
 * belong together by index. Reads use the inherited getters, while the edits collect their changes
 * in a parameter list that WriteAtOnce sends in one call. A list that replaces a whole array
 * starts with a removal at index -1, followed by the elements in order.
 */
#include "Adapter/SystemTicketAdapter.h"

#include "Adapter/BlankName.h"
#include "Adapter/TicketTypes.h"
#include "HelperClass/TextHelpers.h"
#include "ParameterListHelpers.h"

namespace {

const char kCutNames[] = "System/ContourCutNameList";
const char kCutTypes[] = "System/ContourCutType";
const char kMajor[] = "System/SupportedRestore/MajorVersion";
const char kMinor[] = "System/SupportedRestore/MinorVersion";

}  // namespace

bool SystemTicketAdapter::GetContourCutNameList(wxArrayString& names) { return GetStringValues(kCutNames, names); }

// Without stored types there is one 0 for each name, so that the result still matches the names by
// index: three names give {0, 0, 0}. False means that there are neither types nor names.
bool SystemTicketAdapter::GetContourCutTypes(wxVector<int>& types) {
  if (GetIntVector(kCutTypes, types)) return true;
  wxArrayString names;
  GetContourCutNameList(names);
  types.assign(names.size(), 0);
  return !types.empty();
}

bool SystemTicketAdapter::GetContourCutMethodTypeList(wxVector<int>& types) {
  return GetIntVector("System/ContourCutMethodTypeList", types);
}

bool SystemTicketAdapter::GetContourCutMethodList(wxArrayString& methods) {
  return GetStringValues("System/ContourCutMethodList", methods);
}

bool SystemTicketAdapter::GetVisualLinearisationNames(wxArrayString& names) {
  wxArrayString paths;
  // The result tells whether the key could be read. The file names are appended to what the
  // caller's array already holds.
  const bool any = GetStringValues("System/Linearisation/Visual", paths);
  for (const wxString& path : paths) names.Add(GetFileNameFromPath(path));
  return any;
}

int SystemTicketAdapter::WriteAtOnce(SETMULTIPAR_LIST& list) {
  // Straight to the server and only these keys: the ticket's other pending edits are another
  // window's, neither sent along nor dropped, and a refusal leaves nothing pending.
  if (Merge(m_TicketType, m_TicketId, list)) return 0;
  // A failed merge gives 1 when there is a container and -1 when there is none; 0 is success.
  return GetContainer() ? 1 : -1;
}

int SystemTicketAdapter::UpdateContourCutNameList(const wxArrayString& names) {
  SETMULTIPAR_LIST list;
  // The old array must go first: two names written over four stored ones would otherwise leave the
  // last two in place.
  list.Add(kCutNames, STICKET_TYPE_NONE, nullptr, -1);
  for (size_t i = 0; i < names.size(); ++i) AddText(list, kCutNames, names[i], static_cast<int>(i));
  return WriteAtOnce(list);
}

int SystemTicketAdapter::SetContourCutTypes(const wxVector<int>& types) {
  SETMULTIPAR_LIST list;
  list.Add(kCutTypes, STICKET_TYPE_NONE, nullptr, -1);
  for (size_t i = 0; i < types.size(); ++i) AddInt(list, kCutTypes, types[i], static_cast<int>(i));
  return WriteAtOnce(list);
}

// Renames oldName or, if it is not found, adds newName. A name already in the list is refused,
// which includes renaming an entry to the name it has.
bool SystemTicketAdapter::UpdateContourCutName(const wxString& newName, const wxString& oldName) {
  if (IsBlankName(newName)) return false;
  if (FindStringIndex(TT_SYSTEM, m_TicketId, kCutNames, newName, false) >= 0) return false;
  int index = FindStringIndex(TT_SYSTEM, m_TicketId, kCutNames, oldName, false);
  // Index -2 appends, so a new name and its type both go to the end of their arrays. These ends
  // match only if the arrays had equal lengths before.
  if (index < 0) index = -2;
  SETMULTIPAR_LIST list;
  AddText(list, kCutNames, newName, index);
  // A rename writes type 1 too, over whatever type stood at that index.
  AddInt(list, kCutTypes, 1, index);
  return WriteAtOnce(list) == 0;
}

wxString SystemTicketAdapter::GetRemoteOutputFolder() {
  wxString folder = GetStringValue("System/Folders/RemoteOut", wxString());
  folder.Replace("\\", "/");
  // Folder names keep their case: on this file system another case names another folder.
  return folder;
}

wxString SystemTicketAdapter::GetBackupFolderSetting() { return GetStringValue("System/Folders/Backup", wxString()); }
wxString SystemTicketAdapter::GetSpotColorTableFolder() {
  return GetStringValue("System/Folders/SpotcolorTable", wxString());
}
int SystemTicketAdapter::GetSpotColorTableId() { return GetIntValue("System/SpotColorTable", 0); }
wxString SystemTicketAdapter::GetRestoreFilename() { return GetStringValue("System/RestoreFilename", wxString()); }
bool SystemTicketAdapter::IsRestoreAtStartup() { return GetIntValue("System/RestoreAtStartup", 0) == 1; }

// Reads the same keys as the getters without Text but with other defaults: 7 and 0 here, 6 and 5
// there. The two pairs differ only while the keys have no value.
int SystemTicketAdapter::GetSupportedRestoreMajorVersionText() { return GetIntValue(kMajor, 7); }
int SystemTicketAdapter::GetSupportedRestoreMinorVersionText() { return GetIntValue(kMinor, 0); }
int SystemTicketAdapter::GetSupportedRestoreMajorVersion() { return GetIntValue(kMajor, 6); }
int SystemTicketAdapter::GetSupportedRestoreMinorVersion() { return GetIntValue(kMinor, 5); }
int SystemTicketAdapter::GetSupportedRestorePatchlevelVersion() {
  return GetIntValue("System/SupportedRestore/PatchlevelVersion", 0);
}
