#pragma once
// The contour-cutting form with what its presenter needs: the grid set up with its editors and
// icons, the material choice, the medium's labels and thin forwarders to the grid.
#include <functional>

#include <wx/arrstr.h>
#include <wx/dynarray.h>

#include "CounterCuttingDlg/QorvikContourCuttingPanel.h"

class wxGridCellAttr;
class wxGridCellEditor;
class wxGridCellRenderer;

class CQorvikContourCuttingView : public QorvikContourCuttingPanel {
 public:
  CQorvikContourCuttingView(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                            const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                            const wxString& name = wxASCII_STR(wxPanelNameStr));

  void InitializeContourGrid();
  // The translated "kNone" first when asked; without names the choice stays on entry 0, disabled.
  void PopulateCutMaterialValues(const wxArrayString& names, bool addNone);
  // Selects the entry (letter case ignored), else entry 0.
  void SetCutMaterialValue(const wxString& text);
  // More than 9 rows: 360 x 210, else 345 x 200.
  void UpdateGridSize(int rows);

  void SetMediaNameText(const wxString& text);
  void SetThicknessText(const wxString& text);
  void SetWidthText(const wxString& text);
  void SetHeightText(const wxString& text);
  void SetExtractContour(bool checked);
  bool IsExtractContourChecked() const;
  int GetCutMaterialSelection() const;
  void EnableDeleteButton(bool enable);
  // Replace the choices of the method (mode) column's editor; nothing while the grid is empty.
  void SetCutMethodChoices(const wxArrayString& choices);
  void SetCutModeChoices(const wxArrayString& choices);
  // The page box picked in the editor of cell (0, 0); 0 while that editor has no control.
  int GetPageBoxSelection() const;
  // Posts a cell-changed event of the grid for the cell.
  void PostCellChanged(int row, int column);

  // The grid's own operations.
  int GetNumberRows() const;
  void AppendRow();
  void DeleteRows(int position, int count);
  void ClearSelection();
  void SelectRow(int row);
  wxArrayInt GetSelectedRows() const;
  wxString GetCellValue(int row, int column) const;
  void SetCellValue(int row, int column, const wxString& value);
  // The caller releases the editor with DecRef.
  wxGridCellEditor* GetCellEditor(int row, int column) const;
  // The grid takes ownership.
  void SetCellEditor(int row, int column, wxGridCellEditor* editor);
  void SetCellRenderer(int row, int column, wxGridCellRenderer* renderer);
  void SetReadOnly(int row, int column, bool readOnly);
  bool IsReadOnly(int row, int column) const;
  void SetGridCursor(int row, int column);
  void MakeCellVisible(int row, int column);
  void EnableCellEditControl();
  void LayoutGrid();
  void RefreshGrid();

 private:
  void SetColumnChoices(int column, const wxArrayString& choices);
  void ChangeCellAttr(int row, int column, const std::function<void(wxGridCellAttr&)>& change);
};
