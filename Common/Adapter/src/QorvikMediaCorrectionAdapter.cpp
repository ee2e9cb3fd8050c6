/*
 * Keeps the feed, shrinkage and paper length corrections of one media preset. The constructor ties
 * the object to the preset's ticket, and the getters and setters then read and write keys of that
 * ticket. Shrinkage is stored as a factor, with 1.0 for none, but callers see percent.
 */
#include "Adapter/QorvikMediaCorrectionAdapter.h"

#include <Quillet/Quillet.h>

#include <cmath>

#include "Adapter/QorvikMediaPrinterOptionsAdapter.h"
#include "Adapter/TicketTypes.h"

namespace {
constexpr const char* kFeedAdjust = "Output/Prn/Media/Spec/FeedAdjust";
constexpr const char* kShrinkageX = "Output/Prn/Media/Spec/ShrinkageCorrectionX";
constexpr const char* kShrinkageY = "Output/Prn/Media/Spec/ShrinkageCorrectionY";
constexpr const char* kTargetX = "Output/Prn/Media/ShrinkageTargetXMM";
constexpr const char* kTargetY = "Output/Prn/Media/ShrinkageTargetYMM";
constexpr const char* kPaperLengthTarget = "Output/Prn/Media/PaperLengthTarget";
constexpr double kPercent = 100.0;
constexpr double kMicro = 1000000.0;
constexpr int kShrinkageOption = 134;

// A factor brought to six decimals is 1.0. A factor too large for that, or not a number at
// all, is a shrinkage.
bool IsNoShrinkage(double factor) {
  // Adding 0.5 before the cast rounds to the nearest millionth: 1.0000004 becomes 1000000.9, is
  // cut to 1000000 and counts as 1.0, while 1.000001 becomes 1000001 and does not.
  const double scaled = factor * kMicro + 0.5;
  // This test has to precede the cast, because converting a double outside the int range is
  // undefined.
  if (!std::isfinite(scaled) || scaled >= 2147483648.0 || scaled <= -2147483649.0) return false;
  return static_cast<int>(scaled) / kMicro == 1.0;
}
}  // namespace

QorvikMediaCorrectionAdapter::QorvikMediaCorrectionAdapter(int mediaPresetId) {
  // Without a session SetTicket keeps what is there, so the preset is named first.
  m_TicketType = TT_MEDIAPRESET;
  m_TicketId = mediaPresetId;
  SetTicket(TT_MEDIAPRESET, mediaPresetId);
}

double QorvikMediaCorrectionAdapter::GetFeedAdjust() {
  // A stored 0.0 is treated like a missing value, so a caller gets the neutral factor 1.0 instead
  // of zero.
  const double feed = GetDoubleValue(kFeedAdjust, 0.0);
  return feed == 0.0 ? 1.0 : feed;
}
bool QorvikMediaCorrectionAdapter::SetFeedAdjust(double value) { return SetDoubleValue(kFeedAdjust, value); }

int QorvikMediaCorrectionAdapter::GetMediaCorrectionPresetID() {
  return GetIntValue("Edit/MediaCorrection/PresetId", -1);
}

// A stored factor of 0.985 is returned as 98.5, and a missing one as 100. The setters divide by
// the same constant.
double QorvikMediaCorrectionAdapter::GetShrinkageCorrectionX() { return GetDoubleValue(kShrinkageX, 1.0) * kPercent; }
double QorvikMediaCorrectionAdapter::GetShrinkageCorrectionY() { return GetDoubleValue(kShrinkageY, 1.0) * kPercent; }
bool QorvikMediaCorrectionAdapter::SetShrinkageCorrectionX(double percent) {
  return SetDoubleValue(kShrinkageX, percent / kPercent);
}
bool QorvikMediaCorrectionAdapter::SetShrinkageCorrectionY(double percent) {
  return SetDoubleValue(kShrinkageY, percent / kPercent);
}

double QorvikMediaCorrectionAdapter::GetShrinkageTargetX() { return GetDoubleValue(kTargetX, 1000.0); }
double QorvikMediaCorrectionAdapter::GetShrinkageTargetY() { return GetDoubleValue(kTargetY, 1000.0); }
bool QorvikMediaCorrectionAdapter::SetShrinkageTargetX(double value) { return SetDoubleValue(kTargetX, value); }
bool QorvikMediaCorrectionAdapter::SetShrinkageTargetY(double value) { return SetDoubleValue(kTargetY, value); }

double QorvikMediaCorrectionAdapter::GetPaperLengthTarget() { return GetDoubleValue(kPaperLengthTarget, 500.0); }
bool QorvikMediaCorrectionAdapter::SetPaperLengthTarget(double value) {
  return SetDoubleValue(kPaperLengthTarget, value);
}

bool QorvikMediaCorrectionAdapter::IsShrinkageSupported() {
  // The option is looked up for the preset bound now, and index -1 means it was not found.
  return QorvikMediaSpecialSettingsAdapter(m_TicketId).FindOptionIndex(kShrinkageOption) != -1;
}

bool QorvikMediaCorrectionAdapter::isShrinkingApplied() {
  // Both axes must be neutral, so X at 1.0 with Y at 0.998 still counts as applied. The stored
  // factors are read here because the public getters return percent.
  if (IsNoShrinkage(GetDoubleValue(kShrinkageX, 1.0)) && IsNoShrinkage(GetDoubleValue(kShrinkageY, 1.0))) {
    QLOG(6, "QorvikMediaCorrectionAdapter::isShrinkingApplied:  Shrinking is NOT Applied ");
    return false;
  }
  QLOG(6, "QorvikMediaCorrectionAdapter::isShrinkingApplied:  Shrinking is Applied ");
  return true;
}
