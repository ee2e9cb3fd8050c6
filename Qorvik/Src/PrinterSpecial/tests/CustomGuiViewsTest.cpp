// The custom-GUI tab's views: the data-view list and its row action, the popup layouts, the
// direct and toggling actions of preset 15, and the port tab (the fixture tells the seed).
#include <filesystem>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/datetime.h>
#include <wx/frame.h>
#include <wx/radiobut.h>

#include "Adapter/PortStateTicketAdapter.h"
#include "CustomGuiActionsFixture.h"
#include "PrinterSpecial/CustomActionPopupWindow.h"
#include "PrinterSpecial/DataViewListCtrlTarvo.h"
#include "PrinterSpecial/DevicePortSpecialCustomGui.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace {

using DialogPopup = CustomActionPopupWindow<wxDialog, Manager>;
using FramePopup = CustomActionPopupWindow<wxFrame, Manager>;

constexpr const char* kGui = "Output/Prn/Info/CustomGui/";
const std::string kUs = "\x1F";

// A record list: each field followed by the unit separator.
std::string Records(const std::vector<std::pair<int, std::string>>& records) {
  std::string text;
  for (const auto& [number, value] : records) text += std::to_string(number) + kUs + value + kUs;
  return text;
}

class CustomGuiViews : public CustomGuiActions {
 protected:
  CQorvikDeviceSpecialCustomGui* OpenViews(bool waitForNotifications = true) {
    return Open(waitForNotifications, kViewsPreset, kViewsOptions);
  }
  static wxDataViewListCtrlTarvo* List(CQorvikSpecialCustomGui* tab) {
    return dynamic_cast<wxDataViewListCtrlTarvo*>(tab->FindWindow(tab->GetWindowIdOfGuid("jobs")));
  }
  // The widest rows the list takes: its largest client width less its frame and scroll bar,
  // which come on top once it is on the screen.
  static int MaxRowsWidth(wxDataViewListCtrlTarvo* list) {
    uitest::PumpUntil([&] { return list->RowsWidth() > 1; });
    uitest::PumpFor(100);
    return list->GetMaxClientSize().x - (list->GetSize().x - list->RowsWidth());
  }
  static std::string Cell(wxDataViewListCtrlTarvo* list, unsigned row, unsigned column) {
    wxVariant value;
    list->GetValue(value, row, column);
    if (value.GetType() == "bool") return value.GetBool() ? "true" : "false";
    if (value.GetType() == "long") return std::to_string(value.GetLong());
    return value.GetString().utf8_string();
  }
  // Replaces one element of a text array of the printer options' description.
  void SetDescriptionText(const std::string& array, size_t index, const std::string& text) {
    std::vector<std::string> texts = ServerTexts(TT_PRINTEROPTIONS, kViewsOptions, kGui + array);
    ASSERT_LT(index, texts.size());
    texts[index] = text;
    SetTexts(TT_PRINTEROPTIONS, kViewsOptions, kGui + array, texts);
  }
  std::string ViewsOption(const std::string& key) { return OptionText(key, kViewsOptions); }
  bool ViewsOptionAbsent(const std::string& key) { return OptionAbsent(key, kViewsOptions); }
  static std::vector<FramePopup*> Frames() {
    std::vector<FramePopup*> frames;
    for (wxWindow* window : wxTopLevelWindows)
      if (auto* const frame = dynamic_cast<FramePopup*>(window); frame && frame->IsShown()) frames.push_back(frame);
    return frames;
  }
  static void CloseFrames() {
    for (FramePopup* frame : Frames()) frame->Destroy();
    uitest::Pump();
  }
  void TearDown() override {
    CloseFrames();
    CustomGuiActions::TearDown();
  }
};

// ---- the data-view list --------------------------------------------------------------------

