#pragma once
// The media-mapping list: one row per calibration combination, a "Mapped to MIS" box in the
// first column and a drop-down list in the cells of the media name and calibration columns.
#include "TreeListView/CTreeListMainWindow.h"
#include "TreeListView/CTreelistctrl.h"

class wxChoice_Ellipsis;

namespace ADVCTRLSNEW {

class IDataProvider;
class CMediaMapData;

class CMediaMapperlistctrl : public CTreelistctrl {
 public:
  // The provider is not owned and must outlive the control; Create follows.
  explicit CMediaMapperlistctrl(IDataProvider* provider) : m_provider(provider) {}

  treelist::MainWindow* CreateMainWindow(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                         long style, const wxValidator& validator, const wxString& name) override;
  wxString OnGetItemText(wxTreeItemData* data, long column) const override;

 private:
  IDataProvider* const m_provider;
};

class CMediaMapperlistMainWindow : public CTreeListMainWindow {
 public:
  // The columns whose cells open the drop-down list.
  static constexpr int kMediaColumn = 7;
  static constexpr int kCalibrationColumn = 8;

  CMediaMapperlistMainWindow() = default;
  CMediaMapperlistMainWindow(treelist::TreeListCtrl* parent, wxWindowID id, const wxPoint& position,
                             const wxSize& size, long style, const wxValidator& validator, const wxString& name);
  ~CMediaMapperlistMainWindow() override;

  // Takes the drop-down list (a hidden child of this window) and listens to its choices.
  void AttachChoiceEditor(wxChoice_Ellipsis* choice);
  // Opens the drop-down list on the cell of column 7 or 8 of a row with media-mapping data.
  void EditLabel(const wxTreeItemId& item, int column) override;
  void DoDeleteItem(treelist::Item* item) override;

  wxChoice_Ellipsis* m_choiceEditor = nullptr;
  int m_editColumn = -1;
  CMediaMapData* m_editData = nullptr;
  int m_checkColumn = 0;

 protected:
  wxPen OutlinePen(bool selected) const override;
  int CellContentWidth(const treelist::Item* item, int data, wxDC& dc, const wxString& text) const override;
  void DrawCell(treelist::Item* item, wxDC& dc, const Cell& cell) override;
  bool StopsOnEmptyClick() const override { return true; }
  void BeforeClickSelect(const wxMouseEvent& event, treelist::Item* item) override;
  void AfterClickSelect() override;
  bool StartsEditOnRelease(treelist::Item* item, int flags) const override;
  void AfterSelection() override;
  void OnMouse(wxMouseEvent& event);
  void OnChoice(wxCommandEvent& event);

 private:
  bool ChoiceShown() const;
  void FillChoices(CMediaMapData& data, int column);
  void HideChoice();

  wxDECLARE_DYNAMIC_CLASS(CMediaMapperlistMainWindow);
  wxDECLARE_EVENT_TABLE();
};

}  // namespace ADVCTRLSNEW
