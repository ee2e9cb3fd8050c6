// The custom-GUI tab's actions against the simulated server (the fixture tells the seed).
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/textctrl.h>

#include "Adapter/ServerInfoAdapter.h"
#include "Event/Broadcaster.h"
#include "CustomControl/Labels.h"
#include "CustomGuiActionsFixture.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace {

TEST_F(CustomGuiActions, TheBuildKeepsOneHandlerPerHandledEntryAndTheGroupsOfTheClient) {
  LogIn();
  // The tests that pass false look at the state right after the build and do not wait until the
  // manager listens to the server.
  CQorvikDeviceSpecialCustomGui* const tab = Open(false);
  const Manager& manager = tab->GetActionManager();
  // The reload handler and 19 actions; "0", "30", "-1" and letters make nothing, the groups of
  // one client make nothing either, and the button in the hidden group loses its handler.
  EXPECT_EQ(manager.handlerCount(), 20u);
  ASSERT_EQ(manager.hiddenGroups().size(), 1u);
  EXPECT_EQ(manager.hiddenGroups().begin()->group, "grpHidden");
  ASSERT_EQ(manager.disabledGroups().size(), 1u);
  EXPECT_EQ(manager.disabledGroups().begin()->group, "grpDis");
  // The manager's group lists and the real controls are checked together: a hidden group hides its
  // choice, a disabled one greys its spin, and "spinP" stays visible.
  EXPECT_FALSE(Control<wxChoice>(tab, "dockmap")->IsShown());
  EXPECT_FALSE(Control<wxSpinCtrlDbl>(tab, "spinD")->IsEnabled());
  EXPECT_TRUE(Control<wxSpinCtrlDbl>(tab, "spinP")->IsShown());

  // An action entry after the control whose GUID it names takes that GUID's constrained id.
  EXPECT_NE(manager.findConstrainedControl("edge"), -1);
  // The id bound to "edge" is not that of the control with this GUID, whereas "spinB" below still
  // resolves to its own control. An unlisted GUID gives -1.
  EXPECT_NE(manager.findConstrainedControl("edge"), tab->GetControlId("edge"));
  EXPECT_EQ(manager.findConstrainedControl("spinB"), tab->GetControlId("spinB"));
  EXPECT_EQ(manager.findConstrainedControl("unlisted"), -1);

  // A rebuild starts again from the reload handler alone.
  auto& mutableManager = tab->GetActionManager();
  mutableManager.clear();
  // Clearing does not go down to zero: the handler for reload requests remains, so the count is 1.
  EXPECT_EQ(mutableManager.handlerCount(), 1u);
  EXPECT_TRUE(mutableManager.hiddenGroups().empty());
}

TEST_F(CustomGuiActions, TwoTabsHaveTheirOwnReloadKeys) {
  LogIn();
  m_frame = std::make_unique<uitest::TestFrame>();
  // Both tabs exist at once on the same frame, so their keys must differ for a reload request to
  // reach just one of them.
  CQorvikDeviceSpecialCustomGui first(m_frame->Panel(), 4), second(m_frame->Panel(), 4);
  const wxString a = first.GetActionManager().ownKey(), b = second.GetActionManager().ownKey();
  EXPECT_NE(a, b);
  EXPECT_TRUE(a.StartsWith("Output/Prn/Specific/CustomGui/"));
  // Being longer than the prefix proves that something tab-specific follows it.
  EXPECT_GT(a.length(), wxString("Output/Prn/Specific/CustomGui/").length());
}

TEST_F(CustomGuiActions, OnlyListedControlsActAndASuppressedEventIsConsumedOnce) {
  LogIn();
  CQorvikDeviceSpecialCustomGui* const tab = Open(false);
  Manager& manager = tab->GetActionManager();
  auto* const pressure = Control<wxSpinCtrlDbl>(tab, "spinP");
  // A click on a button without an action comes first, to show that the hiding below is caused by
  // "hideBtn" and not by clicks in general.
  Click(Control<wxButton>(tab, "unlisted"));
  EXPECT_TRUE(pressure->IsShown());
  Click(Control<wxButton>(tab, "hideBtn"));
  EXPECT_FALSE(pressure->IsShown());

  const int id = tab->GetControlId("txt");
  // Suppressing the same id twice leaves one mark, not a count of two: the first executeActions is
  // refused and the second goes through.
  manager.suppressControlEvent(id);
  manager.suppressControlEvent(id);
  EXPECT_FALSE(manager.executeActions(id));
  EXPECT_TRUE(manager.executeActions(id));
}

