#pragma once
// The colour-verifier presets users created, deleted after a confirmation when no workflow
// compares with any of the selected ones. Deletions take effect at once.
#include <vector>

#include <wx/treebase.h>

#include "Adapter/MarquillColorVerifierAdapter.h"
#include "CustomControl/BaseWindows.h"

namespace ADVCTRLSNEW {
class CTreelistctrl;
}
class wxFlatButton;
class wxSizeEvent;

class CDeleteCustomPreset : public wxVarnockDialog {
 public:
  CDeleteCustomPreset(wxWindow* parent, int id, const wxString& title, const wxPoint& pos, const wxSize& size,
                      long style, const wxString& name);

  // The preset ids of the selected rows, in selection order.
  void GetSelectedPresetIds(std::vector<int>& ids) const;
  // The column takes the list's width less 20 once that exceeds 300; it never shrinks.
  void ResizeColumn();

  ADVCTRLSNEW::CTreelistctrl* GetList() const { return m_list; }
  wxFlatButton* GetDeleteButton() const { return m_delete; }

 private:
  void SetUpList();
  void FillPresets();
  void DeleteSelectedPresets();
  void OnSize(wxSizeEvent& event);
  void OnDelete(wxCommandEvent& event);
  void OnCancel(wxCommandEvent& event);

  ADVCTRLSNEW::CTreelistctrl* m_list;
  wxFlatButton* m_delete;
  MarquillColorVerifierAdapter m_adapter;
  wxTreeItemId m_root;

  wxDECLARE_EVENT_TABLE();
};
