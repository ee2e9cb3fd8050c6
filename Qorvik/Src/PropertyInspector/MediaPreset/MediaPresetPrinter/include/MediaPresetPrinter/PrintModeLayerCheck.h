#pragma once
// For printers that list the layers of each print mode: which layers the user wants and which
// print mode prints each of them. Takes the values the page reads, so it runs without windows.
#include <vector>

#include <wx/string.h>

#include "MediaPresetPrinter/PrintLayerMatching.h"
#include "MediaPresetPrinter/PrintLayerOrder.h"

// The ink rows' quantities behind the five layer settings (-1 for a choice without selection).
struct InkLayerValues {
  bool cmykSameLayer = false;
  int cmykPasses = -1, cmykDirection = -1;
  bool whiteSeparateLayer = false;
  int whiteDoubleHeads = 0, whitePasses = -1, whiteDirection = -1;
  bool metallicSeparateLayer = false;
  int metallicPasses = -1, metallicDirection = -1;
  bool clearSeparateLayer = false;
  int clearDoubleHeads = 0, mattePasses = -1, clearDirection = -1;
  bool primerSeparateLayer = false;
  int primerPasses = -1, primerDirection = -1;
};

// CMYK, white, metallic, clear and primer, in that order.
std::vector<PrintLayerSetting> MakePrintLayerSettings(const InkLayerValues& values);

struct PrintModeLayerInputs {
  int ticketId = -1;  // named in the log
  wxString colorName;
  std::vector<int> values;           // the printer's print modes
  std::vector<wxString> names;       // their names
  std::vector<wxString> layerTexts;  // the preset's layer text of each
  int quality = -1;                  // the preset's resolved print quality
  std::vector<int> modesForResolution;
  WantedLayerInputs layers;
  InkLayerValues inks;
  bool postCure = false;  // the CMYK section's post-cure box shown and ticked
};

struct PrintModeLayerOutcome {
  std::vector<PrintLayerResult> results;
  bool mirrored = false;
  std::vector<int> mix;
  int currentPrintModeId = -1;
};

PrintModeLayerOutcome CheckPrintModeLayers(const PrintModeLayerInputs& inputs);
