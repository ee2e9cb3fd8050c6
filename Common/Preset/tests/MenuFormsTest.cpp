// The media-preset context menu and the preset bar's screenshot.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/stdpaths.h>
#include <wx/textctrl.h>

#include "CustomControl/AnalyticsManager.h"
#include "CustomControl/Button.h"
#include "CustomControl/EllipsizedRadioButton.h"
#include "CustomControl/FlatButton.h"
#include "CustomControl/Labels.h"
#include "DeliveredEnglish.h"
#include "Dialogs/PresetDeleteDialog.h"
#include "Dialogs/SaveConfirmationPopup.h"
#include "Dialogs/UserInputWithErrorDisplayStringDlg.h"
#include "Localization/ProgramFolder.h"
#include "NelbyAnalytics/NelbyAnalyticsRecord.h"
#include "Preset/MediaPresetMenu.h"
#include "Preset/Preset_UI.h"
#include "SpinControl/SpinCtrlDbl.h"
#include "TreeListView/CTreelistctrl.h"
#include "UiTestSupport.h"
#include "custom_control/ModalSeam.h"

namespace {

namespace rec = NelbyAnalytics::record;

// Checks the media-preset context menu first, then the look of the preset bar and its dialogs. The
// menu tests find items by id and compare their labels and enabled state. To run a command they
// replace the popup handler with a lambda that returns the id of the item the user would have
// picked. The screenshot test builds the real windows, waits until each dialog is on screen,
// measures controls against the window around them and saves a capture. The popup handler, the
// analytics record and the program folder outlive a single test, so the tests that change them put
// them back or clear them.
TEST(MediaPresetMenu, ItemsInOrderAndPrinterItemsByTheirValue) {
  CMediaPresetMenu menu;
  std::vector<int> ids;
  // Separators are recorded as 0, so their place in the order is checked along with the ids.
  for (const wxMenuItem* item : menu.GetMenuItems()) ids.push_back(item->IsSeparator() ? 0 : item->GetId());
  // The size has to be settled first: begin() + 6 below would run past the end of a shorter
  // vector. The seventh entry is counted but its id is not compared.
  ASSERT_EQ(ids.size(), 7u);
  EXPECT_EQ(std::vector<int>(ids.begin(), ids.begin() + 6), (std::vector<int>{5551, 5552, 5553, 5556, 5554, 0}));
  EXPECT_EQ(menu.FindItem(5553)->GetItemLabelText(), "Duplicate verb");
  EXPECT_EQ(menu.GetCopyToPrinterItem()->GetItemLabelText(), "Copy to Printer");

  // An item's id is 9550 plus the printer's value, not its position: value 3 gives 9553 and value
  // 12 gives 9562.
  menu.SetCopyToPrinterItems({3, 12}, {"Roll printer", "Flatbed"});
  const wxMenuItem* const roll = menu.GetCopyToPrinterMenu()->FindItem(9553);
  // A fatal check, because the next line dereferences the item.
  ASSERT_NE(roll, nullptr);
  EXPECT_EQ(roll->GetItemLabelText(), "Roll printer");
  EXPECT_NE(menu.GetCopyToPrinterMenu()->FindItem(9562), nullptr);
  menu.EnableCopyToPrinter(false);
  EXPECT_FALSE(menu.GetCopyToPrinterItem()->IsEnabled());
  menu.EnableCopyToPrinter(true);
  EXPECT_TRUE(menu.GetCopyToPrinterItem()->IsEnabled());

  // Switching two items off must leave their neighbour 5552 as it was.
  menu.EnableRename(false);
  menu.EnableSetAsDefault(false);
  EXPECT_FALSE(menu.FindItem(5551)->IsEnabled());
  EXPECT_FALSE(menu.FindItem(5554)->IsEnabled());
  EXPECT_TRUE(menu.FindItem(5552)->IsEnabled());
}

TEST(MediaPresetMenu, CopyToPrinterNeedsPrinters) {
  // This menu never gets a printer list, while the second one gets an empty list. In both,
  // enabling must not bring the item to life, since its submenu would have nothing to choose.
  CMediaPresetMenu before;
  before.EnableCopyToPrinter(true);
  EXPECT_FALSE(before.GetCopyToPrinterItem()->IsEnabled()) << "no items yet";
  CMediaPresetMenu empty;
  empty.SetCopyToPrinterItems({}, {});
  EXPECT_FALSE(empty.GetCopyToPrinterItem()->IsEnabled());
  empty.EnableCopyToPrinter(true);
  EXPECT_FALSE(empty.GetCopyToPrinterItem()->IsEnabled());
}

TEST(MediaPresetMenu, TheCommandReachesTheWindowAndTheAnalytics) {
  // Events left by an earlier test would be counted among the two awaited below, so the record
  // starts out empty.
  AnalyticsManager::Shutdown();
  rec::Clear();
  uitest::TestFrame frame;
  std::vector<int> handled;
  frame.Panel()->Bind(wxEVT_MENU, [&handled](wxCommandEvent& e) { handled.push_back(e.GetId()); });
  CMediaPresetMenu menu;
  menu.SetCopyToPrinterItems({3}, {"Roll printer"});
  // The lambda's return value stands for the chosen item. The handler that was installed before is
  // kept and restored once both menus have run.
  const PopupMenuHandler previous = SetPopupMenuHandler([](wxMenu&) { return 9553; });
  ShowPopupMenu(*frame.Panel(), menu, wxPoint(10, 10));
  SetPopupMenuHandler([](wxMenu&) { return 5552; });
  ShowPopupMenu(*frame.Panel(), menu, wxPoint(10, 10));
  SetPopupMenuHandler(previous);
  EXPECT_EQ(handled, (std::vector<int>{9553, 5552}));
  // The reports come from worker threads, so both must have arrived before the record is read.
  ASSERT_TRUE(rec::WaitForEvents(2, 5000));
  std::vector<wxString> reported;
  for (const rec::Call& call : rec::Events()) reported.push_back(call.properties.at("ID"));
  // The analytics queue has two workers: the two reports may arrive in either order.
  std::sort(reported.begin(), reported.end());
  EXPECT_EQ(reported, (std::vector<wxString>{"5552", "9553"}));
  AnalyticsManager::Shutdown();
  rec::Clear();
}

// ---- what the user sees

void ExpectInside(wxWindow* child, wxWindow* top) {
  // Screen coordinates are the common ground, because a child may sit several levels below top and
  // its own position is relative to its direct parent. A child at screen (130, 250) in a window
  // whose client area starts at (100, 200) gets the rectangle origin (30, 50).
  const wxRect inside(top->ScreenToClient(child->GetScreenPosition()), child->GetSize());
  EXPECT_TRUE(wxRect(top->GetClientSize()).Contains(inside)) << child->GetName();
}

// The buttons' pictures lie beside the program, as they do beside the driver library.
class PresetBarScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    // The path keeps its trailing separator, so a file name can be appended directly.
    SetProgramFolder(wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath(wxPATH_GET_SEPARATOR));
  }
  void TearDown() override { SetProgramFolder(""); }
};

