#pragma once
// The hand-kept form of the source profiles: six groups of a profile and a rendering intent,
// 700 pixels wide, with their design-time texts.
#include <wx/panel.h>

class CTransparentStaticText;
class wxCheckBox;
class wxChoice;

class ColorMgmSourceProfilePanel : public wxPanel {
 public:
  ColorMgmSourceProfilePanel(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                             const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

  // The design's 250 pixels cut the longer intent names: each intent choice takes the width its
  // entries need once it is filled, and the form widens with them.
  void FitIntentChoicesToEntries();

 protected:
  wxChoice* m_rgbProfile;
  wxChoice* m_rgbIntent;
  wxChoice* m_cmykProfile;
  wxChoice* m_cmykIntent;
  wxChoice* m_grayProfile;
  wxChoice* m_grayIntent;
  wxChoice* m_multiColorProfile;
  wxChoice* m_multiColorIntent;
  CTransparentStaticText* m_labProfile;
  wxChoice* m_labIntent;
  wxChoice* m_simulationProfile;
  wxChoice* m_simulationIntent;
  wxCheckBox* m_usePdfOutputIntent;
};
