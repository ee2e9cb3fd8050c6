#pragma once
// The overlap, glue margins and overlap marks of tiles, on a job or a workflow ticket. Built on
// the system ticket; every caller points it at its ticket first.
#include <vector>

#include <wx/arrstr.h>

#include "Adapter/PropertyAdapter.h"

class TilingOverlapAdapter : public BasePropertyAdapter {
 public:
  TilingOverlapAdapter();
  ~TilingOverlapAdapter() override = default;

  double GetOverlapLeft();
  bool SetOverlapLeft(const double& mm);
  double GetOverlapRight();
  bool SetOverlapRight(const double& mm);
  double GetOverlapTop();
  bool SetOverlapTop(const double& mm);
  double GetOverlapBottom();
  bool SetOverlapBottom(const double& mm);
  int GetOverlapLinked();
  bool SetOverlapLinked(const int& linked);
  double GetGlueLeft();
  bool SetGlueLeft(const double& mm);
  double GetGlueRight();
  bool SetGlueRight(const double& mm);
  double GetGlueTop();
  bool SetGlueTop(const double& mm);
  double GetGlueBottom();
  bool SetGlueBottom(const double& mm);
  int GetGlueLinked();
  bool SetGlueLinked(const int& linked);
  int GetGluePrintMode();
  bool SetGluePrintMode(const int& mode);
  int GetRotate180();
  int GetMarkType();
  bool SetMarkType(const int& type);
  // Written as an int, read as a double.
  double GetMarkOffset();
  bool SetMarkOffset(const int& mm);
  double GetMarkLength();
  bool SetMarkLength(const double& mm);
  double GetMarkWidth();
  bool SetMarkWidth(const double& width);
  int GetMarkWidthUnit();
  bool SetMarkWidthUnit(const int& unit);
  // Red, green, blue.
  std::vector<int> GetMarkColor();
  void SetMarkColor(const unsigned char& red, const unsigned char& green, const unsigned char& blue);
  // Millimetre, centimetre, inch, point; translated.
  static wxArrayString GetUnitNames();
};
