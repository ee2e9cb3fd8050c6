/*
 * Exposes the tiling controls as public pointers that the tiling panel reads and writes directly;
 * the class has no behaviour beyond building them. The pointers start without a value, so the
 * constructor must set each of them, and they own nothing, since wxWidgets deletes child windows
 * with their parent. The numbers beside the members leave out 1001, 1018 and 1026, so a number
 * cannot be worked out from a member's position.
 */
#pragma once
// The hand-kept form of the tiling section: controls and sizers only.
#include <wx/panel.h>

class CPreset_UI;
class CTransparentStaticText;
class VarnockTextCtrl;
class wxButton;
class wxCheckBox;
class wxRadioButton;
class wxSizer;
class wxSpinCtrlDbl;
class wxStaticBitmap;
class wxStaticLine;
class wxStaticText;

class CQorvikTilingTab_5_0 : public wxPanel {
 public:
  CQorvikTilingTab_5_0(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                       const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

  CPreset_UI* m_presetBar;           // 1000
  wxRadioButton* m_standard;         // 1002
  wxRadioButton* m_custom;           // 1003
  wxRadioButton* m_numberOfTiles;    // 1004
  wxStaticText* m_tileSizeText;      // 1005
  wxStaticBitmap* m_widthIcon;       // 1006
  wxSpinCtrlDbl* m_tileWidth;        // 1007
  wxStaticBitmap* m_heightIcon;      // 1008
  wxSpinCtrlDbl* m_tileHeight;       // 1009
  CTransparentStaticText* m_sizeUnit;  // 1010
  wxStaticText* m_tilesText;         // 1011
  wxStaticBitmap* m_acrossIcon;      // 1012
  wxSpinCtrlDbl* m_tilesAcross;      // 1013
  wxStaticBitmap* m_downIcon;        // 1014
  wxSpinCtrlDbl* m_tilesDown;        // 1015
  wxStaticLine* m_rotateLine;        // 1016
  wxCheckBox* m_rotate180;           // 1017
  wxStaticText* m_footerHeading;     // 1019
  wxCheckBox* m_printTileNumber;     // 1020
  wxCheckBox* m_printPrinterName;    // 1021
  wxCheckBox* m_printFileName;       // 1022
  wxCheckBox* m_printResolution;     // 1023
  wxStaticText* m_customTextLabel;   // 1024
  VarnockTextCtrl* m_customText;     // 1025
  wxButton* m_overlapGlue;           // 1027
  wxCheckBox* m_nestAll;             // 1028
  wxCheckBox* m_allowRotation;       // 1029
  wxStaticText* m_spacingText;       // 1030
  wxStaticBitmap* m_rowsIcon;        // 1031
  wxSpinCtrlDbl* m_spacingRows;      // 1032
  wxStaticBitmap* m_columnsIcon;     // 1033
  wxSpinCtrlDbl* m_spacingColumns;   // 1034
  CTransparentStaticText* m_spacingUnit;  // 1035
  // The only sizer kept as a member, held through the base class, so callers can use just what
  // every wxSizer offers. It has no number because sizers have no window id.
  wxSizer* m_nestingSizer;
};