TEST_F(CustomGuiActions, SpinRangeLinkRaisesTheSecondControlAfterTheRealDelay) {
  LogIn();
  CQorvikDeviceSpecialCustomGui* const tab = Open(false);
  auto* const first = Control<wxSpinCtrlDbl>(tab, "spinA");
  auto* const second = Control<wxSpinCtrlDbl>(tab, "spinB");
  ASSERT_TRUE(first && second);
  // The event is sent by hand after the value is set, as typing would do. The second spin must
  // have followed by the time Fire returns, without pumping the event loop.
  first->SetValue(50.0);
  Fire(first, wxEVT_TEXT);
  EXPECT_EQ(second->GetValue(), 50.0);  // typing into the first never waits
  EXPECT_TRUE(tab->AreControlEventsEnabled());

  // ChangeValue sets the number without an event, so the Fire below is the one that starts the
  // delayed correction. 20 is below the first control's 50.
  second->ChangeValue(20.0);
  Fire(second, wxEVT_TEXT);
  // Control events are off while the correction is pending and must be on again after it.
  EXPECT_FALSE(tab->AreControlEventsEnabled());
  // After 600 ms the value must still be 20, which shows that the correction really waits. It then
  // has up to 3 more seconds to raise it to 50.
  uitest::PumpFor(600);
  EXPECT_EQ(second->GetValue(), 20.0);
  EXPECT_TRUE(uitest::PumpUntil([&] { return second->GetValue() == 50.0; }, 3000));
  EXPECT_TRUE(tab->AreControlEventsEnabled());
}

TEST_F(CustomGuiActions, ControlToKeyWritesThePendingOptionAndTheInitialRunOnlyShowsTheGroup) {
  struct Case {
    std::vector<std::string> listed;
    bool shown;
  } cases[] = {{{"1", "3"}, true}, {{"2"}, false}};
  for (const Case& c : cases) {
    LogIn();
    // The key that holds the listed modes ends with the media type id, so the id is read from the
    // preset instead of being written into the test.
    const int m = QorvikMediaSpecialSettingsAdapter(kPreset).GetMediaTypeIDOrEPL();
    SetTexts(TT_PORT, kPortStatus, std::string(kOpt) + "grpQ/" + std::to_string(m), c.listed);
    CQorvikDeviceSpecialCustomGui* const tab = Open(false);
    EXPECT_EQ(Control<wxSpinCtrlDbl>(tab, "spinQ")->IsShown(), c.shown) << c.listed.front();
    // The first run may show or hide the group but must write nothing, so the copy has to be
    // absent both among the pending changes and on the server.
    EXPECT_EQ(PendingOption(std::string(kOpt) + "PModeCopy"), "<none>");
    EXPECT_TRUE(OptionAbsent(std::string(kOpt) + "PModeCopy"));

    auto* const text = Control<wxTextCtrl>(tab, "txt");
    text->ChangeValue("Roll 3");
    // One typed text has to arrive in two places: the option named by the action and the control's
    // own key.
    Fire(text, wxEVT_TEXT);
    EXPECT_EQ(PendingOption(std::string(kOpt) + "TxtCopy"), "Roll 3");
    EXPECT_EQ(Pending(std::string(kKey) + "Txt"), "Roll 3");
    // The loop logs in once per case, and each login needs a new session that reads the changed
    // list from the same server.
    LogOff();
  }
}

TEST_F(CustomGuiActions, DeviceChoiceNamesThePortAndWritesTheLabelsNumber) {
  LogIn();
  CQorvikDeviceSpecialCustomGui* const tab = Open(false);
  auto* const dock = Control<wxChoice>(tab, "dock");
  // A label without a bracketed port name is refused. The choice's own value is not stored either,
  // which shows that the action consumed the event before OnChoice could write.
  Choose(dock, 2);  // "Broken": no brackets
  EXPECT_EQ(Pending(std::string(kKey) + "Dock"), "<none>");
  EXPECT_TRUE(OptionAbsent(std::string(kOpt) + "DockCustAct"));

  Choose(dock, 0);  // "Main [Dock 2]"
  EXPECT_EQ(ServerNumbers(TT_PRINTEROPTIONS, kOptions, std::string(kOpt) + "DockCustAct"), std::vector<double>{7});
  EXPECT_EQ(ServerNumbers(TT_MEDIAPRESET, kPreset, std::string(kKey) + "Dock"), std::vector<double>{0});
  // The port name is the part in brackets: "Main [Dock 2]" gives "Dock 2".
  EXPECT_EQ(BasePropertyAdapter().GetStringValue(TT_OUTPUTDEVICE, kDevice, "Port/Name", "<none>"), "Dock 2");
}

