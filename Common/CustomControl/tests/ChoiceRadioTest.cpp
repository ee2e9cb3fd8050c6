/*
 * Checks that two controls shorten text that is too wide for them and offer the whole text as a
 * tooltip. The radio button test reads the label back after setting it, because the shortened text
 * replaces the label itself. The choice test looks at the native cell renderer instead, since
 * there the stored entries stay whole and only the drawing of the closed field is cut. Both tests
 * build their control in a fresh frame.
 */
#include <string>

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/tooltip.h>

#include "CustomControl/ChoiceEllipsis.h"
#include "CustomControl/EllipsizedRadioButton.h"
#include "UiTestSupport.h"

namespace {

const wxString kLongLabel = "Cut along the printed marks after every job of the queue";

TEST(EllipsizedRadio, ShortensAtTheEndOnlyWhatDoesNotFit) {
  uitest::TestFrame frame;
  frame.Show();
  struct Case {
    long style;
    int width;
    wxString label;
    bool shortened;
  };
  const Case cases[] = {
      {0, 400, "Fits", false},
      {0, 120, kLongLabel, true},
      {wxRB_GROUP, 120, kLongLabel, true},
      {wxRB_SINGLE, 120, kLongLabel, true},
  };
  for (const Case& c : cases) {
    auto* const radio = new CEllipsizedRadioButton(frame.Panel(), wxID_ANY, "", wxPoint(5, 5), wxSize(c.width, -1),
                                                   c.style);
    // Expected for each row, including those that pass style 0, so the flag cannot come from the
    // caller's style.
    EXPECT_TRUE(radio->HasFlag(0x10));
    // The label is set after construction, when the fixed width is already known; the constructor
    // was given an empty one.
    radio->SetLabel(c.label);
    const wxString shown = radio->GetLabel();
    if (c.shortened) {
      EXPECT_TRUE(shown.EndsWith("...")) << shown << " style " << c.style;
      EXPECT_TRUE(shown.StartsWith("Cut ")) << shown << ": shortened at its end";
      EXPECT_LT(shown.length(), c.label.length());
      EXPECT_EQ(radio->GetToolTipText(), c.label);
    } else {
      EXPECT_EQ(shown, c.label);
      EXPECT_EQ(radio->GetToolTip(), nullptr);
    }
    radio->Destroy();
  }
}

PangoEllipsizeMode CellEllipsizing(wxChoice* choice) {
  // Stays at NONE when the layout holds no text renderer, so a missing cell fails the caller's
  // comparison just as a wrong mode does.
  PangoEllipsizeMode mode = PANGO_ELLIPSIZE_NONE;
  GList* const cells = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(choice->GetHandle()));
  for (GList* cell = cells; cell; cell = cell->next) {
    if (GTK_IS_CELL_RENDERER_TEXT(cell->data)) g_object_get(cell->data, "ellipsize", &mode, nullptr);
  }
  // The list belongs to the caller, but the renderers in it do not, so only the list is freed.
  g_list_free(cells);
  return mode;
}

TEST(ChoiceEllipsis, TooltipFollowsTheSelectionAndTheClosedFieldShortens) {
  uitest::TestFrame frame;
  const wxString choices[] = {"Short", kLongLabel, "Third entry"};
  auto* const choice = new wxChoice_Ellipsis(frame.Panel(), wxID_ANY, wxPoint(10, 10), wxSize(120, -1), 3, choices);
  int owners = 0;
  // Command events travel up from the choice to its parent, so this counts the picks that the
  // control's own handling lets through.
  frame.Panel()->Bind(wxEVT_CHOICE, [&owners](wxCommandEvent&) { ++owners; });
  EXPECT_EQ(CellEllipsizing(choice), PANGO_ELLIPSIZE_END);

  // Selecting from code sends no event, so the tooltip has to be brought up to date by the call
  // itself.
  choice->SetSelection(1);
  EXPECT_EQ(choice->GetToolTipText(), kLongLabel);
  frame.Show();
  EXPECT_LE(choice->GetSize().x, 120) << "the long text does not widen the control";
  uitest::SaveCapture(frame.Frame(), "choice_ellipsis");

  // A pick by the user: the native selection moves, then the toolkit reports it.
  choice->wxChoice::SetSelection(2);
  // The qualified call above bypasses the class's own SetSelection, leaving the tooltip to be
  // updated by this event alone.
  wxCommandEvent picked(wxEVT_CHOICE, choice->GetId());
  picked.SetEventObject(choice);
  picked.SetInt(2);
  choice->ProcessWindowEvent(picked);
  EXPECT_EQ(choice->GetToolTipText(), "Third entry");
  EXPECT_EQ(owners, 1) << "the owners still receive the pick";

  choice->Clear();
  EXPECT_EQ(choice->GetToolTipText(), "");
}

}  // namespace
