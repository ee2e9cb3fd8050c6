// The media settings section on the Media tab: sources and formats of the preset's printer
// and device, the format's size in the display unit, new custom papers, and the size after
// the media size correction. Preset 1 prints from the roll (tray 1) on the custom paper 10001
// (600 x 900 mm); the printer offers no-margin printing (option 15) without borderless custom
// papers (no option 700); the device's custom papers are 10001 and 10002 of the roll and
// "Poster A2" of the sheet tray.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "Adapter/PropertyAdapter.h"
#include "Adapter/TicketTypes.h"
#include "CustomControl/Button.h"
#include "DeliveredEnglish.h"
#include "Dialogs/InfoPopup.h"
#include "Dialogs/SaveCancelDlg.h"
#include "Event/ViewEvents.h"
#include "HelperClass/UnitConverter.h"
#include "MediaPresetSettings/MediaSettingForm.h"
#include "MediaPresetSettings/WorkspaceMediaSettingProperties.h"
#include "ModelFixture.h"
#include "SpinControl/SpinCtrlDbl.h"
#include "UiTestSupport.h"
#include "MediaPagesSeed.h"

namespace {

// Ticket id under which the tests read the server's custom papers, together with the type
// TT_CUSTOMPAPER.
constexpr int kGroup = 1;
// Ticket type whose id 1 holds the printer's tray lists; the empty-source test overwrites them
// there.
constexpr int kPrinterInfo = 19;
using Strings = std::vector<std::string>;

// Reads the entries by index, so a comparison checks their order as well as their texts; an empty
// choice gives an empty list.
Strings Entries(const wxChoice* choice) {
  Strings out;
  for (unsigned i = 0; i < choice->GetCount(); ++i) out.push_back(choice->GetString(i).utf8_string());
  return out;
}

// SetUp prepares only the model fixture, the unit and the translations. Logging in and showing the
// panel is left to Open(), so a test can still change server keys in between and have the first
// fill see them.
class MediaSettingsTest : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    // The unit converter is shared beyond one test, so its unit is kept here and put back in
    // TearDown.
    m_unit = GetUnitConverter().GetUnit();
    GetUnitConverter().SetUnit(UNIT_MM);
    Translate("kRoll", "Rolle");
    Translate("kSheet", "Blatt");
    Translate("kManualFeed", "Manuell");
  }
  void TearDown() override {
    // Pending changes are held outside the panel and would otherwise reach the next test.
    BasePropertyAdapter().DiscardAllChanges();
    // The panel was given a raw pointer to the model, so the window goes before
    // ModelFixture::TearDown() runs.
    m_frame.reset();
    GetUnitConverter().SetUnit(m_unit);
    ModelFixture::TearDown();
  }
  // Call it once the server keys are as the test wants them. The panel needs its model and its
  // ticket before UpdateProperties(), which fills the form from that preset; the pump at the end
  // lets queued events run before the first check.
  void Open() {
    StartModel();
    m_App->SubscribeNotifications();
    m_frame = std::make_unique<uitest::TestFrame>(wxSize(520, 360));
    // The frame's panel is the parent and deletes this window with itself, so m_panel is only
    // borrowed and is invalid once m_frame is reset.
    m_panel = new CWorkspaceMediaSettingProperties(m_frame->Panel(), wxID_ANY);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_panel, 1, wxEXPAND);
    m_frame->Panel()->SetSizer(sizer);
    m_panel->SetModel(m_Model.get());
    m_panel->SetTicket(TT_MEDIAPRESET, kPreset);
    m_panel->UpdateProperties();
    m_frame->Show();
    m_frame->Frame()->Layout();
    uitest::Pump();
  }
  CQorvikMediaMediaSetting& Form() { return *m_panel->GetForm(); }
  // Picks an entry by its exact text, case included. SetSelection() raises no event in wxWidgets,
  // so the choice event that the form reacts to is built and sent by hand. The ASSERT leaves only
  // this helper: after an unknown text the calling test goes on, already marked as failed.
  void Choose(wxChoice* choice, const std::string& text) {
    const int at = choice->FindString(wxString::FromUTF8(text), true);
    ASSERT_NE(at, wxNOT_FOUND) << text;
    choice->SetSelection(at);
    wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
    event.SetEventObject(choice);
    event.SetInt(at);
    choice->ProcessWindowEvent(event);
  }
  // Sets the number and then sends the text event itself, so the form's reaction to typing has run
  // when this returns.
  void Type(wxSpinCtrlDbl* spin, double value) {
    spin->SetValue(value);
    wxCommandEvent event(wxEVT_TEXT, spin->GetId());
    event.SetEventObject(spin);
    spin->ProcessWindowEvent(event);
  }
  // The odd default -12345 tells a key without a value from a stored 0 or -1, both of which the
  // tests expect as real values.
  double PendingNumber(const char* key) {
    return BasePropertyAdapter().GetDoubleValue(TT_MEDIAPRESET, kPreset, key, -12345.0);
  }
  int PendingInt(const char* key) { return BasePropertyAdapter().GetIntValue(TT_MEDIAPRESET, kPreset, key, -12345); }
  std::string PendingText(const char* key) {
    return BasePropertyAdapter().GetStringValue(TT_MEDIAPRESET, kPreset, key, "<none>").utf8_string();
  }
  // Answers the name prompts with the names in turn and records the popups shown.
  std::vector<std::string> AddWithNames(const std::vector<std::string>& names) {
    std::vector<std::string> shown;
    size_t next = 0;
    // The clicks in here open modal dialogs, so the answering has to be in place before the button
    // is pressed. When the click returns, the dialogs are closed and the list is complete.
    uitest::ModalAnswer answer([&](wxDialog& dialog) {
      if (auto* prompt = dynamic_cast<SaveCancelDlg*>(&dialog)) {
        auto* field = dynamic_cast<wxTextCtrl*>(prompt->FindWindow(SaveCancelDlg::kNameFieldId));
        shown.push_back("prompt:" + (field ? field->GetValue().utf8_string() : std::string("?")));
        // Running out of names cancels the prompt. That ends the repeated asking after a refused
        // name, and it makes an empty list of names mean a plain cancel.
        if (next >= names.size() || field == nullptr) return kPopupCancel;
        field->SetValue(wxString::FromUTF8(names[next++]));
        // The dialog is ended by the returned code, so the text is moved from the field into the
        // dialog's data here, before the code is returned.
        prompt->TransferDataFromWindow();
        return kPopupOk;
      }
      if (auto* popup = dynamic_cast<CInfoPopup*>(&dialog)) shown.push_back("message:" + popup->GetMessage()->GetLabel().utf8_string());
      return kPopupOk;
    });
    uitest::SendButtonClick(Form().m_addButton);
    return shown;
  }

  std::unique_ptr<uitest::TestFrame> m_frame;
  CWorkspaceMediaSettingProperties* m_panel = nullptr;
  int32_t m_unit = UNIT_INCH;
};