TEST_F(CustomGuiActions, DependentChoiceOffersTheValuesOfTheFirstChoicesConstraintList) {
  LogIn();
  CQorvikDeviceSpecialCustomGui* const tab = Open(false);
  auto* const material = Control<wxChoice>(tab, "mat");
  auto* const quality = Control<wxChoice>(tab, "qual");
  auto items = [&] {
    std::vector<std::string> out;
    for (unsigned i = 0; i < quality->GetCount(); ++i) out.push_back(quality->GetString(i).utf8_string());
    return out;
  };
  // The second choice is already filtered when the build ends, before any event from the user.
  EXPECT_EQ(items(), (std::vector<std::string>{"Draft", "Normal"}));  // the initial run, Paper
  Choose(material, 1);
  // Choosing another material replaces the items instead of adding to them, and the first new item
  // becomes the selection.
  EXPECT_EQ(items(), (std::vector<std::string>{"Normal", "Fine"}));  // 9 is not a value of the list
  EXPECT_EQ(quality->GetSelection(), 0);
  Choose(material, 2);
  // The third material leaves no values, and the items of the earlier choice must not remain.
  EXPECT_TRUE(items().empty());
}

// The refilled items read as the built ones: a doubled ampersand of the description (a label's
// mnemonic escape) shows once, as it does in the choice the build filled.
TEST_F(CustomGuiActions, DependentChoiceItemsShowADoubledAmpersandOnce) {
  const std::string labelsKey = "Output/Prn/Info/CustomGui/Sup/Label";
  std::vector<std::string> labels = ServerTexts(TT_PRINTEROPTIONS, kOptions, labelsKey);
  const auto fine = std::find(labels.begin(), labels.end(), "Fine");
  // Stops the test here if the seed has no such label, since the next line writes through the
  // iterator.
  ASSERT_NE(fine, labels.end());
  *fine = "Fine && Glossy";
  // The label is changed on the server before the login, so the tab builds its lists from the new
  // text.
  SetTexts(TT_PRINTEROPTIONS, kOptions, labelsKey, labels);
  LogIn();
  CQorvikDeviceSpecialCustomGui* const tab = Open(false);
  auto* const quality = Control<wxChoice>(tab, "qual");
  Choose(Control<wxChoice>(tab, "mat"), 1);
  ASSERT_EQ(quality->GetCount(), 2u);
  EXPECT_EQ(quality->GetString(1), "Fine & Glossy");
}

TEST_F(CustomGuiActions, KeyToControlRoundTripThroughTheServer) {
  LogIn();
  // Waits until the manager has subscribed to the options. A message sent earlier would not arrive
  // as a live notification.
  CQorvikDeviceSpecialCustomGui* const tab = Open();
  auto* const mode = Control<wxChoice>(tab, "mode");
  const std::string modeMsg = std::string(kOpt) + "ModeMsg";
  Message(modeMsg, "2");
  ASSERT_TRUE(uitest::PumpUntil([&] { return mode->GetSelection() == 2; }));  // the later of two items
  // The message does more than move the selection: the new value is stored in the preset, and the
  // option is then deleted as the acknowledgement.
  EXPECT_EQ(ServerNumbers(TT_MEDIAPRESET, kPreset, std::string(kKey) + "Mode"), std::vector<double>{2});
  EXPECT_TRUE(uitest::PumpUntil([&] { return OptionAbsent(modeMsg); }));

  auto* const label = Control<CTransparentStaticText>(tab, "lbl");
  Message(std::string(kOpt) + "LabelMsg", "Ready");
  ASSERT_TRUE(uitest::PumpUntil([&] { return label->GetLabel() == "Ready"; }));
  // Allows time for a deletion that must not come. Checking at once would pass even if the key
  // were removed a moment later.
  uitest::PumpFor(100);
  EXPECT_EQ(OptionText(std::string(kOpt) + "LabelMsg"), "Ready");  // a label is not acknowledged

  auto* const check = Control<wxCheckBox>(tab, "chk");
  Message(std::string(kOpt) + "ChkMsg", "5");
  ASSERT_TRUE(uitest::PumpUntil([&] { return check->GetValue(); }));
  // The message text "5" ticks the box, and 5 is also what the preset then holds, not 1.
  EXPECT_EQ(ServerNumbers(TT_MEDIAPRESET, kPreset, std::string(kKey) + "Chk"), std::vector<double>{5});
}

