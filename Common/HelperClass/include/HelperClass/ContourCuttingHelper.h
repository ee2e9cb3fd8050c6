#pragma once
// What the contour-cutting windows need to know about cutters: the cut methods a cutter offers,
// the method a new spot-colour entry starts with, the cut modes, the methods with advanced
// settings; beside it a few stateless text helpers and the process-wide manufacturer table.
#include <map>
#include <string>

#include <wx/arrstr.h>
#include <wx/string.h>

class IModel;

// Manufacturer name (case-sensitive) to id, read from the manufacturer list of cutter type 0.
class CutterManufacturerMap : public std::map<wxString, int> {
 public:
  // Empties the map and fills it again from the server's list.
  void Load();
  void Refresh() { Load(); }
  // True only when the manufacturer is known with an id other than -1 and its model list holds
  // the model with the cut-mark id -1.
  bool IsModelWithoutCutMark(const wxString& manufacturer, const wxString& model) const;
};

class CContourCuttingHelper {
 public:
  explicit CContourCuttingHelper(IModel* model) : m_model(model) {}

  // 8 for no cutter (ids of 0 or less), else 1-4, 6 or 7 by model range.
  int GetCutterFamily(int cutterModelId) const;
  wxArrayString GetCutMethods(int cutterModelId, int manufacturerId, int modelIndex) const;
  // The methods the cutter type ticket lists for the model, then "User defined"; empty for an
  // index outside the list.
  wxArrayString GetCutterCutMethods(int modelIndex, int manufacturerId) const;
  // The system list's names of type 0; empty when its two lists differ in length.
  wxArrayString GetSystemCutMethods() const;
  wxString GetDefaultCutMethod(int cutterModelId, const wxString& manufacturer, const wxString& modelName) const;
  wxArrayString GetCutModes() const;
  wxArrayString GetCutModesForCutter(int cutterModelId) const;
  wxString GetDefaultCutMode(int cutterModelId) const;
  bool IsAdvancedCutMethod(const wxString& method) const;
  wxString GetPreciseNumberFormat() const { return "%.6f"; }
  wxString GetUnitNumberFormat() const;

  static wxString IntToString(int value);
  // Base 10; 0 for a text that does not read as a number.
  static int StringToInt(wxString text);
  // 32 upper-case hexadecimal digits; empty (and logged) when the digest cannot be computed.
  static wxString GetMD5HexString(std::string bytes);
  // Filled from the server on first use; Load or Refresh read it again.
  static CutterManufacturerMap& GetCutterManufacturers();

 private:
  wxString LookUpDefaultCutMethod(const wxString& manufacturer, const wxString& modelName) const;

  IModel* m_model;  // not owned: the model outlives every helper
};
