#pragma once
// External media (TT_EXTERNALMEDIA): media imported from a media information system, each
// recording pairs (media preset id, linearisation path) for the presets mapped to it.
// Never attached: every call names the ticket; writes go to the server ticket at once.
#include <vector>

#include <wx/string.h>

#include "Adapter/PropertyAdapter.h"

// One entry.
class CEMTHelper : public BasePropertyAdapter {
 public:
  explicit CEMTHelper(int entryId);
  ~CEMTHelper() override = default;

  wxString GetName();
  wxString GetProductId();
  wxString GetType();
  double GetWidth();   // -1 when absent
  double GetHeight();  // -1 when absent
  // "1000 X 50000", the width alone without a height, "--" without a width.
  wxString GetSizeText();

  // The preset's paths in pair order; `paths` stays as it was when the lists differ in length.
  void GetMediaPresetPaths(int presetId, std::vector<wxString>& paths);
  bool IsMappedToAnyMediaPreset(const std::vector<int>& presetIds);
  // One pair per linearisation, with its path.
  void AddMediaPresetLinearisations(int presetId, const std::vector<int>& linearisationIds);
  // The preset's pairs of this entry appended to the target entry.
  void CopyMediaPresetMapping(int targetEntryId, int presetId);
  // Every pair of the preset removed; nothing when the lists differ in length.
  void RemoveMediaPreset(int presetId);
  // Copy, then remove here; to this entry itself nothing changes.
  void MoveMediaPreset(int targetEntryId, int presetId);

 private:
  bool ReadPairs(std::vector<int>& presets, std::vector<wxString>& paths);
  void AppendPairs(int entryId, int presetId, const std::vector<wxString>& paths);

  const int m_entryId;
};

// The entry of a product id (ignoring case): the first one the walk reaches.
class CEMT : public BasePropertyAdapter {
 public:
  explicit CEMT(const wxString& productId);
  ~CEMT() override = default;
  int GetCount() const { return static_cast<int>(m_ids.size()); }
  int GetId() const { return m_ids.empty() ? -1 : m_ids.front(); }

 private:
  std::vector<int> m_ids;
};

// All entries the server holds, taken at construction.
class CEMTs : public BasePropertyAdapter {
 public:
  CEMTs();
  ~CEMTs() override = default;
  // `ids` stays as it was when there are none.
  void GetIds(std::vector<int>& ids);
  // Appends the entries whose product id, name, type or size text holds the text, ignoring
  // case; an empty text gives all.
  void GetIdsByText(std::vector<int>& ids, const wxString& text);
  // Asks the server to delete the entries.
  void DeleteExternalMedia(const std::vector<int>& ids);

 private:
  std::vector<int> m_ids;
};
