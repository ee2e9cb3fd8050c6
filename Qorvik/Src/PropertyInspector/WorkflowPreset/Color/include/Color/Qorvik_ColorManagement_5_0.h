#pragma once
// The hand-kept form of the colour-management section: the preset bar, two switches and the
// buttons of the two colour dialogs, with their design-time texts.
#include <wx/panel.h>

class CPreset_UI;
class wxButton;
class wxCheckBox;

class CQorvik_ColorManagement_5_0 : public wxPanel {
 public:
  CQorvik_ColorManagement_5_0(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                              const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

  CPreset_UI* m_presetUI = nullptr;
  wxCheckBox* m_useEmbeddedProfile = nullptr;
  wxCheckBox* m_dynamicRenderingIntent = nullptr;
  wxButton* m_sourceProfiles = nullptr;
  wxButton* m_advancedSettings = nullptr;
};
