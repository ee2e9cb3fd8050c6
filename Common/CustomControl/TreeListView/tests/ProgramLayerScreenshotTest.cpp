// A program-layer list set up as the delete-custom-media dialog sets up its list, sorted by a
// click on its title.
#include <wx/settings.h>

#include "LayerTestSupport.h"

using namespace layertest;
using namespace tltest;

namespace {

TEST(LayerScreenshot, MediaDialogListSortedByAClickScreenshot) {
  LayerList list(wxSize(320, 220), wxPoint(860, 340));
  list.MediaDialogSetup();
  list.control->EnableHeaderSort(true);
  for (const char* name : {"Canvas", "Vinyl", "Glossy", "Backlit"}) list.Add(name);
  list.Show();
  list.TitleClick(100);
  ASSERT_EQ(list.Order(), (std::vector<std::string>{"Vinyl", "Glossy", "Canvas", "Backlit"}));
  wxTreeItemIdValue cookie;
  list.control->GetFirstChild(list.root, cookie);
  const wxTreeItemId second = list.control->GetNextChild(list.root, cookie);
  list.control->SelectItem(second);
  uitest::SendFocus(list.Rows(), true);
  list.Settle();
  const wxImage image(wxString::FromUTF8(uitest::SaveCapture(list.control, "treelist_layer_media_dialog")));
  ASSERT_TRUE(image.IsOk());

  const int header = list.control->GetHeaderHeight();
  // The strip takes the face colour; the header background colour (229) lies under it.
  EXPECT_EQ(PixelAt(image, 150, 2), wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)) << "header fill";
  // The descending arrow 2 px from the title's right edge (300), vertically centred.
  const wxRect arrow(300 - 2 - 14, (header - 7) / 2, 14, 7);
  const int blue = arrow.width * arrow.height - uitest::CountPixelsUnlike(image, arrow, wxColour(0x31, 0x69, 0xC3));
  EXPECT_EQ(blue, 4 * 2 + 10 + 6 + 2);
  EXPECT_EQ(PixelAt(image, arrow.x + 6, arrow.y + 6), wxColour(0x31, 0x69, 0xC3)) << "the tip points down";
  const std::vector<wxColour> expected = {*wxWHITE, wxColour(212, 225, 245), *wxWHITE, wxColour(222, 222, 222)};
  for (int row = 0; row < 4; ++row)
    EXPECT_EQ(PixelAt(image, 250, header + row * 30 + 15), expected[row]) << "row " << row;
}

}  // namespace