TEST_F(MediaSettingsTest, TheRefreshShowsTheSourceTheFormatAndItsNominalSize) {
  Open();
  CQorvikMediaMediaSetting& f = Form();
  EXPECT_EQ(m_panel->GetPanelId(), 2602);
  EXPECT_EQ(Entries(f.m_sourceChoice), (Strings{"Rolle", "Blatt", "Manuell"}));
  EXPECT_EQ(f.m_sourceChoice->GetStringSelection(), "Rolle");
  // The printer's own roll media come first, the custom papers of the roll after them. "Poster A2"
  // is absent because it belongs to the sheet tray.
  EXPECT_EQ(Entries(f.m_formatChoice), (Strings{"Roll 44in", "Roll 36in", "600 X 900_10001", "1000 X 1500_10002"}));
  EXPECT_EQ(f.m_formatChoice->GetStringSelection(), "600 X 900_10001");
  EXPECT_DOUBLE_EQ(f.m_widthSpin->GetValue(), 600);
  EXPECT_DOUBLE_EQ(f.m_heightSpin->GetValue(), 900);
  EXPECT_TRUE(f.m_deleteButton->IsThisEnabled()) << "the roll has custom papers";
  EXPECT_FALSE(f.m_addButton->IsThisEnabled());
  EXPECT_FALSE(Pending(TT_MEDIAPRESET, kPreset)) << "a refresh writes nothing";
}

