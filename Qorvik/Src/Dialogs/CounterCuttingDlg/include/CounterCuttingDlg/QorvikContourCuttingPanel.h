#pragma once
// The hand-kept form of the contour-cutting dialog: the workflow's medium for reference, the
// cut material, the contour switch and the grid of contour colours, 410 pixels wide.
#include <wx/panel.h>

class CTransparentStaticText;
class EzGrid;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxStaticLine;

class QorvikContourCuttingPanel : public wxPanel {
 public:
  QorvikContourCuttingPanel(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                            const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                            const wxString& name = wxASCII_STR(wxPanelNameStr));

 protected:
  CTransparentStaticText* m_materialLabel;
  CTransparentStaticText* m_mediaName;
  wxChoice* m_cutMaterial;
  CTransparentStaticText* m_thicknessLabel;
  CTransparentStaticText* m_thickness;
  CTransparentStaticText* m_thicknessUnit;
  CTransparentStaticText* m_widthLabel;
  CTransparentStaticText* m_width;
  CTransparentStaticText* m_widthUnit;
  CTransparentStaticText* m_heightLabel;
  CTransparentStaticText* m_height;
  CTransparentStaticText* m_heightUnit;
  wxCheckBox* m_extractContour;
  CTransparentStaticText* m_contourColorHeading;
  EzGrid* m_contourGrid;
  wxButton* m_add;
  wxButton* m_delete;
  wxStaticLine* m_bottomLine;
};
