// The device custom-GUI tab against the simulated server: the model seed with the custom-GUI
// seed on top. Preset 11 reaches printer options 11 (a description of every kind, groups,
// tables, rules and filters), preset 12 options holding only layout and action entries, preset
// 13 options holding one data-view list.
#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statline.h>
#include <wx/textctrl.h>

#include "Adapter/QorvikMediaPrinterOptionsAdapter.h"
#include "Adapter/TicketTypes.h"
#include "CustomControl/Labels.h"
#include "CustomGuiEvents.h"
#include "DeliveredEnglish.h"
#include "HelperClass/UnitConverter.h"
#include "ModelFixture.h"
#include "PrinterSpecial/ClearableRadioButton.h"
#include "PrinterSpecial/DeviceSpecialCustomGui.h"
#include "ShippedTextsOnly.h"
#include "SpinControl/SpinCtrlDbl.h"
#include "UiTestSupport.h"

namespace {

constexpr const char* kKey = "Output/Prn/Specific/CG/";
constexpr int kPreset = 11;

const char* const kTexts[][2] = {{"kGeneral", "Allgemein"}, {"kNote", "Hinweis"},   {"kHeat", "Heizung"},
                                 {"kMode", "Modus"},        {"kModeA", "Modus A"}, {"kModeB", "Modus B"},
                                 {"kModeC", "Modus C"},     {"kLevel", "Stufe"},    {"kLow", "Tief"},
                                 {"kMid", "Mitte"},         {"kHigh", "Hoch"},      {"kPasses", "Durchgänge"},
                                 {"kOffset", "Versatz"},    {"kMargin", "Rand"},    {"kName", "Name des Auftrags"},
                                 {"kReset", "Zurücksetzen"}, {"kAdvanced", "Erweitert"}, {"kFast", "Schnell"},
                                 {"kSlow", "Langsam"},      {"kCopies", "Kopien"},  {"kAfter", "Danach"},
                                 {"kmm", "mm"}};

class CustomGui : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    LoadSeedCopy(CUSTOMGUI_SEED, m_customSeed.Path());
    for (const auto& text : kTexts) Translate(text[0], text[1]);
    m_savedUnit = GetUnitConverter().GetUnit();
    GetUnitConverter().SetUnit(UNIT_MM);
  }
  void TearDown() override {
    m_frame.reset();
    uitest::Pump();
    GetUnitConverter().SetUnit(m_savedUnit);
    ModelFixture::TearDown();
  }

  // A tab made, loaded and built as the page does it, shown in a frame.
  CQorvikDeviceSpecialCustomGui* Open(int presetId = kPreset, bool expectApplies = true) {
    m_frame = std::make_unique<uitest::TestFrame>(wxSize(560, 900));
    auto* const tab = new CQorvikDeviceSpecialCustomGui(m_frame->Panel(), 4);
    EXPECT_EQ(tab->Load(TT_MEDIAPRESET, presetId), expectApplies);
    tab->CreateControls();
    if (expectApplies) tab->InitializeDataMembers();
    m_frame->ShowAlone(tab, wxEXPAND | wxALL, 5);
    return tab;
  }
  static void Check(wxCheckBox* box, bool checked) {
    box->SetValue(checked);
    Fire(box, wxEVT_CHECKBOX, checked);
  }
  static int PendingInt(const std::string& key) {
    return QorvikMediaSpecialSettingsAdapter(kPreset).GetIntByKey(std::string(kKey) + key, -999);
  }
  static double PendingDouble(const std::string& key) {
    return QorvikMediaSpecialSettingsAdapter(kPreset).GetDoubleByKey(std::string(kKey) + key, -999);
  }
  static std::string PendingText(const std::string& key) {
    return QorvikMediaSpecialSettingsAdapter(kPreset).GetStringByKey(std::string(kKey) + key, "<none>").utf8_string();
  }

  gatekin::test::TempFolder m_customSeed;
  std::unique_ptr<uitest::TestFrame> m_frame;
  int m_savedUnit = UNIT_MM;
};

TEST_F(CustomGui, DeviceTabAppliesOnlyWithAControlOrADataViewList) {
  LogIn();
  m_frame = std::make_unique<uitest::TestFrame>();
  const struct {
    int presetId;
    bool applies;
  } cases[] = {{11, true}, {12, false}, {13, true}, {1, false}, {-1, false}};
  for (const auto& c : cases) {
    auto* const tab = new CQorvikDeviceSpecialCustomGui(m_frame->Panel(), 4);
    EXPECT_EQ(tab->Load(TT_MEDIAPRESET, c.presetId), c.applies) << "preset " << c.presetId;
    EXPECT_EQ(tab->GetTicketId(), c.presetId);
    EXPECT_EQ(tab->GetId(), 4);
    tab->Destroy();
  }
}

