#pragma once
// Name-to-value maps read from two parallel keys of one ticket: names[i] -> values[i].
#include <map>

#include <dravix/DravixInterface.h>
#include <settara/SticketTypes.h>
#include <wx/string.h>

using NameValueMap = std::map<wxString, double>;
using NameIdMap = std::map<wxString, int>;

// Reads element by element until either key fails; a repeated name keeps its place and takes
// the later value. True when the map is not empty afterwards.
bool GetContainerNameValueMap(const ClientContainer* c, int type, int id, const char* nameKey, const char* valueKey,
                              NameValueMap& out);
bool GetTicketNameValueMap(const STICKET_ACCESS* t, const char* nameKey, const char* valueKey, NameValueMap& out);

// The same with int ids; `emptyFirst` clears the map before reading.
bool GetTicketNameIdMap(const STICKET_ACCESS* t, const char* nameKey, const char* idKey, NameIdMap& out,
                        bool emptyFirst);
bool ReadContainerNameIdMap(const ClientContainer* c, int type, int id, const char* nameKey, const char* idKey,
                            NameIdMap& out);