TEST_F(CustomGuiActions, AMessageAlreadyShownIsDeletedWhenListeningStarts) {
  // Both messages exist before the login. The preset already holds mode 2, so the first one has
  // nothing left to change, while the check box differs from the second.
  SetInt(TT_MEDIAPRESET, kPreset, std::string(kKey) + "Mode", 2);
  SetText(TT_PRINTEROPTIONS, kOptions, std::string(kOpt) + "ModeMsg", "2");
  SetText(TT_PRINTEROPTIONS, kOptions, std::string(kOpt) + "ChkMsg", "5");
  LogIn();
  Open();
  EXPECT_TRUE(uitest::PumpUntil([&] { return OptionAbsent(std::string(kOpt) + "ModeMsg"); }));
  // Only a message that the control already shows is removed at the start. The other stays on the
  // server.
  EXPECT_EQ(OptionText(std::string(kOpt) + "ChkMsg"), "5");  // the check box does not show it yet
}

TEST_F(CustomGuiActions, AMessageQueuedWhenTheTabIsRebuiltIsDropped) {
  LogIn();
  CQorvikDeviceSpecialCustomGui* const tab = Open();
  const std::string modeMsg = std::string(kOpt) + "ModeMsg";
  Message(modeMsg, "2");
  // Once the session's copy holds the message, the hub queues it to the key's listener as the
  // notification handler does; the rebuild then comes before the queue is run.
  ASSERT_TRUE(WaitUntil([&] { return PendingOption(modeMsg) == "2"; }));
  const std::wstring text = L"2";
  Broadcaster::GetInstance()->NotifyKeyChanged(modeMsg.c_str(), TT_PRINTEROPTIONS, kOptions, 4, text.c_str(), 1);
  // No events are pumped between the notification and this rebuild, so the message is still in the
  // queue when its listener goes away.
  tab->InitializeDataMembers();
  ASSERT_TRUE(uitest::PumpUntil([&] { return tab->GetActionManager().isSubscribed(TT_PRINTEROPTIONS, kOptions); }));
  // Gives the queued message its chance to run. The selection must not be 2 and the server must
  // still hold the text.
  uitest::PumpFor(150);
  EXPECT_NE(Control<wxChoice>(tab, "mode")->GetSelection(), 2);
  EXPECT_EQ(OptionText(modeMsg), "2");  // nobody acted on it, nobody took it
}

TEST_F(CustomGuiActions, DeviceChoiceRefusesAPortNameAnotherPrinterHas) {
  // Another device is given the port name that the choice is about to take, before the login reads
  // the tickets.
  SetInt(TT_OUTPUTDEVICE, 13, "Port/Type", 2);
  SetText(TT_OUTPUTDEVICE, 13, "Port/Name", "Dock 2");
  LogIn();
  CQorvikDeviceSpecialCustomGui* const tab = Open(false);
  std::vector<std::string> shown;
  uitest::ModalAnswer answer(Record(shown));
  Choose(Control<wxChoice>(tab, "dock"), 0);  // "Main [Dock 2]"
  EXPECT_EQ(shown, std::vector<std::string>{"sDeviceExists"});
  // The refusal is complete: the action's option, the choice's own value and the device's port
  // name are all unwritten.
  EXPECT_TRUE(OptionAbsent(std::string(kOpt) + "DockCustAct"));
  EXPECT_EQ(Pending(std::string(kKey) + "Dock"), "<none>");
  EXPECT_EQ(BasePropertyAdapter().GetStringValue(TT_OUTPUTDEVICE, kDevice, "Port/Name", "<none>"), "<none>");
}