TEST_F(CustomGui, BuilderGivesEveryEntryItsIdsAndRegistersByKind) {
  LogIn();
  auto* const tab = Open();
  // Window ids follow the entries; tables, actions and unknown kinds use one up and build nothing.
  const struct {
    const char* guid;
    int id;
    int guiType;  // 0: not registered by window id
  } ids[] = {{"hdr", 1000, 24}, {"lbl", 1001, 1},  {"chk", 1002, 2},  {"ch", 1009, 4},   {"sl", 1015, 5},
             {"grpA", 1014, 31}, {"sp", 1017, 6}, {"len", 1025, 52}, {"btn", 1028, 20}, {"row", 1035, 0},
             {"above", 1040, 0}, {"ch2", 1041, 4}, {"det", 1042, 24}, {"list", 1046, 55}, {"widthsOff", 1049, 0}};
  for (const auto& c : ids) {
    EXPECT_EQ(tab->GetControlId(c.guid), c.id) << c.guid;
    EXPECT_EQ(tab->GetGuiTypeOf(c.id), c.guiType) << c.guid;
  }
  for (const char* unregistered : {"act", "odd", "unknown"}) EXPECT_EQ(tab->GetControlId(unregistered), 0) << unregistered;
  for (const int unbuilt : {1011, 1012, 1013, 1019, 1044, 1045, 1048}) {
    EXPECT_EQ(tab->FindWindow(unbuilt), nullptr) << unbuilt;
    EXPECT_EQ(tab->GetGuiTypeOf(unbuilt), 0) << unbuilt;
  }
  EXPECT_EQ(tab->GetTicketKeyOf(1009), std::string(kKey) + "Mode");

  // Labels take ids from 3001: header line, mode, workspace, level and its three ticks, ...
  auto* const modeLabel = dynamic_cast<CTransparentStaticText*>(tab->FindWindow(3002));
  ASSERT_NE(modeLabel, nullptr);
  EXPECT_EQ(modeLabel->GetLabel(), "Modus");
  EXPECT_NE(dynamic_cast<wxStaticLine*>(tab->FindWindow(3001)), nullptr) << "header line";
  EXPECT_EQ(dynamic_cast<wxStaticText*>(tab->FindWindow(3005))->GetLabel(), "Tief");
  EXPECT_EQ(dynamic_cast<wxStaticText*>(tab->FindWindow(3007))->GetLabel(), "Hoch");

  // Group members: the controls and their labels built inside, nested groups included.
  EXPECT_EQ(tab->GetGroupMembers("grpC"), (std::vector<int>{1016, 1017, 3008}));
  EXPECT_EQ(tab->GetGroupMembers("grpA"), (std::vector<int>{1014, 1015, 3004, 3005, 3006, 3007, 1016, 1017, 3008}));

  // A printer without a description: only the empty sizer frame.
  auto* const bare = new CQorvikDeviceSpecialCustomGui(m_frame->Panel(), 4);
  EXPECT_FALSE(bare->Load(TT_MEDIAPRESET, 1));
  bare->InitializeDataMembers();
  ASSERT_NE(bare->GetSizer(), nullptr);
  EXPECT_TRUE(bare->GetChildren().empty());
  EXPECT_EQ(bare->FindWindow(1000), nullptr);
  bare->Destroy();

  // A rebuild of the same description gives the same ids; nothing was written meanwhile.
  tab->InitializeDataMembers();
  EXPECT_EQ(tab->GetControlId("widthsOff"), 1049);
  EXPECT_EQ(tab->GetControlId("sp"), 1017);
  EXPECT_FALSE(Pending(TT_MEDIAPRESET, kPreset)) << "building writes nothing";
}