TEST_F(CustomGuiViews, TheListShowsItsColumnsRowsAndCellColours) {
  LogIn();
  CQorvikDeviceSpecialCustomGui* const tab = OpenViews(false);
  wxDataViewListCtrlTarvo* const list = List(tab);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->GetColumnCount(), 5u);
  const char* const titles[] = {"Job", "Ink", "Done", "Progress", "Date"};
  const int kinds[] = {11, 13, 12, 14, 15};
  for (unsigned c = 0; c < 5; ++c) {
    EXPECT_EQ(list->GetColumn(c)->GetTitle(), titles[c]);
    EXPECT_EQ(list->ColumnRecords()[c].kind, kinds[c]);
  }
  EXPECT_EQ(list->GetColumn(0)->GetMinWidth(), 120);
  EXPECT_TRUE(list->GetColumn(2)->IsHidden());  // its word's column flag 8
  EXPECT_TRUE(dynamic_cast<wxDataViewRendererTarvo*>(list->GetColumn(0)->GetRenderer()));  // word bit 14
  EXPECT_TRUE(dynamic_cast<wxDataViewRendererTarvo*>(list->GetColumn(1)->GetRenderer()));
  EXPECT_FALSE(dynamic_cast<wxDataViewRendererTarvo*>(list->GetColumn(4)->GetRenderer()));

  ASSERT_EQ(list->GetItemCount(), 3);
  EXPECT_EQ(Cell(list, 1, 0), "Sam's banner");
  EXPECT_EQ(Cell(list, 0, 1), "45 %");
  EXPECT_EQ(Cell(list, 0, 2), "true");
  EXPECT_EQ(Cell(list, 1, 3), "40");
  EXPECT_EQ(Cell(list, 0, 4), "2024-05-01");
  EXPECT_EQ(Cell(list, 1, 4), wxDateTime::Now().FormatDate().utf8_string());  // an empty date cell
  ASSERT_EQ(list->CellColours().size(), 3u);
  const CellColour red = list->CellColours()[0][0];
  EXPECT_EQ(red.set, 1);
  EXPECT_EQ(red.red, 200);
  EXPECT_EQ(red.alpha, 255);
  EXPECT_EQ(list->CellColours()[2][0].set, 0);  // -1
  // The sum of the column widths (490) is larger than the entry's 300.
  EXPECT_EQ(MaxRowsWidth(list), 490);
  EXPECT_EQ(list->GetListHeight(), 3 * list->GetListRowHeight());
}

TEST_F(CustomGuiViews, MalformedListEntriesBuildNoListAndUseTheirWindowId) {
  const std::string goodId = Records({{640, "jobs"}, {300, "ignored"}});
  const std::string row = Records({{-1, "A"}, {-1, "10"}, {-1, "1"}, {-1, "5"}, {-1, ""}});
  const struct {
    const char* what;
    std::string id, label, row;
    bool built;
    int maxWidth;
  } cases[] = {
      {"a wider minimum", Records({{640, "jobs"}, {600, ""}}), "", row, true, 600},
      {"one ID record", Records({{640, "jobs"}}), "", row, false, 0},
      {"no end separator", goodId.substr(0, goodId.size() - 1), "", row, false, 0},
      {"a row too long", goodId, "", row + Records({{-1, "x"}}), false, 0},
      {"a row too short", goodId, "", Records({{-1, "A"}, {-1, "10"}}), false, 0},
      {"a column of kind 7",
       goodId, Records({{11, "Job"}, {7, "Skipped"}, {12, "Done"}, {14, "Progress"}, {15, "Date"}}), row, true, 490},
  };
  const auto array = [&](const char* name) { return ServerTexts(TT_PRINTEROPTIONS, kViewsOptions, kGui + std::string(name)); };
  const std::vector<std::string> ids = array("ID"), labels = array("Label"), subIds = array("Sup/ID");
  for (const auto& c : cases) {
    SetTexts(TT_PRINTEROPTIONS, kViewsOptions, kGui + std::string("ID"), ids);
    SetTexts(TT_PRINTEROPTIONS, kViewsOptions, kGui + std::string("Label"), labels);
    SetTexts(TT_PRINTEROPTIONS, kViewsOptions, kGui + std::string("Sup/ID"), subIds);
    SetDescriptionText("ID", 1, c.id);
    if (!c.label.empty()) SetDescriptionText("Label", 1, c.label);
    SetDescriptionText("Sup/ID", 0, c.row);
    LogIn();
    CQorvikDeviceSpecialCustomGui* const tab = OpenViews(false);
    wxDataViewListCtrlTarvo* const list = dynamic_cast<wxDataViewListCtrlTarvo*>(tab->FindWindow(1001));
    EXPECT_EQ(list != nullptr, c.built) << c.what;
    EXPECT_EQ(tab->GetControlId("popBtn"), 1004) << c.what;  // the list's window id is used up
    if (list && c.built) {
      EXPECT_EQ(MaxRowsWidth(list), c.maxWidth) << c.what;
      if (std::string(c.what) == "a column of kind 7") {
        // No column and no value for kind 7: "Done" takes the third record.
        ASSERT_EQ(list->GetColumnCount(), 4u);
        EXPECT_EQ(list->GetColumn(1)->GetTitle(), "Done");
        EXPECT_EQ(Cell(list, 0, 1), "true");
        EXPECT_EQ(Cell(list, 0, 2), "5");
      }
    }
    LogOff();
  }
}

