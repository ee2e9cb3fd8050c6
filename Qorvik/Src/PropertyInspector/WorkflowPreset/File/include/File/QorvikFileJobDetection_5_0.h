/*
 * Exposes each control as a public pointer, so the section's panel works on them directly without
 * accessors. The number beside a field rises with the declaration order, from 1000 to 1018. The
 * form declares no event table: in wxWidgets, command events climb from a control to its parents.
 */
#pragma once
// The hand-kept form of the job-detection section: it only creates and lays out its controls;
// the section's panel relabels them and handles every event.
#include <wx/panel.h>

// Forward declarations suffice for pointers; code that calls into a control has to include that
// control's own header.
class CLabelWithEllipsis;
class VarnockTextCtrl;
class wxButton;
class wxCheckBox;
class wxRadioButton;
class wxSizer;
class wxStaticLine;
class wxStaticText;

class CQorvik_File_JobDetection_5_0 : public wxPanel {
 public:
  // A caller passing its own style should keep wxTAB_TRAVERSAL, which lets the Tab key move
  // between the child controls.
  CQorvik_File_JobDetection_5_0(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
  ~CQorvik_File_JobDetection_5_0() override = default;

  wxStaticText* m_heading;                // 1000
  wxButton* m_startStop;                  // 1001
  wxStaticText* m_hotFolderLabel;         // 1002
  VarnockTextCtrl* m_hotFolder;           // 1003
  wxButton* m_choose;                     // 1004
  CLabelWithEllipsis* m_serverOnlyHint;   // 1005
  wxButton* m_reset;                      // 1006
  wxCheckBox* m_loadBalancing;            // 1007
  wxCheckBox* m_holdJob;                  // 1008
  wxStaticLine* m_line1;                  // 1009
  wxCheckBox* m_virtualPrinter;           // 1010
  VarnockTextCtrl* m_virtualPrinterName;  // 1011
  wxStaticText* m_offlineHint;            // 1012
  wxStaticLine* m_line2;                  // 1013
  wxStaticText* m_remoteHeading;          // 1014
  wxStaticText* m_remoteLabel;            // 1015
  wxRadioButton* m_remoteSettings;        // 1016
  wxRadioButton* m_workflowSettings;      // 1017
  wxCheckBox* m_highPriority;             // 1018
};
