/*
 * Builds the controls of a three-step resolution slider: a heading, the slider and one caption for
 * each position. It handles no events and stores no setting; the control pointers are kept as
 * members for the code that uses the form.
 */
#include "File/QorvikRIPResolutionForm.h"

#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/stattext.h>

namespace {

constexpr int kScaleWidth = 400;
constexpr int kBoxWidth = 430;

}  // namespace

Qorvik_RIP_Resolution::Qorvik_RIP_Resolution(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                             const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style) {
  m_heading = new wxStaticText(this, 2000, "RIP Resolution");
  // Runs from 0 (high quality) to 2 (fast) and starts at 1, the standard position, until a value
  // is set.
  m_slider = new wxSlider(this, 2001, 1, 0, 2, wxDefaultPosition, wxSize(kScaleWidth, -1),
                          wxSL_HORIZONTAL | wxSL_AUTOTICKS);
  m_slider->SetMinSize(wxSize(kScaleWidth, -1));
  m_slider->SetTickFreq(1);
  m_quality = new wxStaticText(this, 2002, "High quality");
  m_standard = new wxStaticText(this, 2003, "Standard");
  m_fast = new wxStaticText(this, 2004, "Fast");

  // One label under each slider position.
  auto* const labels = new wxFlexGridSizer(1, 3, 0, 0);
  labels->SetMinSize(wxSize(kScaleWidth, -1));
  // Equal growing columns together with left, centred and right alignment put the captions under
  // the start, middle and end of the slider.
  for (int column = 0; column < 3; ++column) labels->AddGrowableCol(column, 1);
  labels->Add(m_quality, 0, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
  labels->Add(m_standard, 0, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL);
  labels->Add(m_fast, 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL);

  auto* const box = new wxBoxSizer(wxVERTICAL);
  box->SetMinSize(wxSize(kBoxWidth, -1));
  box->Add(m_heading, 0, wxBOTTOM, 5);
  box->Add(m_slider, 0, wxEXPAND);
  box->Add(labels, 0, wxEXPAND);
  auto* const root = new wxBoxSizer(wxVERTICAL);
  root->Add(box, 0, wxALL, 5);
  SetSizer(root);
  Layout();
  root->Fit(this);
}