TEST_F(CustomGuiViews, ARowActionRewritesItsRowFromTheServersRecords) {
  LogIn();
  CQorvikDeviceSpecialCustomGui* const tab = OpenViews();
  // The second row action names records 0 and 2 only: it was dropped and logged.
  EXPECT_TRUE(m_Log.Has("CustomGUIActionRegisterDataViewListRowUpdate(" + std::string(kOpt) +
                            "BadRow): targetCtrlGUID(",
                        0));
  wxDataViewListCtrlTarvo* const list = List(tab);
  ASSERT_TRUE(list);
  const std::string key = std::string(kOpt) + "JobRow";
  const int green = static_cast<int>(0xFF00C000u);
  Message(key, Records({{-1, "Banner B"}, {green, "95 %"}, {-1, "1"}, {-1, "95"}, {0, "ignored"}}), kViewsOptions);
  ASSERT_TRUE(uitest::PumpUntil([&] { return Cell(list, 1, 0) == "Banner B"; }));
  EXPECT_EQ(Cell(list, 1, 1), "95 %");
  EXPECT_EQ(Cell(list, 1, 2), "true");
  EXPECT_EQ(Cell(list, 1, 3), "95");
  EXPECT_EQ(Cell(list, 1, 4), wxDateTime::Now().FormatDate().utf8_string());
  EXPECT_EQ(list->CellColours()[1][1].green, 0xC0);
  EXPECT_FALSE(list->GetColumn(2)->IsHidden());  // a record for the hidden column shows it
  EXPECT_EQ(Cell(list, 0, 0), "Poster A");       // the other rows keep theirs
  EXPECT_TRUE(uitest::PumpUntil([&] { return ViewsOptionAbsent(key); }));  // its record 2 is "0"

  // Records of id 0 change nothing; the column shown for the last update hides again.
  Message(key, Records({{-1, "Banner C"}, {0, ""}, {0, ""}, {0, ""}, {0, ""}}), kViewsOptions);
  ASSERT_TRUE(uitest::PumpUntil([&] { return Cell(list, 1, 0) == "Banner C"; }));
  EXPECT_TRUE(list->GetColumn(2)->IsHidden());
  EXPECT_EQ(Cell(list, 1, 1), "95 %");

  // Fewer records than columns: nothing changes, the message is still taken.
  Message(key, Records({{-1, "Short"}, {-1, "1 %"}}), kViewsOptions);
  ASSERT_TRUE(uitest::PumpUntil([&] { return ViewsOptionAbsent(key); }));
  EXPECT_EQ(Cell(list, 1, 0), "Banner C");

  // An action on row 7 of a list of three rows writes nowhere.
  const std::string far = std::string(kOpt) + "JobRowFar";
  Message(far, Records({{-1, "Nowhere"}, {-1, "5 %"}, {-1, "0"}, {-1, "5"}, {-1, ""}}), kViewsOptions);
  ASSERT_TRUE(uitest::PumpUntil([&] { return ViewsOptionAbsent(far); }));
  ASSERT_EQ(list->GetItemCount(), 3);
  for (unsigned row = 0; row < 3; ++row) EXPECT_NE(Cell(list, row, 0), "Nowhere");
}

