/*
 * Gives the panel direct access to a set of wxWidgets controls through public pointers, so reading
 * a value or changing a label needs no accessor. The constructor takes the usual wxPanel
 * arguments, and the groups further down let several controls be shown or hidden in one step.
 * FitLabels works from the private list of windows and widths, which makes it the call to repeat
 * after label texts change.
 */
#pragma once
// The hand-kept form of the crop-marks section: it only creates and lays out its controls and
// names the sizer groups the crop-marks panel shows or hides; the panel sets ranges, lists,
// labels and pictures and handles every event.
#include <utility>
#include <vector>

#include <wx/panel.h>

// Pointers need only these names, so a source file that calls into a control must include that
// control's own header.
class CPreset_UI;
class CTransparentLabel;
class CTransparentStaticText;
class CVarnockColorPicker;
class wxBoxSizer;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxRadioButton;
class wxSpinCtrlDbl;
class wxStaticBitmap;
class wxStaticLine;
class wxStaticText;

class CQorvikCropMarks : public wxPanel {
 public:
  // A caller that passes its own style replaces the default, so it has to include wxTAB_TRAVERSAL
  // to keep Tab moving between the fields.
  CQorvikCropMarks(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
  // Nothing is deleted here because wxWidgets destroys child windows together with their parent.
  ~CQorvikCropMarks() override = default;

  // Labels keep the widths they were created with, or more when their text needs it.
  void FitLabels();

  // None of these pointers has an initialiser, so a control added here must also be assigned in
  // the constructor before anything reads it.
  CPreset_UI* m_presetUI;                  // 1000
  wxStaticLine* m_presetLine;              // 1001
  wxCheckBox* m_limitToCollection;         // 1002
  CTransparentLabel* m_typeText;           // 1003
  wxChoice* m_typeChoice;                  // 1004
  wxStaticBitmap* m_warning;               // 1005
  CTransparentLabel* m_colourText;         // 1006
  wxRadioButton* m_lineColour;             // 1007
  wxRadioButton* m_whiteInk;               // 1008
  CVarnockColorPicker* m_colourPicker;     // 1009
  CTransparentLabel* m_weightText;         // 1010
  wxSpinCtrlDbl* m_weight;                 // 1011
  CTransparentLabel* m_weightUnit;         // 1012
  CTransparentLabel* m_lengthText;         // 1013
  wxSpinCtrlDbl* m_length;                 // 1014
  CTransparentLabel* m_lengthUnit;         // 1015
  CTransparentLabel* m_verticalText;       // 1016
  wxStaticBitmap* m_verticalPicture;       // 1017
  wxSpinCtrlDbl* m_vertical;               // 1018
  wxStaticText* m_verticalUnit;            // 1019
  CTransparentLabel* m_horizontalText;     // 1020
  wxStaticBitmap* m_horizontalPicture;     // 1021
  wxSpinCtrlDbl* m_horizontal;             // 1022
  wxStaticText* m_horizontalUnit;          // 1023
  CTransparentLabel* m_offsetText;         // 1024
  wxStaticBitmap* m_offsetTopPicture;      // 1025
  wxSpinCtrlDbl* m_offsetTop;              // 1026
  wxStaticText* m_offsetTopUnit;           // 1027
  wxStaticBitmap* m_offsetBottomPicture;   // 1028
  wxSpinCtrlDbl* m_offsetBottom;           // 1029
  CTransparentLabel* m_offsetBottomUnit;   // 1030
  wxButton* m_defaultButton;               // 1031
  wxCheckBox* m_singleLine;                // 1032
  wxCheckBox* m_cutSlug;                   // 1033
  wxStaticLine* m_distanceLine;            // 1034
  CTransparentLabel* m_distanceText;       // 1035
  wxStaticBitmap* m_distancePicture;       // 1036
  wxSpinCtrlDbl* m_distance;               // 1037
  CTransparentStaticText* m_distanceUnit;  // 1038
  wxStaticLine* m_bleedLine;               // 1039
  CTransparentLabel* m_bleedText;          // 1040
  wxRadioButton* m_cutImage;               // 1041
  wxRadioButton* m_addFrame;               // 1042
  wxStaticBitmap* m_bleedTopPicture;       // 1043
  wxStaticBitmap* m_bleedBottomPicture;    // 1044
  // The bleed fields run top, bottom, left, right, while the panel's Bleed enum runs left, right,
  // top, bottom. Position here is therefore no index: m_bleedTop comes first, yet kTop is 2.
  wxSpinCtrlDbl* m_bleedTop;               // 1045
  wxSpinCtrlDbl* m_bleedBottom;            // 1046
  wxStaticBitmap* m_bleedLeftPicture;      // 1047
  wxStaticBitmap* m_bleedRightPicture;     // 1048
  wxSpinCtrlDbl* m_bleedLeft;              // 1049
  wxSpinCtrlDbl* m_bleedRight;             // 1050
  CTransparentLabel* m_bleedUnitLeft;      // 1051
  CTransparentLabel* m_bleedUnitRight;     // 1052
  wxStaticBitmap* m_fotobaPicture;         // 1053

  // The groups the panel shows or hides.
  wxBoxSizer* m_lineGroup;           // weight and length
  wxBoxSizer* m_fotobaLineGroup;     // vertical and horizontal thickness
  // Covers only the vertical half of m_fotobaLineGroup, so the horizontal thickness can stay
  // visible without it.
  wxBoxSizer* m_verticalColumn;      // vertical thickness
  wxBoxSizer* m_jobOffsetGroup;
  wxBoxSizer* m_singleLineRow;
  wxBoxSizer* m_cutSlugRow;
  wxBoxSizer* m_distanceGroup;
  wxBoxSizer* m_bleedGroup;
  wxBoxSizer* m_bleedModeRow;
  wxBoxSizer* m_fotobaPictureBlock;

 private:
  // Pairs a control with a width in pixels for FitLabels; the pointers do not own their windows.
  std::vector<std::pair<wxWindow*, int>> m_widths;
};