TEST_F(CustomGuiActions, PortSyncSendsItsNumberedCommandAndWaitsForEnable) {
  LogIn();
  CQorvikDeviceSpecialCustomGui* const tab = Open();
  // Buttons whose action has no usable number send nothing, so the request list must be empty
  // before the real one is clicked.
  for (const char* idle : {"zero", "letters"}) Click(Control<wxButton>(tab, idle));
  EXPECT_TRUE(RequestCodes().empty());

  auto* const sync = Control<wxButton>(tab, "sync");
  Click(sync);
  // The command code is 220000 plus the number of the action: 3 gives 220003 here, and 16 gives
  // 220016 in the rebuild test.
  EXPECT_EQ(RequestCodes(), std::vector<int32_t>{220003});
  EXPECT_EQ(WordAt(Commands("remote.prn.request").front().request, 2), kDevice);
  // The server answers at once with "Enable"; the button waits for it and writes "Disable".
  EXPECT_TRUE(uitest::PumpUntil([&] { return sync->IsEnabled(); }));
  // The server's "Enable" is answered by writing "Disable" to the same key, so an old "Enable" is
  // not left there for the next click.
  EXPECT_TRUE(uitest::PumpUntil([&] { return OptionText(std::string(kOpt) + "Sync3") == "Disable"; }));
}

TEST_F(CustomGuiActions, PortSyncWhileTheDriverIsBusyOnlyInforms) {
  // The port status reports a running request before the login, so the click meets a busy driver.
  SetInt(TT_PORT, kPortStatus, "Port/Status/RequestResult", 1);
  LogIn();
  CQorvikDeviceSpecialCustomGui* const tab = Open(false);
  std::vector<std::string> shown;
  uitest::ModalAnswer answer(Record(shown));
  auto* const sync = Control<wxButton>(tab, "sync");
  Click(sync);
  EXPECT_EQ(shown, std::vector<std::string>{"Driver is busy. Try again after sometime."});
  EXPECT_TRUE(RequestCodes().empty());
  // The button must stay usable, because without a request no "Enable" would come to release it.
  EXPECT_TRUE(sync->IsEnabled());
}

TEST_F(CustomGuiActions, PortSyncSixteenRebuildsTheTab) {
  LogIn();
  CQorvikDeviceSpecialCustomGui* const tab = Open();
  // Marks the old button by its name, since a new control could reuse the address and make a
  // pointer comparison say nothing.
  MarkBuilt(tab, "sync16");
  Click(Control<wxButton>(tab, "sync16"));
  EXPECT_EQ(RequestCodes(), std::vector<int32_t>{220016});
  ASSERT_TRUE(uitest::PumpUntil([&] { return Rebuilt(tab, "sync16"); }));
  // The lookup is made again because the rebuild destroyed the button that was clicked.
  EXPECT_TRUE(Control<wxButton>(tab, "sync16")->IsEnabled());
  EXPECT_TRUE(OptionAbsent(tab->GetActionManager().ownKey().utf8_string()));  // the reload was acknowledged
}

TEST_F(CustomGuiActions, ProfileUploadRefusesAnythingButOnePair) {
  LogIn();
  CQorvikDeviceSpecialCustomGui* const tab = Open(false);
  auto* const upload = Control<wxButton>(tab, "upl");
  const std::string folder = m_Local.Path();
  // The four ways to miss a pair: a single file, three files, two EPL files and two ICC files.
  const std::vector<std::vector<std::string>> choices = {
      {folder + "/a.epl"},
      {folder + "/a.epl", folder + "/b.icc", folder + "/c.icc"},
      {folder + "/a.epl", folder + "/b.epl"},
      {folder + "/a.icc", folder + "/b.icc"}};
  // All the files exist, so a refusal comes from the selection and not from a file that cannot be
  // read. Each stream closes at the end of its statement, which flushes the file before the click.
  for (const char* name : {"a.epl", "b.epl", "a.icc", "b.icc", "c.icc"}) std::ofstream(folder + "/" + name) << name;
  for (const auto& chosen : choices) {
    std::vector<std::string> shown;
    uitest::ModalAnswer answer(Record(shown, chosen));
    Click(upload);
    EXPECT_EQ(shown, (std::vector<std::string>{"<chooser>", "Only one pair of EPL and ICC can be selected"}))
        << chosen.size();
    // A refused selection must not leave the button waiting for an answer from the server.
    EXPECT_TRUE(upload->IsEnabled());
  }
  EXPECT_TRUE(RequestCodes().empty());
}

