/*
 * Holds the fields in which a preset's media size and feed corrections are shown and edited.
 * CQorvikMediaCorrectionProperties reaches them through GetForm() and handles their changes, so
 * the form itself only has to keep its label columns wide enough.
 */
#pragma once
// The hand-kept form of the media correction section: controls and sizers only.
#include <vector>

#include <wx/panel.h>

class CPreset_UI;
class wxSizer;
class wxSpinCtrlDbl;
class wxStaticText;

class CQorvikOutputMediaCorrection_fbp : public wxPanel {
 public:
  CQorvikOutputMediaCorrection_fbp(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                                   const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

  CPreset_UI* m_presetBar;              // 1000
  wxStaticText* m_sizeHeading;          // 1001
  wxStaticText* m_widthLabel;           // 1002
  wxStaticText* m_lengthLabel;          // 1003
  wxStaticText* m_targetLabel;          // 1004
  // Writing to this or another spin field from code belongs in a stretch where the section's
  // m_handling is clear, or its handlers may take the new value for a user's edit.
  wxSpinCtrlDbl* m_targetWidth;         // 1005
  wxSpinCtrlDbl* m_targetLength;        // 1006
  wxStaticText* m_targetUnit;           // 1007
  wxStaticText* m_actualLabel;          // 1008
  wxSpinCtrlDbl* m_actualWidth;         // 1009
  wxSpinCtrlDbl* m_actualLength;        // 1010
  wxStaticText* m_actualUnit;           // 1011
  wxStaticText* m_correctionLabel;      // 1012
  wxSpinCtrlDbl* m_widthCorrection;     // 1013
  wxSpinCtrlDbl* m_lengthCorrection;    // 1014
  wxStaticText* m_correctionUnit;       // 1015
  wxStaticText* m_feedHeading;          // 1016
  wxStaticText* m_feedLengthLabel;      // 1018
  wxStaticText* m_feedTargetLabel;      // 1019
  wxSpinCtrlDbl* m_feedTarget;          // 1020
  wxStaticText* m_feedTargetUnit;       // 1021
  wxStaticText* m_feedActualLabel;      // 1022
  wxSpinCtrlDbl* m_feedActual;          // 1023
  wxStaticText* m_feedActualUnit;       // 1024
  wxSizer* m_sizeCorrectionSizer;

  // Row and unit labels are at least 90 pixels wide; after new texts, a longer one widens its
  // column.
  void FitLabels();

 private:
  // These labels have the 90-pixel minimum: a text needing 70 pixels still gets 90, one needing
  // 120 gets 120. The vector doesn't own them.
  std::vector<wxStaticText*> m_minimumWidthLabels;
};
