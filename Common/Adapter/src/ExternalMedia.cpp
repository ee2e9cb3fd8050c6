/*
 * Reads, searches and edits external media tickets, whose link to media presets is held as two
 * parallel arrays, preset ids and linearisation paths, where equal indexes belong together.
 * CEMTHelper works on one entry and collects changes to the mapping in a SETMULTIPAR_LIST before
 * handing them to Merge. CEMT looks up an entry by product id, while CEMTs takes the ids once, at
 * construction, and filters that list by text.
 */
#include "Adapter/ExternalMedia.h"

#include <algorithm>
#include <sstream>

#include "Adapter/EPLPropsReader.h"
#include "Adapter/TicketTypes.h"
#include "Adapter/TicketWrappers.h"
#include "Adapter/ScratchTicket.h"

namespace {

constexpr const char* kPresetIds = "MediaPreset/Id";
constexpr const char* kPaths = "Output/Prn/Linearization/BPLPath";
constexpr const char* kProductId = "External/Media/ProductID";

// Both arrays get their element in the same call; adding to just one would shift every later pair
// and make ReadPairs fail.
void AppendPair(SETMULTIPAR_LIST& list, int32_t presetId, const wxString& path) {
  list.Add(kPresetIds, STICKET_TYPE_INT, &presetId, -2);
  list.Add(kPaths, STICKET_TYPE_STRING, path.utf8_string().c_str(), -2);
}

}  // namespace

CEMTHelper::CEMTHelper(int entryId) : m_entryId(entryId) {}

wxString CEMTHelper::GetName() { return GetStringValue(TT_EXTERNALMEDIA, m_entryId, "External/Media/Name", ""); }
wxString CEMTHelper::GetProductId() { return GetStringValue(TT_EXTERNALMEDIA, m_entryId, kProductId, ""); }
wxString CEMTHelper::GetType() { return GetStringValue(TT_EXTERNALMEDIA, m_entryId, "External/Media/Type", ""); }
double CEMTHelper::GetWidth() { return GetDoubleValue(TT_EXTERNALMEDIA, m_entryId, "External/Media/Width", -1.0); }
double CEMTHelper::GetHeight() { return GetDoubleValue(TT_EXTERNALMEDIA, m_entryId, "External/Media/Height", -1.0); }

wxString CEMTHelper::GetSizeText() {
  const double width = GetWidth();
  // The negated test also turns away NaN, besides the -1 that stands for a missing width. Width
  // 210 with height 297 gives "210 X 297", and without a height just "210".
  if (!(width > 0)) return "--";
  std::wostringstream text;
  text << width;
  const double height = GetHeight();
  if (height > 0) text << L" X " << height;
  return wxString(text.str());
}

// Returns false when the lengths differ, since an index then no longer ties a path to its preset;
// callers must not use the arrays in that case.
bool CEMTHelper::ReadPairs(std::vector<int>& presets, std::vector<wxString>& paths) {
  GetIntArray(TT_EXTERNALMEDIA, m_entryId, kPresetIds, presets);
  GetStringArray(TT_EXTERNALMEDIA, m_entryId, kPaths, paths);
  return presets.size() == paths.size();
}

// Presets {3, 5, 3} with paths {a, b, c} give {a, c} for preset 3. If the arrays don't match, the
// caller's vector keeps its old content instead of being cleared.
void CEMTHelper::GetMediaPresetPaths(int presetId, std::vector<wxString>& paths) {
  std::vector<int> presets;
  std::vector<wxString> all;
  if (!ReadPairs(presets, all)) return;
  paths.clear();
  for (size_t i = 0; i < presets.size(); ++i)
    if (presets[i] == presetId) paths.push_back(all[i]);
}

bool CEMTHelper::IsMappedToAnyMediaPreset(const std::vector<int>& presetIds) {
  return std::any_of(presetIds.begin(), presetIds.end(),
                     [&](int id) { return FindIntIndex(TT_EXTERNALMEDIA, m_entryId, kPresetIds, id) != -1; });
}

