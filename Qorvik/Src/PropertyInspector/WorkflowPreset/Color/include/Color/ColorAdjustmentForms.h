#pragma once
// The hand-kept forms of the colour-correction tabs: one row per channel, each a picture, a
// slider from -100 to 100, a value field and "%". Four rows for CMYK, three for RGB; the row
// n has the ids 1000 + 4n (picture), 1001 + 4n (slider), 1002 + 4n (field), 1003 + 4n ("%").
// They hold no logic.
#include <vector>

#include <wx/panel.h>

class wxSlider;
class wxStaticBitmap;
class wxStaticText;
class wxTextCtrl;

class CColorAdjustmentRowsForm : public wxPanel {
 public:
  struct Row {
    wxStaticBitmap* icon;
    wxSlider* slider;
    wxTextCtrl* field;
    wxStaticText* percent;
  };
  const std::vector<Row>& Rows() const { return m_rows; }

 protected:
  CColorAdjustmentRowsForm(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                           int rowCount);

 private:
  std::vector<Row> m_rows;
};

class CColorAdjustmentCMYK : public CColorAdjustmentRowsForm {
 public:
  CColorAdjustmentCMYK(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                       const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL)
      : CColorAdjustmentRowsForm(parent, id, pos, size, style, 4) {}
};

class CColorAdjustmentRGB : public CColorAdjustmentRowsForm {
 public:
  CColorAdjustmentRGB(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL)
      : CColorAdjustmentRowsForm(parent, id, pos, size, style, 3) {}
};
