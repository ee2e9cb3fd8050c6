/*
 * Layers small label classes over wxStaticText, with the virtual SetLabel as the one place where a
 * class can change what is shown. Text set through a base pointer therefore still gets the
 * shortening of the ellipsis class, while the transparent classes inherit the plain version.
 */
#pragma once
// Static texts: plain, shortened with an ellipsis (full text as tool tip), and transparent.
#include <wx/stattext.h>

class CLabel : public wxStaticText {
 public:
  CLabel(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& position = wxDefaultPosition,
         const wxSize& size = wxDefaultSize, long style = 0,
         const wxString& name = wxASCII_STR(wxStaticTextNameStr));
  void SetLabel(const wxString& label) override { wxStaticText::SetLabel(label); }

  wxDECLARE_EVENT_TABLE();
};

class CLabelWithEllipsis : public CLabel {
 public:
  // While the base constructors run, a virtual SetLabel call reaches CLabel's version, not the
  // override below, so shortening can start only in this constructor's own body.
  CLabelWithEllipsis(wxWindow* parent, wxWindowID id, const wxString& label,
                     const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
                     const wxString& name = wxASCII_STR(wxStaticTextNameStr));
  void SetLabel(const wxString& label) override;
};

// Transparent: the toolkit's labels draw no background of their own.
class CTransparentLabel : public CLabel {
 public:
  CTransparentLabel(wxWindow* parent, wxWindowID id, const wxString& label,
                    const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
                    const wxString& name = wxASCII_STR(wxStaticTextNameStr));
};

class CTransparentStaticText : public CTransparentLabel {
 public:
  // Differs from the base only in the default window name.
  CTransparentStaticText(wxWindow* parent, wxWindowID id, const wxString& label,
                         const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                         long style = 0, const wxString& name = "CTransparentStaticText");
};
