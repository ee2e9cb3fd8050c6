/*
 * Lays out the rows in which a preset's name, calibration, print direction and visual correction
 * are chosen. CWorkspaceMediaPrintConfigrationProperties fills the choices and reacts to them
 * through the public pointers. Its calibration choices form a cascade from ink type down to
 * calibration, where the entries of a lower row depend on the selections above it, so they must be
 * filled from the top.
 */
#pragma once
// The hand-kept form of the print configuration section: controls and sizers only.
#include <wx/panel.h>

class CImageButton;
class wxBoxSizer;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxStaticLine;
class wxStaticText;
class wxTextCtrl;

class CQorvikMediaPrintConfigration : public wxPanel {
 public:
  CQorvikMediaPrintConfigration(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

  wxStaticLine* m_staticline1;
  wxBoxSizer* m_mainSizer;
  wxStaticText* m_mediaIdLabel;       // 1000
  // Shows the preset's own name or the external medium it is mapped to, unlike m_mediaNameChoice,
  // which only filters calibrations.
  wxTextCtrl* m_mediaNameText;        // 1001
  wxButton* m_loadFromMisButton;      // 1002
  wxButton* m_mediaMappingButton;     // 1003
  wxButton* m_manageMediaButton;      // 1004
  wxBoxSizer* m_inkTypeSizer;
  wxStaticText* m_inkTypeLabel;       // 1005
  wxChoice* m_inkTypeChoice;          // 1006
  wxBoxSizer* m_mediaNameSizer;
  wxStaticText* m_mediaNameLabel;     // 1007
  wxChoice* m_mediaNameChoice;        // 1008
  wxBoxSizer* m_resolutionSizer;
  wxStaticText* m_resolutionLabel;    // 1009
  // Entries carry their resolution as CResolutionClientData, with -1 and -1 for "Any". An entry
  // added without that object gives the later filters no x and y to work with.
  wxChoice* m_resolutionChoice;       // 1010
  wxBoxSizer* m_dotSizeSizer;
  wxStaticText* m_dotSizeLabel;       // 1011
  wxChoice* m_dotSizeChoice;          // 1012
  wxBoxSizer* m_colorModeSizer;
  wxStaticText* m_colorModeLabel;     // 1013
  wxChoice* m_colorModeChoice;        // 1014
  wxBoxSizer* m_printModeSizer;
  wxStaticText* m_printModeLabel;     // 1015
  wxChoice* m_printModeChoice;        // 1016
  wxBoxSizer* m_halftoningSizer;
  wxStaticText* m_halftoningLabel;    // 1017
  wxChoice* m_halftoningChoice;       // 1018
  wxBoxSizer* m_profileTypeSizer;
  wxStaticText* m_profileTypeLabel;   // 1019
  wxChoice* m_profileTypeChoice;      // 1020
  wxBoxSizer* m_calibrationSizer;
  wxStaticText* m_calibrationLabel;   // 1021
  // End of the cascade: the selected entry is applied with its own resolution, even when the
  // resolution filter stands at "Any".
  wxChoice* m_calibrationChoice;      // 1022
  wxBoxSizer* m_iccSizer;
  wxStaticText* m_iccLabel;           // 1024
  wxStaticText* m_iccValue;           // 1025
  wxBoxSizer* m_mediaTypeSizer;
  wxStaticText* m_mediaTypeLabel;     // 1026
  wxStaticText* m_mediaTypeValue;     // 1027
  wxBoxSizer* m_deviceLinkSizer;
  wxStaticText* m_deviceLinkLabel;    // 1028
  wxStaticText* m_deviceLinkValue;    // 1029
  wxBoxSizer* m_printDirectionSizer;
  wxStaticText* m_printDirectionLabel;  // 1030
  wxStaticText* m_printDirectionText;   // 1031
  wxCheckBox* m_printDirectionSwitch;   // 1032
  wxBoxSizer* m_visualCorrectionSizer;
  wxStaticText* m_visualCorrectionLabel;  // 1033
  wxChoice* m_visualCorrectionChoice;     // 1034
  // A sizer is not a window, so hiding this row means hiding its items and laying the panel out
  // again; otherwise the gap stays.
  wxBoxSizer* m_warningSizer;
  CImageButton* m_warningIcon;        // 1035
  wxStaticText* m_warningText;        // 1036
  wxStaticLine* m_staticline2;
  wxButton* m_newCalibrationButton;   // 1037
  wxButton* m_reCalibrationButton;    // 1038

  // Flat buttons are at least 100 x 20; after new texts, a longer label widens its button.
  void FitButtons();
};
