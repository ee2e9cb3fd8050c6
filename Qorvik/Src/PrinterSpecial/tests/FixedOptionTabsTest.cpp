// The fixed option tabs against the seeded simulated server: preset 1 reaches printer options 1,
// preset 3 printer options 2.
#include <string>
#include <vector>

#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "Adapter/QorvikMediaPrinterOptionsAdapter.h"
#include "Adapter/TicketTypes.h"
#include "HelperClass/UnitConverter.h"
#include "ModelFixture.h"
#include "CustomControl/EllipsizedRadioButton.h"
#include "CustomControl/Labels.h"
#include "PrinterSpecial/PrinterSpecialForms.h"
#include "PrinterSpecial/SpecialTabOption.h"
#include "SpinControl/SpinCtrlDbl.h"
#include "UiTestSupport.h"

namespace {

// Root of the printer's limits in the printer options ticket; PutLimits() puts it before each key.
constexpr const char* kInfo = "Output/Prn/Info/";
// Despite its name, PutStored() uses this root on the media preset ticket, where the user's own
// values lie.
constexpr const char* kPrinterOptionsRoot = "Output/Prn/Specific/";

// The printer's cutter limits: force, velocity, offset, repetitions as minimum, maximum, default.
struct Limit {
  // Path below kInfo without the root, so "CutterParameters/ForceMin" is written to
  // "Output/Prn/Info/CutterParameters/ForceMin".
  const char* key;
  double value;
};
// The tests repeat these numbers as literals, for example 10 to 400 for the force spin and 80 as
// its default, so a change here has to be made there too.
const std::vector<Limit> kCutterLimits = {
    {"CutterParameters/ForceMin", 10},      {"CutterParameters/ForceMax", 400},
    {"CutterParameters/ForceDefault", 80},  {"CutterParameters/VelocityMin", 1},
    {"CutterParameters/VelocityMax", 60},   {"CutterParameters/VelocityDefault", 30},
    {"CutterParameters/OffsetMin", 0},      {"CutterParameters/OffsetMax", 2},
    {"CutterParameters/OffsetDefault", 0.5}, {"CutterParameters/RepetitionsMin", 1},
    {"CutterParameters/RepetitionsMax", 5}, {"CutterParameters/RepetitionsDefault", 1},
};
// The default is the plain "Pagespace" key, without a "Default" ending. The same relative key
// below kPrinterOptionsRoot holds the preset's stored spacing, so only root and ticket tell the
// two apart.
const std::vector<Limit> kSpacingLimits = {
    {"Pagespacing/PagespaceMin", 0}, {"Pagespacing/PagespaceMax", 500}, {"Pagespacing/Pagespace", 20}};
const std::vector<Limit> kHeadSpeedLimits = {{"Printheadspeed/PrintheadspeedMin", 100},
                                             {"Printheadspeed/PrintheadspeedMax", 900},
                                             {"Printheadspeed/PrintheadspeedDefault", 400}};

// These are lookup keys and must match letter for letter, including the two spaces in "Control
// Page Spacing  at printer control Panel".
const char* const kLabelKeys[] = {"Cutters Parameters", "Control Cutter Parameters at RIP",
                                  "Control Cutter Parameters at Printer control Panel", "Force", "gF", "Velocity",
                                  "cm/s", "Offset", "Repeat", "times", "Page Spacing", "Control Page Spacing at RIP",
                                  "Control Page Spacing  at printer control Panel", "Print Head Speed",
                                  "Control Print Head Speed at RIP",
                                  "Control Print Head Speed at printer control Panel", "mm/sec"};

// Each test first puts limits and stored values on the server, then calls LogIn(), and only then
// makes its tabs. Choose() plays the user's part, and the results are read back through a settings
// adapter or from the controls themselves.
class FixedTabs : public ModelFixture {
 protected:
  // Every translation is its key in angle brackets, so a label reading "<gF>" proves that the text
  // went through the translation, while a bare "gF" would show that it did not.
  void SetUp() override {
    ModelFixture::SetUp();
    for (const char* key : kLabelKeys) Translate(key, std::string("<") + key + ">");
  }
  // The windows go first and the event loop runs once more, so that no tab is left when the base
  // fixture takes down what it set up.
  void TearDown() override {
    m_frame.reset();
    uitest::Pump();
    ModelFixture::TearDown();
  }