TEST_F(CustomGui, ControlsStartFromDefaultsAndStoredValues) {
  SetInt(TT_MEDIAPRESET, kPreset, std::string(kKey) + "Passes", 7);
  SetText(TT_MEDIAPRESET, kPreset, std::string(kKey) + "Finish", "matte");
  SetInt(TT_MEDIAPRESET, kPreset, std::string(kKey) + "After", 7);
  LogIn();
  auto* const tab = Open();
  // Check box with two sub-items, key absent: Default names the on state (5).
  auto* const heat = Control<wxCheckBox>(tab, "chk");
  ASSERT_NE(heat, nullptr);
  EXPECT_TRUE(heat->GetValue());
  EXPECT_EQ(heat->GetLabel(), "Heizung") << "translated, its colon removed";
  EXPECT_EQ(reinterpret_cast<intptr_t>(heat->GetClientData()), (5 << 16) | 0);
  EXPECT_FALSE(Control<wxCheckBox>(tab, "chkT")->GetValue());
  // Radio pair without sub-items: values 0 and 1, the first selected, each naming the other.
  auto* const fast = Control<CClearableRadioButton>(tab, "r0");
  auto* const slow = Control<CClearableRadioButton>(tab, "r1");
  ASSERT_TRUE(fast && slow);
  EXPECT_TRUE(fast->GetValue());
  EXPECT_FALSE(slow->GetValue());
  EXPECT_EQ(tab->GetRadioSiblings(1005), std::vector<int>{1006});
  EXPECT_EQ(tab->GetRadioSiblings(1006), std::vector<int>{1005});
  // Text radios: the stored text wins over the default one.
  EXPECT_FALSE(Control<CClearableRadioButton>(tab, "rt0")->GetValue());
  EXPECT_TRUE(Control<CClearableRadioButton>(tab, "rt1")->GetValue());
  // Choices: the Default's item; "Workspace" stays without selection.
  EXPECT_EQ(Control<wxChoice>(tab, "ch")->GetStringSelection(), "Modus B");
  EXPECT_EQ(Control<wxChoice>(tab, "wsp")->GetSelection(), wxNOT_FOUND);
  EXPECT_EQ(tab->GetChoiceSelectionText(1010), "");
  EXPECT_EQ(tab->FindChoiceString(1009, "modus c"), 2);
  // Both items hold the stored value: the last candidate wins.
  EXPECT_EQ(Control<wxChoice>(tab, "ch2")->GetSelection(), 1);
  // Text-valued items carry value ids from 5001 in build order.
  EXPECT_EQ(reinterpret_cast<intptr_t>(Control<CClearableRadioButton>(tab, "rt0")->GetClientData()), 5001);
  EXPECT_EQ(reinterpret_cast<intptr_t>(Control<CClearableRadioButton>(tab, "rt1")->GetClientData()), 5002);
  EXPECT_EQ(reinterpret_cast<intptr_t>(Control<wxChoice>(tab, "wsp")->GetClientData(1)), 5004);
  EXPECT_EQ(reinterpret_cast<intptr_t>(Control<CClearableRadioButton>(tab, "r1")->GetClientData()), 1);
  // Slider: a width below 20 falls back to 200; tick labels aligned by their values.
  auto* const level = Control<wxSlider>(tab, "sl");
  EXPECT_EQ(level->GetValue(), 50);
  EXPECT_EQ(level->GetSize().GetWidth(), 200);
  const struct {
    int id;
    int align;
  } ticks[] = {{3005, wxALIGN_LEFT}, {3006, wxALIGN_CENTER_HORIZONTAL}, {3007, wxALIGN_RIGHT}};
  for (const auto& t : ticks) {
    wxSizerItem* const item = tab->GetSizer()->GetItem(tab->FindWindow(t.id), true);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetFlag() & (wxALIGN_RIGHT | wxALIGN_CENTER_HORIZONTAL), t.align) << t.id;
  }
  // Spins: the stored value, the step and its format.
  auto* const passes = Control<wxSpinCtrlDbl>(tab, "sp");
  EXPECT_EQ(passes->GetValue(), 7);
  EXPECT_EQ(passes->GetIncrement(), 2);
  auto* const offset = Control<wxSpinCtrlDbl>(tab, "dec");
  EXPECT_EQ(offset->GetFormat(), "%.2f");
  EXPECT_EQ(offset->GetIncrement(), 0.25);
  auto* const gamma = Control<wxSpinCtrlDbl>(tab, "decT");
  EXPECT_EQ(gamma->GetFormat(), "%.1f") << "a step of 0 steps by 0.1";
  EXPECT_DOUBLE_EQ(gamma->GetIncrement(), 0.1);
  EXPECT_DOUBLE_EQ(gamma->GetValue(), 2.5);
  EXPECT_EQ(Control<wxTextCtrl>(tab, "txt")->GetValue(), "abc");
  // Headers: "^" gives the caption id -1 and the chain button the entry's id; "-" has no line.
  EXPECT_EQ(tab->FindWindow(1042)->GetLabel(), "Erweitert");
  EXPECT_NE(dynamic_cast<wxStaticLine*>(tab->FindWindow(3014)), nullptr) << "the detachable header's line";
  EXPECT_EQ(tab->FindWindow(3015), nullptr) << "no line under the '-' header";
  EXPECT_EQ(tab->FindWindow(1043)->GetLabel(), "kPlain") << "a key without translation keeps its text";
  EXPECT_FALSE(Pending(TT_MEDIAPRESET, kPreset));
}

