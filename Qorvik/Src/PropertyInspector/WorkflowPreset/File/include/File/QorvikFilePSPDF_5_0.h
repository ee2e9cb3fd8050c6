/*
 * Offers its controls as public pointers but keeps its sizers private, so content is set from
 * outside while two optional parts of the layout are switched through methods. The numbers beside
 * the fields run from 1000 to 1026 in declaration order.
 */
#pragma once
// The hand-kept form of the PS/EPS/PDF section: it only creates and lays out its controls; the
// section's panel fills the lists, relabels them and handles every event.
#include <wx/panel.h>

class wxBoxSizer;
class wxCheckBox;
class wxChoice;
class wxSpinCtrlDbl;
class wxStaticLine;
class wxStaticText;

class CQorvik_File_PS_PDF_5_0 : public wxPanel {
 public:
  CQorvik_File_PS_PDF_5_0(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                          const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
  ~CQorvik_File_PS_PDF_5_0() override = default;

  // Shows or hides the in-RIP separation row and the dynamic smoothing group.
  void ShowInRipSeparationRow(bool show);
  // Hiding a window in wxWidgets does not by itself arrange its neighbours again, so use these
  // methods rather than hiding single controls through their pointers.
  void ShowDynamicSmoothingGroup(bool show);

  wxCheckBox* m_abortIfFontMissing;       // 1000
  wxCheckBox* m_ignoreBlendingSpace;      // 1001
  wxCheckBox* m_pagesAsJobs;              // 1002
  wxStaticText* m_sizeLabel;              // 1003
  wxChoice* m_pageBox;                    // 1004
  wxStaticText* m_inRipLabel;             // 1005
  wxChoice* m_inRipSeparation;            // 1006
  wxCheckBox* m_overprint;                // 1007
  wxStaticText* m_colourSpaceLabel;       // 1008
  wxChoice* m_colourSpace;                // 1009
  wxStaticLine* m_epsLine;                // 1010
  wxStaticText* m_epsHeading;             // 1011
  wxStaticText* m_waitLabel;              // 1012
  wxSpinCtrlDbl* m_waitTime;              // 1013
  wxStaticText* m_waitUnit;               // 1014
  wxStaticText* m_resolutionLabel;        // 1015
  wxSpinCtrlDbl* m_resolution;            // 1016
  wxStaticText* m_resolutionUnit;         // 1017
  wxStaticLine* m_engineLine;             // 1018
  wxStaticText* m_engineHeading;          // 1019
  wxStaticText* m_pdfEngineLabel;         // 1020
  wxChoice* m_pdfEngine;                  // 1021
  wxStaticText* m_imageEngineLabel;       // 1022
  wxChoice* m_imageEngine;                // 1023
  // Here the heading comes before its line, while in the EPS and engine groups the line comes
  // first.
  wxStaticText* m_smoothingHeading;       // 1024
  wxStaticLine* m_smoothingLine;          // 1025
  wxCheckBox* m_dynamicSmoothing;         // 1026

 private:
  // These pointers do not own anything: a sizer belongs to the window it is set on, and a nested
  // one to its parent sizer, so they must not be deleted here.
  wxBoxSizer* m_root = nullptr;
  wxBoxSizer* m_inRipRow = nullptr;
  wxBoxSizer* m_smoothingGroup = nullptr;
};
