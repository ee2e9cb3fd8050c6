#pragma once
// The hand-kept form of the colour-adjustment section: the preset bar, the control-strip switch,
// the notebook for the correction tabs and the brightness, contrast, saturation and blur/sharpen
// rows, with their design-time texts. It holds no logic.
#include <wx/panel.h>

class CPreset_UI;
class SubPropertiesBrowserNotebook;
class wxCheckBox;
class wxSlider;
class wxStaticBitmap;
class wxStaticText;
class wxTextCtrl;

class CQorvikColorAdjustment5_0 : public wxPanel {
 public:
  CQorvikColorAdjustment5_0(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                            const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

  CPreset_UI* m_presetUI = nullptr;                    // 1000
  wxCheckBox* m_controlStrip = nullptr;                // 1002
  wxStaticText* m_correctionHeading = nullptr;         // 1003
  SubPropertiesBrowserNotebook* m_notebook = nullptr;  // 1004
  wxStaticText* m_toneHeading = nullptr;               // 1006
  wxStaticBitmap* m_brightnessIcon = nullptr;          // 1007
  wxSlider* m_brightness = nullptr;                    // 1008
  wxTextCtrl* m_brightnessField = nullptr;             // 1009
  wxStaticBitmap* m_contrastIcon = nullptr;            // 1011
  wxSlider* m_contrast = nullptr;                      // 1012
  wxTextCtrl* m_contrastField = nullptr;               // 1013
  wxStaticBitmap* m_saturationIcon = nullptr;          // 1015
  wxSlider* m_saturation = nullptr;                    // 1016
  wxTextCtrl* m_saturationField = nullptr;             // 1017
  wxStaticText* m_sharpenHeading = nullptr;            // 1019
  wxSlider* m_sharpen = nullptr;                       // 1020
  wxTextCtrl* m_sharpenField = nullptr;                // 1021
  wxStaticText* m_blurText = nullptr;                  // 1023
  wxStaticText* m_sharpenText = nullptr;               // 1024
  // The sizer row that holds the notebook, laid out again once the tabs are in.
  wxSizer* m_notebookRow = nullptr;
};
