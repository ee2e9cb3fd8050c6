/*
 * Checks a wait dialog that shows a message and a GIF animation: its size, its place on the
 * display, its label and how it copes with a file it cannot load. The first test writes a real
 * GIF, opens the dialog with it and runs it through a modal answer prepared beforehand. The second
 * captures the log, since a bad animation file shows up there and as an invalid animation.
 */
#include <filesystem>

#include <gtest/gtest.h>
#include <wx/animate.h>
#include <wx/display.h>
#include <wx/image.h>
#include <wx/quantize.h>
#include <wx/stattext.h>

#include "CustomControl/WaitDialog.h"
#include "UiTestSupport.h"

namespace {

// A small two-colour GIF written with the toolkit's GIF handler.
std::string WriteGif(const std::string& name) {
  const std::string path = (std::filesystem::temp_directory_path() / name).string();
  wxImage image(32, 8);
  image.SetRGB(wxRect(0, 0, 32, 8), 255, 255, 255);
  image.SetRGB(wxRect(0, 0, 12, 8), 0, 120, 215);
  wxImage paletted;
  // Without the reserved system colours: with them the toolkit writes past its palette.
  wxQuantize::Quantize(image, paletted, 256, nullptr, wxQUANTIZE_FILL_DESTINATION_IMAGE);
  // An EXPECT, because the ASSERT macros return without a value and so cannot be used in a
  // function that returns a string.
  EXPECT_TRUE(paletted.SaveFile(path, wxBITMAP_TYPE_GIF));
  return path;
}

TEST(WaitDialog, QuarterOfTheDisplayCentredWithItsMessageAtTenTen) {
  const std::string gif = WriteGif("veltrope_wait_test.gif");
  // On the heap and destroyed as the toolkit expects: a top-level window with a playing
  // animation must not be torn down by a plain destructor.
  auto* owned = new CIndefiniteMessageDlg(nullptr, wxID_ANY, "Please wait", gif);
  CIndefiniteMessageDlg& dialog = *owned;
  dialog.SetMessage("Restoring the environment");
  const wxRect display = wxGetClientDisplayRect();
  EXPECT_EQ(dialog.GetSize(), wxSize(display.width / 4, display.height / 4));
  const wxRect placed = dialog.GetRect();
  // The halves are integer divisions, so the centres may differ by a pixel or so; 2 is the
  // tolerance.
  EXPECT_NEAR(placed.x + placed.width / 2, display.x + display.width / 2, 2);
  EXPECT_NEAR(placed.y + placed.height / 2, display.y + display.height / 2, 2);
  EXPECT_EQ(dialog.GetMessageLabel()->GetPosition(), wxPoint(10, 10));
  EXPECT_EQ(dialog.GetMessageLabel()->GetLabel(), "Restoring the environment");
  EXPECT_TRUE(dialog.GetAnimationCtrl()->GetAnimation().IsOk());
  EXPECT_EQ(dialog.GetBackgroundColour(), *wxWHITE);
  dialog.SetSize(600, 400);
  dialog.Layout();
  EXPECT_EQ(dialog.GetMessageLabel()->GetPosition(), wxPoint(10, 10)) << "not in the sizer";
  // Must exist before ShowModal, which would otherwise wait for a user.
  const uitest::ModalAnswer answer(wxID_CANCEL);
  EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
  EXPECT_EQ(answer.Count(), 1) << "shown through the modal seam";
  // Destroy may defer the deletion to the event loop; pumping completes it before the GIF is
  // removed.
  dialog.Destroy();
  uitest::Pump();
  std::filesystem::remove(gif);
}

TEST(WaitDialog, MissingOrBrokenFileIsLoggedAndTheDialogStillOpens) {
  // Installed before the dialog is built, because the constructor already logs the first two
  // messages.
  const uitest::LogCapture log;
  const std::string broken = (std::filesystem::temp_directory_path() / "veltrope_broken.gif").string();
  {
    std::FILE* file = std::fopen(broken.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs("not an animation", file);
    std::fclose(file);
  }
  CIndefiniteMessageDlg dialog(nullptr, wxID_ANY, "Please wait", "missing/../progress_bar.gif");
  // The first message holds the normalised path, where "missing/.." cancels out and leaves
  // progress_bar.gif in the current directory; the second holds the path as it was given.
  const std::string normalised = (std::filesystem::current_path() / "progress_bar.gif").string();
  EXPECT_TRUE(log.Contains("CIndefiniteMessageDlg::SetAnimationFile AnimationFile " + normalised + " doesn't exit"));
  EXPECT_TRUE(log.Contains("Error in AnimationFile missing/../progress_bar.gif loading."));
  EXPECT_FALSE(dialog.GetAnimationCtrl()->GetAnimation().IsOk());
  dialog.SetAnimationFile(broken);
  EXPECT_TRUE(log.Contains("Error in AnimationFile " + broken + " loading."));
  std::filesystem::remove(broken);
}

}  // namespace