// ---- popups --------------------------------------------------------------------------------

TEST_F(CustomGuiViews, ADialogPopupShowsOnlyItsGroupAndKeepsDoNotShowAgain) {
  LogIn();
  CQorvikDeviceSpecialCustomGui* const tab = OpenViews();
  EXPECT_FALSE(Control<wxSpinCtrlDbl>(tab, "popSpin"));  // the tab leaves the popup's group out
  EXPECT_TRUE(Control<wxCheckBox>(tab, "frameChk"));
  const std::string showKey = std::string(kOpt) + "popBtn/ShowLayoutInPopupWindow";
  struct Seen {
    std::string title;
    bool popSpin = false, outside = false, box = false, boxChecked = false, icon = false;
    long style = 0;
  };
  std::vector<Seen> seen;
  bool tickBox = false;
  uitest::ModalAnswer answer([&](wxDialog& dialog) {
    auto* const popup = dynamic_cast<DialogPopup*>(&dialog);
    if (!popup) return static_cast<int>(wxID_CANCEL);
    Seen s;
    s.title = popup->GetTitle().utf8_string();
    CQorvikSpecialCustomGui* const layout = popup->GetLayoutGui();
    s.popSpin = layout && dynamic_cast<wxSpinCtrlDbl*>(layout->FindWindow(layout->GetWindowIdOfGuid("popSpin")));
    s.outside = layout && (layout->GetWindowIdOfGuid("frameChk") != -1 || layout->GetWindowIdOfGuid("title") != -1 ||
                           layout->GetWindowIdOfGuid("jobs") != -1);
    s.box = popup->GetDoNotShowAgainCheckBox() != nullptr;
    s.boxChecked = s.box && popup->GetDoNotShowAgainCheckBox()->GetValue();
    s.icon = popup->GetIcon().IsOk();
    s.style = popup->GetWindowStyleFlag();
    if (tickBox && s.box) {
      popup->GetDoNotShowAgainCheckBox()->SetValue(true);
      Fire(popup->GetDoNotShowAgainCheckBox(), wxEVT_CHECKBOX, 1);
    }
    seen.push_back(s);
    return static_cast<int>(wxID_OK);
  });

  auto* const button = Control<wxButton>(tab, "popBtn");
  Click(button);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].title, "Heater settings... [Popup printer 15]");
  EXPECT_TRUE(seen[0].popSpin);
  EXPECT_FALSE(seen[0].outside);  // a layout builds only its group
  EXPECT_FALSE(seen[0].box);      // a click, and the user never chose: no box
  EXPECT_TRUE(seen[0].icon);
  EXPECT_FALSE(seen[0].style & wxSTAY_ON_TOP);
  EXPECT_TRUE(button->IsEnabled());

  // The server's message opens it with the box; ticking it keeps the choice on the server.
  tickBox = true;
  const std::string message = std::string(kOpt) + "PopMsg";
  Message(message, "Enable", kViewsOptions);
  ASSERT_TRUE(uitest::PumpUntil([&] { return seen.size() == 2; }));
  EXPECT_TRUE(seen[1].box);
  EXPECT_FALSE(seen[1].boxChecked);
  EXPECT_EQ(ServerNumbers(TT_PRINTEROPTIONS, kViewsOptions, showKey), std::vector<double>{1});
  EXPECT_TRUE(uitest::PumpUntil([&] { return ViewsOptionAbsent(message); }));

  // Chosen not to see it again: the next message opens nothing; a click shows the box ticked.
  tickBox = false;
  Message(message, "Enable", kViewsOptions);
  uitest::PumpFor(200);
  EXPECT_EQ(seen.size(), 2u);
  Click(button);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_TRUE(seen[2].boxChecked);

  Click(Control<wxButton>(tab, "topBtn"));
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_TRUE(seen[3].style & wxSTAY_ON_TOP);
}