TEST_F(CustomGuiActions, ProfileUploadSendsThePairAndWaitsForTheServersEnable) {
  LogIn();
  CQorvikDeviceSpecialCustomGui* const tab = Open();
  const std::string epl = m_Local.Path() + "/Gloss.epl", icc = m_Local.Path() + "/Gloss.icc";
  std::ofstream(epl) << "epl";
  std::ofstream(icc) << "icc";
  std::vector<std::string> shown;
  uitest::ModalAnswer answer(Record(shown, {epl, icc}));
  auto* const upload = Control<wxButton>(tab, "upl");
  Click(upload);
  EXPECT_EQ(shown, std::vector<std::string>{"<chooser>"});
  const std::string temp = CServerInfoAdapter().GetTempFolder().utf8_string();
  // The option lists the paths in the server's temporary folder, not the local ones, with the EPL
  // before the ICC.
  EXPECT_EQ(ServerTexts(TT_PRINTEROPTIONS, kOptions, std::string(kOpt) + "ProfilePaths"),
            (std::vector<std::string>{temp + "/Gloss.epl", temp + "/Gloss.icc"}));
  EXPECT_EQ(RequestCodes(), std::vector<int32_t>{220018});
  // The server moved both files to the profiles and said "Enable"; the button answers "Disable".
  EXPECT_TRUE(uitest::PumpUntil([&] { return upload->IsEnabled(); }));
  EXPECT_TRUE(uitest::PumpUntil([&] { return OptionText(std::string(kOpt) + "profCustAct") == "Disable"; }));
  // This server has no paper-profile macro: the profiles go to the folder the seeds name for it.
  const auto moved = Server().localPath("PaperProfiles/Gloss.epl");
  // The optional path is tested before it is dereferenced below.
  ASSERT_TRUE(moved);
  EXPECT_TRUE(std::filesystem::exists(*moved));
  EXPECT_TRUE(std::filesystem::exists(*Server().localPath("PaperProfiles/Gloss.icc")));
  // The temporary copy must be gone, which tells a move from a copy.
  EXPECT_FALSE(std::filesystem::exists(*Server().localPath("$(TEMP)/Gloss.epl")));
}

TEST_F(CustomGuiActions, ProfileUploadWhenBusyOrFailingSendsNothing) {
  LogIn();
  CQorvikDeviceSpecialCustomGui* const tab = Open(false);
  // The ICC file is named here but created only after the first click, so the same pair first
  // fails in the upload and then meets the busy driver.
  const std::string epl = m_Local.Path() + "/Gloss.epl", icc = m_Local.Path() + "/Missing.icc";
  std::ofstream(epl) << "epl";
  auto* const upload = Control<wxButton>(tab, "upl");
  {
    std::vector<std::string> shown;
    uitest::ModalAnswer answer(Record(shown, {epl, icc}));
    Click(upload);  // the second file cannot be read: partial success
    EXPECT_EQ(shown, (std::vector<std::string>{"<chooser>", "kUploader_PartialSuccess"}));
  }
  std::ofstream(icc) << "icc";
  SetInt(TT_PORT, kPortStatus, "Port/Status/RequestResult", 1);
  {
    std::vector<std::string> shown;
    uitest::ModalAnswer answer(Record(shown, {epl, icc}));
    Click(upload);
    // With both files readable, the busy notice takes the place of the upload error.
    EXPECT_EQ(shown, (std::vector<std::string>{"<chooser>", "Driver is busy. Try again after sometime."}));
  }
  // Neither attempt may have sent a command, and the button must still be usable after both.
  EXPECT_TRUE(RequestCodes().empty());
  EXPECT_TRUE(upload->IsEnabled());
}

// On the shipped period (thirty seconds) the same text a second later is still within it.
TEST_F(CustomGuiActions, KeyMessagesKeepTheirShippedRepeatPeriod) {
  LogIn();
  Open();
  std::vector<std::string> shown;
  uitest::ModalAnswer answer(Record(shown));
  const std::string key = std::string(kOpt) + "Msg";
  Message(key, "Ink low");
  ASSERT_TRUE(uitest::PumpUntil([&] { return answer.Count() == 1; }));
  // A message that was shown is acknowledged by deleting its key. This has to happen before the
  // same text is sent again.
  EXPECT_TRUE(uitest::PumpUntil([&] { return OptionAbsent(key); }));
  uitest::PumpFor(1000);
  Message(key, "Ink low");
  uitest::PumpFor(1000);
  // The count stays at 1 and the text stays on the server, so a repeat is held back without being
  // acknowledged.
  EXPECT_EQ(answer.Count(), 1);
  EXPECT_EQ(OptionText(key), "Ink low");  // not shown, not acknowledged
}