TEST_F(CustomGui, LayoutDirectivesApplyToWhatFollows) {
  SetInt(TT_MEDIAPRESET, kPreset, "Output/Prn/Specific/CustomGui/SettingsShowLabelsAbove", 0);
  LogIn();
  auto* const tab = Open();
  // Labels start beside their controls; 37 mid-way puts only the later ones above; 40 as the
  // last entry switches equal widths off for the whole tab.
  EXPECT_TRUE(tab->GetShowLabelsAbove());
  EXPECT_FALSE(tab->GetSameLabelWidths());
  const struct {
    int labelId;
    const char* text;
    int orientation;
  } blocks[] = {{3002, "Modus", wxHORIZONTAL}, {3008, "Durchgänge", wxHORIZONTAL}, {3013, "Danach", wxVERTICAL}};
  for (const auto& b : blocks) {
    wxWindow* const label = tab->FindWindow(b.labelId);
    ASSERT_NE(label, nullptr) << b.text;
    EXPECT_EQ(label->GetLabel(), wxString::FromUTF8(b.text));
    auto* const block = dynamic_cast<wxBoxSizer*>(label->GetContainingSizer());
    ASSERT_NE(block, nullptr) << b.text;
    EXPECT_EQ(block->GetOrientation(), b.orientation) << b.text;
  }
  // An outermost group that built controls is followed by an 20 x 8 spacer.
  wxSizer* content = tab->GetSizer();
  for (int depth = 0; depth < 3; ++depth) content = content->GetItem(size_t(0))->GetSizer();
  bool spacer = false;
  for (wxSizerItem* item : content->GetChildren()) spacer = spacer || (item->IsSpacer() && item->GetSpacer() == wxSize(20, 8));
  EXPECT_TRUE(spacer);
}

TEST_F(CustomGui, ControlEventsWriteTheirKeysAsPendingChanges) {
  LogIn();
  auto* const tab = Open();
  ASSERT_TRUE(tab->AreControlEventsEnabled());
  auto* const heat = Control<wxCheckBox>(tab, "chk");
  Check(heat, false);
  EXPECT_EQ(PendingInt("Heat"), 0);
  Check(heat, true);
  EXPECT_EQ(PendingInt("Heat"), 5);
  Check(Control<wxCheckBox>(tab, "chkT"), true);
  EXPECT_EQ(PendingText("Dry"), "1") << "a text check box without two sub-items writes 1 and 0";
  Check(Control<wxCheckBox>(tab, "chkT"), false);
  EXPECT_EQ(PendingText("Dry"), "0");

  auto* const fast = Control<CClearableRadioButton>(tab, "r0");
  auto* const slow = Control<CClearableRadioButton>(tab, "r1");
  uitest::Click(slow);
  EXPECT_TRUE(slow->GetValue());
  EXPECT_FALSE(fast->GetValue()) << "the sibling is cleared";
  EXPECT_EQ(PendingInt("Speed"), 1);
  uitest::Click(Control<CClearableRadioButton>(tab, "rt1"));
  EXPECT_EQ(PendingText("Finish"), "matte");

  Choose(Control<wxChoice>(tab, "ch"), 0);
  EXPECT_EQ(PendingInt("Mode"), 1);
  Choose(Control<wxChoice>(tab, "wsp"), 1);
  EXPECT_EQ(PendingText("Workspace"), "B");

  // Mirrors: the slider moves its spin, the spin its slider.
  auto* const level = Control<wxSlider>(tab, "sl");
  auto* const passes = Control<wxSpinCtrlDbl>(tab, "sp");
  level->SetValue(6);
  Fire(level, wxEVT_SLIDER, 6);
  EXPECT_EQ(PendingInt("Level"), 6);
  EXPECT_EQ(passes->GetValue(), 6);
  passes->SetValue(3.0);
  EXPECT_EQ(PendingInt("Passes"), 3);
  EXPECT_EQ(level->GetValue(), 3);

  auto* const name = Control<wxTextCtrl>(tab, "txt");
  name->SetValue("Job 7");
  EXPECT_EQ(PendingText("Name"), "Job 7");

  // A button puts its texts into its targets; a target that names no control is passed over.
  uitest::SendButtonClick(Control<wxButton>(tab, "btn"));
  EXPECT_EQ(passes->GetValue(), 6);
  EXPECT_EQ(name->GetValue(), "fromButton");
  EXPECT_EQ(Control<wxStaticText>(tab, "lbl")->GetLabel(), "Hinweis") << "a target GUID that names no control";
}

