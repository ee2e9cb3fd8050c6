#pragma once
// The L25500 settings of a media preset: for each setting its minimum, maximum, default, value
// and step. Until the media defaults can be loaded, every record keeps its initial value and
// Refresh fails.
#include "Adapter/PropertyAdapter.h"

template <class T>
struct L25500Setting {
  T minimum;
  T maximum;
  T defaultValue;
  T value;
  T step;
};

class QorvikHPL25500Data : public BasePropertyAdapter {
 public:
  QorvikHPL25500Data() = default;

  // Rereads the preset's media and recomputes the settings; false when the media defaults
  // cannot be loaded.
  bool Refresh(bool force);

  const L25500Setting<int>& GetCutter() const { return m_cutter; }
  const L25500Setting<int>& GetAutoTracking() const { return m_autoTracking; }
  const L25500Setting<int>& GetAdvanceFactor() const { return m_advanceFactor; }
  const L25500Setting<int>& GetInputTension() const { return m_inputTension; }
  const L25500Setting<int>& GetVacuum() const { return m_vacuum; }
  const L25500Setting<int>& GetDryPrinting() const { return m_dryPrinting; }
  const L25500Setting<int>& GetDryWarmup() const { return m_dryWarmup; }
  const L25500Setting<int>& GetDryCooldown() const { return m_dryCooldown; }
  const L25500Setting<int>& GetCurPrinting() const { return m_curPrinting; }
  const L25500Setting<int>& GetCurWarmup() const { return m_curWarmup; }
  const L25500Setting<int>& GetCurCooldown() const { return m_curCooldown; }
  const L25500Setting<int>& GetHeatAirflow() const { return m_heatAirflow; }
  const L25500Setting<double>& GetMinPower() const { return m_minPower; }

 private:
  static constexpr L25500Setting<int> kInitial{0, 0, 0, 0, 1};

  L25500Setting<int> m_cutter = kInitial;
  L25500Setting<int> m_autoTracking = kInitial;
  L25500Setting<int> m_advanceFactor = kInitial;
  L25500Setting<int> m_inputTension = kInitial;
  L25500Setting<int> m_vacuum = kInitial;
  L25500Setting<int> m_dryPrinting = kInitial;
  L25500Setting<int> m_dryWarmup = kInitial;
  L25500Setting<int> m_dryCooldown = kInitial;
  L25500Setting<int> m_curPrinting = kInitial;
  L25500Setting<int> m_curWarmup = kInitial;
  L25500Setting<int> m_curCooldown = kInitial;
  L25500Setting<int> m_heatAirflow = kInitial;
  L25500Setting<double> m_minPower{0, 0, 0, 0, 0.1};
};
