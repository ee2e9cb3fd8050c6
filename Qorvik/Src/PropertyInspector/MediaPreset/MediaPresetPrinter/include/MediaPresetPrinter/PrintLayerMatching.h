#pragma once
// Matching the layers the user wants against the layers of the printer's print modes.
#include <set>
#include <vector>

#include <wx/string.h>

#include "MediaPresetPrinter/PrintLayerOrder.h"

// A print mode's layer text ("WCMYKGL") split into its codes; an unknown code ends the text.
std::vector<wxString> SplitLayerList(const wxString& text);
// The layer id of a code, 12 (a nameless layer) for an unknown one.
int ParseLayerId(const wxString& code);
int GetLayerRankWeight(int layerId);

// The order of the candidate print modes: the one to try first comes first.
bool PrintLayerOrderLess(const PrintLayerOrder& a, const PrintLayerOrder& b);
struct PrintLayerOrderCompare {
  bool operator()(const PrintLayerOrder& a, const PrintLayerOrder& b) const { return PrintLayerOrderLess(a, b); }
};
using PrintLayerCandidates = std::set<PrintLayerOrder, PrintLayerOrderCompare>;

// Makes layer a stand before layer b, adding the one that is missing.
void EnsureLayerBefore(std::vector<int>& sequence, int a, int b);

// The ink sections' values the wanted layers follow (absent sections keep these defaults).
struct WantedLayerInputs {
  bool hasCmyk = false, hasWhite = false, hasClear = false, hasMetallic = false, hasPrimer = false;
  int cmykMode = 0;
  int whiteMode = 0, additionalWhiteMode = 3, whiteOrder = 0;
  int clearMatteMode = 0, clearGlossMode = 4, clearEmbossMode = 3;
  int embossOnColor = 0, embossOnWhite = 0;
  int embossMattePasses = 4, embossGlossPasses = 1;
  int metallicMode = 0, metallicOrder = 0;
  int primerMode = 0, primerOrder = 0;
};

struct WantedLayers {
  std::vector<int> sequence;
  std::vector<int> mix;  // printed mixed into CMYK
  bool mirrored = false;
};

WantedLayers BuildWantedLayerSequence(const WantedLayerInputs& inputs);

// Places the record wherever its sequence runs in the wanted layers over unassigned records;
// the position of the last placement, -1 for none.
int FindLayerSequencePosition(const PrintLayerOrder& record, const std::vector<int>& wanted,
                              std::vector<PrintLayerOrder>& records);
void ApplyLayerSettings(PrintLayerOrder* record, const std::vector<PrintLayerSetting>& settings);
bool LayerCountsMatchHeads(const PrintLayerOrder& record, const std::vector<PrintLayerSetting>& settings);
// True when no later candidate has the heads the settings ask (the record's counts need raising).
bool FindCandidateWithHeads(PrintLayerOrder& record, const std::vector<int>& sequence,
                            const PrintLayerCandidates& candidates, PrintLayerCandidates::const_iterator position,
                            const std::vector<PrintLayerSetting>& settings);
// `modeLayers` are the layer lists of the print modes offered at the preset's resolution.
void AssignPrintModesToLayers(std::vector<int>& wanted, const std::vector<std::vector<int>>& modeLayers,
                              std::vector<PrintLayerOrder>& records, const PrintLayerCandidates& candidates,
                              const std::vector<PrintLayerSetting>& settings);
// Layer `placed` printed by the print mode of layer `wanted` alone.
void AssignSubstituteLayerMode(int wantedLayer, int placedLayer, const std::vector<int>& wanted,
                               std::vector<PrintLayerOrder>& records, const PrintLayerCandidates& candidates,
                               const std::vector<PrintLayerSetting>& settings);

// "No. 1: Color,   No. 2: White"
wxString FormatLayerResults(const std::vector<PrintLayerResult>& results, bool mirrored);
wxString FormatMixedLayersInfo(const std::vector<int>& mix, bool mirrored);
// The stored form of the formatted results: "1: Color, 2: White".
wxString CompactProcessingLayers(const wxString& text);
