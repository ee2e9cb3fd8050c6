#pragma once
// The media-correction values of one media preset: feed adjustment, shrinkage corrections and
// their target lengths, the paper length target and the chosen correction preset. Shrinkage is
// stored as a factor (1.0 = none) and shown as a percentage (100 = none). Writes stay pending.
#include "Adapter/PropertyAdapter.h"

class QorvikMediaCorrectionAdapter : public BasePropertyAdapter {
 public:
  // Id -4 takes a new temporary id.
  explicit QorvikMediaCorrectionAdapter(int mediaPresetId);
  ~QorvikMediaCorrectionAdapter() override = default;

  // A stored or missing 0 reads as 1.0.
  double GetFeedAdjust();
  bool SetFeedAdjust(double value);
  int GetMediaCorrectionPresetID();
  // Percent.
  double GetShrinkageCorrectionX();
  double GetShrinkageCorrectionY();
  bool SetShrinkageCorrectionX(double percent);
  bool SetShrinkageCorrectionY(double percent);
  // Millimetres.
  double GetShrinkageTargetX();
  double GetShrinkageTargetY();
  bool SetShrinkageTargetX(double value);
  bool SetShrinkageTargetY(double value);
  double GetPaperLengthTarget();
  bool SetPaperLengthTarget(double value);

  // The printer lists option 134.
  bool IsShrinkageSupported();
  // Either factor differs from 1.0 in its first six decimals.
  bool isShrinkingApplied();
};
