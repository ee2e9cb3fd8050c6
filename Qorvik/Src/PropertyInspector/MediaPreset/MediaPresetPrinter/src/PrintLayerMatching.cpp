/*
 * Works out which layers a job needs and in what order, then finds print modes that cover them.
 * BuildWantedLayerSequence turns the layer options into a sequence, and AssignPrintModesToLayers
 * fills a parallel list of records, one slot per wanted position, by trying the candidates in
 * their set order. A candidate covers a run of neighbouring layers and takes its slots, so an
 * earlier candidate keeps a place from a later one. Head counts from the settings decide between
 * candidates with the same sequence. The remaining functions split, rank and format layer texts.
 */
#include "MediaPresetPrinter/PrintLayerMatching.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>

#include "Localization/TranslationDictionary.h"

namespace {

struct LayerCode {
  const char* code;
  int layerId;
  bool splits;  // recognised when a layer text is split
};

constexpr LayerCode kLayerCodes[] = {
    {"CMYK", 1, true}, {"W", 2, true},   {"OP", 3, false}, {"MA", 4, true},  {"GL", 5, true},
    {"EMA", 6, false}, {"EGL", 7, false}, {"MT", 8, true},  {"PR", 9, true}, {"UVPR", 10, true},
};
// Outside the ids of the table, so it gets rank weight 0.
constexpr int kUnknownLayer = 12;

const wxString& Separator() {
  static const wxString separator(",   ");
  return separator;
}

bool Contains(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

int LastIndex(const std::vector<int>& list, int id) {
  const auto it = std::find(list.rbegin(), list.rend(), id);
  // The distance to the reverse end is one more than the forward index: in {1, 2, 1} the last 1 is
  // at distance 3, index 2.
  return it == list.rend() ? -1 : static_cast<int>(std::distance(it, list.rend()) - 1);
}

void EraseFirst(std::vector<int>& list, int id) {
  const auto it = std::find(list.begin(), list.end(), id);
  if (it != list.end()) list.erase(it);
}

// Moves the element at `from` to `to`, the elements between shifting by one.
void MoveElement(std::vector<int>& list, int from, int to) {
  // The target index counts after the removal, so the element ends up exactly at `to` in both
  // directions: moving 0 to 2 in {a, b, c} gives {b, c, a}.
  const int value = list[from];
  list.erase(list.begin() + from);
  list.insert(list.begin() + to, value);
}

bool OccursAt(const std::vector<int>& list, size_t at, const std::vector<int>& run) {
  // The length test comes first, since std::equal would otherwise read past the end of the list.
  return at + run.size() <= list.size() && std::equal(run.begin(), run.end(), list.begin() + at);
}

bool OccursIn(const std::vector<int>& list, const std::vector<int>& run) {
  // An empty run counts as found in a list that is not empty, so callers must rule it out
  // beforehand.
  return std::search(list.begin(), list.end(), run.begin(), run.end()) != list.end();
}

const PrintLayerSetting* FirstSetting(const std::vector<PrintLayerSetting>& settings, int layerId) {
  for (const PrintLayerSetting& setting : settings)
    if (setting.layerId == layerId) return &setting;
  return nullptr;
}

// The ids of a sequence printed in one pass must all allow it and agree on passes and direction.
bool MayShareOnePrintMode(const std::vector<int>& sequence, const std::vector<PrintLayerSetting>& settings) {
  if (sequence.size() <= 1) return true;
  const PrintLayerSetting* first = nullptr;
  for (const int id : sequence) {
    const PrintLayerSetting* setting = FirstSetting(settings, id);
    // A layer without a setting puts no limit on sharing. The first layer that has one sets the
    // passes and direction for the rest: 4 passes next to 6 is refused.
    if (setting == nullptr) continue;
    if (first == nullptr) first = setting;
    if (!setting->mayShare || setting->passes != first->passes || setting->direction != first->direction)
      return false;
  }
  return true;
}

}  // namespace

std::vector<wxString> SplitLayerList(const wxString& text) {
  std::vector<wxString> codes;
  wxString token;
  for (const wxUniChar c : text) {
    // The token grows by one character until it equals a code: "CMYKWMA" gives CMYK, W and MA.
    // Separators are not skipped, so in "CMYK+W" the token becomes "+W" and only CMYK is returned.
    token += c;
    for (const LayerCode& code : kLayerCodes)
      if (code.splits && token == code.code) {
        codes.push_back(token);
        token.clear();
        break;
      }
  }
  return codes;
}

int ParseLayerId(const wxString& code) {
  for (const LayerCode& entry : kLayerCodes)
    if (code == entry.code) return entry.layerId;
  return kUnknownLayer;
}

int GetLayerRankWeight(int layerId) {
  switch (layerId) {
    case 1: return 7;
    case 2: return 6;
    case 8: return 5;
    case 4: return 4;
    case 9: return 3;
    case 5: return 2;
    case 10: return 1;
    default: return 0;
  }
}

// Rule by rule; the middle-part rule is kept symmetric so that the set's order is well defined.
bool PrintLayerOrderLess(const PrintLayerOrder& a, const PrintLayerOrder& b) {
  // Returning true puts a nearer the front, where candidates are tried first. Longer orders win,
  // then longer sequences, then the higher sum of weights: ids 1 and 2 make 13 and beat 1 and 5
  // with 9.
  if (a.order.size() != b.order.size()) return a.order.size() > b.order.size();
  const auto aLength = static_cast<uint8_t>(a.sequence.size()), bLength = static_cast<uint8_t>(b.sequence.size());
  if (aLength != bLength) return aLength > bLength;
  const auto weight = [](const PrintLayerOrder& r) {
    int sum = 0;
    for (const int id : r.order) sum += GetLayerRankWeight(id);
    return sum;
  };
  if (weight(a) != weight(b)) return weight(a) > weight(b);
  const int aHigh = std::abs(a.candidateHigh - a.currentHigh), bHigh = std::abs(b.candidateHigh - b.currentHigh);
  if (aHigh != bHigh) return aHigh < bHigh;
  // The value of a is used for both sides, so the records of one set need the same currentMiddle
  // for a consistent order.
  const int middle = a.currentMiddle;
  const bool aMatches = a.candidateMiddle == middle, bMatches = b.candidateMiddle == middle;
  if (aMatches != bMatches) return aMatches;
  // If neither matches, the larger middle value goes first.
  if (!aMatches && a.candidateMiddle != b.candidateMiddle) return a.candidateMiddle > b.candidateMiddle;
  const int aLow = std::abs(a.candidateLow - a.currentLow), bLow = std::abs(b.candidateLow - b.currentLow);
  if (aLow != bLow) return aLow < bLow;
  // At equal distance the smaller value wins: with currentLow 10, candidate 8 comes before 12.
  // Records equal in every rule count as equivalent to the set.
  return a.candidateLow < b.candidateLow;
}

// Afterwards a stands somewhere before b. If just one of them is present the other is added, which
// callers use to place a layer relative to one that is not wanted; if both are missing nothing
// happens.
void EnsureLayerBefore(std::vector<int>& sequence, int a, int b) {
  if (sequence.empty()) return;
  int ia = LastIndex(sequence, a), ib = LastIndex(sequence, b);
  if (ia < 0 && ib < 0) return;
  if (ib < 0) {
    sequence.insert(sequence.begin(), b);
    // The insertion at the front has shifted a by one.
    ++ia;
    ib = 0;
  } else if (ia < 0) {
    sequence.push_back(a);
    ia = static_cast<int>(sequence.size()) - 1;
  }
  if (ib >= ia) return;
  // Metallic printed right before the colour layer goes with it.
  if (b == PL_COLOR && ib > 0 && sequence[ib - 1] == PL_METALLIC) {
    // White before colour in {metallic, colour} first becomes {metallic, colour, white} and then
    // {white, metallic, colour}, so the pair is not torn apart.
    MoveElement(sequence, ia, ib - 1);
    return;
  }
  if (b == PL_COLOR) {
    MoveElement(sequence, ia, ib);
    return;
  }
  int end = ia + 1;
  // Metallic right after colour is kept with it as well: placing white after {colour, metallic}
  // gives {colour, metallic, white}.
  if (a == PL_COLOR && end < static_cast<int>(sequence.size()) && sequence[end] == PL_METALLIC) ++end;
  MoveElement(sequence, ib, end - 1);
}

WantedLayers BuildWantedLayerSequence(const WantedLayerInputs& in) {
  WantedLayers out;
  std::vector<int>& w = out.sequence;
  // Colour is the anchor that the ordering calls work from, so it is present even without CMYK and
  // is removed further down.
  w = {PL_COLOR};
  const bool primer = in.hasPrimer && in.primerMode != 3;
  const bool cmyk = in.hasCmyk && in.cmykMode != 2;
  bool white = in.hasWhite && in.whiteMode != 3;
  const bool additionalWhite = in.hasWhite && in.additionalWhiteMode != 3;
  bool metallic = in.hasMetallic && in.metallicMode != 3;
  const bool emboss = in.hasClear && in.clearEmbossMode != 3;
  const bool matte = in.hasClear && in.clearMatteMode != 3;
  const bool gloss = in.hasClear && in.clearGlossMode != 3;

  const bool primerLast = primer && in.primerOrder == 3;
  if (primer && !primerLast) {
    w.insert(w.begin(), PL_PRIMER);
    if (in.primerOrder == 0) EnsureLayerBefore(w, PL_PRIMER, PL_COLOR);
    if (in.primerOrder == 1) EnsureLayerBefore(w, PL_PRIMER, PL_WHITE);
  }
  if (emboss) {
    if (in.embossOnColor == 0) EnsureLayerBefore(w, PL_EMBOSS_MATTE, PL_COLOR);
    if (in.embossOnColor == 1) EnsureLayerBefore(w, PL_COLOR, PL_EMBOSS_MATTE);
    if (in.embossOnWhite == 0) EnsureLayerBefore(w, PL_EMBOSS_MATTE, PL_WHITE);
    if (in.embossOnWhite == 1) EnsureLayerBefore(w, PL_WHITE, PL_EMBOSS_MATTE);
  }
  // Metallic is placed before white, so that white already finds the metallic and colour pair and
  // goes round it. Orders 3 and 4 place it like 1 and 0 but also set the mirrored flag; order 2
  // prints it mixed with colour, so it leaves the sequence.
  if (metallic) {
    if (in.metallicOrder == 0 || in.metallicOrder == 4) EnsureLayerBefore(w, PL_METALLIC, PL_COLOR);
    if (in.metallicOrder == 1 || in.metallicOrder == 3) EnsureLayerBefore(w, PL_COLOR, PL_METALLIC);
    if (in.metallicOrder == 2) {
      out.mix.push_back(PL_METALLIC);
      metallic = false;
    }
    if (!out.mirrored) out.mirrored = in.metallicOrder == 3 || in.metallicOrder == 4;
  }
  if (white) {
    if (in.whiteOrder == 0) EnsureLayerBefore(w, PL_WHITE, PL_COLOR);
    // Orders 1 and 3 give the same place; only order 1 sets the mirrored flag.
    if (in.whiteOrder == 1 || in.whiteOrder == 3) EnsureLayerBefore(w, PL_COLOR, PL_WHITE);
    if (in.whiteOrder == 2) {
      out.mix.push_back(PL_WHITE);
      white = false;
    }
    if (!out.mirrored) out.mirrored = in.whiteOrder == 1;
  }
  std::vector<int> clear;
  if (matte) clear.push_back(PL_MATTE);
  if (gloss) clear.push_back(PL_GLOSS);

  // Takes out the layers that served only as reference points. This has to wait until the last
  // ordering call, which may still add one.
  if (!primer) EraseFirst(w, PL_PRIMER);
  if (!cmyk) EraseFirst(w, PL_COLOR);
  if (!white) EraseFirst(w, PL_WHITE);
  if (!metallic) EraseFirst(w, PL_METALLIC);
  if (!emboss) EraseFirst(w, PL_EMBOSS_MATTE);

  if (const auto six = std::find(w.begin(), w.end(), PL_EMBOSS_MATTE); six != w.end()) {
    auto embossMatte = six;
    // The insertion may move the vector's storage, so the matte position is taken anew from the
    // returned iterator. With gloss passes only, matte is then erased and gloss stays in its
    // place.
    if (in.embossGlossPasses > 0) embossMatte = std::prev(w.insert(std::next(six), PL_EMBOSS_GLOSS));
    if (in.embossMattePasses == 0) w.erase(embossMatte);
  }
  std::sort(clear.begin(), clear.end());
  // Order at the end: clear layers by ascending id, then additional white, then a primer that is
  // to be printed last.
  w.insert(w.end(), clear.begin(), clear.end());
  if (additionalWhite) w.push_back(PL_ADDITIONAL_WHITE);
  if (primerLast) w.push_back(PL_PRIMER);
  return out;
}

// Puts a copy of the record at the free places found for its run and returns the last start, or -1
// if there was none. For wanted {white, colour, gloss} and the run {white, colour}, slot 0 gets
// the record, slot 1 is marked as covered and the result is 0.
int FindLayerSequencePosition(const PrintLayerOrder& record, const std::vector<int>& wanted,
                              std::vector<PrintLayerOrder>& records) {
  const std::vector<int>& run = record.sequence;
  if (run.empty()) return -1;
  const size_t n = run.size();
  int placed = -1;
  for (size_t p = 0; p < wanted.size();) {
    if (!OccursAt(wanted, p, run)) {
      ++p;
      continue;
    }
    // Over an assigned record, the next start of the run is taken as it stands.
    for (;;) {
      if (p + n > wanted.size() || p + n > records.size()) return placed;
      const bool taken =
          std::any_of(records.begin() + p, records.begin() + p + n, [](const PrintLayerOrder& r) { return r.assigned; });
      if (!taken) break;
      const auto next = std::find(wanted.begin() + p + 1, wanted.end(), run.front());
      if (next == wanted.end()) return placed;
      p = static_cast<size_t>(next - wanted.begin());
    }
    records[p] = record;
    records[p].assigned = true;
    // Covered slots are assigned but carry a default record, so the print mode appears once, at
    // the start of its run.
    for (size_t k = p + 1; k < p + n; ++k) {
      PrintLayerOrder covered;
      covered.assigned = true;
      records[k] = covered;
    }
    placed = static_cast<int>(p);
    ++p;
  }
  return placed;
}

void ApplyLayerSettings(PrintLayerOrder* record, const std::vector<PrintLayerSetting>& settings) {
  if (record == nullptr) return;
  for (const int id : record->sequence)
    for (const PrintLayerSetting& setting : settings) {
      if (setting.layerId != id) continue;
      const auto count = record->layerCounts.find(id);
      // Counts are only raised: with 2 heads a count of 1 becomes 2 and 3 stays. A layer missing
      // from the counts is not added.
      if (count != record->layerCounts.end() && count->second < setting.heads) count->second = setting.heads;
    }
}

bool LayerCountsMatchHeads(const PrintLayerOrder& record, const std::vector<PrintLayerSetting>& settings) {
  // Layers without a setting cannot cause a mismatch.
  for (const int id : record.sequence)
    for (const PrintLayerSetting& setting : settings)
      if (setting.layerId == id && setting.heads != record.GetLayerCount(id)) return false;
  return true;
}

// True means that the caller has to raise the counts itself, because neither the record nor a
// later candidate with the same sequence fits the heads. False means the record fits, possibly
// after being replaced.
bool FindCandidateWithHeads(PrintLayerOrder& record, const std::vector<int>& sequence,
                            const PrintLayerCandidates& candidates, PrintLayerCandidates::const_iterator position,
                            const std::vector<PrintLayerSetting>& settings) {
  if (LayerCountsMatchHeads(record, settings)) return false;
  if (position == candidates.end()) return true;
  for (auto it = std::next(position); it != candidates.end(); ++it) {
    if (it->sequence != sequence) continue;  // same length, empty or equal
    if (!LayerCountsMatchHeads(*it, settings)) continue;
    // The sequence argument may refer to this record's own list, so it must not be relied on after
    // the assignment.
    record = *it;
    return false;
  }
  return true;
}

void AssignPrintModesToLayers(std::vector<int>& wanted, const std::vector<std::vector<int>>& modeLayers,
                              std::vector<PrintLayerOrder>& records, const PrintLayerCandidates& candidates,
                              const std::vector<PrintLayerSetting>& settings) {
  // Gloss can only be printed by a mode for gloss alone; without one both gloss layers are dropped
  // from the caller's list.
  const std::vector<int> glossOnly{PL_GLOSS};
  if ((Contains(wanted, PL_EMBOSS_GLOSS) || Contains(wanted, PL_GLOSS)) &&
      std::find(modeLayers.begin(), modeLayers.end(), glossOnly) == modeLayers.end()) {
    EraseFirst(wanted, PL_EMBOSS_GLOSS);
    EraseFirst(wanted, PL_GLOSS);
  }
  // Sized after the removal, so that slot and wanted layer share an index.
  records.assign(wanted.size(), PrintLayerOrder());
  for (auto c = candidates.begin(); c != candidates.end(); ++c) {
    PrintLayerOrder r = *c;
    if (r.sequence.empty() || !OccursIn(wanted, r.sequence)) continue;
    if (!MayShareOnePrintMode(r.sequence, settings)) continue;
    bool raise = false;
    if (!settings.empty() && !LayerCountsMatchHeads(r, settings))
      raise = FindCandidateWithHeads(r, r.sequence, candidates, c, settings);
    const int p = FindLayerSequencePosition(r, wanted, records);
    if (p >= 0 && raise) ApplyLayerSettings(&records[p], settings);
  }
  // Run after the main pass, since these calls overwrite the slot. The first argument is the layer
  // whose own print mode is used, the second the layer whose slot receives it.
  AssignSubstituteLayerMode(PL_GLOSS, PL_EMBOSS_GLOSS, wanted, records, candidates, settings);
  AssignSubstituteLayerMode(PL_MATTE, PL_EMBOSS_MATTE, wanted, records, candidates, settings);
  AssignSubstituteLayerMode(PL_WHITE, PL_ADDITIONAL_WHITE, wanted, records, candidates, settings);
}

void AssignSubstituteLayerMode(int wantedLayer, int placedLayer, const std::vector<int>& wanted,
                               std::vector<PrintLayerOrder>& records, const PrintLayerCandidates& candidates,
                               const std::vector<PrintLayerSetting>& settings) {
  const auto k = std::find(wanted.begin(), wanted.end(), placedLayer);
  if (k == wanted.end()) return;
  const size_t index = static_cast<size_t>(k - wanted.begin());
  if (index >= records.size()) return;
  const std::vector<int> alone{wantedLayer};
  const auto c = std::find_if(candidates.begin(), candidates.end(),
                              [&](const PrintLayerOrder& candidate) { return candidate.sequence == alone; });
  if (c == candidates.end()) return;
  PrintLayerOrder& record = records[index];
  record = *c;
  const bool raise = FindCandidateWithHeads(record, c->sequence, candidates, c, settings);
  // Set last, because both the copy above and a replacement by FindCandidateWithHeads bring along
  // the candidate's own flag.
  record.assigned = true;
  if (raise) ApplyLayerSettings(&record, settings);
}

wxString FormatLayerResults(const std::vector<PrintLayerResult>& results, bool mirrored) {
  wxString text;
  int n = 0;
  for (const PrintLayerResult& result : results) {
    // Empty results use up no number: the texts A, empty and B give No. 1 and No. 2.
    if (result.text.empty()) continue;
    text << wxString::Format("No. %d: ", ++n) << result.text << Separator();
  }
  if (!text.empty()) text.RemoveLast(Separator().length());
  if (mirrored && !text.empty()) text << Separator() << TranslateKey("mirrored");
  return text;
}

wxString FormatMixedLayersInfo(const std::vector<int>& mix, bool mirrored) {
  // The translation becomes part of a format string, so it must not contain a percent sign of its
  // own.
  static const wxString format = TranslateKey("Info") + " %d: ";
  wxString text;
  int n = 1;
  if (!mix.empty()) {
    text << wxString::Format(format, 1) << TranslateKey("Mix with CMYK") << " : ";
    // The mirrored note is numbered 2 after a mix and 1 when it stands alone.
    n = 2;
    for (const int id : mix) text << GetPrintLayerName(id, wxString()) << Separator();
    text.RemoveLast(Separator().length());
  }
  if (mirrored) {
    if (!text.empty()) text << Separator();
    text << wxString::Format(format, n) << TranslateKey("mirrored");
  }
  return text;
}

wxString CompactProcessingLayers(const wxString& text) {
  wxString compact = text;
  compact.Trim(true).Trim(false);
  // One pass turns four spaces into two, hence the loop. Single spaces are needed before the
  // replacements below: "No. 1: CMYK + W,   No. 2: GL" becomes "1: CMYK+W, 2: GL".
  while (compact.Replace("  ", " ") > 0) {
  }
  compact.Replace("No. ", "");
  compact.Replace(" + ", "+");
  return compact;
}