TEST_F(MediaSettingsTest, ChoosingASourceStoresItsFirstFormatASourceWithoutMediaStoresNone) {
  Open();
  CQorvikMediaMediaSetting& f = Form();
  Choose(f.m_sourceChoice, "Blatt");
  EXPECT_EQ(PendingInt("Output/Prn/Specific/MediaSource"), 2);
  // The list shows the translation "Blatt", but the untranslated name is stored, so the preset
  // does not depend on the user's language.
  EXPECT_EQ(PendingText("Output/Prn/Specific/MediaSourceName"), "kSheet") << "the tray's own name";
  EXPECT_EQ(Entries(f.m_formatChoice), (Strings{"A4", "Poster A2"}));
  // Nobody picked a format: the change of source alone writes A4, the first entry of the new list,
  // with its id, size, margins and measures.
  EXPECT_EQ(PendingInt("Output/Prn/Media/Size/ID"), 3);
  EXPECT_EQ(PendingNumber("Output/Prn/Media/Size/Width"), 210);
  EXPECT_EQ(PendingNumber("Output/Prn/Media/Margin/Left"), 5);
  EXPECT_EQ(PendingNumber("Output/Prn/Media/Measure/Left"), 2);
  EXPECT_EQ(PendingText("Output/Prn/Media/Size/Name"), "A4");

  Choose(f.m_sourceChoice, "Manuell");
  EXPECT_TRUE(Entries(f.m_formatChoice).empty());
  // A source without media is stored as format id -1 with zero measures, so the 210 mm width
  // written for A4 a moment ago does not stay behind.
  EXPECT_EQ(PendingInt("Output/Prn/Media/Size/ID"), -1);
  for (const char* key : {"Output/Prn/Media/Size/Width", "Output/Prn/Media/Size/Height", "Output/Prn/Media/Margin/Left",
                          "Output/Prn/Media/Margin/Bottom", "Output/Prn/Media/Measure/Left", "Output/Prn/Media/Measure/Right"})
    EXPECT_EQ(PendingNumber(key), 0) << key;
  EXPECT_FALSE(f.m_deleteButton->IsThisEnabled());
}

TEST_F(MediaSettingsTest, AnEmptySourceListSelectsNothing) {
  // Values and names are parallel lists, so both are emptied, and this happens before Open() so
  // that the first fill meets them empty.
  SetNumbers<int>(kPrinterInfo, 1, "Output/Prn/Info/Tray/Value", std::vector<int>{});
  SetTexts(kPrinterInfo, 1, "Output/Prn/Info/Tray/Name", {});
  Open();
  EXPECT_TRUE(Entries(Form().m_sourceChoice).empty());
  EXPECT_TRUE(Entries(Form().m_formatChoice).empty()) << "source -1 has no media";
}

TEST_F(MediaSettingsTest, NoMarginWithoutBorderlessSupportListsOnlyBorderlessTraysAndMedia) {
  // Set before Open(), so the lists are already filtered when they are first filled: of the three
  // sources only the roll remains.
  SetInt(TT_MEDIAPRESET, kPreset, "Output/Prn/Specific/NoMargin", 1);
  Open();
  CQorvikMediaMediaSetting& f = Form();
  EXPECT_EQ(Entries(f.m_sourceChoice), Strings{"Rolle"});
  EXPECT_EQ(Entries(f.m_formatChoice), Strings{"Roll 44in borderless"}) << "no custom papers";
  // Remembered instead of being compared with a fixed state, because the point is only that typing
  // leaves the button as it was.
  const bool deleteBefore = f.m_deleteButton->IsThisEnabled();
  Type(f.m_widthSpin, 700);
  EXPECT_FALSE(f.m_addButton->IsThisEnabled()) << "typing never enables Add";
  EXPECT_EQ(f.m_deleteButton->IsThisEnabled(), deleteBefore);
}