  // With leaveOut null all limits are written. The name is compared by its text with the full
  // relative key; one that matches nothing leaves nothing out and gives no error.
  void PutLimits(int optionsId, const std::vector<Limit>& limits, const char* leaveOut = nullptr) {
    for (const Limit& limit : limits)
      if (!leaveOut || std::string(limit.key) != leaveOut)
        SetDouble(TT_PRINTEROPTIONS, optionsId, std::string(kInfo) + limit.key, limit.value);
  }
  void PutStored(int presetId, const char* key, double value) {
    SetDouble(TT_MEDIAPRESET, presetId, std::string(kPrinterOptionsRoot) + key, value);
  }

  // A tab made, loaded, built and filled as the page does it.
  template <class Tab>
  Tab* Open(int presetId) {
    // This replaces the frame of an earlier Open(), and its tab goes with it: pointers and form
    // references taken from that tab must not be used afterwards.
    m_frame = std::make_unique<uitest::TestFrame>(wxSize(520, 360));
    // The parent panel owns the tab, as usual for wxWidgets children, so nothing here deletes it.
    auto* const tab = new Tab(m_frame->Panel(), 3);
    // A fatal assertion cannot stand in a function that returns a value, so after a failed load
    // the steps below still run.
    EXPECT_TRUE(tab->Load(TT_MEDIAPRESET, presetId));
    tab->CreateControls();
    tab->InitializeDataMembers();
    m_frame->ShowAlone(tab, wxEXPAND | wxTOP, 5);
    return tab;
  }
  // Setting a wxRadioButton from code sends no event, so the click is made by hand. ProcessEvent()
  // runs the handlers before it returns, and callers can check the outcome on the next line.
  static void Choose(wxRadioButton* radio) {
    radio->SetValue(true);
    wxCommandEvent event(wxEVT_RADIOBUTTON, radio->GetId());
    event.SetEventObject(radio);
    event.SetInt(1);
    radio->GetEventHandler()->ProcessEvent(event);
  }

  std::unique_ptr<uitest::TestFrame> m_frame;
};

TEST_F(FixedTabs, EachTabAppliesOnlyWithAllItsLimitsAndAValidTicket) {
  PutLimits(1, kCutterLimits);
  PutLimits(1, kSpacingLimits);
  PutLimits(1, kHeadSpeedLimits);
  // Printer options 2 lack one cutter limit and the spacing default, and are given no head speed
  // limit at all, which makes preset 3 fail for all three tabs.
  PutLimits(2, kCutterLimits, "CutterParameters/OffsetMin");
  PutLimits(2, kSpacingLimits, "Pagespacing/Pagespace");
  LogIn();
  // The tabs are made directly because Open() expects Load() to succeed, and here it is also meant
  // to refuse.
  m_frame = std::make_unique<uitest::TestFrame>(wxSize(400, 300));
  wxWindow* const parent = m_frame->Panel();
  auto* const cutter = new CQorvikCutterSettings(parent, 3);
  auto* const spacing = new CQorvikPageSpacing(parent, 2);
  auto* const speed = new CQorvikPrinterHeadSpeed(parent, 1);
  // Before any Load() a tab has no ticket, shown as -1 for both ID and type.
  for (IQorvikSpecialTabOption* tab : std::vector<IQorvikSpecialTabOption*>{cutter, spacing, speed}) {
    EXPECT_EQ(tab->GetTicketId(), -1);
    EXPECT_EQ(tab->GetTicketType(), -1);
    EXPECT_EQ(tab->GetClientSize().GetHeight(), 50);
  }
  EXPECT_EQ(cutter->GetId(), 3);
  // The cases run in order on the same three objects: each tab has applied to preset 1 before it
  // must turn down preset 3.
  const struct {
    IQorvikSpecialTabOption* tab;
    int type;
    int preset;
    bool applies;
  } cases[] = {
      {cutter, TT_MEDIAPRESET, 1, true},   {spacing, TT_MEDIAPRESET, 1, true}, {speed, TT_MEDIAPRESET, 1, true},
      {cutter, TT_MEDIAPRESET, 3, false},  // one limit of twelve missing
      {spacing, TT_MEDIAPRESET, 3, false}, {speed, TT_MEDIAPRESET, 3, false},
      {cutter, -1, 1, false},              {cutter, TT_MEDIAPRESET, -1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.tab->GetId()) + " on " + std::to_string(c.type) + "/" + std::to_string(c.preset));
    EXPECT_EQ(c.tab->Load(c.type, c.preset), c.applies);
    // The ticket is remembered even when Load() returns false: after the case with type -1 and
    // preset 1, the tab reports exactly these two.
    EXPECT_EQ(c.tab->GetTicketId(), c.preset);
    EXPECT_EQ(c.tab->GetTicketType(), c.type);
  }
}

