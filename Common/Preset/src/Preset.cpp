/*
 * Copies a panel's keys from the edited ticket into a new preset ticket, and back from a preset
 * into the edited ticket. Creation collects the values first, pending ones over the server's, and
 * then writes them with the name, id and times in one merge. Applying and clearing go the other
 * way through pending changes. The key list given to the constructor decides which values are
 * collected and which are removed before an apply.
 */
#include "Preset/Preset.h"

#include <cstdlib>
#include <ctime>
#include <set>

#include <Quillet/Quillet.h>

#include "Adapter/TicketUpdateList.h"
#include "Login/LoginApp.h"

namespace {

// The number a name adds to the base: digits only, greater than 0; 0 otherwise.
long NumberAfter(const wxString& name, const wxString& base) {
  wxString rest;
  // With base "Preset", "Preset12" gives 12, while "Preset 2" (the space is no digit), "Preset0"
  // and "Preset" itself give 0.
  if (!name.StartsWith(base, &rest) || rest.empty()) return 0;
  for (const wxUniChar c : rest)
    if (c < '0' || c > '9') return 0;
  long number = 0;
  if (!rest.ToLong(&number)) return 0;  // out of range
  return number > 0 ? number : 0;
}

}  // namespace

// A null key name is stored as an empty string, because a std::string cannot be built from a null
// pointer. EnumeratePresets reads an empty flag key as "this family has no flag".
Preset::Preset(const char* nameKey, const char* idKey, const char* lastModifiedKey, const char* createdKey,
               const int& presetType, const char* const* keys, const char* flagKey)
    : m_container(nullptr),
      m_keys(keys),
      m_presetType(presetType),
      m_nameKey(nameKey ? nameKey : ""),
      m_flagKey(flagKey ? flagKey : ""),
      m_idKey(idKey ? idKey : ""),
      m_lastModifiedKey(lastModifiedKey ? lastModifiedKey : ""),
      m_createdKey(createdKey ? createdKey : "") {
  // Without a session there is no container; every read then gives its default.
  try {
    m_container = GetContainer();
  } catch (const container_exception&) {
  }
}

Preset::~Preset() = default;

void Preset::SetTicket(int ticketType, int ticketId) { BasePropertyAdapter::SetTicket(ticketType, ticketId); }

void Preset::EnumeratePresets(std::vector<int>& ids, std::vector<wxString>& names, std::vector<bool>& flags) {
  std::vector<int> found;
  GetTicketIDs(m_presetType, found);
  for (const int id : found) {
    ids.push_back(id);
    names.push_back(GetStringValue(m_presetType, id, m_nameKey.c_str(), wxString()));
    flags.push_back(!m_flagKey.empty() && GetBoolValue(m_presetType, id, m_flagKey.c_str(), false));
  }
}

wxString Preset::GetPresetName(int presetId) {
  return GetStringValue(m_presetType, presetId, m_nameKey.c_str(), wxString());
}

wxString Preset::GetNextAvailablePresetName(const wxString& base) {
  ::Quillet::ScopeTraceLoggerHolder trace;
  if (::Quillet::ILogger::getInstance()->isEnabled(::Quillet::kScopeTraceLevel))
    ::Quillet::getScopePerformaceTraceLogger(QUILLET_FILE, __LINE__, "Common\\Preset\\Preset", __PRETTY_FUNCTION__,
                                             trace);
  std::vector<int> ids;
  std::vector<wxString> names;
  std::vector<bool> flags;
  EnumeratePresets(ids, names, flags);
  bool taken = false;
  std::set<long> numbers;
  for (const wxString& name : names) {
    if (name == base) taken = true;
    if (const long number = NumberAfter(name, base)) numbers.insert(number);
  }
  wxString result = base;
  // Numbers count only once the base itself is taken. With "Preset", "Preset1" and "Preset3"
  // present the result is "Preset2"; with only "Preset1" present it is plain "Preset".
  if (taken) {
    long next = 1;
    while (numbers.count(next)) ++next;
    result = base + wxString::Format("%ld", next);
  }
  result.Trim(true);
  return result;
}

