#pragma once
// The option tabs with fixed layouts: print-head speed (tab 1), page spacing (tab 2) and the
// cutter (tab 3). Each applies only when the printer reports all of its limits, and writes every
// change at once as a pending change of the media preset.
#include "PrinterSpecial/SpecialTabOption.h"

class Special_Cutter_Parameters_5_0;
class Special_PrinterHeadSpeed_5_0;
class wxCommandEvent;
class wxRadioButton;
class wxSpinCtrlDbl;

// The minimum, maximum and default the printer reports for one value; -1 when not reported.
struct OptionLimits {
  double minimum = -1;
  double maximum = -1;
  double defaultValue = -1;
  bool IsComplete() const { return minimum != -1 && maximum != -1 && defaultValue != -1; }
};

class CQorvikCutterSettings : public IQorvikSpecialTabOption {
 public:
  CQorvikCutterSettings(wxWindow* parent, wxWindowID tabId);

  bool Load(int ticketType, int ticketId) override;
  void CreateControls() override;
  void InitializeDataMembers() override;

  Special_Cutter_Parameters_5_0* GetForm() const { return m_form; }

 private:
  void OnControlAtRip(wxCommandEvent& event);
  void OnControlAtPrinterPanel(wxCommandEvent& event);
  void OnForceChanged(wxCommandEvent& event);
  void OnVelocityChanged(wxCommandEvent& event);
  void OnOffsetChanged(wxCommandEvent& event);
  void OnRepetitionsChanged(wxCommandEvent& event);
  void EnableSpins(bool enable);

  Special_Cutter_Parameters_5_0* m_form = nullptr;
  wxRadioButton* m_atRip = nullptr;
  wxRadioButton* m_atPrinterPanel = nullptr;
  wxSpinCtrlDbl* m_force = nullptr;
  wxSpinCtrlDbl* m_velocity = nullptr;
  wxSpinCtrlDbl* m_offset = nullptr;
  wxSpinCtrlDbl* m_repetitions = nullptr;
  OptionLimits m_forceLimits;
  OptionLimits m_velocityLimits;
  OptionLimits m_offsetLimits;
  OptionLimits m_repetitionsLimits;
  bool m_ready = false;

  wxDECLARE_EVENT_TABLE();
};

// Page spacing and print-head speed share one form: a value controlled at the RIP or at the
// printer's control panel.
class CQorvikPageSpacing : public IQorvikSpecialTabOption {
 public:
  CQorvikPageSpacing(wxWindow* parent, wxWindowID tabId);

  bool Load(int ticketType, int ticketId) override;
  void CreateControls() override;
  void InitializeDataMembers() override;

  Special_PrinterHeadSpeed_5_0* GetForm() const { return m_form; }

 private:
  void OnControlAtRip(wxCommandEvent& event);
  void OnControlAtPrinterPanel(wxCommandEvent& event);
  void OnPageSpacingChanged(wxCommandEvent& event);

  Special_PrinterHeadSpeed_5_0* m_form = nullptr;
  wxRadioButton* m_atRip = nullptr;
  wxRadioButton* m_atPrinterPanel = nullptr;
  wxSpinCtrlDbl* m_spin = nullptr;
  OptionLimits m_limits;
  bool m_ready = false;

  wxDECLARE_EVENT_TABLE();
};

class CQorvikPrinterHeadSpeed : public IQorvikSpecialTabOption {
 public:
  CQorvikPrinterHeadSpeed(wxWindow* parent, wxWindowID tabId);

  bool Load(int ticketType, int ticketId) override;
  void CreateControls() override;
  void InitializeDataMembers() override;

  Special_PrinterHeadSpeed_5_0* GetForm() const { return m_form; }

 private:
  void OnControlAtRip(wxCommandEvent& event);
  void OnControlAtPrinterPanel(wxCommandEvent& event);
  void OnHeadSpeedChanged(wxCommandEvent& event);

  Special_PrinterHeadSpeed_5_0* m_form = nullptr;
  wxRadioButton* m_atRip = nullptr;
  wxRadioButton* m_atPrinterPanel = nullptr;
  wxSpinCtrlDbl* m_spin = nullptr;
  OptionLimits m_limits;
  bool m_ready = false;

  wxDECLARE_EVENT_TABLE();
};
