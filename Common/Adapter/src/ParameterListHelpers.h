#pragma once
// Typed adds to a parameter list, immediate membership changes of multi-valued keys and the
// creation stamp that new workflows and templates carry.
#include <cstdint>

#include <settara/SetMultiParList.h>
#include <wx/string.h>

class ParentBasePropertyAdapter;

inline void AddInt(SETMULTIPAR_LIST& list, const char* key, int32_t value, int index = -1) {
  list.Add(key, STICKET_TYPE_INT, &value, index);
}
inline void AddText(SETMULTIPAR_LIST& list, const char* key, const wxString& value, int index = -1) {
  const std::string utf8 = value.utf8_string();
  list.Add(key, STICKET_TYPE_STRING, utf8.c_str(), index);
}
// Adds value to or removes it from a multi-valued int key at once; nothing is sent when the
// key already is as asked. True when the key is as asked on the server.
bool MergeIntMembership(ParentBasePropertyAdapter& adapter, int type, int id, const char* key, int value,
                        bool member);
// "Workflow/CreationDate" (now, as text) and "Workflow/Creator" (the logged-in user's name).
void AddCreationStamp(ParentBasePropertyAdapter& adapter, SETMULTIPAR_LIST& list);
