// The device menu, the media-preset list events and the media-preset list with its item menu,
// over the model on the seeded server.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "Adapter/OutputDeviceAdapter.h"
#include "CustomControl/AnalyticsManager.h"
#include "DevicePagesFixture.h"
#include "Dialogs/InfoPopup.h"
#include "Dialogs/UserInputWithErrorDisplayStringDlg.h"
#include "ExternalMediaDisplayDlg/EMTDlg.h"
#include "ExternalMediaDisplayDlg/EMTView.h"
#include "MenuCommands/MediaPresetCommand.h"
#include "NelbyAnalytics/NelbyAnalyticsRecord.h"
#include "Preset/MediaPresetMenu.h"
#include "PropertyInspector/DeviceMenu.h"
#include "PropertyInspector/MediaPresetListCtrl.h"
#include "TreeListView/CExternalMedialistctrl.h"
#include "TreeListView/MainWindow.h"
#include "TreeListView/wxNewTreelistctrl2.h"
#include "custom_control/ModalSeam.h"

namespace devicepages_test {
namespace {

// Runs without the fixture, so there is no model or server. Analytics are shut down and the
// records cleared at both ends, so that neither earlier calls nor these are counted in the wrong
// test.
TEST(DeviceMenu, ItsItemsAndTheirAnalyticsNames) {
  namespace rec = NelbyAnalytics::record;
  AnalyticsManager::Shutdown();
  rec::Clear();
  CDeviceMenu menu;
  std::vector<int> ids;
  for (wxMenuItem* item : menu.GetMenuItems()) ids.push_back(item->GetId());
  EXPECT_EQ(ids, (std::vector<int>{2551, 2552, wxID_SEPARATOR, 2553, 2554, wxID_SEPARATOR, 2555}));
  EXPECT_EQ(menu.FindItem(2555)->GetItemLabelText(), "kSaveEnvironment");
  // Three items are switched off and delete, 2554, must stay enabled, which shows that the
  // switches do not reach their neighbour.
  menu.EnableNewMedia(false);
  menu.EnableRename(false);
  menu.EnableSaveEnvironment(false);
  EXPECT_FALSE(menu.IsEnabled(2552));
  EXPECT_FALSE(menu.IsEnabled(2553));
  EXPECT_FALSE(menu.IsEnabled(2555));
  EXPECT_TRUE(menu.IsEnabled(2554));

  // Each command is reported and goes on to the window that opened the menu.
  const std::map<int, std::string> names = {{2551, "New workflow"}, {2552, "New media"}, {2553, "Rename device"},
                                            {2554, "Delete device"}, {2555, "Save as environment"}};
  for (const auto& [id, name] : names) {
    wxCommandEvent event(wxEVT_MENU, id);
    // ProcessEvent returns false when no handler has consumed the event. The menu's own handler
    // therefore has to skip it after reporting, or the command would end here.
    EXPECT_FALSE(menu.ProcessEvent(event)) << id;
  }
  // After the five expected records a further 100 ms lets a surplus one arrive. Multisets ignore
  // the order but keep the counts, so a command reported twice fails the comparison.
  ASSERT_TRUE(rec::WaitForEvents(names.size(), 5000));
  uitest::PumpFor(100);
  std::multiset<std::string> sent;
  for (const rec::Call& call : rec::Events()) sent.insert(call.eventName.utf8_string());
  std::multiset<std::string> expected;
  for (const auto& entry : names) expected.insert(entry.second);
  EXPECT_EQ(sent, expected);
  AnalyticsManager::Shutdown();
  rec::Clear();
}

// wxWidgets clones an event when it is queued, so a field left out of Clone would be lost on the
// way to its handler. The cast proves that the copy has the derived type, and the unsorted ids 3,
// 1, 2 that their order is kept.
TEST(MediaPresetEvents, ClonesCarryTheDeviceAndTheIds) {
  wxMediaPresetEvent selection(wxEVT_MEDIA_PRESET_SEL_CHANGED, 7);
  selection.SetDeviceId(21);
  selection.SetMediaPresetIds({3, 1, 2});
  std::unique_ptr<wxEvent> copy(selection.Clone());
  auto* const same = dynamic_cast<wxMediaPresetEvent*>(copy.get());
  ASSERT_NE(same, nullptr);
  EXPECT_EQ(same->GetMediaPresetIds(), (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(same->GetDeviceId(), 21);
  EXPECT_EQ(same->GetEventType(), wxEVT_MEDIA_PRESET_SEL_CHANGED);
  wxRemoveMediaPresetEvent remove(wxEVT_MEDIA_PRESET_REMOVE, 0);
  remove.SetMediaPresetIds({5});
  std::unique_ptr<wxEvent> removed(remove.Clone());
  EXPECT_EQ(dynamic_cast<wxRemoveMediaPresetEvent*>(removed.get())->GetMediaPresetIds(), std::vector<int>{5});
}

// Shows a list of three presets of the network device and records the events it sends. Rows 0, 1
// and 2 are kGloss, kMatte and kCanvas throughout the tests.
class MediaPresetListTest : public DevicePagesFixture {
 protected:
  void SetUp() override {
    DevicePagesFixture::SetUp();
    Translate("kName", "Name");
    StartModel();
    // The list gets only a plain pointer. As a member the handler outlives the list, which goes
    // with the frame in TearDown.
    m_handler = std::make_unique<CModelMediaPresetCommandHandler>(m_Model.get());
    m_frame = std::make_unique<uitest::TestFrame>(wxSize(340, 260));
    m_list = new CMediaPresetListCtrl(m_frame->Panel(), 4711, kNetworkDevice, m_Model.get(), m_handler.get());
    auto* const sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_list, 1, wxEXPAND);
    m_frame->Panel()->SetSizer(sizer);
    // Ids and names belong together by position.
    m_list->ShowPresets({kGloss, kMatte, kCanvas}, {"Gloss 200", "Matte 150", "Canvas 380"});
    m_frame->Show();
    m_frame->Panel()->Layout();
    // The handlers sit on the parent panel, so an event is recorded only if it travels up from the
    // list. They are bound after ShowPresets, so nothing sent while the list fills is recorded.
    m_frame->Panel()->Bind(wxEVT_MEDIA_PRESET_SEL_CHANGED, [this](wxMediaPresetEvent& e) { m_changed.push_back(e.GetMediaPresetIds()); });
    m_frame->Panel()->Bind(wxEVT_MEDIA_PRESET_REMOVE, [this](wxRemoveMediaPresetEvent& e) { m_removed.push_back(e.GetMediaPresetIds()); });
    m_frame->Panel()->Bind(wxEVT_MEDIA_PRESET_NEW, [this](wxMediaPresetListCtrlEvent& e) {
      m_newFor.push_back(e.GetDeviceId());
      EXPECT_EQ(e.GetId(), -1);
    });
    uitest::Pump();
  }
  void TearDown() override {
    // The menu handler may hold references to locals of the test that has just ended, so it is
    // removed before anything else is torn down.
    SetPopupMenuHandler(nullptr);
    DevicePagesFixture::TearDown();
  }
  // Selects the rows (0-based), the first replacing the selection, as the user would.
  void Select(const std::vector<int>& rows) {
    wxTreeItemIdValue cookie;
    std::vector<wxTreeItemId> items;
    // Collects the root's children in display order, so that a row number can serve as an index.
    // The index is not checked: a row must exist in the list.
    for (wxTreeItemId item = m_list->GetTree()->GetFirstChild(m_list->GetTree()->GetRootItem(), cookie); item.IsOk();
         item = m_list->GetTree()->GetNextChild(m_list->GetTree()->GetRootItem(), cookie))
      items.push_back(item);
    bool first = true;
    for (int row : rows) {
      // The last argument tells the tree to drop the other selections. Select({2, 0}) thus selects
      // row 2 alone and then adds row 0.
      m_list->GetTree()->GetMainWindow()->SelectItem(items[row], wxTreeItemId(), first);
      first = false;
    }
    uitest::Pump();
  }
  // Opens the item menu; the handler sees the menu and may choose an item.
  void OpenMenu(std::function<int(wxMenu&)> choose) {
    // The handler stays installed until the next OpenMenu or TearDown.
    SetPopupMenuHandler(std::move(choose));
    // The event is built by hand and sent to the tree as its own, so the list's code for opening
    // the menu runs without a mouse.
    wxTreeEvent event(wxEVT_TREE_ITEM_MENU, m_list->GetTree()->GetId());
    event.SetEventObject(m_list->GetTree());
    event.SetPoint(wxPoint(10, 10));
    m_list->GetTree()->GetEventHandler()->ProcessEvent(event);
    uitest::Pump();
  }
  std::unique_ptr<CModelMediaPresetCommandHandler> m_handler;
  CMediaPresetListCtrl* m_list = nullptr;
  // One entry for each event, holding all the ids it carried.
  std::vector<std::vector<int>> m_changed, m_removed;
  std::vector<int> m_newFor;
};

TEST_F(MediaPresetListTest, SelectionAndButtonsBecomeListEvents) {
  EXPECT_FALSE(m_list->GetRemoveButton()->IsEnabled());
  Select({2, 0});
  ASSERT_FALSE(m_changed.empty());
  // Rows were selected as 2, then 0, but the ids come in list order: kGloss before kCanvas.
  EXPECT_EQ(m_changed.back(), (std::vector<int>{kGloss, kCanvas}));
  std::vector<int> selected;
  m_list->GetSelectedMediaPresets(selected);
  EXPECT_EQ(selected.size(), 2u);
  // The button is waited for, not checked at once, since its state may follow the selection event
  // only after further event handling.
  ASSERT_TRUE(uitest::PumpUntil([&] { return m_list->GetRemoveButton()->IsEnabled(); }));
  uitest::PumpPaints(m_frame->Frame(), 3);
  uitest::SaveCapture(m_frame->Frame(), "devicepages-media-list");

  // Remove sends the selection, the default preset included: the page decides.
  uitest::SendButtonClick(m_list->GetRemoveButton());
  uitest::Pump();
  ASSERT_EQ(m_removed.size(), 1u);
  // Both presets travel in a single event, not in one event each.
  EXPECT_EQ(m_removed[0].size(), 2u);
  uitest::SendButtonClick(m_list->GetNewButton());
  uitest::Pump();
  EXPECT_EQ(m_newFor, std::vector<int>{kNetworkDevice});

  m_list->UnselectAll();
  uitest::Pump();
  // Emptied so that ids from the first query cannot be taken for a remaining selection.
  selected.clear();
  m_list->GetSelectedMediaPresets(selected);
  EXPECT_TRUE(selected.empty());
}

TEST_F(MediaPresetListTest, AVetoedSelectionChangeKeepsTheSelection) {
  Select({1});
  // The first Select has left its own entry; without this the check for no change event would
  // fail.
  m_changed.clear();
  // Bound only now, so that the first selection goes through and there is something to keep.
  m_frame->Panel()->Bind(wxEVT_MEDIA_PRESET_SEL_CHANGING, [](wxMediaPresetEvent& e) { e.Veto(); });
  Select({2});
  std::vector<int> selected;
  m_list->GetSelectedMediaPresets(selected);
  // Row 2 was to replace row 1, but the veto leaves kMatte selected and no change event follows.
  EXPECT_EQ(selected, std::vector<int>{kMatte});
  EXPECT_TRUE(m_changed.empty());
}

TEST_F(MediaPresetListTest, TheItemMenuEnablesWhatTheSelectionAllows) {
  struct State {
    bool rename, remove, duplicate, setDefault, clone, copy;
    std::vector<int> copyTargets;
  };
  // Makes a menu handler that only looks: it writes the item states into the caller's variable and
  // returns wxID_NONE, so no command is chosen. The whole State is assigned anew on each opening,
  // which empties copyTargets as well. The variable must live as long as the handler is installed.
  const auto read = [](State& state) {
    return [&state](wxMenu& menu) {
      state = {menu.IsEnabled(kMediaPresetRename), menu.IsEnabled(kMediaPresetDelete),
               menu.IsEnabled(kMediaPresetDuplicate), menu.IsEnabled(kMediaPresetSetAsDefault),
               menu.IsEnabled(kMediaPresetCloneMapping), false, {}};
      // If the menu is of another type, copy stays false and the target list empty.
      auto* const presetMenu = dynamic_cast<CMediaPresetMenu*>(&menu);
      if (presetMenu) {
        state.copy = presetMenu->GetCopyToPrinterItem()->IsEnabled();
        // An entry's id is kCopyToPrinterBase plus the device number, so subtracting the base
        // gives the device, for example 22 for kSpoolerDevice.
        for (wxMenuItem* item : presetMenu->GetCopyToPrinterMenu()->GetMenuItems())
          state.copyTargets.push_back(item->GetId() - kCopyToPrinterBase);
      }
      return wxID_NONE;
    };
  };
  State state;
  Select({0});  // the default preset
  OpenMenu(read(state));
  EXPECT_TRUE(state.rename);
  EXPECT_FALSE(state.remove);
  EXPECT_FALSE(state.setDefault);
  EXPECT_FALSE(state.clone);
  EXPECT_TRUE(state.copy);
  // The other devices of the same printer, never the list's own.
  EXPECT_EQ(state.copyTargets, (std::vector<int>{kSpoolerDevice, kPortDevice, kMisfitDevice, kBareDevice}));

  // Use in a workflow prevents deletion, but the preset may still become the default.
  Select({1});  // used by a workflow
  OpenMenu(read(state));
  EXPECT_FALSE(state.remove);
  EXPECT_TRUE(state.setDefault);

  // With two rows, set as default is off although each of them alone allows it. Delete is off too,
  // although row 2 alone allows it, as the next case shows.
  Select({2, 1});
  OpenMenu(read(state));
  EXPECT_FALSE(state.setDefault);
  EXPECT_FALSE(state.remove);

  Select({2});
  OpenMenu(read(state));
  EXPECT_TRUE(state.remove);
  EXPECT_TRUE(state.setDefault);

  // Unsaved changes stop rename, duplicate and copy, not delete.
  COutputDeviceAdapter(kNetworkDevice).SetDescription("edited");
  // Makes sure the model sees the edit; otherwise the checks below would test the wrong state. Row
  // 2 is still selected from the case before, where delete was allowed.
  ASSERT_TRUE(m_Model->IsValueChanged());
  OpenMenu(read(state));
  EXPECT_FALSE(state.rename);
  EXPECT_FALSE(state.duplicate);
  EXPECT_FALSE(state.copy);
  EXPECT_TRUE(state.remove);
}

TEST_F(MediaPresetListTest, MenuCommandsRunThroughTheCommandHandler) {
  // Rename asks again while the name is empty, then renames every selected preset.
  Select({1, 2});
  std::vector<std::string> errors;
  int asked = 0;
  // Answers every opening of the rename dialog. The first time it enters only blanks, which are
  // refused as empty, and the second time "Glossy". The field must start with "Matte 150" both
  // times, so the blanks are not carried over.
  uitest::ModalAnswer answer([&](wxDialog& dialog) {
    auto& input = dynamic_cast<CUserInputWithErrorDisplayStringDlg&>(dialog);
    input.InitDialog();  // as showing it does
    errors.push_back(input.GetView()->GetErrorText()->GetLabel().utf8_string());
    EXPECT_EQ(input.GetView()->GetNameField()->GetValue(), "Matte 150");
    input.GetView()->GetNameField()->SetValue(++asked == 1 ? "   " : "Glossy");
    return kPopupOk;
  });
  OpenMenu([](wxMenu&) { return kMediaPresetRename; });
  EXPECT_EQ(asked, 2);
  ASSERT_EQ(errors.size(), 2u);
  // The first opening has no error to show; the refusal is explained only on the second.
  EXPECT_EQ(errors[0], "");
  EXPECT_EQ(errors[1], "Name cannot be empty.");
  EXPECT_EQ(m_Model->GetMediaPresetName(kMatte), "Glossy");
  // The first selected preset gets the typed name and the next one a number behind it, so the two
  // do not end up with the same name.
  EXPECT_EQ(m_Model->GetMediaPresetName(kCanvas), "Glossy1");

  Select({2});
  OpenMenu([](wxMenu&) { return kMediaPresetSetAsDefault; });
  // The change is waited for because it need not have reached the model when the menu command
  // returns.
  EXPECT_TRUE(WaitUntil([&] { return m_Model->IsDefaultMediaPreset(kCanvas); }));

  // Delete arrives as the same event as the remove button's. The panel here only records it, so
  // kCanvas, now the default, is not deleted.
  OpenMenu([](wxMenu&) { return kMediaPresetDelete; });
  ASSERT_EQ(m_removed.size(), 1u);
  EXPECT_EQ(m_removed[0], std::vector<int>{kCanvas});

  // Counts the server's own tickets, so a copy that existed only in the client would not be found.
  const auto presetsOf = [&](int device) {
    int n = 0;
    for (int id : Server().ticketIds(TT_MEDIAPRESET))
      if (ServerValue(TT_MEDIAPRESET, id, "MediaPreset/ConnectedPrinter/ID") == std::to_string(device)) ++n;
    return n;
  };
  // The seed's count is taken first, so the check depends on the increase of one and not on how
  // many presets the spooler device has.
  const int onSpooler = presetsOf(kSpoolerDevice);
  Select({0});
  OpenMenu([](wxMenu&) { return kCopyToPrinterBase + kSpoolerDevice; });
  EXPECT_TRUE(WaitUntil([&] { return presetsOf(kSpoolerDevice) == onSpooler + 1; }));
}

// Clone media mapping: the device's external media table; OK duplicates the preset for the
// chosen medium, Cancel changes nothing.
TEST_F(MediaPresetListTest, CloneMediaMappingDuplicatesThePresetForTheChosenMedium) {
  Translate("LOAD MEDIA FROM MIS", "Load media from MIS");
  const auto presetsOfDevice = [&] {
    std::vector<int> ids;
    for (int id : Server().ticketIds(TT_MEDIAPRESET))
      if (ServerValue(TT_MEDIAPRESET, id, "MediaPreset/ConnectedPrinter/ID") == std::to_string(kNetworkDevice))
        ids.push_back(id);
    return ids;
  };
  const std::vector<int> before = presetsOfDevice();
  int chosen = -1;
  std::vector<wxString> titles;
  // Builds the dialog's answer for a given return code, so that Cancel and OK go through exactly
  // the same steps. The code is captured by value because the parameter is gone when the dialog
  // opens; everything else refers to the test's locals.
  const auto answerWith = [&](int code) {
    return [&, code](wxDialog& dialog) {
      auto& table = dynamic_cast<CEMTDlg&>(dialog);
      titles.push_back(table.GetTitle());
      // Called by hand because the dialog is answered without being shown; the table is read only
      // after this.
      table.InitDialog();
      uitest::Pump();
      ADVCTRLSNEW::CExternalMedialistctrl* const list = table.GetView()->GetList();
      wxTreeItemIdValue cookie;
      const wxTreeItemId first = list->GetFirstChild(list->GetRootItem(), cookie);
      EXPECT_TRUE(first.IsOk()) << "the seeded external media are listed";
      if (first.IsOk()) {
        list->SelectItem(first);
        // The event is sent explicitly, so the dialog learns of the selection without relying on
        // SelectItem to report it.
        wxTreeEvent event(wxEVT_TREE_SEL_CHANGED, list->GetId());
        event.SetItem(first);
        event.SetEventObject(list);
        list->GetEventHandler()->ProcessEvent(event);
        uitest::Pump();
      }
      // Read while the dialog still exists; the test checks it after the dialog has closed.
      chosen = table.GetSelectedMediaId();
      return code;
    };
  };
  // Row 1, since cloning is disabled for the default preset in row 0.
  Select({1});
  {
    // Each answer lives in its own block, so the cancelling one is gone before the next is
    // installed.
    uitest::ModalAnswer cancel(answerWith(wxID_CANCEL));
    OpenMenu([](wxMenu&) { return kMediaPresetCloneMapping; });
    EXPECT_EQ(cancel.Count(), 1);
  }
  // A copy made by mistake could reach the server late, so some time passes before the ids are
  // compared.
  uitest::PumpFor(200);
  EXPECT_EQ(presetsOfDevice(), before);
  {
    uitest::ModalAnswer ok(answerWith(5100));
    OpenMenu([](wxMenu&) { return kMediaPresetCloneMapping; });
    EXPECT_EQ(ok.Count(), 1);
  }
  // One title for each opening, in the capitals of the key and not in the translation's mixed
  // case.
  EXPECT_EQ(titles, (std::vector<wxString>{"LOAD MEDIA FROM MIS", "LOAD MEDIA FROM MIS"}));
  ASSERT_GE(chosen, 0);
  ASSERT_TRUE(WaitUntil([&] { return presetsOfDevice().size() == before.size() + 1; }));
  // Whether the medium fits the device and is mapped onto the copy is the model's part.
}

TEST_F(MediaPresetListTest, TheBorderPanelDrawsNoTopLine) {
  // Replaces the frame from SetUp and destroys the list in it, so m_list must not be used in this
  // test.
  m_frame = std::make_unique<uitest::TestFrame>(wxSize(200, 120));
  auto* const border = new COpenTopBorderPanel(m_frame->Panel(), wxID_ANY, wxPoint(10, 10), wxSize(120, 60));
  border->SetBackgroundColour(*wxWHITE);
  m_frame->Show();
  uitest::PumpPaints(border, 3);
  const wxImage image = uitest::Capture(border);
  // The edge checks rely on this size: with a width of 120 the last column is 119, and with a
  // height of 60 the last row is 59.
  ASSERT_EQ(image.GetWidth(), 120);
  const wxColour line(129, 131, 140);
  const auto at = [&](int x, int y) { return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)); };
  EXPECT_EQ(at(0, 30), line);    // left
  EXPECT_EQ(at(119, 30), line);  // right
  EXPECT_EQ(at(60, 59), line);   // bottom
  EXPECT_EQ(at(60, 0), *wxWHITE);  // no top
  // The middle keeps the background, so the line colour found at the edges is a border and not a
  // fill.
  EXPECT_EQ(at(60, 30), *wxWHITE);
  uitest::SaveCapture(m_frame->Frame(), "devicepages-border-panel");
}

}  // namespace
}  // namespace devicepages_test
