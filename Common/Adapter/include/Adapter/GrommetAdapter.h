#pragma once
// The grommet marks of one job (TT_JOB) or workflow (TT_WORKFLOW) ticket: corner distances,
// the distribution along each side (fixed distance or count per side), whether the marks apply
// to the sheet, and the gaps of the grommet line to the page and sheet edges. The caller points
// the adapter at its ticket with SetTicket before any read or write. Setters take a pointer to
// the value; given none they write nothing and answer false. Writes stay pending.
#include "Adapter/PropertyAdapter.h"

class GrommetAdapter : public BasePropertyAdapter {
 public:
  GrommetAdapter() = default;
  ~GrommetAdapter() override = default;

  double GetFixedDistanceBottom();
  bool SetFixedDistanceBottom(const double* mm);
  double GetFixedDistanceLeft();
  bool SetFixedDistanceLeft(const double* mm);
  double GetFixedDistanceRight();
  bool SetFixedDistanceRight(const double* mm);
  double GetFixedDistanceTop();
  bool SetFixedDistanceTop(const double* mm);

  // Written as ints, read as doubles truncated towards zero.
  int GetPerSideCountBottom();
  bool SetPerSideCountBottom(const int* count);
  int GetPerSideCountLeft();
  bool SetPerSideCountLeft(const int* count);
  int GetPerSideCountRight();
  bool SetPerSideCountRight(const int* count);
  int GetPerSideCountTop();
  bool SetPerSideCountTop(const int* count);
  int GetDistributionType();
  bool SetDistributionType(const int* type);

  // Two distances at each corner: BottomLeft is on the bottom side, LeftBottom on the left.
  double GetCornerDistanceBottomLeft();
  bool SetCornerDistanceBottomLeft(const double* mm);
  double GetCornerDistanceBottomRight();
  bool SetCornerDistanceBottomRight(const double* mm);
  double GetCornerDistanceLeftBottom();
  bool SetCornerDistanceLeftBottom(const double* mm);
  double GetCornerDistanceLeftTop();
  bool SetCornerDistanceLeftTop(const double* mm);
  double GetCornerDistanceRightBottom();
  bool SetCornerDistanceRightBottom(const double* mm);
  double GetCornerDistanceRightTop();
  bool SetCornerDistanceRightTop(const double* mm);
  double GetCornerDistanceTopLeft();
  bool SetCornerDistanceTopLeft(const double* mm);
  double GetCornerDistanceTopRight();
  bool SetCornerDistanceTopRight(const double* mm);

  int IsApplyToSheet();

  // The server places the grommet line; -1 until it has.
  double GetPageGapBottom();
  double GetPageGapLeft();
  double GetPageGapRight();
  double GetPageGapTop();
  double GetSheetGapBottom();
  double GetSheetGapLeft();
  double GetSheetGapRight();
  double GetSheetGapTop();

 private:
  bool SetDouble(const char* key, const double* value);
  bool SetInt(const char* key, const int* value);
  int GetTruncated(const char* key, int defaultValue);
};