TEST_F(FixedTabs, SpinsTakeTheLimitsStepsAndTranslatedLabels) {
  PutLimits(1, kCutterLimits);
  PutLimits(1, kSpacingLimits);
  PutLimits(1, kHeadSpeedLimits);
  LogIn();
  auto* const cutter = Open<CQorvikCutterSettings>(1);
  const Special_Cutter_Parameters_5_0& f = *cutter->GetForm();
  EXPECT_EQ(f.GetId(), 1000);
  // Minimum and maximum come from kCutterLimits; the increments are the tab's own, a quarter for
  // the offset and 1 for the others.
  const struct {
    wxSpinCtrlDbl* spin;
    double minimum, maximum, increment;
  } spins[] = {{f.m_force, 10, 400, 1}, {f.m_velocity, 1, 60, 1}, {f.m_offset, 0, 2, 0.25}, {f.m_repeat, 1, 5, 1}};
  for (const auto& s : spins) {
    SCOPED_TRACE(s.spin->GetId());
    EXPECT_EQ(s.spin->GetMin(), s.minimum);
    EXPECT_EQ(s.spin->GetMax(), s.maximum);
    EXPECT_EQ(s.spin->GetIncrement(), s.increment);
  }
  EXPECT_EQ(f.m_offset->GetFormat(), "%.2f");
  // The default 0.5 passes through the "%.2f" format and so gains its second decimal.
  EXPECT_EQ(f.m_offset->GetTextCtrl()->GetValue(), "0.50");
  EXPECT_EQ(f.m_atPrinter->GetLabel(), "<Control Cutter Parameters at Printer control Panel>");
  EXPECT_EQ(f.m_forceUnit->GetLabel(), "<gF>");
  // The length unit comes from the unit converter and not from a translated key, so the expected
  // text is asked for there.
  EXPECT_EQ(f.m_offsetUnit->GetLabel(), GetUnitConverter().GetUnitName());
  EXPECT_EQ(f.m_title->GetLabel(), "<Cutters Parameters>");
  EXPECT_FALSE(Pending(TT_MEDIAPRESET, 1)) << "building and filling write nothing";
  uitest::SaveCapture(cutter, "CustomGuiScreenshot_cutter");

  // From here on the cutter tab and f are gone, since Open() replaces the frame.
  auto* const spacing = Open<CQorvikPageSpacing>(1);
  EXPECT_EQ(spacing->GetForm()->m_spacing->GetIncrement(), 10);
  EXPECT_EQ(spacing->GetForm()->m_spacing->GetMax(), 500);
  EXPECT_EQ(spacing->GetForm()->m_atControlPanel->GetLabel(), "<Control Page Spacing  at printer control Panel>");
  EXPECT_EQ(spacing->GetForm()->m_unit->GetLabel(), GetUnitConverter().GetUnitName());
  auto* const speed = Open<CQorvikPrinterHeadSpeed>(1);
  // The head speed form also calls its spin m_spacing; it holds a speed.
  EXPECT_EQ(speed->GetForm()->m_spacing->GetIncrement(), 1);
  EXPECT_EQ(speed->GetForm()->m_spacing->GetMin(), 100);
  EXPECT_EQ(speed->GetForm()->m_unit->GetLabel(), "<mm/sec>");
  EXPECT_EQ(speed->GetForm()->m_title->GetLabel(), "<Print Head Speed>");
  EXPECT_FALSE(Pending(TT_MEDIAPRESET, 1));
}

TEST_F(FixedTabs, PanelModeDisablesSpinsShowingStoredOrDefaultValues) {
  // Only velocity and offset get a stored value. Force and repetitions therefore show the
  // printer's defaults 80 and 1, while 12 and 1.25 win over the defaults 30 and 0.5.
  PutLimits(1, kCutterLimits);
  PutStored(1, "CutterParameters/UsePrinterDefaults", 1);
  PutStored(1, "CutterParameters/Velocity", 12);
  PutStored(1, "CutterParameters/Offset", 1.25);
  LogIn();
  const Special_Cutter_Parameters_5_0& f = *Open<CQorvikCutterSettings>(1)->GetForm();
  EXPECT_TRUE(f.m_atPrinter->GetValue());
  EXPECT_FALSE(f.m_atRip->GetValue());
  const struct {
    wxSpinCtrlDbl* spin;
    double shown;
  } rows[] = {{f.m_force, 80}, {f.m_velocity, 12}, {f.m_offset, 1.25}, {f.m_repeat, 1}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.spin->GetId());
    EXPECT_EQ(row.spin->GetValue(), row.shown);
    EXPECT_FALSE(row.spin->IsEnabled());
  }
  EXPECT_FALSE(Pending(TT_MEDIAPRESET, 1));
}

