#pragma once
// Small bases of the hand-kept dialogs and property panels, and the folder chooser.
#include <wx/dialog.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>

#include "custom_control/Automation.h"

// A dialog in its parent's font (the parent must not be null).
class wxVarnockDialog : public wxDialog {
 public:
  wxVarnockDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE,
                  const wxString& name = wxASCII_STR(wxDialogNameStr));

  wxDECLARE_EVENT_TABLE();
};

// Switches its children on and off together and hands wheel events to the property panel
// that holds it (its grandparent).
class wxVarnockPanel : public AUTLLabelledT<wxVarnockPanel, wxPanel> {
 public:
  wxVarnockPanel(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                 const wxString& name, bool flag);

  // Enables or disables every child; the panel's own state stays.
  bool Enable(bool enable = true) override;

 private:
  void OnMouseWheel(wxMouseEvent& event);

  const bool m_flag;
  wxDECLARE_EVENT_TABLE();
};

// A panel labelled with its name.
class wxVarnockPanelHolder : public AUTLLabelledT<wxVarnockPanelHolder, wxPanel> {
 public:
  wxVarnockPanelHolder(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                       const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                       const wxString& name = wxASCII_STR(wxPanelNameStr));
};

// A scrolled panel, created through InitGeneratedPanel.
class wxVarnockScrolledWindow : public AUTLLabelledT<wxVarnockScrolledWindow, wxScrolledWindow> {
 public:
  wxVarnockScrolledWindow() = default;
};

// The creation step of the hand-kept scrolled panels: the panel scrolls itself, is created with
// these values and carries its name as label.
bool InitGeneratedPanel(wxScrolledWindow* panel, wxWindow* parent, wxWindowID id, const wxPoint& position,
                        const wxSize& size, long style, const wxString& name);

// The folder the user chose, empty when cancelled. Shown through the modal seam.
wxString ShowDirectorySelector(const wxString& message, const wxString& defaultPath, long style,
                               const wxPoint& position, wxWindow* parent);

// Paints itself in RGB 231,231,231 and gives its plain children (not text fields, choices or
// buttons) the colour under their sizer position as background.
class wxVarnockBackgroundPanel : public wxPanel {
 public:
  wxVarnockBackgroundPanel(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                           const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                           const wxString& name = wxASCII_STR(wxPanelNameStr));

 private:
  void OnPaint(wxPaintEvent& event);

  wxDECLARE_EVENT_TABLE();
};
