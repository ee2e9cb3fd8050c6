/*
 * Holds the controls for a preset's paper source, format and size, which
 * CWorkspaceMediaSettingProperties fills and listens to through GetForm().
 */
#pragma once
// The hand-kept form of the media settings section: controls and sizers only.
#include <wx/panel.h>

class CImageButton;
class CTransparentStaticText;
class wxBoxSizer;
class wxChoice;
class wxSpinCtrlDbl;
class wxStaticText;

class CQorvikMediaMediaSetting : public wxPanel {
 public:
  CQorvikMediaMediaSetting(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                           const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

  CTransparentStaticText* m_sizeHeading;  // 1000
  CTransparentStaticText* m_sourceLabel;  // 1002
  wxChoice* m_sourceChoice;               // 1003
  CTransparentStaticText* m_formatLabel;  // 1004
  // The entries depend on the selected source, so the source has to be set before this list is
  // filled.
  wxChoice* m_formatChoice;               // 1005
  CImageButton* m_addButton;              // 1006
  CImageButton* m_deleteButton;           // 1007
  CTransparentStaticText* m_widthLabel;   // 1008
  CTransparentStaticText* m_heightLabel;  // 1009
  // Width and height also give the size of the custom paper that Add creates. The section clears
  // m_ready while it writes them itself.
  wxSpinCtrlDbl* m_widthSpin;             // 1010
  wxSpinCtrlDbl* m_heightSpin;            // 1011
  CTransparentStaticText* m_unitLabel;    // 1012
  wxStaticText* m_correctedCaption;       // 1013
  wxStaticText* m_correctedSize;          // 1014
  wxBoxSizer* m_outerSizer;
  wxBoxSizer* m_correctedSizer;
};