TEST_F(FixedTabs, ControlAtRipWritesOnlyMissingDefaultsAndEditsWriteAtOnce) {
  PutLimits(1, kCutterLimits);
  PutStored(1, "CutterParameters/Velocity", 12);
  LogIn();
  auto* const cutter = Open<CQorvikCutterSettings>(1);
  const Special_Cutter_Parameters_5_0& f = *cutter->GetForm();
  EXPECT_TRUE(f.m_atPrinter->GetValue()) << "an absent mode is control at the panel";
  // Switching to the RIP fills in what the preset lacks: force 80, offset 0.5 and repetitions 1
  // are written, but velocity keeps its 12 instead of taking the default 30.
  Choose(f.m_atRip);
  // The adapter sees changes that are still pending, which is why the values can be read although
  // nothing has been sent to the server.
  QorvikMediaSpecialSettingsAdapter preset(1);
  EXPECT_FALSE(preset.IsCutterUsingPrinterDefaults());
  EXPECT_EQ(preset.GetCutterForce(), 80);
  EXPECT_EQ(preset.GetCutterVelocity(), 12) << "a stored value stays";
  EXPECT_DOUBLE_EQ(preset.GetCutterOffset(), 0.5);
  EXPECT_EQ(preset.GetCutterRepetitions(), 1);
  for (wxSpinCtrlDbl* spin : {f.m_force, f.m_velocity, f.m_offset, f.m_repeat}) EXPECT_TRUE(spin->IsEnabled());

  // Unlike the radios, the spin needs no event made by hand: SetValue() alone brings the value
  // into the preset.
  f.m_offset->SetValue(1.75);
  EXPECT_DOUBLE_EQ(preset.GetCutterOffset(), 1.75);
  f.m_repeat->SetValue(3);
  EXPECT_EQ(preset.GetCutterRepetitions(), 3);

  Choose(f.m_atPrinter);
  EXPECT_TRUE(preset.IsCutterUsingPrinterDefaults());
  for (wxSpinCtrlDbl* spin : {f.m_force, f.m_velocity, f.m_offset, f.m_repeat}) EXPECT_FALSE(spin->IsEnabled());
  EXPECT_EQ(WritesTo(TT_MEDIAPRESET, 1), 0u) << "changes stay pending";
}

TEST_F(FixedTabs, PageSpacingAndHeadSpeedFollowTheirOwnKeys) {
  PutLimits(1, kSpacingLimits);
  PutLimits(1, kHeadSpeedLimits);
  // A stored 0 means control at the RIP, so the spin starts enabled and shows the stored 40, not
  // the default 20.
  PutStored(1, "Pagespacing/UsePrinterDefaults", 0);
  PutStored(1, "Pagespacing/Pagespace", 40);
  LogIn();
  auto* const spacing = Open<CQorvikPageSpacing>(1);
  EXPECT_TRUE(spacing->GetForm()->m_atRip->GetValue());
  EXPECT_TRUE(spacing->GetForm()->m_spacing->IsEnabled());
  EXPECT_EQ(spacing->GetForm()->m_spacing->GetValue(), 40);
  spacing->GetForm()->m_spacing->SetValue(120);
  QorvikMediaSpecialSettingsAdapter preset(1);
  EXPECT_EQ(preset.GetPageSpace(), 120);
  // Going back to the panel changes the mode but keeps the 120, as the last check of this test
  // confirms.
  Choose(spacing->GetForm()->m_atControlPanel);
  EXPECT_TRUE(preset.IsPageSpaceUsingPrinterDefaults());
  EXPECT_FALSE(spacing->GetForm()->m_spacing->IsEnabled());

  auto* const speed = Open<CQorvikPrinterHeadSpeed>(1);
  EXPECT_EQ(speed->GetForm()->m_spacing->GetValue(), 400) << "the default shows";
  EXPECT_FALSE(speed->GetForm()->m_spacing->IsEnabled());
  // The getter returns -1 as long as the preset holds no speed, so the 400 on the screen is only a
  // displayed default until the RIP radio is chosen.
  EXPECT_EQ(preset.GetPrintheadSpeed(), -1) << "filling wrote nothing";
  Choose(speed->GetForm()->m_atRip);
  EXPECT_EQ(preset.GetPrintheadSpeed(), 400);
  EXPECT_FALSE(preset.IsPrintheadSpeedUsingPrinterDefaults());
  EXPECT_EQ(preset.GetPageSpace(), 120) << "the other tab's value untouched";
}

}  // namespace
