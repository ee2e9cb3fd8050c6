/*
 * Wraps the resolution form, translates its labels and offers the slider position as a plain
 * number, so that the presenter needs no knowledge of the form.
 */
#include "File/QorvikRIPResolutionView.h"

#include <iterator>

#include <wx/sizer.h>
#include <wx/slider.h>

#include "File/QorvikRIPResolutionForm.h"
#include "HelperClass/WindowLabels.h"

namespace {

// The ids are those given in Qorvik_RIP_Resolution; slider 2001 has no text and is left out.
const WINDOW_LABEL_ENTRY kResolutionLabels[] = {
    {2000, "kfullRipResolution"}, {2002, "High quality"}, {2003, "Standard"}, {2004, "Fast"}};

}  // namespace

QorvikRIPResolutionView::QorvikRIPResolutionView(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                 const wxSize& size)
    : wxPanel(parent, id, pos, size, wxTAB_TRAVERSAL | wxBORDER_NONE) {
  m_form = new Qorvik_RIP_Resolution(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
  m_slider = m_form->m_slider;
  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_form, 1, wxEXPAND);
  SetSizer(sizer);
  TranslateWindowLabels(this, kResolutionLabels, static_cast<int>(std::size(kResolutionLabels)));
  // Translated texts may differ in width, so the form is laid out again before the view.
  m_form->Layout();
  Layout();
}

int QorvikRIPResolutionView::GetSliderValue() const { return m_slider->GetValue(); }

void QorvikRIPResolutionView::SetSliderValue(int value) { m_slider->SetValue(value); }
