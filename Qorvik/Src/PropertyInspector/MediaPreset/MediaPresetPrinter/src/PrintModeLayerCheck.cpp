/*
 * Works out which print mode prints each wanted layer and reports one result per layer.
 * CheckPrintModeLayers parses the layer lists of the known modes, finds the current mode and turns
 * the modes for the resolution into candidate records. If the current mode lists just one colour
 * layer, the wanted layers come from the ink settings and the candidates are assigned to them;
 * otherwise the current mode dictates the layers. Records, wanted ids and results share one index,
 * so their lengths must stay equal.
 */
#include "MediaPresetPrinter/PrintModeLayerCheck.h"

#include <algorithm>
#include <map>

#include "Localization/TranslationDictionary.h"
#include "Quillet/Quillet.h"

namespace {

PrintModeLayerOutcome ErrorOutcome(const char* key) {
  PrintModeLayerOutcome outcome;
  PrintLayerResult error;
  error.text = TranslateKey(key);
  outcome.results.push_back(error);
  return outcome;
}

// Splits a mode id by decimal digits: 12345678 gives 678 as the low part, 12 as the high part and
// 345 in the middle, which modulo 256 becomes 89.
int Low(int id) { return id % 1000; }
int Middle(int id) { return ((id / 1000) % 1000) % 256; }
int High(int id) { return id / 1000000; }

PrintLayerOrder MakeRecord(int id, int currentId, const std::vector<int>& order) {
  PrintLayerOrder record;
  record.assigned = true;
  record.candidateMiddle = Middle(id);
  record.currentMiddle = Middle(currentId);
  record.candidateHigh = High(id);
  record.currentHigh = High(currentId);
  record.candidateLow = Low(id);
  record.currentLow = Low(currentId);
  record.printModeId = id;
  record.order = order;
  // Build reads order, so it has to follow the assignment above.
  record.Build();
  return record;
}

const std::vector<int>& CmykOnly() {
  static const std::vector<int> colour{PL_COLOR};
  return colour;
}

}  // namespace

// A doubleHeads value of 1 means two heads, and other values mean one. The CMYK flag is passed as
// given while the separate-layer flags are inverted, so true means sharing a layer in each row.
std::vector<PrintLayerSetting> MakePrintLayerSettings(const InkLayerValues& v) {
  const auto heads = [](int doubleHeads) { return static_cast<uint8_t>(doubleHeads == 1 ? 2 : 1); };
  return {
      {v.cmykSameLayer, 1, PL_COLOR, v.cmykPasses, v.cmykDirection},
      {!v.whiteSeparateLayer, heads(v.whiteDoubleHeads), PL_WHITE, v.whitePasses, v.whiteDirection},
      {!v.metallicSeparateLayer, 1, PL_METALLIC, v.metallicPasses, v.metallicDirection},
      {!v.clearSeparateLayer, heads(v.clearDoubleHeads), PL_MATTE, v.mattePasses, v.clearDirection},
      {!v.primerSeparateLayer, 1, PL_PRIMER, v.primerPasses, v.primerDirection},
  };
}