TEST_F(PresetBarScreenshot, BarDeleteDialogNameDialogAndConfirmation) {
  // Loaded before any window is built, so that the labels and the captures carry the English
  // texts.
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  uitest::TestFrame frame(wxSize(360, 110));
  auto* const bar = new CPreset_UI(frame.Panel(), wxID_ANY);
  // The client data is the preset id itself cast to a pointer, not an address, so it must not be
  // dereferenced.
  bar->GetChoice()->Append("Vivid", reinterpret_cast<void*>(2));
  bar->GetChoice()->Append("Proof", reinterpret_cast<void*>(3));
  // Index 0 is the entry the bar starts with, so index 1 is "Vivid".
  bar->SelectPresetIndex(1);
  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(bar, 0, wxEXPAND | wxALL, 10);
  frame.Panel()->SetSizer(sizer);
  // The sizer has to place the bar before its controls are measured.
  frame.Panel()->Layout();
  frame.Show();
  for (wxWindow* control : {static_cast<wxWindow*>(bar->GetPresetsLabel()), static_cast<wxWindow*>(bar->GetChoice()),
                            static_cast<wxWindow*>(bar->GetSaveButton()), static_cast<wxWindow*>(bar->GetDeleteButton())})
    ExpectInside(control, bar);
  EXPECT_GT(bar->GetChoice()->GetSize().x, bar->GetChoice()->GetBestSize().x - 40) << "the choice takes the row";
  // The label sits above the choice: its bottom edge may not reach below the choice's top edge.
  EXPECT_LE(bar->GetPresetsLabel()->GetRect().GetBottom(), bar->GetChoice()->GetRect().GetTop());
  for (wxWindow* button : {static_cast<wxWindow*>(bar->GetSaveButton()), static_cast<wxWindow*>(bar->GetDeleteButton())})
    EXPECT_GE(button->GetSize().GetHeight(), 16) << button->GetName() << " shows its picture";
  uitest::SaveCapture(frame.Frame(), "PresetBarScreenshot");

  // Ids, names and factory flags are parallel lists, so row 1 is "Factory standard" and the one
  // factory-shipped preset.
  PresetDeleteDialog deletion(frame.Frame(), wxID_ANY, {1, 2, 3},
                              {"Factory standard", "Vivid", "A preset with a very long name for the list"},
                              {true, false, false}, "DELETE PRESET", wxDefaultPosition, wxSize(310, 350), 0x20001800);
  deletion.Show();
  uitest::PumpUntil([&] { return deletion.IsShownOnScreen(); });
  ADVCTRLSNEW::CTreelistctrl* const list = deletion.GetPresetList();
  wxTreeItemIdValue cookie;
  const wxTreeItemId first = list->GetFirstChild(list->GetRootItem(), cookie);
  // The last argument, false, keeps the rows already selected, which is how the second call brings
  // the count to 2.
  list->SelectItem(first, wxTreeItemId(), false);
  list->SelectItem(list->GetNextChild(list->GetRootItem(), cookie), wxTreeItemId(), false);
  wxArrayTreeItemIds selected;
  EXPECT_EQ(list->GetSelections(selected), 2u) << "the factory-shipped row and a user preset";
  // One factory-shipped row in the selection is enough to block Delete, even with a user preset
  // selected beside it.
  EXPECT_FALSE(deletion.GetDeleteButton()->IsEnabled());
  ExpectInside(deletion.GetDeleteButton(), &deletion);
  ExpectInside(deletion.FindWindow(wxID_CANCEL), &deletion);
  uitest::SaveCapture(&deletion, "PresetDeleteDialogScreenshot");
  // The dialog object lives until the test ends, so it is hidden to keep it from covering the next
  // one.
  deletion.Hide();

  // Opened with an error text, so the layout is checked with the error line in place.
  CUserInputWithErrorDisplayStringDlg names(frame.Frame(), 0, wxID_ANY, "PRESET NAME", "Vivid",
                                            "Entered preset name already exists.");
  names.InitDialog();
  names.Show();
  uitest::PumpUntil([&] { return names.IsShownOnScreen(); });
  ExpectInside(names.GetView()->GetErrorText(), &names);
  ExpectInside(names.FindWindow(wxID_OK), &names);
  uitest::SaveCapture(&names, "PresetNameDialogScreenshot");
  names.Hide();

  CSaveConfirmationPopup confirm(frame.Frame(), wxID_ANY, "CONFIRM", "Save the changes?", "Cancel", "Yes", "No");
  confirm.Show();
  uitest::PumpUntil([&] { return confirm.IsShownOnScreen(); });
  ExpectInside(confirm.GetCancelButton(), &confirm);
  ExpectInside(confirm.GetMessage(), &confirm);
  uitest::SaveCapture(&confirm, "SaveConfirmationScreenshot");
  confirm.Hide();
}

}  // namespace