TEST_F(CustomGui, NumbersAreWrittenWithAPointAndLengthsInMillimetres) {
  LogIn();
  auto* const tab = Open();
  const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
  const bool german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
  Control<wxSpinCtrlDbl>(tab, "decT")->SetValue(2.5, true);
  Control<wxSpinCtrlDbl>(tab, "decT")->SetValue(2.4);
  Control<wxSpinCtrlDbl>(tab, "decT")->SetValue(2.5);
  EXPECT_EQ(PendingText("Gamma"), "2.5000") << (german ? "under de_DE" : "under C");
  const struct {
    const char* text;
    double expected;
  } doubles[] = {{"1,5", 1.5}, {"1.5", 1.5}, {" 2.25x", 2.25}, {"abc", 7}, {"", 7}};
  for (const auto& d : doubles) EXPECT_DOUBLE_EQ(tab->ParseDouble(d.text, 7), d.expected) << d.text;
  std::setlocale(LC_NUMERIC, saved.c_str());
  const struct {
    const char* text;
    int expected;
  } ints[] = {{"12", 12}, {" -3", -3}, {"+4", 4}, {"9z", 9}, {"abc", 7}, {"", 7}};
  for (const auto& i : ints) EXPECT_EQ(CQorvikSpecialCustomGui::ParseInt(i.text, 7), i.expected) << i.text;
  EXPECT_EQ(CQorvikSpecialCustomGui::FormatDouble(0.5), "0.5000");

  // The decimal spin on a number key writes the number; decimal spins move no mirror.
  Control<wxSpinCtrlDbl>(tab, "dec")->SetValue(-0.75);
  EXPECT_DOUBLE_EQ(PendingDouble("Offset"), -0.75);

  // A length shown in inch is stored in millimetres.
  GetUnitConverter().SetUnit(UNIT_INCH);
  tab->RefreshLengthUnits();
  auto* const margin = Control<wxSpinCtrlDbl>(tab, "len");
  EXPECT_NEAR(margin->GetValue(), 10 / 25.4, 0.001);
  margin->SetValue(1.0);
  EXPECT_NEAR(PendingDouble("Margin"), 25.4, 1e-9);
  EXPECT_EQ(Control<wxStaticText>(tab, "unit")->GetLabel(), GetUnitConverter().GetUnitName());
}

// A length above the new unit's maximum is converted, not clamped into the ticket.
TEST_F(CustomGui, AUnitChangeShowsTheLengthsAnewAndWritesNothing) {
  LogIn();
  auto* const tab = Open();
  auto* const margin = Control<wxSpinCtrlDbl>(tab, "len");
  margin->SetRange(0, 100);
  margin->ChangeValue(50.0);
  const double stored = PendingDouble("Margin");

  GetUnitConverter().SetUnit(UNIT_INCH);
  tab->RefreshLengthUnits();
  EXPECT_NEAR(margin->GetMax(), 100 / 25.4, 1e-9);
  EXPECT_NEAR(margin->GetValue(), 50 / 25.4, 1e-9);
  EXPECT_DOUBLE_EQ(PendingDouble("Margin"), stored) << "a change of unit is no edit";
  EXPECT_TRUE(tab->AreControlEventsEnabled());
}

TEST_F(CustomGui, GroupsFollowTheirControllingControls) {
  LogIn();
  auto* const tab = Open();
  auto* const heat = Control<wxCheckBox>(tab, "chk");  // disables grpA while checked
  auto* const lock = Control<wxCheckBox>(tab, "chk2");  // disables grpC (inside grpA) while checked
  auto* const level = Control<wxSlider>(tab, "sl");
  auto* const passes = Control<wxSpinCtrlDbl>(tab, "sp");
  EXPECT_FALSE(level->IsEnabled()) << "the stored state disables the group at the build";
  EXPECT_FALSE(passes->IsEnabled());
  Check(lock, true);
  Check(heat, false);
  EXPECT_TRUE(level->IsEnabled());
  EXPECT_FALSE(passes->IsEnabled()) << "still held by the other check box";
  Check(lock, false);
  EXPECT_TRUE(passes->IsEnabled());
  EXPECT_TRUE(heat->IsEnabled());

  // Mode 3 hides grpB; the controlling choice and its sizer stay.
  auto* const mode = Control<wxChoice>(tab, "ch");
  auto* const offset = Control<wxSpinCtrlDbl>(tab, "dec");
  EXPECT_TRUE(offset->IsShown());
  Choose(mode, 2);
  EXPECT_FALSE(offset->IsShown());
  EXPECT_FALSE(Control<wxSpinCtrlDbl>(tab, "decT")->IsShown());
  EXPECT_TRUE(mode->IsShown());
  Choose(mode, 1);
  EXPECT_TRUE(offset->IsShown());
  // A cleared selection changes nothing.
  mode->SetSelection(wxNOT_FOUND);
  Fire(mode, wxEVT_CHOICE, -1);
  EXPECT_TRUE(offset->IsShown());
  EXPECT_EQ(PendingInt("Mode"), 2) << "nothing written without a selection";
}

