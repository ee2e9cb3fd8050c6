#pragma once
// The adapter of one preset family: preset tickets of their own type holding a copy of a
// panel's keys, a name, an id and two times. The edited ticket refers to its preset by the
// same name and id keys; everything done to it stays pending, while presets are created and
// deleted on the server at once.
#include <string>
#include <vector>

#include <wx/string.h>

#include "Adapter/PropertyAdapter.h"

class Preset : public BasePropertyAdapter {
 public:
  // keys: null-terminated, not owned (the panel's static data); flagKey may be null.
  Preset(const char* nameKey, const char* idKey, const char* lastModifiedKey, const char* createdKey,
         const int& presetType, const char* const* keys, const char* flagKey);
  ~Preset() override;

  void SetTicket(int ticketType, int ticketId) override;

  // Every preset ticket in the container's order: its id, untranslated name and flag.
  void EnumeratePresets(std::vector<int>& ids, std::vector<wxString>& names, std::vector<bool>& flags);
  wxString GetPresetName(int presetId);
  // base when no preset carries it, else base followed by the smallest free positive number.
  wxString GetNextAvailablePresetName(const wxString& base);
  // A new preset ticket from the edited ticket's keys, pending values laid over the server's;
  // -1 when the server made no ticket, and then nothing is written.
  int CreatePreset(const int& type, const int& id, const wxString& name);
  void AssignPreset(int type, int id, const wxString& name, int presetId);
  // The preset's values replace the keys of the edited ticket, as pending changes.
  void ApplyPreset(const int& type, const int& id, const int& presetId);
  // Drops the edited ticket's reference: name "" and id -1, each only when not so already.
  void ClearPreset(int type, int id);
  // False when the server did not delete it (the reason noted).
  bool DeletePreset(int presetId);

  int GetPresetType() const { return m_presetType; }
  const char* const* GetKeys() const { return m_keys; }
  const std::string& GetCreatedKey() const { return m_createdKey; }

 private:
  // The values of the key list the edited ticket holds, its pending ones laid over the server's.
  void CollectKeys(int type, int id, SETMULTIPAR_LIST& out);

  ClientContainer* m_container;
  const char* const* m_keys;
  int m_presetType;
  std::string m_nameKey;
  std::string m_flagKey;
  std::string m_idKey;
  std::string m_lastModifiedKey;
  std::string m_createdKey;
};
