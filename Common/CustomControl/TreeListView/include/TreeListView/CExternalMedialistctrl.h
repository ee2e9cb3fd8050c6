#pragma once
// The external-media list: the media of the external media table, their texts from the owning
// view; a medium already mapped to a media preset is drawn in grey.
#include <wx/colour.h>

#include "TreeListView/CTreeListMainWindow.h"
#include "TreeListView/CTreelistctrl.h"

namespace ADVCTRLSNEW {

class IDataProvider;

class CExternalMedialistctrl : public CTreelistctrl {
 public:
  // The provider is not owned and must outlive the control; Create follows.
  explicit CExternalMedialistctrl(IDataProvider* provider) : m_provider(provider) {}

  treelist::MainWindow* CreateMainWindow(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                         long style, const wxValidator& validator, const wxString& name) override;
  wxString OnGetItemText(wxTreeItemData* data, long column) const override;

 private:
  IDataProvider* const m_provider;
};

class CExternalMedialistMainWindow : public CTreeListMainWindow {
 public:
  CExternalMedialistMainWindow() = default;
  CExternalMedialistMainWindow(treelist::TreeListCtrl* parent, wxWindowID id, const wxPoint& position,
                               const wxSize& size, long style, const wxValidator& validator, const wxString& name);

  wxColour m_dimmedTextColour;

 protected:
  wxColour CellTextColour(const treelist::Item* item, const wxColour& chosen) const override;
  bool StopsOnEmptyClick() const override { return true; }
  void AfterSelection() override;
  void OnMouse(wxMouseEvent& event);

  wxDECLARE_DYNAMIC_CLASS(CExternalMedialistMainWindow);
  wxDECLARE_EVENT_TABLE();
};

}  // namespace ADVCTRLSNEW
