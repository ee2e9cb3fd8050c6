#pragma once
// The hand-kept form of the control-strip section: the two strips with their options, the
// measuring-device rows and the dynamic-wedge options, with their design-time texts. The four
// groups the panel shows and hides are kept as sizers.
#include <wx/panel.h>

class wxBoxSizer;
class wxCheckBox;
class wxChoice;
class wxSizer;
class wxStaticBitmap;
class wxStaticText;

class CQorvikControlStrips_5_0 : public wxPanel {
 public:
  CQorvikControlStrips_5_0(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                           const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

  // Shows or hides a group and gives its room back to the form.
  void ShowGroup(wxSizer* group, bool show);

  wxStaticText* m_strip1Heading = nullptr;  // 1001
  wxChoice* m_strip1Choice = nullptr;       // 16177
  wxCheckBox* m_strip1Cmm = nullptr;        // 1002
  wxCheckBox* m_strip1Nesting = nullptr;    // 1003
  wxStaticBitmap* m_strip1Warning = nullptr;  // 1004
  wxStaticText* m_strip1DeviceHeading = nullptr;  // 1005
  wxStaticText* m_strip1ModeLabel = nullptr;      // 1007
  wxChoice* m_strip1Mode = nullptr;               // 1008
  wxStaticBitmap* m_strip1Info = nullptr;         // 1026
  wxStaticText* m_wedgeHeading = nullptr;         // 1010
  wxStaticText* m_deviceLabel = nullptr;          // 1011
  wxChoice* m_deviceChoice = nullptr;             // 16180
  wxStaticText* m_maximumLabel = nullptr;         // 1012
  wxChoice* m_patchChoice = nullptr;              // 16178
  wxStaticText* m_patchesLabel = nullptr;         // 1013
  wxChoice* m_methodChoice = nullptr;             // 16182
  wxCheckBox* m_inGamut = nullptr;                // 1014
  wxStaticText* m_inGamutLabel = nullptr;         // 1015
  wxStaticText* m_wedgeModeLabel = nullptr;       // 1016
  wxChoice* m_wedgeMode = nullptr;                // 1017
  wxStaticText* m_strip2Heading = nullptr;        // 1019
  wxChoice* m_strip2Choice = nullptr;             // 16179
  wxCheckBox* m_strip2Cmm = nullptr;              // 1020
  wxCheckBox* m_strip2Nesting = nullptr;          // 1021
  wxStaticBitmap* m_strip2Warning = nullptr;      // 1022
  wxStaticText* m_strip2DeviceHeading = nullptr;  // 1023
  wxStaticText* m_strip2ModeLabel = nullptr;      // 1024
  wxChoice* m_strip2Mode = nullptr;               // 1025
  wxStaticBitmap* m_strip2Info = nullptr;         // 1026

  wxBoxSizer* m_strip1DeviceSection = nullptr;
  wxBoxSizer* m_wedgeOptions = nullptr;
  wxBoxSizer* m_wedgeModeRow = nullptr;
  wxBoxSizer* m_strip2DeviceSection = nullptr;
};
