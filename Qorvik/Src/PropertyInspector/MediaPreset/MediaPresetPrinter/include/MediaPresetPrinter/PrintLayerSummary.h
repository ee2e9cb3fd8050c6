#pragma once
// The "Printing layers" summary of the ink sections: which inks the printer lays down in which
// layer, numbered in printing order. Takes the values the page reads, so it runs without windows.
#include <wx/string.h>

struct PrintLayerSummaryInputs {
  bool hasCmyk = false, hasWhite = false, hasClear = false, hasMetallic = false, hasPrimer = false;
  // The preset's general print direction: what an ink direction of 2 stands for.
  int generalDirection = 1;
  int cmykMode = 0, cmykPasses = 1, cmykDirection = 1;
  bool sameLayer = false, postCure = false;
  int whiteMode = 0, whitePasses = 1, whiteDoubleHeads = 0, whiteOrder = 0;
  int additionalWhiteMode = 3, additionalWhitePasses = 1, whiteDirection = 1;
  int matteMode = 0, mattePasses = 1, glossMode = 4, glossPasses = 1, embossMode = 3;
  bool embossOnColor = false, embossOnWhite = false;
  int embossMattePasses = 4, embossMatteCoverage = 100, embossGlossPasses = 1, embossGlossCoverage = 40;
  int clearDoubleHeads = 0, clearDirection = 1;
  int metallicMode = 0, metallicPasses = 1, metallicOrder = 0, metallicDirection = 1;
  int primerMode = 0, primerPasses = 1, primerOrder = 0, primerDirection = 1;
  int modelId = 0;
  double resolutionX = 0, resolutionY = 0;
  int printQuality = -1;
};

// "No. 1: White + CMYK,   No. 2: Gloss    "; empty when no layer is on.
wxString BuildPrintingLayerSummary(const PrintLayerSummaryInputs& inputs);