TEST_F(MediaSettingsTest, TypingEnablesAddAndAChoiceDisablesItAgain) {
  Open();
  CQorvikMediaMediaSetting& f = Form();
  Type(f.m_widthSpin, 700);
  EXPECT_TRUE(f.m_addButton->IsThisEnabled());
  EXPECT_FALSE(Pending(TT_MEDIAPRESET, kPreset)) << "typing writes nothing";
  Choose(f.m_formatChoice, "Roll 36in");
  EXPECT_FALSE(f.m_addButton->IsThisEnabled());
  EXPECT_EQ(PendingInt("Output/Prn/Media/Size/ID"), 2);
  // Typing again, this time the height, brings Add back, so the disabled state checked at the end
  // must come from the change of source.
  Type(f.m_heightSpin, 800);
  ASSERT_TRUE(f.m_addButton->IsThisEnabled());
  Choose(f.m_sourceChoice, "Blatt");
  EXPECT_FALSE(f.m_addButton->IsThisEnabled());
}

TEST_F(MediaSettingsTest, AddRefusesATakenNameInAnyCaseAndStoresTheNewPaperAtOnce) {
  Translate("A print configuration set of this name already exists. Please choose a different name.",
            "Der Name ist vergeben.");
  Open();
  CQorvikMediaMediaSetting& f = Form();
  Choose(f.m_sourceChoice, "Blatt");
  Type(f.m_widthSpin, 210);
  // The custom paper of the other source, in other letter case, then the printer's medium.
  const std::vector<std::string> shown = AddWithNames({"poster a2", "a4", "  ", "Proof A4 "});
  // Four names lead to four prompts but only two messages: the blank name asks again without a
  // message. Each new prompt starts from the proposed size text, not from the refused name.
  EXPECT_EQ(shown, (std::vector<std::string>{"prompt:210.000 X 297.000", "message:Der Name ist vergeben.",
                                             "prompt:210.000 X 297.000", "message:Der Name ist vergeben.",
                                             "prompt:210.000 X 297.000", "prompt:210.000 X 297.000"}));
  const std::vector<std::string> names = ServerTexts(TT_CUSTOMPAPER, kGroup, "Output/Prn/Media/Custom/Name");
  // The three seeded custom papers plus the new one, which is appended last; that is why back() is
  // used for both its name and its id. The trailing blank of "Proof A4 " is gone from the stored
  // name.
  ASSERT_EQ(names.size(), 4u);
  EXPECT_EQ(names.back(), "Proof A4");
  const int id = static_cast<int>(ServerNumbers(TT_CUSTOMPAPER, kGroup, "Output/Prn/Media/Custom/ID").back());
  EXPECT_GE(id, 10000);
  EXPECT_LE(id, 19999);
  // The new paper also becomes the preset's format, but only as a pending change, unlike the paper
  // itself.
  EXPECT_EQ(PendingInt("Output/Prn/Media/Size/ID"), id);
  EXPECT_EQ(PendingText("Output/Prn/Media/Size/Name"), "Proof A4");
  EXPECT_EQ(f.m_formatChoice->GetStringSelection(), "Proof A4");

  // The preset's changes go; the paper stays on the server.
  BasePropertyAdapter().DiscardAllChanges();
  // Still four papers after the discard: the paper went to the server directly and was not among
  // the pending changes.
  EXPECT_EQ(ServerTexts(TT_CUSTOMPAPER, kGroup, "Output/Prn/Media/Custom/Name").size(), 4u);

  // Cancel writes nothing.
  Type(f.m_widthSpin, 300);
  // The proposed name follows the spin controls: the width just typed, 300, with A4's height, 297.
  // The empty list cancels the first prompt.
  EXPECT_EQ(AddWithNames({}), Strings{"prompt:300.000 X 297.000"});
  EXPECT_EQ(ServerTexts(TT_CUSTOMPAPER, kGroup, "Output/Prn/Media/Custom/Name").size(), 4u);
  EXPECT_FALSE(Pending(TT_MEDIAPRESET, kPreset));
}

