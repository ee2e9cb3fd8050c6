/*
 * Builds the correction panel in code: a preset bar on top, a size section with target, actual and
 * correction rows for width and length, and a feed section with length alone. The constructor
 * makes the controls, stores them in members and places them in nested sizers, but gives them no
 * behaviour. Labels created with a fixed width are also listed in m_minimumWidthLabels. FitLabels
 * goes through that list again, so it belongs after a change of label texts.
 */
#include "MediaPresetSettings/MediaCorrectionForm.h"

#include <algorithm>

#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "CustomControl/ControlFactory.h"
#include "Preset/Preset_UI.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace {

// Wide enough for "9999.00".
wxSpinCtrlDbl* NewSpin(wxWindow* parent, wxWindowID id) {
  // The control is created in two steps, and Create must run before the pointer is handed out. The
  // -1 leaves the height to the control.
  auto* const spin = new wxSpinCtrlDbl();
  spin->Create(parent, id, wxEmptyString, wxDefaultPosition, wxSize(84, -1), wxSP_ARROW_KEYS, 0, 100, 0, 0.1, -1,
               "wxSpinCtrlDbl");
  return spin;
}

constexpr int kLabelWidth = 90;

// Widens a label to its text but never below kLabelWidth: a text of 60 pixels gets 90, one of 130
// gets 130. The cached best size has to be dropped first, or the old text's width could be used.
void FitLabel(wxStaticText* label) {
  label->SetMinSize(wxDefaultSize);
  label->InvalidateBestSize();
  label->SetMinSize(wxSize(std::max(kLabelWidth, label->GetBestSize().GetWidth()), -1));
}

// Zero rows lets the grid add rows as cells arrive, so cells must be added row by row. The last
// column takes the spare width, which requires at least one column.
wxFlexGridSizer* NewGrid(int columns) {
  auto* const grid = new wxFlexGridSizer(0, columns, 0, 0);
  grid->AddGrowableCol(columns - 1);
  grid->SetFlexibleDirection(wxBOTH);
  grid->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);
  return grid;
}

void AddRowLabel(wxFlexGridSizer* grid, wxWindow* label) { grid->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5); }
void AddUnitLabel(wxFlexGridSizer* grid, wxWindow* label) { grid->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxALL, 8); }
void AddField(wxFlexGridSizer* grid, wxWindow* field) { grid->Add(field, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5); }

}  // namespace

