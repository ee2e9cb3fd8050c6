#pragma once
// The list of a printer's custom media sizes with Cancel and Delete.
#include <vector>

#include <wx/panel.h>
#include <wx/treebase.h>

namespace ADVCTRLSNEW {
class CTreelistctrl;

// The custom paper id of one row.
class ItemData : public wxTreeItemData {
 public:
  explicit ItemData(int id) : m_id(id) {}
  int GetId() const { return m_id; }

 private:
  int m_id;
};
}  // namespace ADVCTRLSNEW

class wxButton;
class wxSizeEvent;

class CDeleteCustomMediaView : public wxPanel {
 public:
  CDeleteCustomMediaView(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                         const wxString& name);

  void AppendCustomMedia(int id, const wxString& name);
  // The ids of the selected rows, in list order.
  void GetSelectedCustomMediaIds(std::vector<int>& ids) const;
  void ClearCustomMedia();
  // The column takes the list's width less 20 once that exceeds 300; it never shrinks.
  void ResizeColumn();

  ADVCTRLSNEW::CTreelistctrl* GetList() const { return m_list; }
  wxButton* GetDeleteButton() const { return m_delete; }

 private:
  void OnSize(wxSizeEvent& event);

  ADVCTRLSNEW::CTreelistctrl* m_list;
  wxButton* m_delete;
  wxTreeItemId m_root;

  wxDECLARE_EVENT_TABLE();
};
