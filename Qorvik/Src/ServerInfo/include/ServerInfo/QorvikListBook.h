#pragma once
// The server-management client's list book: the list of page titles sits in a bar of its own,
// so that small image buttons can be added beside it (below a list at the left or right, right
// of a list at the top or bottom). Made by class name, then created.
#include "CustomControl/ListBook.h"

class CQorvikListBook : public CListBook {
 public:
  CQorvikListBook() = default;

  bool Create(wxWindow* parent, wxWindowID id, long bookStyle, const wxPoint& position = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE | wxTAB_TRAVERSAL,
              const wxString& name = "CListBook") override;
  // The fourth value is not used. The button keeps the given size.
  virtual void AddButton(int id, const wxBitmap& bitmap1, const wxBitmap& bitmap2, int unused,
                         const wxBitmap& bitmap3, int width, int height, const wxString& toolTip);

  wxBoxSizer* GetListBarSizer() const { return m_listBar; }

 private:
  wxBoxSizer* m_listBar = nullptr;

  wxDECLARE_DYNAMIC_CLASS(CQorvikListBook);
  wxDECLARE_EVENT_TABLE();
};
