#pragma once
// The medium part of one media preset (TT_MEDIAPRESET): size, size id and name, margins,
// measuring insets, tray and the no-margin choice, tested against the printer's capabilities.
// Never attached: every call names (17, preset id). The setters stay pending.
#include <vector>

#include <wx/string.h>

#include "Adapter/PropertyAdapter.h"

class CMediaSettingsAdapter : public BasePropertyAdapter {
 public:
  explicit CMediaSettingsAdapter(int mediaPresetId);
  ~CMediaSettingsAdapter() override = default;

  double GetWidth();
  void SetWidth(double width);
  double GetHeight();
  void SetHeight(double height);
  int GetSizeId();
  void SetSizeId(int sizeId);
  void SetSizeName(const wxString& name);
  int GetMediaSource();
  void SetMediaSource(int tray);
  void SetMediaSourceName(const wxString& name);
  void SetMargins(const double& left, const double& right, const double& top, const double& bottom);
  void SetMeasureLeftRight(const double& left, const double& right);

  // The printer-info ticket of the preset's printer and paper profile, -1 when none fits.
  int GetLinearisationIndex();
  // The printer must offer no-margin printing and the preset ask for it with exactly 1.
  bool IsNoMargin();
  bool IsBorderlessSupported();

  // Replaces a multi-valued int key of any ticket, pending, with one change notification.
  bool SetIntArray(int ticketType, int ticketId, const char* key, const std::vector<int>& values);

 private:
  const int m_PresetId;
};
