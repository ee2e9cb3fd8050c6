#pragma once
// The layers a print mode prints, in order, and what the special settings page says about each
// ink; plain values, so the layer matching runs without windows.
#include <cstdint>
#include <map>
#include <vector>

#include <wx/string.h>

enum PrintLayerId : int {
  PL_COLOR = 1,
  PL_WHITE = 2,
  PL_ADDITIONAL_WHITE = 3,
  PL_MATTE = 4,
  PL_GLOSS = 5,
  PL_EMBOSS_MATTE = 6,
  PL_EMBOSS_GLOSS = 7,
  PL_METALLIC = 8,
  PL_PRIMER = 9,
  PL_UV_PRIMER = 10,
  PL_POST_CURE = 11,
};

// The layer's untranslated name; the colour layer is named by the printer ("Color" without one).
wxString GetPrintLayerName(int layerId, const wxString& colorName);

// One print mode's layers. The id parts are those of its own and of the preset's current print
// mode: low = id mod 1000, middle = (id / 1000) mod 1000 (kept mod 256), high = id / 1000000.
struct PrintLayerOrder {
  bool assigned = false;
  int candidateMiddle = -1;
  int currentMiddle = -1;
  int candidateHigh = -1;
  int currentHigh = -1;
  int candidateLow = -1;
  int currentLow = -1;
  int printModeId = -1;
  std::vector<int> order;           // as the print mode lists them
  std::vector<int> sequence;        // runs of one id collapsed
  std::map<int, uint8_t> layerCounts;

  // Fills sequence and layerCounts from order; both must be empty.
  void Build();
  uint8_t GetLayerCount(int layerId) const;
  bool IsValid() const;
  // Renames the layer at the position of sequence (and all of its occurrences in order).
  bool ReplaceLayer(int newId, unsigned index);
  // "2xWhite+Color+Gloss": the layers of sequence that are counted.
  wxString Describe(const wxString& colorName) const;
};

// What the page says about one ink.
struct PrintLayerSetting {
  bool mayShare = false;
  uint8_t heads = 1;
  int layerId = -1;
  int passes = -1;
  int direction = -1;
};

struct PrintModeChoice {
  wxString name;
  wxString label;
};

// One line of the outcome of the print-mode layer check.
struct PrintLayerResult {
  bool isColorLayer = false;
  int layerId = -1;
  int printModeId = -1;
  wxString text;
  std::map<int, PrintModeChoice> alternatives;  // by print-mode id
};
