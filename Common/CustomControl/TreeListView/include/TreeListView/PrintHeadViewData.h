#pragma once
// What the print-head and vision-test views read from their rows: the records the owner
// attaches to head rows, group rows and vision-test rows, and the colour a swatch cell names.
#include <wx/colour.h>
#include <wx/string.h>
#include <wx/treebase.h>

namespace ADVCTRLSNEW {

// A colour written as "red@green@blue".
class CColourSpec {
 public:
  // An empty text is white, and the text becomes "255@255@255".
  explicit CColourSpec(const wxString& text);

  wxColour GetColour() const;
  const wxString& GetText() const { return m_text; }

  int m_red = 255;
  int m_green = 255;
  int m_blue = 255;

 private:
  wxString m_text;
};

// A head row. A state is -1 (none), 0 or 1.
class CPrintHeadViewItemData : public wxTreeItemData {
 public:
  virtual bool ShowsWarningInColumn2() const { return false; }
  virtual bool ShowsWarningInColumn7() const { return false; }
  virtual int GetColumn2State() const { return -1; }
  virtual int GetColumn7State() const { return -1; }
  virtual int GetColumn12State() const { return -1; }
};

// A group row: the summary line across it and its two lamps (1 green, anything else grey).
class CPrintHeadViewRootItemData : public wxTreeItemData {
 public:
  virtual wxString GetSummaryText1() const { return wxString(); }
  virtual wxString GetSummaryText2() const { return wxString(); }
  virtual wxString GetSummaryText3() const { return wxString(); }
  virtual int GetLamp1State() const { return 0; }
  virtual int GetLamp2State() const { return 0; }
  // The column the summary line starts in; one that is not shown draws none.
  virtual int GetSummaryColumn() const { return -1; }
};

// A vision-test row: the balls (indexes into the view's ball images) and boxes of its two tests.
class CVisionTestViewItemData : public wxTreeItemData {
 public:
  int m_column6Image = 0;
  int m_column11Image = 0;
  bool m_column6Checked = false;
  bool m_column11Checked = false;
};

}  // namespace ADVCTRLSNEW
