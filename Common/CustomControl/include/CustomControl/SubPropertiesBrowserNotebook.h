#pragma once
// The flat tab strip of property panels with several sub-pages: white selected tab, light grey
// others, 18 pixels high; its mouse wheel scrolls the surrounding property page.
#include "custom_control/OwnerDrawNotebook.h"

class SubPropertiesBrowserNotebook : public CNOwnerDrawNotebook {
 public:
  SubPropertiesBrowserNotebook(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                               const wxSize& size = wxDefaultSize, long style = 0,
                               const wxString& name = wxNotebookNameStr);

  void InitTabBitmaps() override;
  wxSize GetTabPadding() const override { return wxSize(0, 0); }
  void DrawPageBorder(wxDC&, const wxRect&) override {}
  wxSize AdjustSize(const wxSize& size) const override { return size; }
  wxRect GetBorderDimensions(long) const override { return wxRect(0, 0, 0, 0); }
  wxSize GetTabIndent() const override { return m_tabIndent; }
  void SetTabIndent(int x, int y) override { m_tabIndent = wxSize(x, y); }

 private:
  void OnSize(wxSizeEvent& event);
  void OnMouseWheel(wxMouseEvent& event);

  wxSize m_tabIndent{0, 0};

  wxDECLARE_EVENT_TABLE();
};