TEST_F(CustomGuiActions, KeyMessagesAreShownOncePerTextWithinTheRepeatPeriod) {
  // Shortens the period to 400 ms before the tab is made, and the destructor removes the setting
  // again at the end of the test.
  ScopedSetting repeat("VELTROPE_CUSTOMGUI_MESSAGE_REPEAT_MS", "400");
  LogIn();
  Open();
  std::vector<std::string> shown;
  uitest::ModalAnswer answer(Record(shown));
  const std::string key = std::string(kOpt) + "Msg";
  Message(key, "Ink low");
  ASSERT_TRUE(uitest::PumpUntil([&] { return answer.Count() == 1; }));
  // rfind from position 0 tests for a prefix: the printer's name comes first, then a second
  // bracket, an empty line and the message itself.
  EXPECT_EQ(shown[0].rfind("[Action printer 14] [", 0), 0u) << shown[0];
  EXPECT_NE(shown[0].find("]\n\nInk low"), std::string::npos) << shown[0];
  EXPECT_TRUE(uitest::PumpUntil([&] { return OptionAbsent(key); }));

  Message(key, "Ink low");
  uitest::PumpFor(150);
  EXPECT_EQ(answer.Count(), 1);  // the same text again at once
  EXPECT_EQ(OptionText(key), "Ink low");  // not shown, not acknowledged
  // Another text is shown at once although the period has not passed, so the limit applies to the
  // text and not to the key.
  Message(key, "Ink empty");
  EXPECT_TRUE(uitest::PumpUntil([&] { return answer.Count() == 2; }));
  // 450 ms is just over the 400 ms period, so the same text may be shown again.
  uitest::PumpFor(450);
  Message(key, "Ink empty");
  EXPECT_TRUE(uitest::PumpUntil([&] { return answer.Count() == 3; }));  // after the period
}

TEST_F(CustomGuiActions, GroupKeysShowHideEnableAndDisable) {
  LogIn();
  CQorvikDeviceSpecialCustomGui* const tab = Open();
  auto* const pressure = Control<wxSpinCtrlDbl>(tab, "spinP");
  const std::string hide = std::string(kOpt) + "grpP/Hide", disable = std::string(kOpt) + "grpP/Disable";
  const struct {
    std::string key, text;
    bool shown, enabled;
  } steps[] = {{hide, "Hide", false, true},      {hide, "Unhide", true, true}, {hide, "unhide", false, true},
               {hide, "Unhide", true, true},     {disable, "Disable", true, false},
               {disable, "enable", true, false}, {disable, "Enable", true, true}};
  for (const auto& step : steps) {
    Message(step.key, step.text);
    // The deletion of the key tells that the command has been handled, so the control is looked at
    // after that.
    ASSERT_TRUE(uitest::PumpUntil([&] { return OptionAbsent(step.key); })) << step.text;
    EXPECT_EQ(pressure->IsShown(), step.shown) << step.text;
    EXPECT_EQ(pressure->IsEnabled(), step.enabled) << step.text;
  }
}

TEST_F(CustomGuiActions, AReloadRequestRebuildsOnlyItsOwnTab) {
  LogIn();
  CQorvikDeviceSpecialCustomGui* const tab = Open();
  MarkBuilt(tab, "mode");
  EXPECT_FALSE(Control<wxCheckBox>(tab, "chk")->GetValue());
  // The value is changed on the server behind the tab's back. The box can show it only after a
  // rebuild has read the ticket again.
  SetInt(TT_MEDIAPRESET, kPreset, std::string(kKey) + "Chk", 5);
  // A key under the same prefix that belongs to no tab must have no effect. The pause gives a
  // wrong rebuild time to show itself.
  Message("Output/Prn/Specific/CustomGui/1", "Enable");  // no tab's key
  uitest::PumpFor(150);
  EXPECT_FALSE(Rebuilt(tab, "mode"));
  tab->GetActionManager().requestReload();
  ASSERT_TRUE(uitest::PumpUntil([&] { return Rebuilt(tab, "mode"); }));
  // Ticked now, because the rebuilt box read the stored 5, its value for checked.
  EXPECT_TRUE(Control<wxCheckBox>(tab, "chk")->GetValue());
  EXPECT_TRUE(tab->AreControlEventsEnabled());
}