TEST_F(CustomGuiViews, AReloadAskedForWhileADialogPopupRunsWaitsForItsEnd) {
  LogIn();
  CQorvikDeviceSpecialCustomGui* const tab = OpenViews();
  MarkBuilt(tab, "popBtn");
  const auto rebuilt = [&] { return Rebuilt(tab, "popBtn"); };
  bool rebuiltMeanwhile = true;
  uitest::ModalAnswer answer([&](wxDialog&) {
    // The reload request reaches the tab while the dialog's loop runs.
    const std::string own = tab->GetActionManager().ownKey().utf8_string();
    tab->GetActionManager().requestReload();
    EXPECT_TRUE(uitest::PumpUntil([&] { return ViewsOptionAbsent(own); }));
    uitest::Pump();
    rebuiltMeanwhile = rebuilt();
    return static_cast<int>(wxID_OK);
  });
  Click(Control<wxButton>(tab, "popBtn"));
  EXPECT_EQ(answer.Count(), 1);
  EXPECT_FALSE(rebuiltMeanwhile);
  ASSERT_TRUE(uitest::PumpUntil(rebuilt));
  EXPECT_TRUE(Control<wxButton>(tab, "popBtn")->IsEnabled());
}

TEST_F(CustomGuiViews, AFramePopupStaysOpenTakesItsGroupAndEndsWithItsTicket) {
  LogIn();
  CQorvikDeviceSpecialCustomGui* const tab = OpenViews();
  ASSERT_TRUE(Control<wxCheckBox>(tab, "frameChk"));
  MarkBuilt(tab, "frameBtn");
  wxWindow* const before = Control<wxButton>(tab, "frameBtn");
  Click(before);
  ASSERT_EQ(Frames().size(), 1u);
  FramePopup* const frame = Frames().front();
  EXPECT_EQ(frame->GetTitle(), "Open in window [Popup printer 15]");
  ASSERT_TRUE(frame->GetLayoutGui());
  EXPECT_NE(frame->GetLayoutGui()->GetWindowIdOfGuid("frameChk"), -1);
  EXPECT_TRUE(m_Log.Has("CustomGUIActionManager:: stopping execution for control id=" +
                            std::to_string(before->GetId()),
                        1));
  // The frame asked for a reload: the rebuilt tab leaves the group to the frame and waits.
  ASSERT_TRUE(uitest::PumpUntil([&] { return Rebuilt(tab, "frameBtn"); }));
  EXPECT_FALSE(Control<wxCheckBox>(tab, "frameChk"));
  auto* const button = Control<wxButton>(tab, "frameBtn");
  EXPECT_FALSE(button->IsEnabled());
  // The rebuilt tab listens again before the frame is closed (until then a reload request is
  // only taken off the server).
  ASSERT_TRUE(uitest::PumpUntil([&] { return tab->GetActionManager().isSubscribed(TT_PRINTEROPTIONS, kViewsOptions); }));

  // A second click only brings the frame to the front.
  Click(button);
  uitest::Pump();
  EXPECT_EQ(Frames().size(), 1u);

  // Closing it gives the group back to the tab.
  frame->Close();
  ASSERT_TRUE(uitest::PumpUntil([&] { return Control<wxCheckBox>(tab, "frameChk") != nullptr; }));
  EXPECT_TRUE(uitest::PumpUntil([&] { return Control<wxButton>(tab, "frameBtn")->IsEnabled(); }));
  EXPECT_TRUE(Frames().empty());

  // A frame may outlive its tab: closing it then asks nothing of the tab.
  Click(Control<wxButton>(tab, "frameBtn"));
  ASSERT_EQ(Frames().size(), 1u);
  FramePopup* const orphan = Frames().front();
  m_frame.reset();
  uitest::Pump();
  orphan->Close();
  uitest::Pump();
  EXPECT_TRUE(Frames().empty());
}