TEST_F(CustomGui, RulesPickTheFirstMatchAndSplitItsFilter) {
  const std::string info = "Output/Prn/Info/CustomGuiConstraints/";
  LogIn();
  auto* const tab = Open();
  // The paper profile prints at 720 and the mode is absent (-1): the first rule holds.
  EXPECT_EQ(tab->EvaluateRules(nullptr), "r720");
  using Groups = std::vector<std::vector<wxString>>;
  EXPECT_EQ(tab->GetRuleFilterGroups(), (Groups{{"1", "2"}, {"3"}}));
  EXPECT_EQ(tab->IsValueAllowed("ch", "1"), 0);
  EXPECT_EQ(tab->IsValueAllowed("ch", "3"), 0);
  EXPECT_EQ(tab->IsValueAllowed("ch", "2"), 2);
  EXPECT_EQ(tab->IsValueAllowed("ch2", "anything"), 0) << "only the first constrained GUID is filtered";
  bool inForce = true;
  tab->EvaluateRules(&inForce);
  EXPECT_FALSE(inForce) << "no filtering is put in force";
  EXPECT_EQ(Control<wxChoice>(tab, "ch")->GetCount(), 3u) << "the build drops no item";
  EXPECT_EQ(tab->BuildRuleFilterGroups("rAll"), (Groups{{}}));
  EXPECT_EQ(tab->BuildRuleFilterGroups(""), Groups{});

  // A mode outside the rule's values: the rule without conditions matches next.
  Choose(Control<wxChoice>(tab, "ch"), 0);
  EXPECT_EQ(tab->EvaluateRules(nullptr), "rAll");
  Choose(Control<wxChoice>(tab, "ch"), 1);
  EXPECT_EQ(tab->EvaluateRules(nullptr), "r720");
}

struct RuleCase {
  const char* name;
  double resolution;
  std::vector<std::string> order;
  std::vector<std::string> filter;
  const char* expected;
  std::vector<std::vector<wxString>> groups;
};

