/*
 * Builds parameter lists for ticket changes; the membership change is merged at once, while the
 * stamp stays on the caller's list.
 */
#include "ParameterListHelpers.h"

#include <wx/utils.h>

#include "Adapter/PropertyAdapter.h"

bool MergeIntMembership(ParentBasePropertyAdapter& adapter, int type, int id, const char* key, int value,
                        bool member) {
  const int index = adapter.FindIntIndex(type, id, key, value);
  SETMULTIPAR_LIST list;
  // Adding only a value that was not found keeps duplicates out.
  if (member && index < 0) AddInt(list, key, value, -2);
  // A removal carries no value, just the index found above.
  if (!member && index >= 0) list.Add(key, STICKET_TYPE_NONE, nullptr, index);
  return list.Count() == 0 || adapter.Merge(type, id, list);
}

void AddCreationStamp(ParentBasePropertyAdapter& adapter, SETMULTIPAR_LIST& list) {
  AddText(list, "Workflow/CreationDate", wxNow());
  AddText(list, "Workflow/Creator", adapter.GetcpUserName());
}