// Takes the entry id as a parameter so that a copy can write to an entry other than this one.
void CEMTHelper::AppendPairs(int entryId, int presetId, const std::vector<wxString>& paths) {
  SETMULTIPAR_LIST list;
  for (const wxString& path : paths) AppendPair(list, presetId, path);
  Merge(TT_EXTERNALMEDIA, entryId, list);
}

void CEMTHelper::AddMediaPresetLinearisations(int presetId, const std::vector<int>& linearisationIds) {
  std::vector<wxString> paths;
  for (int id : linearisationIds) paths.push_back(CEPLPropsReader(id).GetBPLPath());
  AppendPairs(m_entryId, presetId, paths);
}

void CEMTHelper::CopyMediaPresetMapping(int targetEntryId, int presetId) {
  std::vector<wxString> paths;
  GetMediaPresetPaths(presetId, paths);
  AppendPairs(targetEntryId, presetId, paths);
}

// Rebuilds both arrays from the pairs of the other presets, in their old order. Mismatched arrays
// are left untouched.
void CEMTHelper::RemoveMediaPreset(int presetId) {
  std::vector<int> presets;
  std::vector<wxString> paths;
  if (!ReadPairs(presets, paths)) return;
  SETMULTIPAR_LIST list;
  list.Add(kPresetIds, STICKET_TYPE_NONE, nullptr, -1);
  list.Add(kPaths, STICKET_TYPE_NONE, nullptr, -1);
  for (size_t i = 0; i < presets.size(); ++i)
    if (presets[i] != presetId) AppendPair(list, presets[i], paths[i]);
  Merge(TT_EXTERNALMEDIA, m_entryId, list);
}

void CEMTHelper::MoveMediaPreset(int targetEntryId, int presetId) {
  // Onto itself a copy and a removal would drop the preset's pairs.
  if (targetEntryId == m_entryId) return;
  // The copy must come first, because it reads the pairs that the removal drops from this entry.
  CopyMediaPresetMapping(targetEntryId, presetId);
  RemoveMediaPreset(presetId);
}

CEMT::CEMT(const wxString& productId) {
  struct Search {
    const wxString& productId;
    std::vector<int>& ids;
  } search{productId, m_ids};
  // The callback captures nothing, so the wanted id and the result vector reach it through the
  // context pointer.
  WalkTickets(
      [](void* context, int, int id, STICKET_ACCESS* ticket) {
        auto* s = static_cast<Search*>(context);
        wxString text;
        if (ticket) GetTicketString(ticket, kProductId, text, -1);
        // Product ids are compared without regard to case.
        if (!text.IsSameAs(s->productId, false)) return true;
        s->ids.push_back(id);
        return false;
      },
      &search, TT_EXTERNALMEDIA);
}

CEMTs::CEMTs() { GetTicketIDs(TT_EXTERNALMEDIA, m_ids); }

void CEMTs::GetIds(std::vector<int>& ids) {
  if (!m_ids.empty()) ids = m_ids;
}

// Matches are appended to ids, whereas an empty text goes through GetIds, which replaces the
// content. The size is searched as displayed, so "210 x" finds an entry shown as "210 X 297".
void CEMTs::GetIdsByText(std::vector<int>& ids, const wxString& text) {
  if (text.empty()) return GetIds(ids);
  const wxString wanted = text.Upper();
  for (int id : m_ids) {
    CEMTHelper entry(id);
    const auto holds = [&](const wxString& value) { return value.Upper().Contains(wanted); };
    if (holds(entry.GetProductId()) || holds(entry.GetName()) || holds(entry.GetType()) || holds(entry.GetSizeText()))
      ids.push_back(id);
  }
}

void CEMTs::DeleteExternalMedia(const std::vector<int>& ids) {
  const ScratchTicket request, answer;
  if (!request.get() || !answer.get()) return;
  request.SetInts("External/Media/Id", ids);
  SendCommand2("remote.mismedia.delete", request.get(), answer.get());
}