void Preset::CollectKeys(int type, int id, SETMULTIPAR_LIST& out) {
  SETMULTIPAR_LIST server(true);
  Merge(server, type, id, m_keys);
  // With nothing pending on the ticket, the server's entries are the answer as they stand.
  if (!HasChanges(type, id)) {
    for (const STICKET_MULTIPAR& e : server.Entries()) out.Add(e.key, e.type, e.value, e.index);
    return;
  }
  // The pending value (or removal) of a listed key replaces the server's.
  std::set<std::string> replaced;
  SETMULTIPAR_LIST pending(true);
  for (const char* const* key = m_keys; key && *key; ++key) {
    int32_t valueType = 0;
    // This first lookup serves for the state and the stored type; the value is fetched below with
    // the type found here.
    const int state = m_PendingList->GetParameter(type, id, *key, STICKET_TYPE_NONE, &valueType, -1);
    // A key removed but not yet sent is marked as replaced with no value added, so the preset does
    // not get the server's old value.
    if (state == TICKET_UPDATE_LIST::kRemoved) {
      replaced.insert(*key);
      continue;
    }
    if (!m_PendingList->IsKeyPending(type, id, *key)) continue;
    replaced.insert(*key);
    if (valueType == STICKET_TYPE_STRING) {
      wxString text;
      if (m_PendingList->GetString(type, id, *key, text, -1) == TICKET_UPDATE_LIST::kDelivered)
        pending.Add(*key, STICKET_TYPE_STRING, text.utf8_string().c_str(), -1);
    } else if (valueType == STICKET_TYPE_INT) {
      int32_t value = 0;
      if (m_PendingList->GetParameter(type, id, *key, STICKET_TYPE_INT, &value, -1) == TICKET_UPDATE_LIST::kDelivered)
        pending.Add(*key, STICKET_TYPE_INT, &value, -1);
    } else {
      double value = 0;
      if (m_PendingList->GetParameter(type, id, *key, STICKET_TYPE_DOUBLE, &value, -1) ==
          TICKET_UPDATE_LIST::kDelivered)
        pending.Add(*key, STICKET_TYPE_DOUBLE, &value, -1);
    }
  }
  // Server entries go out first, without the replaced keys, then the pending ones. For server
  // values A=1, B=2, C=3 with A pending as 5 and B removed, the list is C=3, A=5.
  for (const STICKET_MULTIPAR& e : server.Entries())
    if (!replaced.count(e.key)) out.Add(e.key, e.type, e.value, e.index);
  for (const STICKET_MULTIPAR& e : pending.Entries()) out.Add(e.key, e.type, e.value, e.index);
}

int Preset::CreatePreset(const int& type, const int& id, const wxString& name) {
  SETMULTIPAR_LIST list(true);
  CollectKeys(type, id, list);
  const std::string utf8 = name.utf8_string();
  // Read once, so a new preset's created and last modified times are equal.
  const uint32_t now = static_cast<uint32_t>(std::time(nullptr));
  // The preset's id is known only inside the callback, so the id key is added there, just before
  // the merge.
  const int newId = CreateWholeTicket(m_presetType, [&](int presetId) {
    const int32_t idValue = presetId;
    list.Add(m_nameKey.c_str(), STICKET_TYPE_STRING, utf8.c_str(), -1);
    list.Add(m_idKey.c_str(), STICKET_TYPE_INT, &idValue, -1);
    list.Add(m_lastModifiedKey.c_str(), STICKET_TYPE_UINT32, &now, -1);
    list.Add(m_createdKey.c_str(), STICKET_TYPE_UINT32, &now, -1);
    return Merge(m_presetType, presetId, list);
  });
  if (newId == -1)
    QLOG(1, "Preset::CreatePreset(), the server made no preset ticket of type %d for \"%s\"", m_presetType,
         utf8.c_str());
  return newId;
}

void Preset::AssignPreset(int type, int id, const wxString& name, int presetId) {
  SetStringValue(type, id, m_nameKey.c_str(), name, -1);
  SetIntValue(type, id, m_idKey.c_str(), presetId, -1);
}

void Preset::ApplyPreset(const int& type, const int& id, const int& presetId) {
  // The listed keys are removed before the merge; otherwise a key that the preset lacks would keep
  // the edited ticket's old value.
  for (const char* const* key = m_keys; key && *key; ++key) RemoveValue(type, id, *key, -1, false);
  MergeToTicketUpdateList(type, id, m_presetType, presetId, nullptr);
  // Has to follow the merge: the id is read from the edited ticket, 0 if it has none, and set
  // again as a value of its own.
  const int presetIdValue = GetIntValue(type, id, m_idKey.c_str(), 0);
  SetIntValue(type, id, m_idKey.c_str(), presetIdValue, -1);
}

void Preset::ClearPreset(int type, int id) {
  if (!GetStringValue(type, id, m_nameKey.c_str(), wxString()).empty())
    SetStringValue(type, id, m_nameKey.c_str(), wxString(), -1);
  // The default of 0 differs from -1, so a ticket without the id key gets an explicit -1, while a
  // missing name reads as empty and is left alone.
  if (GetIntValue(type, id, m_idKey.c_str(), 0) != -1) SetIntValue(type, id, m_idKey.c_str(), -1, -1);
}

bool Preset::DeletePreset(int presetId) {
  if (DeleteTicket(m_presetType, presetId)) return true;
  QLOG(1, "Preset::DeletePreset(), the server kept preset %d of type %d", presetId, m_presetType);
  return false;
}