TEST_F(CustomGuiViews, AFramePopupWhoseTicketIsGoneEndsWhenTheMouseEntersIt) {
  LogIn();
  CQorvikDeviceSpecialCustomGui* const tab = OpenViews();
  Click(Control<wxButton>(tab, "frameBtn"));
  ASSERT_EQ(Frames().size(), 1u);
  uitest::SendMouse(Frames().front(), wxEVT_ENTER_WINDOW);
  EXPECT_EQ(Frames().size(), 1u);
  ASSERT_TRUE(Server().deleteTicket(TT_PRINTEROPTIONS, kViewsOptions));
  // Once the session's copy of the tickets has lost it.
  EXPECT_TRUE(uitest::PumpUntil([&] {
    if (Frames().empty()) return true;
    uitest::SendMouse(Frames().front(), wxEVT_ENTER_WINDOW);
    return false;
  }));
}

TEST_F(CustomGuiViews, AThrowingActionStopsTheRunAndNothingIsWritten) {
  LogIn();
  CQorvikDeviceSpecialCustomGui* const tab = OpenViews(false);
  auto* const box = Control<wxCheckBox>(tab, "winChk");
  box->SetValue(true);
  Fire(box, wxEVT_CHECKBOX, 1);
  // The frame action threw after opening its frame: neither the box's own key nor the key of
  // the action after it is written.
  EXPECT_EQ(Frames().size(), 1u);
  EXPECT_EQ(Pending(std::string(kKey) + "WinChk", kViewsPreset), "<none>");
  EXPECT_EQ(PendingOption(std::string(kOpt) + "WinChkCopy", kViewsPreset), "<none>");
}

TEST_F(CustomGuiViews, ThePopupIconIsLoadedOnceFromTheIconsFolder) {
  LogIn();
  CQorvikDeviceSpecialCustomGui* const tab = OpenViews(false);
  Manager& manager = tab->GetActionManager();
  const wxIcon& icon = manager.getPopupIcon();
  EXPECT_TRUE(icon.IsOk());
  EXPECT_EQ(&icon, &manager.getPopupIcon());
  CQorvikDeviceSpecialCustomGui other(m_frame->Panel(), 4);
  EXPECT_EQ(&icon, &other.GetActionManager().getPopupIcon());
}

// ---- direct and toggling actions -----------------------------------------------------------

