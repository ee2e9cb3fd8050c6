/*
 * Gives the step-and-repeat panel direct access to its controls: every control and sizer is a
 * public pointer, and the class offers no accessors or handlers of its own. The pointers have no
 * initial value here, so the constructor has to assign each one before anyone reads it. They do
 * not own what they point to: wxWidgets deletes child windows with their parent and sizers with
 * the window they are set on, which is why the destructor can be defaulted. The numbers beside the
 * members run from 1000 to 1051 in declaration order.
 */
#pragma once
// The hand-kept form of the step-and-repeat section: it only creates and lays out its controls;
// the step-and-repeat panel sets ranges, lists, icons and labels and handles every event.
#include <wx/panel.h>

class CPreset_UI;
class CTransparentStaticText;
class wxBoxSizer;
class wxCheckBox;
class wxChoice;
class wxRadioButton;
class wxSpinCtrlDbl;
class wxStaticBitmap;
class wxStaticLine;
class wxStaticText;

class CQorvikStepAndRepeatTab_7_0 : public wxPanel {
 public:
  CQorvikStepAndRepeatTab_7_0(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                              const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
  ~CQorvikStepAndRepeatTab_7_0() override = default;

  wxBoxSizer* m_outerSizer;
  wxBoxSizer* m_innerSizer;
  wxBoxSizer* m_presetRow;
  // The numbers stand beside windows only. Sizers carry none, because a wxSizer is not a window
  // and has no id to look it up by; the pointer is the only way to reach it.
  CPreset_UI* m_presetUI;                   // 1000
  wxStaticLine* m_presetLine;               // 1001
  wxBoxSizer* m_methodSizer;
  wxStaticBitmap* m_infoIcon;
  CTransparentStaticText* m_restrictionText;  // 1002
  wxRadioButton* m_copiesRadio;             // 1003
  wxSpinCtrlDbl* m_totalCopies;             // 1004
  wxCheckBox* m_fillLastRow;                // 1005
  wxRadioButton* m_fillMediaRadio;          // 1006
  wxStaticLine* m_methodLine;
  wxRadioButton* m_patternRadio;            // 1007
  wxStaticBitmap* m_horizontalIcon;         // 1008
  wxChoice* m_horizontalChoice;             // 1009
  wxSpinCtrlDbl* m_horizontalValue;         // 1010
  CTransparentStaticText* m_horizontalUnit;  // 1011
  wxStaticBitmap* m_verticalIcon;           // 1012
  wxChoice* m_verticalChoice;               // 1013
  wxSpinCtrlDbl* m_verticalValue;           // 1014
  CTransparentStaticText* m_verticalUnit;   // 1015
  wxStaticLine* m_patternLine;              // 1016
  wxBoxSizer* m_settingsSizer;
  wxStaticText* m_spaceAroundText;          // 1017
  wxStaticBitmap* m_gapTopIcon;             // 1018
  wxSpinCtrlDbl* m_gapTop;                  // 1019
  wxStaticBitmap* m_gapLeftIcon;            // 1020
  wxSpinCtrlDbl* m_gapLeft;                 // 1021
  // One unit text serves two fields here, as m_gapBottomRightUnit does below, so a change of unit
  // has to reach both texts.
  CTransparentStaticText* m_gapTopLeftUnit;  // 1022
  wxStaticBitmap* m_gapBottomIcon;          // 1023
  wxSpinCtrlDbl* m_gapBottom;               // 1024
  wxStaticBitmap* m_gapRightIcon;           // 1025
  wxSpinCtrlDbl* m_gapRight;                // 1026
  CTransparentStaticText* m_gapBottomRightUnit;  // 1027
  wxStaticLine* m_spaceLine;                // 1028
  wxBoxSizer* m_offsetGroupSizer;
  wxStaticText* m_offsetText;               // 1029
  wxChoice* m_offsetKindChoice;             // 1030
  // This row and the two after it are separate sizers, so one can be hidden as a whole. wxSizer
  // leaves hidden items out of the layout, but only when the layout runs again.
  wxBoxSizer* m_offsetPercentRow;
  wxSpinCtrlDbl* m_offsetPercent;           // 1031
  wxBoxSizer* m_dropSizeRow;
  wxChoice* m_dropSizeChoice;               // 1032
  wxBoxSizer* m_customDropRow;
  wxSpinCtrlDbl* m_customDrop;              // 1033
  CTransparentStaticText* m_customDropUnit;  // 1034
  wxRadioButton* m_offsetHorizontalRadio;   // 1035
  wxStaticBitmap* m_offsetHorizontalIcon;   // 1036
  wxStaticText* m_offsetHorizontalText;     // 1037
  wxRadioButton* m_offsetVerticalRadio;     // 1038
  wxStaticBitmap* m_offsetVerticalIcon;     // 1039
  wxStaticText* m_offsetVerticalText;       // 1040
  wxStaticLine* m_offsetLine;               // 1041
  wxStaticText* m_flipRotateText;           // 1042
  wxChoice* m_flipRotateChoice;             // 1043
  wxCheckBox* m_mirrorRows;                 // 1044
  wxCheckBox* m_mirrorColumns;              // 1045
  wxStaticText* m_spacingText;              // 1046
  wxStaticBitmap* m_rowSpacingIcon;         // 1047
  wxSpinCtrlDbl* m_rowSpacing;              // 1048
  wxStaticBitmap* m_columnSpacingIcon;      // 1049
  wxSpinCtrlDbl* m_columnSpacing;           // 1050
  CTransparentStaticText* m_spacingUnit;    // 1051
};