class CustomGuiRules : public CustomGui, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(CustomGuiRules, NeedAKnownResolutionAndKeepTheirOrder) {
  const std::string info = "Output/Prn/Info/CustomGuiConstraints/";
  const RuleCase& c = GetParam();
  SetDouble(10, 1, "Output/Prn/Printer/ResolutionX", c.resolution);
  SetTexts(TT_PRINTEROPTIONS, 11, info + "Rule/ID", c.order);
  if (!c.filter.empty()) SetTexts(TT_PRINTEROPTIONS, 11, info + "Filter/rAll", c.filter);
  LogIn();
  auto* const tab = Open();
  EXPECT_EQ(tab->EvaluateRules(nullptr), c.expected);
  EXPECT_EQ(tab->GetRuleFilterGroups(), c.groups);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CustomGuiRules,
    ::testing::Values(RuleCase{"Rounded720", 720.4, {"r720", "rAll"}, {}, "r720", {{"1", "2"}, {"3"}}},
                      RuleCase{"FirstRuleFails", 721, {"r720", "rAll"}, {}, "rAll", {{}}},
                      RuleCase{"EmptyKeyListFirst", 720, {"rAll", "r720"}, {"2", "A", "B", "1", "C"}, "rAll",
                               {{"A", "B"}, {"C"}}},
                      RuleCase{"NoResolution", 0, {"r720", "rAll"}, {}, "", {}}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

TEST_F(CustomGui, LabelsAreTranslatedAroundTheirSuffixAndDecoded) {
  Translate("kPrint", "Drucken");
  Translate("kWhole :", "Ganz :");
  Translate("kOnlyColon:", "Nur mit Doppelpunkt:");
  Translate("kLine1", "Zeile 1");
  Translate("kLine2", "Zeile 2");
  LogIn();
  auto* const tab = Open();
  const struct {
    const char* text;
    const char* expected;
  } labels[] = {
      {"kPrint:", "Drucken:"},
      {"kPrint : ", "Drucken : "},
      {"kWhole :", "Ganz :"},
      {"kLine1\nkLine2\n", "Zeile 1\nZeile 2"},
      {"kOnlyColon", "Nur mit Doppelpunkt"},
      {"Untranslated:", "Untranslated"},
      {"a &lt; b", "a < b"},
      {"&quot;word&quot;", "\"word\""},
      {"Fish &amp; chips", "Fish && chips"},
      {"Gr&#246;&#223;e &#196;", "Gr\xC3\xB6\xC3\x9F" "e \xC3\x84"},
      {"&unknown;", "&unknown;"},
      {"", ""},
  };
  for (const auto& l : labels) EXPECT_EQ(tab->DecodeXmlEntities(wxString::FromUTF8(l.text)), wxString::FromUTF8(l.expected)) << l.text;
  const struct {
    const char* text;
    const char* expected;
  } colons[] = {{"Name:", "Name"}, {"Name: ", "Name "}, {"A:b:", "A:b:"}, {":", ":"}, {"a:bc", "a:bc"}};
  for (const auto& c : colons) EXPECT_EQ(CQorvikSpecialCustomGui::StripLabelColon(c.text), c.expected) << c.text;
}

// An entity for an ampersand doubles it for a label's mnemonic; a choice item has none and
// shows one ampersand, as the label does.
TEST_F(CustomGui, AnAmpersandShowsOnceInChoiceItemsAndLabels) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  Translate("kModeB", "Paper &amp; Film");
  Translate("kMid", "Paper &amp; Film");
  LogIn();
  auto* const tab = Open();
  uitest::PumpPaints(m_frame->Frame(), 2);
  uitest::SaveCapture(m_frame->Frame(), "customgui_ampersand");
  auto* const mode = Control<wxChoice>(tab, "ch");
  EXPECT_EQ(mode->GetString(1), "Paper & Film");
  EXPECT_EQ(mode->GetStringSelection(), "Paper & Film") << "what the closed choice shows";
  auto* const tick = dynamic_cast<wxStaticText*>(tab->FindWindow(3006));
  ASSERT_NE(tick, nullptr);
  EXPECT_EQ(tick->GetLabelText(), "Paper & Film") << "the label shows one as well";
}

TEST_F(CustomGui, StylesSetStateColourAndFont) {
  LogIn();
  auto* const tab = Open();
  // The description styles its note "Disabled Red 10 Bold".
  wxWindow* const note = tab->FindWindow(tab->GetControlId("lbl"));
  EXPECT_FALSE(note->IsEnabled());
  EXPECT_EQ(note->GetForegroundColour(), wxColour(255, 0, 0));
  EXPECT_EQ(note->GetFont().GetPointSize(), 10);
  EXPECT_EQ(note->GetFont().GetNumericWeight(), 700);
  wxWindow* const name = tab->FindWindow(tab->GetControlId("txt"));
  const int before = name->GetFont().GetPointSize();
  const struct {
    const char* style;
    wxColour colour;
    int size;
  } styles[] = {{"LightGray", wxColour(128, 128, 128), before}, {"Size 105 Blue", wxColour(0, 0, 255), 10},
                {"Enabled Brown 15 Normal", wxColour(155, 79, 0), 15}};
  for (const auto& s : styles) {
    tab->ApplyControlStyle(name->GetId(), s.style);
    EXPECT_EQ(name->GetForegroundColour(), s.colour) << s.style;
    EXPECT_EQ(name->GetFont().GetPointSize(), s.size) << s.style;
  }
  tab->ApplyControlStyle(0, "Disabled");
  tab->ApplyControlStyle(name->GetId(), "");
  EXPECT_TRUE(name->IsEnabled());
}

TEST_F(CustomGui, LifecycleWaitsForTheNotificationTaskAndEmptiesSafely) {
  EXPECT_EQ(CQorvikSpecialCustomGui::NotificationDelayMs(), 1000) << "one second unless set otherwise";
  LogIn();
  m_frame = std::make_unique<uitest::TestFrame>();
  {
    auto* const tab = new CQorvikDeviceSpecialCustomGui(m_frame->Panel(), 4);
    delete tab;  // before any build: no task to wait for
  }
  EXPECT_TRUE(m_Log.Find("has thrown an exception").empty());
  setenv("VELTROPE_CUSTOMGUI_NOTIFY_DELAY_MS", "200", 1);
  {
    auto* const tab = new CQorvikDeviceSpecialCustomGui(m_frame->Panel(), 4);
    ASSERT_TRUE(tab->Load(TT_MEDIAPRESET, kPreset));
    tab->InitializeDataMembers();
    EXPECT_NE(tab->GetSizer(), nullptr);
    delete tab;  // within the delay: waits for the task, whose hand-off dies with the tab
  }
  uitest::PumpFor(300);
  unsetenv("VELTROPE_CUSTOMGUI_NOTIFY_DELAY_MS");
  EXPECT_TRUE(m_Log.Find("has thrown an exception").empty());

  auto* const tab = Open();
  EXPECT_EQ(tab->GetControlId("msg"), 1033);
  // A description without the earlier GUID keeps its old id.
  SetNumbers<int>(TT_PRINTEROPTIONS, 11, "Output/Prn/Info/CustomGui/GuiType", {1});
  SetNumbers<int>(TT_PRINTEROPTIONS, 11, "Output/Prn/Info/CustomGui/NumOfSup", {0});
  for (const char* field : {"ID", "Label", "Default", "TicketKey"})
    SetTexts(TT_PRINTEROPTIONS, 11, std::string("Output/Prn/Info/CustomGui/") + field, {std::string("only")});
  // The writes reach the driver in order: wait for the last of them.
  ASSERT_TRUE(uitest::PumpUntil([&] {
    wxVector<int> numOfSup;
    wxArrayString ids, labels, defaults, ticketKeys;
    QorvikMediaSpecialSettingsAdapter(kPreset).GetCustomGuiEntries(&numOfSup, &ids, &labels, &defaults, &ticketKeys);
    return ticketKeys.size() == 1 && ticketKeys[0] == "only";
  }));
  tab->InitializeDataMembers();
  EXPECT_EQ(tab->GetControlId("only"), 1000);
  EXPECT_EQ(tab->GetControlId("msg"), 1033) << "kept from the earlier build";
  EXPECT_EQ(tab->FindWindow(1002), nullptr);
  tab->DestroyControls();
  tab->DestroyControls();
  EXPECT_EQ(tab->GetSizer(), nullptr);
  EXPECT_TRUE(tab->GetLengthControls().empty());
}

TEST_F(CustomGui, EventFilterBlocksEveryEventWhileItLives) {
  m_frame = std::make_unique<uitest::TestFrame>();
  int handled = 0;
  auto* const button = new wxButton(m_frame->Panel(), wxID_ANY, "x");
  button->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) { ++handled; });
  {
    SkipAllEventsUntilDestroyed::wxEventFilterIgnoreAllEvents none(nullptr);
    uitest::SendButtonClick(button);
  }
  EXPECT_EQ(handled, 1) << "made for no window, it filters nothing";
  {
    SkipAllEventsUntilDestroyed::wxEventFilterIgnoreAllEvents guard(button);
    uitest::SendButtonClick(button);
    EXPECT_EQ(handled, 1);
  }
  uitest::SendButtonClick(button);
  EXPECT_EQ(handled, 2) << "removed with the guard";
}