TEST_F(MediaSettingsTest, UnitChangesOfIdsZeroToFourReapplyTheRanges) {
  Open();
  CQorvikMediaMediaSetting& f = Form();
  EXPECT_DOUBLE_EQ(f.m_widthSpin->GetValue(), 600);
  GetUnitConverter().SetUnit(UNIT_INCH);
  // Id 5 is not one of the panel's.
  wxCommandEvent ignored(EVT_MEASUREMENT_UNIT_CHANGED, 5);
  m_panel->ProcessWindowEvent(ignored);
  // Setting the converter's unit does not convert the shown numbers by itself; the panel needs an
  // event with one of its own ids, 0 to 4.
  EXPECT_DOUBLE_EQ(f.m_widthSpin->GetValue(), 600);
  wxCommandEvent changed(EVT_MEASUREMENT_UNIT_CHANGED, 2);
  m_panel->ProcessWindowEvent(changed);
  // 600 mm are about 23.622 inches and 900 mm about 35.433; the tolerance leaves room for rounding
  // to the shown decimals.
  EXPECT_NEAR(f.m_widthSpin->GetValue(), 600 / 25.4, 0.001);
  EXPECT_NEAR(f.m_heightSpin->GetValue(), 900 / 25.4, 0.001);
  // The ranges end at the printer's largest medium, shown in the new unit.
  EXPECT_NEAR(f.m_widthSpin->GetMax(), 1118 / 25.4, 1e-6);
  EXPECT_NEAR(f.m_heightSpin->GetMax(), 50000 / 25.4, 1e-6);
  // The lower limit is converted too: 50 mm become about 1.969 inches.
  EXPECT_NEAR(f.m_widthSpin->GetMin(), 50 / 25.4, 1e-6);
}

TEST_F(MediaSettingsTest, TheCorrectedSizeFollowsTheSizeCorrection) {
  // Replaces the printer's whole option list before the login.
  SetNumbers<int>(TT_PRINTEROPTIONS, 1, "Output/Prn/Info/Option/ID", {1, 2, 3, 134});
  SetDouble(TT_MEDIAPRESET, kPreset, "Output/Prn/Media/Size/Width", 1000);
  SetDouble(TT_MEDIAPRESET, kPreset, "Output/Prn/Media/Size/Height", 1500);
  SetDouble(TT_MEDIAPRESET, kPreset, "Output/Prn/Media/Spec/ShrinkageCorrectionX", 0.5);
  SetDouble(TT_MEDIAPRESET, kPreset, "Output/Prn/Media/Spec/ShrinkageCorrectionY", 1.0);
  Open();
  CQorvikMediaMediaSetting& f = Form();
  ASSERT_TRUE(f.m_correctedSize->IsShown());
  // Each side is divided by its own factor: 1000 / 0.5 gives 2000.00, and 1500 / 1.0 stays
  // 1500.00. The label is cut at its first blank to get the width alone.
  EXPECT_EQ(f.m_correctedSize->GetLabel().BeforeFirst(' '), "2000.00");
  EXPECT_NE(f.m_correctedSize->GetLabel().Find("x 1500.00"), wxNOT_FOUND) << f.m_correctedSize->GetLabel();

  // Both corrections 100 %: hidden.
  BasePropertyAdapter().SetDoubleValue(TT_MEDIAPRESET, kPreset, "Output/Prn/Media/Spec/ShrinkageCorrectionX", 1.0, -1);
  // No refresh is called here. The label hides in reaction to the key change, which arrives
  // through the event loop, hence the wait.
  ASSERT_TRUE(uitest::PumpUntil([&] { return !f.m_correctedSize->IsShown(); }));
}

TEST_F(MediaSettingsTest, MediaSettingsScreenshot) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  Open();
  // Twenty pixels more than the panel's best size each way, so that nothing is cut off in the
  // picture.
  m_frame->Frame()->SetClientSize(m_panel->GetBestSize() + wxSize(20, 20));
  uitest::PumpPaints(m_frame->Frame(), 2);
  // A non-empty result means that a picture was saved; its content is not compared with anything.
  EXPECT_FALSE(uitest::SaveCapture(m_frame->Frame(), "media_settings").empty());
}

}  // namespace
