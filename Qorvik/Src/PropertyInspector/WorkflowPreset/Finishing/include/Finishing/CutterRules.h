#pragma once
// How the finishing page treats the cutter a workflow names: its class, the limits of the mark
// distances, the cut method a newly chosen model starts with, the fixed cut-mark types, the
// cut-mark types and cut methods of a model, barcodes and the model exceptions of the mark
// options. Pure functions of the model id, the names and the lists read from the cutter-type
// ticket; no window, no state.
#include <cstdint>
#include <string>
#include <vector>

#include "HelperClass/CutMarks.h"

namespace finishing {

// 8 for no cutter (0 or less), 1-4, 6 or 7 by model range; 5 never.
int GetCutterClass(int cutterModelId);

// The limits of the two minimal-distance fields, in millimetres.
struct MarkDistanceLimits {
  double minimum;
  double maximum;
};
MarkDistanceLimits GetMarkDistanceLimits(int cutterModelId);

// The cut methods of the model at modelIndex: at most counts[modelIndex] pieces of
// names[modelIndex] split at ",", then "User defined"; empty when the index lies outside names.
std::vector<std::string> GetModelCutMethods(const std::vector<std::string>& names, const std::vector<int>& counts,
                                            int modelIndex);
// The method a newly chosen model starts with; modelMethods is the model's cut-method list.
std::string GetDefaultCutMethodOfModel(int cutterModelId, const std::vector<std::string>& modelMethods);

// The fixed cut-mark types: the code of a name (whole name, any case), -1 when it is not one.
int FindFixedCutMarkCode(const std::string& name);
// The name of a fixed code; code 144 reads differently for the manufacturer "Summa" (exact case).
// Empty for a code that is not fixed.
std::string GetFixedCutMarkName(int code, const std::string& manufacturer);

// What choosing a cut-mark type by name stores.
struct StoredCutMark {
  enum class Field { Nothing, Fixed, Catalogue };
  Field field;
  int code;  // -1 when the catalogue does not hold the name
};
StoredCutMark ChooseCutMarkByName(const CutMarkCatalogue& catalogue, const std::string& name);

// The cut-mark types of the model at modelIndex; masks are the manufacturer's per-model masks
// (-1: the types of the manufacturer's family).
std::vector<std::string> GetModelCutMarkTypes(const CutMarkCatalogue& catalogue, const std::vector<double>& masks,
                                              int modelIndex, const std::string& manufacturer,
                                              const std::string& model);
// The catalogue name of the model's default type; an index outside the list counts as code 0.
std::string GetPreferredCutMarkType(const CutMarkCatalogue& catalogue, const std::vector<double>& defaultMarks,
                                    int modelIndex);
// The name of the stored type: the fixed code when the model uses fixed marks, else the catalogue code.
std::string GetStoredCutMarkType(const CutMarkCatalogue& catalogue, bool usesFixedCutMarks, int fixedCode,
                                 int catalogueCode, const std::string& manufacturer);

bool CanPrintBarcodes(int cutterModelId);
bool HasCutImageOption(int cutterModelId);
bool HasHorizontalMinimalDistance(int cutterModelId);

}  // namespace finishing
