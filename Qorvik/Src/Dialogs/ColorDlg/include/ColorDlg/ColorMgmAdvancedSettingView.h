#pragma once
// The advanced colour settings' view: relabels the form, sets up its number fields and offers
// one typed operation per control to the presenter.
#include <memory>
#include <vector>

#include "Adapter/PropertyAdapter.h"
#include "ColorDlg/ColorMgmAdvancedSettingPanel.h"

class CColorMgmAdvancedSettingView : public ColorMgmAdvancedSettingPanel {
 public:
  CColorMgmAdvancedSettingView(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                               const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL | wxBORDER_NONE);

  void ShowGrayscaleGroup(bool show);
  void ShowColorOptimizationGroup(bool show);
  bool IsGrayscaleGroupShown() const;
  bool IsColorOptimizationGroupShown() const;

  void SetConvertToGrayscale(bool on);
  bool IsConvertToGrayscaleChecked() const;
  void SetGrayTemperature(int value);
  int GetGrayTemperature() const;
  // The temperature controls follow on; the three profile choices the opposite.
  void EnableGrayscaleControls(bool on);

  // The "fill" operations put the translated "kNone" first when asked; the "select" operations
  // append a text the choice lacks, select it and make it the tooltip.
  void SetLabCorrectionItems(const wxArrayString& names, bool withNone);
  void SelectLabCorrection(const wxString& text);
  int GetLabCorrectionSelection() const;
  wxString GetLabCorrectionText() const;
  void SetLabCorrectionToolTip(const wxString& text);

  void SetSpotColorOptimizationItems(const wxArrayString& names, bool withNone);
  void SelectSpotColorOptimization(const wxString& text);
  wxString GetSpotColorOptimizationText() const;
  void SetSpotColorOptimizationToolTip(const wxString& text);

  // Appends each entry with its value as client data.
  void SetColorOptimizationItems(const std::vector<std::unique_ptr<ItemListEntry>>& items);
  // Selects the entry with the text; appends nothing.
  void SelectColorOptimization(const wxString& text);
  int GetColorOptimizationValue() const;
  wxString GetColorOptimizationText() const;
  void SetColorOptimizationToolTip(const wxString& text);

  // The two radio buttons form one group, and the toolkit always keeps one of them set:
  // switching the manual one off sets the automatic one, and the automatic one goes off only
  // when the manual one is set.
  void SetAutomaticCleaning(bool on);
  void EnableAutomaticCleaning(bool enable);
  void SetCustomCleaning(bool on);
  bool IsCustomCleaningSelected() const;
  void EnableCustomCleaning(bool enable);
  void SetCustomCleaningValue(double value);
  double GetCustomCleaningValue() const;
  void EnableCustomCleaningValue(bool enable);

  void SetPlateCompensationItems(const wxArrayString& names, bool withNone);
  void SelectPlateCompensation(const wxString& text);
  int GetPlateCompensationSelection() const;
  wxString GetPlateCompensationText() const;
  void SetPlateCompensationToolTip(const wxString& text);

  void SetLightAdaptationItems(const wxArrayString& names);
  void SelectLightAdaptation(int index);
  int GetLightAdaptationSelection() const;
  wxString GetLightAdaptationText() const;
  void SetLightAdaptationToolTip(const wxString& text);

  // L*, a*, b*; setting raises each changed field's text event.
  void SetLightLabValues(double l, double a, double b);
  std::vector<double> GetLightLabValues() const;
  void EnableLightLabFields(bool enable);

  // The controls, for tests and the dialog.
  wxCheckBox* GrayscaleCheckBox() const { return m_convertToGrayscale; }
  wxSlider* GraySlider() const { return m_grayTemperature; }
  wxChoice* LabChoice() const { return m_labCorrection; }
  wxChoice* SpotChoice() const { return m_spotColorOptimization; }
  wxChoice* OptimizationChoice() const { return m_colorOptimization; }
  wxChoice* PlateChoice() const { return m_plateCompensation; }
  wxChoice* LightChoice() const { return m_lightAdaptation; }
  wxRadioButton* AutomaticRadio() const { return m_automaticCleaning; }
  wxRadioButton* CustomRadio() const { return m_customCleaning; }
  wxSpinCtrlDbl* CleaningField() const { return m_customCleaningValue; }
  wxSpinCtrlDbl* LightField(int index) const { return index == 0 ? m_lightL : index == 1 ? m_lightA : m_lightB; }
};
