#pragma once
// The hand-kept form of a workflow's print settings: copies, pages, three switches and the
// buttons of the advanced and the other print settings, with their design-time texts.
#include <wx/panel.h>

class CTransparentStaticText;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxSpinCtrlDbl;
class wxStaticLine;

class CQorvikOutputPrintSettings5_0 : public wxPanel {
 public:
  CQorvikOutputPrintSettings5_0(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

  CTransparentStaticText* m_copiesLabel = nullptr;
  wxSpinCtrlDbl* m_copies = nullptr;
  CTransparentStaticText* m_pagesLabel = nullptr;
  wxChoice* m_pages = nullptr;
  wxCheckBox* m_printBeyondPrintableArea = nullptr;
  wxCheckBox* m_sortCopies = nullptr;
  wxCheckBox* m_reverseOrder = nullptr;
  wxStaticLine* m_line = nullptr;
  wxButton* m_advancedSettings = nullptr;
  wxButton* m_otherSettings = nullptr;
};
