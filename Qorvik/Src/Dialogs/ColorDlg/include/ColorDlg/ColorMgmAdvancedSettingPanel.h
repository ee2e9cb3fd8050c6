/*
 * Declares the base panel that holds the form's controls as protected pointers, which the derived
 * view uses directly to offer its typed operations.
 */
#pragma once
// The hand-kept form of the advanced colour settings: controls and sizers with their
// design-time texts, 400 pixels wide.
#include <wx/panel.h>

// Only pointers to these types are held, so forward declarations are enough here.
class CTransparentStaticText;
class wxCheckBox;
class wxChoice;
class wxRadioButton;
class wxSizer;
class wxSlider;
class wxSpinCtrlDbl;

class ColorMgmAdvancedSettingPanel : public wxPanel {
 public:
  ColorMgmAdvancedSettingPanel(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                               const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

 protected:
  // Kept as members so that a group can be addressed as a whole and not control by control.
  wxSizer* m_grayscaleGroup;
  wxSizer* m_colorOptimizationGroup;
  wxCheckBox* m_convertToGrayscale;
  CTransparentStaticText* m_grayTemperatureLabel;
  wxSlider* m_grayTemperature;
  CTransparentStaticText* m_coldLabel;
  CTransparentStaticText* m_neutralLabel;
  CTransparentStaticText* m_warmLabel;
  wxChoice* m_labCorrection;
  wxChoice* m_spotColorOptimization;
  wxChoice* m_colorOptimization;
  wxRadioButton* m_automaticCleaning;
  wxRadioButton* m_customCleaning;
  wxSpinCtrlDbl* m_customCleaningValue;
  wxChoice* m_plateCompensation;
  wxChoice* m_lightAdaptation;
  // The derived view's LightField() returns this field for index 0, m_lightA for 1 and m_lightB
  // for any other index.
  wxSpinCtrlDbl* m_lightL;
  wxSpinCtrlDbl* m_lightA;
  wxSpinCtrlDbl* m_lightB;
};
