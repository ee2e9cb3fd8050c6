/*
 * Declares a panel whose controls are public pointers, grouped into the fill rules, the optimizing
 * and scaling options, the spacing and the gaps. Its owner reads and sets the controls directly.
 */
#pragma once
// The hand-kept form of the nesting section: controls and sizers only.
#include <wx/panel.h>

class CTransparentStaticText;
class wxCheckBox;
class wxChoice;
class wxRadioButton;
class wxSpinCtrlDbl;
class wxStaticBitmap;
class wxStaticLine;
class wxStaticText;
class wxTextCtrl;

class CQorvikNestingPassepartout_5_0 : public wxPanel {
 public:
  CQorvikNestingPassepartout_5_0(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                                 const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

  // Has no id noted beside it, so reach it through this pointer and not by an id lookup.
  wxStaticBitmap* m_infoIcon;
  CTransparentStaticText* m_info;          // 1000
  wxStaticText* m_fillHeading;             // 1001
  wxRadioButton* m_sheetRadio;             // 1002
  // The two levels and the minutes are plain text controls, so whoever reads them must convert the
  // text and deal with empty or non-numeric input.
  wxTextCtrl* m_sheetLevel;                // 1003
  wxStaticText* m_sheetText;               // 1004
  wxRadioButton* m_lineRadio;              // 1005
  wxTextCtrl* m_lineLevel;                 // 1006
  wxStaticText* m_lineText;                // 1007
  wxCheckBox* m_periodCheck;               // 1008
  wxTextCtrl* m_minutes;                   // 1009
  wxStaticText* m_minutesText;             // 1010
  wxStaticLine* m_separator;               // 1011
  wxStaticText* m_optimizeText;            // 1012
  wxChoice* m_optimizeChoice;              // 1013
  wxStaticText* m_orientationText;         // 1014
  wxChoice* m_orientationChoice;           // 1015
  wxCheckBox* m_scalingCheck;              // 1016
  wxStaticText* m_widthText;               // 1017
  wxSpinCtrlDbl* m_scaleWidth;             // 1018
  wxStaticText* m_heightText;              // 1019
  wxSpinCtrlDbl* m_scaleHeight;            // 1020
  // One unit text serves both scale fields, so they have to show the same unit.
  CTransparentStaticText* m_scaleUnit;     // 1021
  CTransparentStaticText* m_spacingHeading;  // 1022
  wxStaticBitmap* m_spacingHorizontalIcon;   // 1023
  wxSpinCtrlDbl* m_spacingHorizontal;        // 1024
  wxStaticBitmap* m_spacingVerticalIcon;     // 1025
  wxSpinCtrlDbl* m_spacingVertical;          // 1026
  // Shares id 1027 with m_gapUnit2, so set each of the two through its own pointer.
  CTransparentStaticText* m_spacingUnit;     // 1027
  wxStaticText* m_passepartoutHeading;       // 1028
  wxStaticBitmap* m_gapTopIcon;              // 1029
  wxSpinCtrlDbl* m_gapTop;                   // 1030
  wxStaticBitmap* m_gapLeftIcon;             // 1031
  wxSpinCtrlDbl* m_gapLeft;                  // 1032
  // The gaps have two unit texts, this one and m_gapUnit2; a change of unit has to relabel both.
  CTransparentStaticText* m_gapUnit;         // 1033
  wxStaticBitmap* m_gapBottomIcon;           // 1034
  wxSpinCtrlDbl* m_gapBottom;                // 1035
  wxStaticBitmap* m_gapRightIcon;            // 1036
  wxSpinCtrlDbl* m_gapRight;                 // 1037
  // The second margin row's unit carries 1027 as well; a lookup by id finds only the first.
  CTransparentStaticText* m_gapUnit2;
};