// A vertical line between the columns of an "F" row, with nothing but the shipped texts: the
// columns beside it take the row's spare width, the line stays a line.
TEST_F(CustomGui, AVerticalLineInAFlexibleRowStaysThin) {
  const ShippedTextsOnly shipped;
  ASSERT_TRUE(shipped.Loaded());
  LogIn();
  CQorvikDeviceSpecialCustomGui* const tab = Open();
  uitest::PumpPaints(tab, 2);
  uitest::SaveCapture(m_frame->Frame(), "CustomGuiShippedTexts_device");
  wxStaticLine* line = nullptr;
  for (wxWindow* child : tab->GetChildren())
    if (auto* const found = dynamic_cast<wxStaticLine*>(child); found && found->IsVertical()) line = found;
  ASSERT_NE(line, nullptr);
  EXPECT_LE(line->GetSize().x, 4);
  EXPECT_GE(line->GetSize().y, 20);
  // What the eye sees: across the line's middle, no more than a few pixels differ from the
  // tab's background.
  const wxImage image = uitest::Capture(tab);
  ASSERT_TRUE(image.IsOk());
  const wxPoint at = tab->ScreenToClient(line->GetScreenPosition());
  const int y = at.y + line->GetSize().y / 2;
  const wxColour background(image.GetRed(at.x - 8, y), image.GetGreen(at.x - 8, y), image.GetBlue(at.x - 8, y));
  int drawn = 0;
  for (int x = at.x - 6; x < std::min(image.GetWidth(), at.x + line->GetSize().x + 6); ++x)
    if (uitest::CountPixelsUnlike(image, wxRect(x, y, 1, 1), background) > 0) ++drawn;
  EXPECT_GE(drawn, 1);
  EXPECT_LE(drawn, 4);
}

TEST_F(CustomGui, Screenshot) {
  LogIn();
  auto* const tab = Open();
  m_frame->Frame()->SetClientSize(tab->GetBestSize() + wxSize(10, 10));
  m_frame->Panel()->Layout();
  uitest::PumpPaints(tab, 2);
  uitest::SaveCapture(m_frame->Frame(), "CustomGuiScreenshot_device");
  EXPECT_GT(tab->GetSize().GetHeight(), 300);
}

}  // namespace