PrintModeLayerOutcome CheckPrintModeLayers(const PrintModeLayerInputs& in) {
  if (in.values.size() != in.names.size() || in.values.size() != in.layerTexts.size())
    return ErrorOutcome("Error! Driver data invalid");
  std::map<int, std::vector<int>> layersOf;
  for (size_t i = 0; i < in.values.size(); ++i)
    for (const wxString& code : SplitLayerList(in.layerTexts[i])) layersOf[in.values[i]].push_back(ParseLayerId(code));
  // Just the last three digits have to match, and the first value that fits wins.
  const auto current =
      std::find_if(in.values.begin(), in.values.end(), [&](int v) { return v % 1000 == in.quality % 1000; });
  if (current == in.values.end()) return ErrorOutcome("Error! Invalid print mode");
  const int currentId = *current;
  const auto listOf = [&](int id) {
    const auto it = layersOf.find(id);
    return it == layersOf.end() ? std::vector<int>() : it->second;
  };

  PrintModeLayerOutcome outcome;
  outcome.currentPrintModeId = currentId;
  const std::vector<int> currentOrder = listOf(currentId);
  // An empty list also differs from a single colour layer and so counts as fixed.
  const bool fixedLayering = currentOrder != CmykOnly();
  // The current record gets the current id's own parts throughout, so it counts as valid.
  const PrintLayerOrder currentRecord = MakeRecord(currentId, currentId, currentOrder);

  PrintLayerCandidates candidates;
  std::vector<std::vector<int>> modeLayers;
  for (const int c : in.modesForResolution) {
    if (std::find(in.values.begin(), in.values.end(), c) == in.values.end()) continue;
    modeLayers.push_back(listOf(c));
    candidates.insert(MakeRecord(c, currentId, modeLayers.back()));
  }

  std::vector<int> wanted;
  if (fixedLayering) {
    wanted = currentRecord.sequence;
  } else {
    WantedLayers built = BuildWantedLayerSequence(in.layers);
    wanted = std::move(built.sequence);
    outcome.mix = std::move(built.mix);
    outcome.mirrored = built.mirrored;
  }
  const std::vector<PrintLayerSetting> settings = MakePrintLayerSettings(in.inks);

  std::vector<PrintLayerOrder> records;
  if (fixedLayering) {
    records.assign(wanted.size(), PrintLayerOrder());
    const int p = FindLayerSequencePosition(currentRecord, wanted, records);
    if (p != -1) ApplyLayerSettings(&records[p], settings);
  } else {
    AssignPrintModesToLayers(wanted, modeLayers, records, candidates, settings);
  }

  // Post-cure is added after the matching and takes the record of a colour-only candidate, or else
  // the current one.
  if (in.postCure && !wanted.empty()) {
    wanted.push_back(PL_POST_CURE);
    const auto colour = std::find_if(candidates.begin(), candidates.end(),
                                     [](const PrintLayerOrder& c) { return c.sequence == CmykOnly(); });
    records.push_back(colour != candidates.end() ? *colour : currentRecord);
  }

  const bool namesFit = in.names.size() == in.values.size();
  // Alternatives are the candidates with the same sequence. They are collected before ReplaceLayer
  // below changes the sequences compared here.
  for (const PrintLayerOrder& record : records) {
    PrintLayerResult result;
    for (const PrintLayerOrder& c : candidates) {
      if (c.sequence != record.sequence) continue;
      const auto at = std::find(in.values.begin(), in.values.end(), c.printModeId);
      result.alternatives[c.printModeId].name = namesFit ? in.names[at - in.values.begin()] : wxString();
    }
    outcome.results.push_back(result);
  }

  // A print mode covering several wanted layers names them by the wanted ids.
  int anchor = -1;
  // If record 0 is valid and covers two layers while record 1 is not valid, anchor stays 0, and
  // record 0 gets wanted[0] at position 0 and wanted[1] at position 1.
  for (size_t i = 0; i < records.size(); ++i) {
    if (!records[i].assigned)
      QLOG(1, "Special settings[ticket=%d]: No pjl assigned for layer=%s", in.ticketId,
           GetPrintLayerName(wanted[i], in.colorName).utf8_string().c_str());
    if (records[i].IsValid()) anchor = static_cast<int>(i);
    if (anchor >= 0) records[anchor].ReplaceLayer(wanted[i], static_cast<unsigned>(i - anchor));
  }

  bool colourFound = false;
  for (size_t j = 0; j < records.size(); ++j) {
    PrintLayerResult& result = outcome.results[j];
    result.layerId = wanted[j];
    result.printModeId = records[j].printModeId;
    result.text = records[j].Describe(in.colorName);
    // The flag goes to the first colour-only record and to no later one.
    if (!colourFound && records[j].sequence == CmykOnly()) result.isColorLayer = colourFound = true;
  }
  return outcome;
}
