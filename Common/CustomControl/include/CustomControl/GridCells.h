#pragma once
// Cell editors and the icon renderer of the settings grid.
#include <wx/bitmap.h>
#include <wx/grid.h>

class wxChoice;

// What a finished text edit reports to the grid's parent, as the event's client data; the
// receiver deletes it.
struct GridCellEditRecord {
  int row;
  int column;
  wxString oldValue;
  wxString newValue;
};

// A command event, id 0, whose client data is a new GridCellEditRecord.
wxDECLARE_EVENT(EVT_GRID_CELL_TEXT_EDITED, wxCommandEvent);

// A drop-down choice of fixed values in a cell, on a wxChoiceEx.
class VarnockGridCellChoiceEditor : public wxGridCellEditor {
 public:
  explicit VarnockGridCellChoiceEditor(const wxArrayString& choices = wxArrayString(), bool allowOthers = false);

  // Replaces the stored choices; a control already made gets the new ones appended.
  void SetChoices(const wxArrayString& choices);
  // Empties the stored choices and the control.
  void ClearChoices();
  const wxArrayString& GetChoices() const { return m_choices; }

  void Create(wxWindow* parent, wxWindowID id, wxEvtHandler* eventHandler) override;
  void BeginEdit(int row, int column, wxGrid* grid) override;
  bool EndEdit(int row, int column, const wxGrid* grid, const wxString& oldValue, wxString* newValue) override;
  void ApplyEdit(int row, int column, wxGrid* grid) override;
  void Reset() override;
  wxString GetValue() const override;
  wxGridCellEditor* Clone() const override;
  // Hiding gives the row its height back.
  void Show(bool show, wxGridCellAttr* attribute = nullptr) override;

 private:
  wxChoice* Choice() const;
  // The toolkit's choice is taller than a grid row: while it is open its row grows to hold it.
  void FitRow(int row, int column, wxGrid* grid);
  void RestoreRow();

  wxArrayString m_choices;
  bool m_allowOthers;
  wxString m_value;
  wxGrid* m_grownGrid = nullptr;
  int m_grownRow = -1;
  int m_rowHeight = 0;
};

// A text editor that reports every finished edit to the grid's parent.
class VarnockGridCellTextEditor3 : public wxGridCellTextEditor {
 public:
  void Create(wxWindow* parent, wxWindowID id, wxEvtHandler* eventHandler) override;
  // Posts EVT_GRID_CELL_TEXT_EDITED with the control's text trimmed on the right; always
  // accepts the edit.
  bool EndEdit(int row, int column, const wxGrid* grid, const wxString& oldValue, wxString* newValue) override;
  wxGridCellEditor* Clone() const override { return new VarnockGridCellTextEditor3; }
};

// One icon centred in each cell.
class VarnockGridCellIconRenderer : public wxGridCellNumberRenderer {
 public:
  explicit VarnockGridCellIconRenderer(const wxBitmap& bitmap) : m_bitmap(bitmap) {}

  void Draw(wxGrid& grid, wxGridCellAttr& attribute, wxDC& dc, const wxRect& rect, int row, int column,
            bool selected) override;
  wxGridCellRenderer* Clone() const override { return new VarnockGridCellIconRenderer(m_bitmap); }

 private:
  wxBitmap m_bitmap;
};
