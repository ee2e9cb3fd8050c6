/*
 * Declares a panel that exposes its controls as public pointers, so the section's panel can reach
 * them through its form pointer and set them directly.
 */
#pragma once
// The hand-kept form of the basic-information section: it only creates and lays out its
// controls; the section's panel relabels them and handles every event.
#include <wx/panel.h>

// The class holds pointers, for which these names are enough; code that calls a control must
// include that control's own header.
class VarnockTextCtrl;
class wxCheckBox;
class wxChoice;
class wxSpinCtrlDbl;
class wxStaticLine;
class wxStaticText;
class wxTextCtrl;

class CQorvikWorkflowBasicInformation : public wxPanel {
 public:
  CQorvikWorkflowBasicInformation(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                                  const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
  // wxWidgets destroys child windows with their parent, so the controls need no deleting here.
  ~CQorvikWorkflowBasicInformation() override = default;

  wxStaticText* m_nameLabel;           // 1000
  VarnockTextCtrl* m_name;             // 1001
  wxStaticText* m_descriptionLabel;    // 1002
  wxTextCtrl* m_description;           // 1003
  wxStaticText* m_creationLine;        // 1004
  wxStaticLine* m_line;                // 1005
  wxStaticText* m_sourceFilesLabel;    // 1006
  wxChoice* m_sourceFiles;             // 1007
  wxSpinCtrlDbl* m_sourceDays;         // 1008
  wxStaticText* m_sourceDaysLabel;     // 1009
  wxCheckBox* m_deleteFromHotFolder;   // 1010
  wxStaticText* m_outputFilesLabel;    // 1011
  wxChoice* m_outputFiles;             // 1012
  wxSpinCtrlDbl* m_outputDays;         // 1013
  wxStaticText* m_outputDaysLabel;     // 1014
};
