#pragma once
// The hand-kept form of the contour-cutting section: it only creates and lays out its controls;
// the contour-cutting panel relabels them, fills the choices, enables, shows or hides the rows
// and handles every event. Every radio button is created checked, so each group starts with its
// second button selected.
#include <utility>
#include <vector>

#include <wx/panel.h>

class CPreset_UI;
class CTransparentStaticText;
class wxBoxSizer;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxRadioButton;
class wxSpinCtrlDbl;
class wxStaticBitmap;
class wxStaticLine;
class wxStaticText;
class wxTextCtrl;

class CQorvikFinishing_AdvancedCutting_Tab : public wxPanel {
 public:
  // The folder text shown before the panel first loads a ticket.
  static constexpr const char* kFolderPlaceholder = "C:\\Cut files";

  CQorvikFinishing_AdvancedCutting_Tab(wxWindow* parent, wxWindowID id = wxID_ANY,
                                       const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                                       long style = wxTAB_TRAVERSAL);
  ~CQorvikFinishing_AdvancedCutting_Tab() override = default;

  // Controls keep the widths they were created with, or more when their text needs it.
  void FitLabels();

  wxBoxSizer* m_warningRow;
  wxStaticBitmap* m_warningPicture;
  wxStaticText* m_warningText;
  CPreset_UI* m_presetUI;                      // 1000
  wxStaticLine* m_presetLine;                  // 1001
  wxStaticText* m_manufacturerText;            // 1002
  wxChoice* m_manufacturer;                    // 1003
  wxStaticText* m_modelText;                   // 1004
  wxChoice* m_model;                           // 1005
  wxStaticText* m_typeText;                    // 1006
  wxChoice* m_type;                            // 1007
  wxCheckBox* m_sendToCutServer;               // 1008
  wxStaticLine* m_cutterLine;                  // 1009
  wxBoxSizer* m_distanceRow;                   // 1010 to 1013
  wxStaticText* m_distanceText;                // 1010
  wxSpinCtrlDbl* m_distance;                   // 1011
  wxStaticText* m_distanceUnit;                // 1012
  wxStaticLine* m_distanceLine;                // 1013
  wxRadioButton* m_numberOfMarks;              // 1014
  wxStaticBitmap* m_countXPicture;             // 1015
  wxSpinCtrlDbl* m_countX;                     // 1016
  wxStaticBitmap* m_countYPicture;             // 1017
  wxSpinCtrlDbl* m_countY;                     // 1018
  wxRadioButton* m_minimalDistance;            // 1019
  wxStaticBitmap* m_repeatHorizontalPicture;   // 1020
  wxSpinCtrlDbl* m_repeatHorizontal;           // 1021
  wxStaticBitmap* m_repeatVerticalPicture;     // 1022
  wxSpinCtrlDbl* m_repeatVertical;             // 1023
  CTransparentStaticText* m_repeatUnit;        // 1024
  wxStaticLine* m_placementLine;               // 1025
  wxStaticText* m_colourText;                  // 1026
  wxChoice* m_colour;                          // 1027
  wxCheckBox* m_tintedBackground;              // 1028
  wxCheckBox* m_betweenLayoutElements;         // 1029
  wxStaticText* m_bleedText;                   // 1030
  wxSpinCtrlDbl* m_bleed;                      // 1031
  CTransparentStaticText* m_bleedUnit;         // 1032
  wxRadioButton* m_cutImage;                   // 1033
  wxRadioButton* m_addFrame;                   // 1034
  wxStaticLine* m_marksLine;                   // 1035
  wxRadioButton* m_exportPath;                 // 1036
  wxStaticText* m_folder;                      // 1037
  wxButton* m_choose;                          // 1038
  wxRadioButton* m_ipNetwork;                  // 1039
  wxStaticText* m_portText;                    // 1040
  CTransparentStaticText* m_testStatus;        // 1041
  wxTextCtrl* m_address;                       // 1042
  wxTextCtrl* m_port;                          // 1043
  wxButton* m_test;                            // 1044
  wxStaticLine* m_outputLine;                  // 1045
  wxButton* m_contourCutting;                  // 1046
  wxButton* m_barcode;                         // 1047

 private:
  std::vector<std::pair<wxWindow*, int>> m_widths;
};