CQorvikOutputMediaCorrection_fbp::CQorvikOutputMediaCorrection_fbp(wxWindow* parent, wxWindowID id,
                                                                   const wxPoint& pos, const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style) {
  // Headings pass false and keep their natural width; FitLabels leaves them alone.
  const auto NewLabel = [this](wxWindow* parent, wxWindowID id, const wxString& text, bool fixedWidth = true) {
    auto* const label = new wxStaticText(parent, id, text);
    if (fixedWidth) {
      FitLabel(label);
      m_minimumWidthLabels.push_back(label);
    }
    return label;
  };
  auto* const outer = new wxBoxSizer(wxVERTICAL);

  auto* const top = new wxBoxSizer(wxHORIZONTAL);
  m_presetBar = GetControlFactory()->CreatePresetUI(this, 1000);
  m_presetBar->SetMinSize(wxSize(323, -1));
  top->Add(m_presetBar, 0, wxALL, 5);
  outer->Add(top, 0, wxEXPAND);
  outer->AddSpacer(3);
  outer->Add(new wxStaticLine(this, wxID_ANY), 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
  outer->AddSpacer(11);

  auto* const size_ = new wxBoxSizer(wxVERTICAL);
  m_sizeHeading = NewLabel(this, 1001, "Media size correction", false);
  size_->Add(m_sizeHeading, 0, wxALL, 5);
  size_->Add(new wxStaticLine(this, wxID_ANY), 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
  wxFlexGridSizer* const sizeGrid = NewGrid(4);
  // The two spacers fill the corner cells, so that Width and Length stand above their spin
  // controls. Dropping one would shift each later cell by a column.
  sizeGrid->Add(20, 20);
  m_widthLabel = NewLabel(this, 1002, "Width", false);
  m_lengthLabel = NewLabel(this, 1003, "Length", false);
  AddField(sizeGrid, m_widthLabel);
  AddField(sizeGrid, m_lengthLabel);
  sizeGrid->Add(20, 20);
  m_targetLabel = NewLabel(this, 1004, "Target");
  m_targetWidth = NewSpin(this, 1005);
  m_targetLength = NewSpin(this, 1006);
  m_targetUnit = NewLabel(this, 1007, "Inch");
  AddRowLabel(sizeGrid, m_targetLabel);
  AddField(sizeGrid, m_targetWidth);
  AddField(sizeGrid, m_targetLength);
  AddUnitLabel(sizeGrid, m_targetUnit);
  m_actualLabel = NewLabel(this, 1008, "Actual");
  m_actualWidth = NewSpin(this, 1009);
  m_actualLength = NewSpin(this, 1010);
  m_actualUnit = NewLabel(this, 1011, "Inch");
  AddRowLabel(sizeGrid, m_actualLabel);
  AddField(sizeGrid, m_actualWidth);
  AddField(sizeGrid, m_actualLength);
  AddUnitLabel(sizeGrid, m_actualUnit);
  m_correctionLabel = NewLabel(this, 1012, "Correction");
  m_widthCorrection = NewSpin(this, 1013);
  m_lengthCorrection = NewSpin(this, 1014);
  m_correctionUnit = NewLabel(this, 1015, "%");
  AddRowLabel(sizeGrid, m_correctionLabel);
  AddField(sizeGrid, m_widthCorrection);
  AddField(sizeGrid, m_lengthCorrection);
  AddUnitLabel(sizeGrid, m_correctionUnit);
  size_->Add(sizeGrid, 0, wxEXPAND);
  outer->Add(size_, 0, wxEXPAND);
  // Points at the whole section, heading and line included; the outer sizer owns it.
  m_sizeCorrectionSizer = size_;
  // This gap alone has a proportion, so it takes the spare height and pushes the feed section
  // down.
  outer->Add(0, 6, 1, wxEXPAND);

  m_feedHeading = NewLabel(this, 1016, "Media feed adjustment", false);
  outer->Add(m_feedHeading, 0, wxALL, 5);
  outer->Add(new wxStaticLine(this, 1017), 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
  wxFlexGridSizer* const feedGrid = NewGrid(3);
  feedGrid->Add(20, 20);
  m_feedLengthLabel = NewLabel(this, 1018, "Length", false);
  AddField(feedGrid, m_feedLengthLabel);
  feedGrid->Add(20, 20);
  m_feedTargetLabel = NewLabel(this, 1019, "Target");
  m_feedTarget = NewSpin(this, 1020);
  m_feedTargetUnit = NewLabel(this, 1021, "Inch");
  AddRowLabel(feedGrid, m_feedTargetLabel);
  AddField(feedGrid, m_feedTarget);
  AddUnitLabel(feedGrid, m_feedTargetUnit);
  m_feedActualLabel = NewLabel(this, 1022, "Actual");
  m_feedActual = NewSpin(this, 1023);
  m_feedActualUnit = NewLabel(this, 1024, "Inch");
  AddRowLabel(feedGrid, m_feedActualLabel);
  AddField(feedGrid, m_feedActual);
  AddUnitLabel(feedGrid, m_feedActualUnit);
  outer->Add(feedGrid, 0, wxEXPAND);

  SetSizer(outer);
  Layout();
  outer->Fit(this);
}

// The minimum widths set earlier do not follow a new text, so they are measured again, with one
// layout at the end.
void CQorvikOutputMediaCorrection_fbp::FitLabels() {
  for (wxStaticText* label : m_minimumWidthLabels) FitLabel(label);
  Layout();
}
