#pragma once
// The thirteen media-dependent settings of the L25500 printers for one media preset: each
// setting's limits and default from the medium loaded in the printer and the print mode, its
// current value from the preset, and its step. The setters write pending changes of the preset.
#include <climits>

#include <wx/string.h>

#include "Adapter/PropertyAdapter.h"
#include "PrinterSpecial/MediumSettings.h"

struct L25500Setting {
  int minValue;
  int maxValue;
  int defaultValue;
  int currentValue;
  int stepSize;
};

struct L25500RealSetting {
  double minValue;
  double maxValue;
  double defaultValue;
  double currentValue;
  double stepSize;
};

class QorvikHPL25500Data : public BasePropertyAdapter {
 public:
  QorvikHPL25500Data() = default;
  ~QorvikHPL25500Data() override = default;

  // Sets type and id exactly as given, also without a session and for a new-ticket id.
  void SetTicket(int ticketType, int ticketId) override;

  // 1 when the records are up to date, 0 when the medium defaults could not be loaded (every
  // record then stays as it was).
  int Refresh(bool force);

  L25500Setting GetAdvanceFactor() const { return m_advanceFactor; }
  L25500Setting GetAutoTracking() const { return m_autoTracking; }
  L25500Setting GetCurCooldown() const { return m_curCooldown; }
  L25500Setting GetCurPrinting() const { return m_curPrinting; }
  L25500Setting GetCurWarmup() const { return m_curWarmup; }
  L25500Setting GetCutter() const { return m_cutter; }
  L25500Setting GetDryCooldown() const { return m_dryCooldown; }
  L25500Setting GetDryPrinting() const { return m_dryPrinting; }
  L25500Setting GetDryWarmup() const { return m_dryWarmup; }
  L25500Setting GetHeatAirflow() const { return m_heatAirflow; }
  L25500Setting GetInputTension() const { return m_inputTension; }
  L25500RealSetting GetMinPower() const { return m_minPower; }
  L25500Setting GetVacuum() const { return m_vacuum; }

  bool IsAdvanceFactorSupported();
  bool IsAutoTrackingSupported();
  bool IsCurCooldownSupported();
  bool IsCurPrintingSupported();
  bool IsCurWarmupSupported();
  bool IsCutterSupported();
  bool IsDryCooldownSupported();
  bool IsDryPrintingSupported();
  bool IsDryWarmupSupported();
  bool IsHeatAirflowSupported();
  bool IsInputTensionSupported();
  bool IsMinPowerSupported();
  bool IsVacuumSupported();

  void SetAdvanceFactor(int value);
  void SetAutoTracking(int value);
  void SetCurCooldown(int value);
  void SetCurPrinting(int value);
  void SetCurWarmup(int value);
  void SetCutter(int value);
  void SetDryCooldown(int value);
  void SetDryPrinting(int value);
  void SetDryWarmup(int value);
  void SetHeatAirflow(int value);
  void SetInputTension(int value);
  void SetMinPower(double value);
  void SetVacuum(int value);

  void ResetToDefaults();

  // When set, the next Refresh takes the defaults from the preset's paper profile; that Refresh
  // clears it, whether it succeeds or not.
  bool m_useLinearisationDefaults = false;

 private:
  int LoadMediumDefaults(int mediaTypeId);
  void RefreshSetting(L25500Setting& setting, const PropertySetting<int16_t>& medium, const char* key, int optionId);
  void RefreshYesNo(L25500Setting& setting, const PropertySetting<bool>& medium, const char* key);
  void RefreshMinPower();
  // The step of an integer setting; `previous` where the printer's step lists are empty.
  int GetOptionStep(int optionId, int previous);
  double GetOptionRealStep(int optionId, double previous);
  bool IsOptionListed(int optionId);
  void WriteInt(L25500Setting& setting, const char* key, int value);

  MediaSettings m_mediumDefaults{};
  static constexpr L25500Setting kInitial{0, 0, 0, 0, 1};
  L25500Setting m_cutter = kInitial;
  L25500Setting m_autoTracking = kInitial;
  L25500Setting m_advanceFactor = kInitial;
  L25500Setting m_inputTension = kInitial;
  L25500Setting m_vacuum = kInitial;
  L25500Setting m_dryPrinting = kInitial;
  L25500Setting m_dryWarmup = kInitial;
  L25500Setting m_dryCooldown = kInitial;
  L25500Setting m_curPrinting = kInitial;
  L25500Setting m_curWarmup = kInitial;
  L25500Setting m_curCooldown = kInitial;
  L25500Setting m_heatAirflow = kInitial;
  L25500RealSetting m_minPower{0, 0, 0, 0, 0.1};

  // The state at the last Refresh; no medium, resolution or quality has these first values.
  wxString m_mediaTypeName = "\x01";
  int m_mediaTypeId = INT_MIN;
  double m_resolutionX = -2;
  double m_resolutionY = -2;
  int m_printQuality = INT_MIN;
};
