#pragma once
// The hand-kept form of the spot-colour section: input handling, rendering intent, the spot
// colour library, the four search-priority positions, spot-colour handling and the replacement
// colour of unknown spot colours, with their design-time texts. It holds no logic.
#include <wx/panel.h>

class wxButton;
class wxCheckBox;
class wxChoice;
class wxStaticBitmap;
class wxStaticText;
class wxTextCtrl;

class CQorvik_SpotColor_7_0 : public wxPanel {
 public:
  CQorvik_SpotColor_7_0(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                        const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

  wxStaticText* m_inputHandlingHeading = nullptr;  // 1000
  wxChoice* m_inputHandling = nullptr;             // 1001
  wxStaticText* m_intentLabel = nullptr;           // 1002
  wxChoice* m_intent = nullptr;                    // 1003
  wxStaticText* m_libraryHeading = nullptr;        // 1005
  wxChoice* m_library = nullptr;                   // 1006
  wxStaticText* m_priorityHeading = nullptr;       // 1007
  wxChoice* m_priority[4] = {};                    // 1008, 1010, 1012, 1014
  wxStaticBitmap* m_priorityArrow[3] = {};         // 1009, 1011, 1013
  wxStaticText* m_handlingLabel = nullptr;         // 1015
  wxChoice* m_handling = nullptr;                  // 1016
  wxStaticText* m_unknownHeading = nullptr;        // 1018
  wxCheckBox* m_replaceUnknown = nullptr;          // 1019
  wxStaticText* m_swatch = nullptr;                // 1020
  wxTextCtrl* m_cmyk[4] = {};                      // 1022, 1024, 1026, 1028
  wxButton* m_reset = nullptr;                     // 1029
};