TEST_F(CustomGuiActions, MediaKeyPatternsPickTheSettingsToWrite) {
  LogIn();
  Open();
  const std::string media = std::string(kKey) + "MediaName", finish = std::string(kOpt) + "Finish";
  const std::string last =
      std::string(kOpt) + "mtarget/CustomGUIActionRegisterMediaORJobKeyNotification/LastMatchingKey";
  EXPECT_TRUE(OptionAbsent(finish));  // no value yet: nothing applied at the build
  const struct {
    const char* value;
    const char* finish;
    const char* name;
  } steps[] = {{"Glossy paper", "shiny", "gloss"}, {"Matte", "plain", "dflt"}, {"Matte 2", "plain", "dflt"}};
  for (const auto& step : steps) {
    // The marker is put back before each step, so a fresh write can be seen even when its text
    // equals the one of the step before.
    SetText(TT_PRINTEROPTIONS, kOptions, finish, "untouched");
    QorvikMediaSpecialSettingsAdapter(kPreset).SetStringByKey(media, step.value);
    // A default is written every time; a matched name only when it changes.
    EXPECT_TRUE(uitest::PumpUntil([&] { return OptionText(finish) == step.finish; })) << step.value;
    // The name of the entry that matched is remembered in the preset. "Matte" and "Matte 2" both
    // record "dflt", and both still write "plain".
    EXPECT_EQ(ServerTexts(TT_MEDIAPRESET, kPreset, last), std::vector<std::string>{step.name});
    EXPECT_EQ(OptionText(std::string(kOpt) + "ttarget"), step.value);  // the triples' options target
  }
  EXPECT_EQ(ServerNumbers(TT_MEDIAPRESET, kPreset, std::string(kKey) + "Passes"), std::vector<double>{6});

  SetText(TT_PRINTEROPTIONS, kOptions, finish, "untouched");
  QorvikMediaSpecialSettingsAdapter(kPreset).SetStringByKey(media, "Gloss");
  // The remembered name was "dflt", so a match with "gloss" is a change and the settings are
  // written.
  ASSERT_TRUE(uitest::PumpUntil([&] { return OptionText(finish) == "shiny"; }));
  SetText(TT_PRINTEROPTIONS, kOptions, finish, "untouched");
  // "Glossier" matches the "gloss" entry as well. The name is then the same as the remembered one,
  // so the marker must survive the pause.
  QorvikMediaSpecialSettingsAdapter(kPreset).SetStringByKey(media, "Glossier");
  uitest::PumpFor(150);
  EXPECT_EQ(OptionText(finish), "untouched");  // the same name as last time
}

TEST_F(CustomGuiActions, CustomGuiActionsScreenshot) {
  LogIn();
  CQorvikDeviceSpecialCustomGui* const tab = Open();
  auto* const sync = Control<wxButton>(tab, "sync");
  Click(sync);  // the server's "Enable" makes it usable again
  ASSERT_TRUE(uitest::PumpUntil([&] { return sync->IsEnabled(); }));
  // Disables the group of "spinP" so that the capture shows usable and greyed controls together.
  // The last line confirms the state.
  Click(Control<wxButton>(tab, "disBtn"));
  uitest::PumpPaints(m_frame->Frame(), 3);
  const std::string path = uitest::SaveCapture(m_frame->Frame(), "CustomGuiActionsScreenshot_tab");
  EXPECT_TRUE(std::filesystem::exists(path));
  // The tab's controls stand inside the frame, one below the other: the last one is drawn.
  const wxImage image = uitest::Capture(tab);
  const wxRect last = Control<wxButton>(tab, "unlisted")->GetRect();  // a child of the tab
  // The rectangle is relative to the tab, as is the captured image. Against the white background,
  // a single pixel of another colour proves that the last button was drawn within it.
  EXPECT_GT(uitest::CountPixelsUnlike(image, last, *wxWHITE), 0);
  EXPECT_FALSE(Control<wxSpinCtrlDbl>(tab, "spinP")->IsEnabled());
}

}  // namespace
