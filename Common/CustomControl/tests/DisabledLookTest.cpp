// Controls given the default text style, and the caption that draws its own text: disabled,
// their text reads in the theme's insensitive colour, lighter than the black of enabled text.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "CustomControl/CaptionBar.h"
#include "HelperClass/UiResources.h"
#include "UiTestSupport.h"

namespace {

// The darkest grey level among the pixels inside the rectangle: 0 for black text.
int DarkestLevel(const wxImage& image, const wxRect& inside) {
  // Starts at white, so a rectangle without pixels gives 255 and fails the check for black text. A
  // pixel of 30, 60, 90 counts as 60.
  int darkest = 255;
  for (int y = inside.y; y < inside.GetBottom(); ++y)
    for (int x = inside.x; x < inside.GetRight(); ++x)
      darkest = std::min(darkest, (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y)) / 3);
  return darkest;
}

// The control's text as its window draws it, less a frame of a few pixels where the toolkit
// draws borders and the caret.
int TextLevel(wxWindow* control) {
  // The whole window is captured, so the control's origin has to be translated into the window's
  // coordinates before its pixels can be found.
  wxWindow* const top = wxGetTopLevelParent(control);
  const wxImage image = uitest::Capture(top);
  gint x = 0;
  gint y = 0;
  gtk_widget_translate_coordinates(control->GetHandle(), top->GetHandle(), 0, 0, &x, &y);
  const wxSize size = control->GetSize();
  // Takes 4 pixels off the left and right and 3 off the top and bottom: a control of 200 by 34 is
  // read over 192 by 28.
  return DarkestLevel(image, wxRect(x + 4, y + 3, size.x - 8, size.y - 6));
}

// The maker receives the parent and returns a new child of it; the name says in a failure message
// which control was being read.
struct Case {
  const char* name;
  std::function<wxWindow*(wxWindow*)> make;
};

// Measures the same controls three times: enabled, disabled and enabled again. The last pass shows
// that the lighter colour does not stick.
TEST(DisabledLook, DisabledTextIsLighterThanEnabledText) {
  uitest::TestFrame frame(wxSize(420, 520));
  const Case cases[] = {
      {"label", [](wxWindow* p) { return new wxStaticText(p, wxID_ANY, "Width of the media"); }},
      {"check box", [](wxWindow* p) { return new wxCheckBox(p, wxID_ANY, "Use embedded profile"); }},
      {"radio button", [](wxWindow* p) { return new wxRadioButton(p, wxID_ANY, "Relative distribution"); }},
      {"button", [](wxWindow* p) { return new wxButton(p, wxID_ANY, "Media Mapping"); }},
      {"choice",
       [](wxWindow* p) {
         const wxString entries[] = {"Code 128 barcode"};
         auto* const choice = new wxChoice(p, wxID_ANY, wxDefaultPosition, wxSize(200, -1), 1, entries);
         // Without a selection the closed field would show no text to measure.
         choice->SetSelection(0);
         return choice;
       }},
      {"text field",
       [](wxWindow* p) { return new wxTextCtrl(p, wxID_ANY, "1200 mm", wxDefaultPosition, wxSize(200, -1)); }},
  };
  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  std::vector<wxWindow*> controls;
  for (const Case& c : cases) {
    controls.push_back(c.make(frame.Panel()));
    sizer->Add(controls.back(), 0, wxALL, 6);
  }
  frame.Panel()->SetSizer(sizer);
  // Applied while the controls are still enabled, so the style is in place before the later change
  // of state that it must not override.
  for (wxWindow* control : controls) SetDefaultTextStyle(control);
  frame.Show();
  frame.Panel()->Layout();
  // The levels are read from drawn pixels, so the paints have to be through before each capture.
  uitest::PumpPaints(frame.Frame(), 2);

  // Taken for all controls before the first one is disabled, because the captures show the state
  // at that moment.
  std::vector<int> enabled;
  for (wxWindow* control : controls) enabled.push_back(TextLevel(control));
  for (wxWindow* control : controls) control->Disable();
  uitest::PumpPaints(frame.Frame(), 2);
  uitest::SaveCapture(frame.Frame(), "disabled_look");
  for (size_t i = 0; i < controls.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    // The limits of 40 and 100 are kept apart: black text may be softened at its edges, and a
    // level between them passes neither check.
    EXPECT_LE(enabled[i], 40) << "enabled: black text";
    EXPECT_GE(TextLevel(controls[i]), 100) << "disabled: the theme's insensitive colour";
  }
  // Enabled again, the text is black again.
  for (wxWindow* control : controls) control->Enable();
  uitest::PumpPaints(frame.Frame(), 2);
  for (size_t i = 0; i < controls.size(); ++i) EXPECT_LE(TextLevel(controls[i]), 40) << cases[i].name;
}

// The caption gets a white first colour and black text, so the darkest pixel found belongs to the
// text and not to the background.
TEST(DisabledLook, ADisabledCaptionDrawsItsTextLighter) {
  uitest::TestFrame frame(wxSize(320, 80));
  FBCaptionBarStyle style;
  style.SetCaptionStyle(kCaptionFlat);
  style.SetFirstColour(*wxWHITE);
  style.SetCaptionColour(*wxBLACK);
  auto* const caption = new FBCaptionBar(frame.Panel(), "COLOR MANAGEMENT", wxNullBitmap, wxNullBitmap,
                                         kCaptionHorizontal, 0, wxID_ANY, 77, style, wxPoint(0, 0), wxSize(300, 40));
  caption->SetSize(300, 40);
  frame.Show();
  uitest::PumpPaints(frame.Frame(), 2);
  EXPECT_LE(TextLevel(caption), 40);
  // Nothing but the enabled state changes between the two readings, so the lighter level comes
  // from disabling.
  caption->Disable();
  uitest::PumpPaints(frame.Frame(), 2);
  uitest::SaveCapture(frame.Frame(), "disabled_caption");
  EXPECT_GE(TextLevel(caption), 100);
}

}  // namespace
