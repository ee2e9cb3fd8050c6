/*
 * Lays out one line of controls per colour channel and records their pointers in channel order, so
 * that a tab can attach its meaning to them by index.
 */
#include "Color/ColorAdjustmentForms.h"

#include <wx/bitmap.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "AdjustmentRows.h"

CColorAdjustmentRowsForm::CColorAdjustmentRowsForm(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                   const wxSize& size, long style, int rowCount)
    : wxPanel(parent, id, pos, size, style) {
  auto* const top = new wxBoxSizer(wxVERTICAL);
  // Zero rows means that the grid grows as needed; with three columns, field and "%" must share
  // one cell.
  auto* const grid = new wxFlexGridSizer(0, 3, 4, 6);
  for (int n = 0; n < rowCount; ++n) {
    const int base = 1000 + 4 * n;
    Row row{};
    row.icon = new wxStaticBitmap(this, base, wxNullBitmap, wxDefaultPosition, wxSize(20, 20));
    row.slider = color_forms::NewAdjustmentSlider(this, base + 1);
    row.field = color_forms::NewAdjustmentField(this, base + 2);
    row.percent = new wxStaticText(this, base + 3, "%");
    grid->Add(row.icon, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(row.slider, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(color_forms::FieldWithPercent(row.field, row.percent), 0, wxALIGN_CENTER_VERTICAL);
    // The position in m_rows equals the n of the ids, which lookups by id rely on.
    m_rows.push_back(row);
  }
  top->Add(grid, 0, wxALL, 5);
  SetSizer(top);
  top->Fit(this);
}