TEST_F(CustomGuiViews, DirectActionsWriteStraightToTheServer) {
  LogIn();
  CQorvikDeviceSpecialCustomGui* const tab = OpenViews(false);
  // Type 29 at the build: the group follows the port-state list of the media type, nothing is
  // written. The preset's finish is not set, so the choice shows "Gloss", which is listed.
  auto* const finish = Control<wxChoice>(tab, "medChoice");
  auto* const medLabel = dynamic_cast<wxWindow*>(tab->FindWindow(tab->GetControlId("medLbl")));
  ASSERT_TRUE(finish && medLabel);
  EXPECT_TRUE(medLabel->IsShown());
  EXPECT_TRUE(ViewsOptionAbsent(std::string(kOpt) + "MedFinishCopy"));

  Choose(finish, 1);  // "Matte" is not listed
  EXPECT_FALSE(medLabel->IsShown());
  EXPECT_EQ(ViewsOption(std::string(kOpt) + "MedFinishCopy"), "Matte");
  EXPECT_EQ(ServerTexts(TT_MEDIAPRESET, kViewsPreset, std::string(kKey) + "MedFinish"),
            std::vector<std::string>{"Matte"});
  EXPECT_FALSE(BasePropertyAdapter().HasChanges(TT_MEDIAPRESET, kViewsPreset));  // the tab's own write is skipped
  Choose(finish, 2);  // "Satin" is
  EXPECT_TRUE(medLabel->IsShown());

  // Type 19: the same direct writes, without the initial run.
  auto* const passes = Control<wxSpinCtrlDbl>(tab, "dirSpin");
  passes->SetValue(6.0);
  Fire(passes, wxEVT_TEXT);
  EXPECT_EQ(ViewsOption(std::string(kOpt) + "DirSpinCopy"), "6");
  EXPECT_EQ(ServerTexts(TT_MEDIAPRESET, kViewsPreset, std::string(kKey) + "DirSpin"), std::vector<std::string>{"6"});
  EXPECT_FALSE(BasePropertyAdapter().HasChanges(TT_MEDIAPRESET, kViewsPreset));
}

TEST_F(CustomGuiViews, ToggleActionSwitchesBetweenTwoControlsAndWritesTheRadiosValue) {
  const std::string key = std::string(kOpt) + "spinFirstCustAct";
  const auto written = [&] { return QorvikMediaSpecialSettingsAdapter(kViewsPreset).GetSpecialSettingsInt(key, -1); };
  // The build's own run enables the pair by the stored state; the radio selected at the build
  // then runs its actions, which switch the pair once and write its value (0).
  const struct {
    const char* stored;
    bool firstEnabled;
  } cases[] = {{"", false}, {"radB", true}};
  for (const auto& c : cases) {
    if (*c.stored) SetText(TT_MEDIAPRESET, kViewsPreset, "Output/Prn/Specific/CustomGui/radA", c.stored);
    LogIn();
    CQorvikDeviceSpecialCustomGui* const tab = OpenViews(false);
    auto* const first = Control<wxSpinCtrlDbl>(tab, "spinFirst");
    auto* const second = Control<wxSpinCtrlDbl>(tab, "spinSecond");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->IsEnabled(), c.firstEnabled) << c.stored;
    EXPECT_NE(second->IsEnabled(), c.firstEnabled) << c.stored;
    EXPECT_EQ(written(), 0) << c.stored;
    LogOff();
  }

  SetText(TT_MEDIAPRESET, kViewsPreset, "Output/Prn/Specific/CustomGui/radA", "");
  LogIn();
  CQorvikDeviceSpecialCustomGui* const tab = OpenViews(false);
  auto* const first = Control<wxSpinCtrlDbl>(tab, "spinFirst");
  auto* const second = Control<wxSpinCtrlDbl>(tab, "spinSecond");
  // Another control's event changes nothing.
  second->SetValue(7.0);
  Fire(second, wxEVT_TEXT);
  EXPECT_FALSE(first->IsEnabled());
  EXPECT_TRUE(second->IsEnabled());
  // The toggling radio's sibling and the radio itself switch the pair in turn.
  Fire(tab->FindWindow(tab->GetControlId("radB")), wxEVT_RADIOBUTTON);
  EXPECT_TRUE(first->IsEnabled());
  EXPECT_FALSE(second->IsEnabled());
  EXPECT_EQ(written(), 1);
  Fire(tab->FindWindow(tab->GetControlId("radA")), wxEVT_RADIOBUTTON);
  EXPECT_FALSE(first->IsEnabled());
  EXPECT_TRUE(second->IsEnabled());
  EXPECT_EQ(written(), 0);
}

// ---- the port tab --------------------------------------------------------------------------

TEST_F(CustomGuiViews, ThePortTabAppliesOnlyToJdfOutputWithAnAddress) {
  const struct {
    int portType, portState;
    const char* address;
    bool applies;
  } cases[] = {{512, kViewsPortState, "192.0.2.10", true}, {512, kViewsPortState, "127.0.0.1", false},
               {512, kViewsPortState, "", false},          {2, kViewsPortState, "192.0.2.10", false},
               {512, 0, "192.0.2.10", false},              {512, -1, "192.0.2.10", false}};
  for (const auto& c : cases) {
    SetInt(TT_OUTPUTDEVICE, kViewsDevice, "Port/Type", c.portType);
    SetInt(TT_OUTPUTDEVICE, kViewsDevice, "Port/StatusTicketID", c.portState);
    SetText(TT_PORT, kViewsPortState, "JDF/Out/Device/ID", c.address);
    LogIn();
    m_frame = std::make_unique<uitest::TestFrame>();
    {
      CQorvikDevicePortSpecialCustomGui tab(m_frame->Panel(), 5);
      EXPECT_EQ(tab.Load(TT_MEDIAPRESET, kViewsPreset), c.applies) << c.portType << " " << c.portState << " " << c.address;
    }
    LogOff();
  }
}

TEST_F(CustomGuiViews, ThePortTabBuildsThePortsDescriptionAndShowsTheStoredCustomWorkspace) {
  const struct {
    const char* stored;
    const char* shown;
  } cases[] = {{"night SHIFT", "Night shift"}, {"Harbour", "Custom"}};
  for (const auto& c : cases) {
    SetText(TT_MEDIAPRESET, kViewsPreset, "Output/Prn/Specific/Attribute/ValueName_String_Custom", c.stored);
    LogIn();
    auto* const tab = Open<CQorvikDevicePortSpecialCustomGui>(false, kViewsPreset, kViewsOptions);
    EXPECT_TRUE(Control<wxCheckBox>(tab, "jdfChk"));
    EXPECT_FALSE(tab->FindWindow(tab->GetControlId("jobs")));  // nothing of the printer's description
    EXPECT_EQ(Control<wxChoice>(tab, "ws")->GetStringSelection(), c.shown) << c.stored;
    EXPECT_FALSE(BasePropertyAdapter().HasChanges(TT_MEDIAPRESET, kViewsPreset));
    LogOff();
  }
}

// ---- screenshots ---------------------------------------------------------------------------

TEST_F(CustomGuiViews, CustomGuiActionsScreenshot) {
  LogIn();
  CQorvikDeviceSpecialCustomGui* const tab = OpenViews();
  uitest::PumpPaints(m_frame->Frame(), 3);
  const std::string path = uitest::SaveCapture(m_frame->Frame(), "CustomGuiActionsScreenshot_list");
  EXPECT_TRUE(std::filesystem::exists(path));
  // The bar cells paint their colours: the first row's bar is green.
  wxDataViewListCtrlTarvo* const list = List(tab);
  ASSERT_TRUE(list);
  const wxImage image = uitest::Capture(list);
  int green = 0;
  for (int y = 0; y < image.GetHeight(); ++y)
    for (int x = 0; x < image.GetWidth(); ++x)
      if (image.GetGreen(x, y) > 120 && image.GetRed(x, y) < 90 && image.GetBlue(x, y) < 110) ++green;
  EXPECT_GT(green, 20);

  std::string popupPath;
  uitest::ModalAnswer answer([&](wxDialog& dialog) {
    dialog.Show();
    uitest::PumpPaints(&dialog, 3);
    popupPath = uitest::SaveCapture(&dialog, "CustomGuiActionsScreenshot_popup");
    dialog.Hide();
    return static_cast<int>(wxID_OK);
  });
  Message(std::string(kOpt) + "PopMsg", "Enable", kViewsOptions);
  ASSERT_TRUE(uitest::PumpUntil([&] { return !popupPath.empty(); }));
  EXPECT_TRUE(std::filesystem::exists(popupPath));
}

}  // namespace
