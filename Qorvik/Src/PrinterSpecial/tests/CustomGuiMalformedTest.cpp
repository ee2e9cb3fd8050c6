// Descriptions the server gets wrong, built in the device tab: counts that claim more than the
// arrays hold or less than nothing, numbers that are no numbers, ranges the wrong way round and
// widths past the int range. Each builds to the end, writes nothing while it builds, raises no
// toolkit diagnostic, and its spins and sliders only ever hold and write numbers in range.
#include <climits>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glib.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/slider.h>
#include <wx/spinbutt.h>

#include "Adapter/QorvikMediaPrinterOptionsAdapter.h"
#include "Adapter/TicketTypes.h"
#include "CustomGuiEvents.h"
#include "DeliveredEnglish.h"
#include "ModelFixture.h"
#include "PrinterSpecial/DataViewListCtrlTarvo.h"
#include "PrinterSpecial/DeviceSpecialCustomGui.h"
#include "SpinControl/SpinCtrlDbl.h"
#include "UiTestSupport.h"

namespace {

// Preset and printer options share the number 11 but are different tickets: the description is
// served under TT_PRINTEROPTIONS, while the tab loads and writes TT_MEDIAPRESET.
constexpr int kMalformedPreset = 11;
constexpr int kMalformedOptions = 11;
constexpr const char* kMalformedGui = "Output/Prn/Info/CustomGui/";
constexpr const char* kMalformedRules = "Output/Prn/Info/CustomGuiConstraints/";
// Prefix of the keys the controls write to. "Offset" becomes "Output/Prn/Specific/Bad/Offset".
const std::string kMalformedKey = "Output/Prn/Specific/Bad/";

// One control of the served description. The count is what the entry claims to own of the Sub
// list, which the cases set wrong on purpose. The kinds used here are 4 for a choice, 5 for a
// slider, 6 for a whole-number spin, 7 for a decimal spin and 55 for a list. For the spins,
// defaults carries the step.
struct Entry {
  int kind;
  int count;
  std::string id, label, defaults, key;
};
// One item of the single list that all entries draw from in order, each starting where the
// previous one stopped. For a choice it is an item; for a spin or slider the three texts are
// minimum, maximum and value, so {"0", "10", "5"} means 5 on [0, 10].
struct Sub {
  std::string id, label, value;
};

// Counts the toolkit's warnings and criticals while it lives. The toolkit logs through the
// structured writer, which can be set once only: it is set at the first use and passes every
// message on to the default writer.
class ToolkitDiagnostics {
 public:
  ToolkitDiagnostics() {
    // A function-local static runs the lambda once per process, however many test cases create an
    // instance. GLib treats a second call of g_log_set_writer_func as an error.
    static const bool installed = [] {
      g_log_set_writer_func(&ToolkitDiagnostics::Write, nullptr, nullptr);
      return true;
    }();
    (void)installed;
    // The newest instance receives the messages, so instances must not overlap in time: the
    // destructor clears the pointer without restoring an earlier one.
    Current() = &m_messages;
  }
  // The writer stays installed after this object is gone. Without the reset it would push into a
  // destroyed vector.
  ~ToolkitDiagnostics() { Current() = nullptr; }
  ToolkitDiagnostics(const ToolkitDiagnostics&) = delete;
  ToolkitDiagnostics& operator=(const ToolkitDiagnostics&) = delete;
  const std::vector<std::string>& Messages() const { return m_messages; }

 private:
  // Returns a reference to the pointer so that the constructor and destructor can assign it. It is
  // static because the writer is a plain function, installed without user data.
  static std::vector<std::string>*& Current() {
    static std::vector<std::string>* current = nullptr;
    return current;
  }
  static GLogWriterOutput Write(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer data) {
    // The level is a bit mask, so it is tested with & and not compared. Outside an instance's
    // lifetime Current() is null and messages are merely passed on.
    if (Current() && (level & (G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING))) {
      std::string text;
      // A structured message is an array of key and value fields, and the text sits under MESSAGE.
      // A negative length marks a null-terminated value; otherwise the length gives the exact
      // number of bytes, and a terminator must not be relied on.
      for (gsize i = 0; i < count; ++i)
        if (std::string(fields[i].key) == "MESSAGE" && fields[i].value)
          text = fields[i].length < 0 ? static_cast<const char*>(fields[i].value)
                                      : std::string(static_cast<const char*>(fields[i].value), fields[i].length);
      Current()->push_back(text);
    }
    return g_log_writer_default(level, fields, count, data);
  }
  std::vector<std::string> m_messages;
};

// Encodes number and text pairs as one string, with \x1F after each number and each text. {{0,
// "list"}, {100, ""}} gives "0", "list", "100" and an empty text, each closed by \x1F; the
// separator is written for the empty text too, so the pairs stay aligned.
std::string Records(const std::vector<std::pair<long long, std::string>>& records) {
  std::string text;
  for (const auto& [number, value] : records) text += std::to_string(number) + "\x1F" + value + "\x1F";
  return text;
}

// One malformed description and its expectations. The name is also the test's name suffix, so it
// must be unique and hold just letters and digits.
struct MalformedCase {
  const char* name;
  std::vector<Entry> entries;
  std::vector<Sub> subs;
  // What must hold of the built tab beyond the common, and further keys of the printer options.
  std::function<void(CQorvikDeviceSpecialCustomGui*)> check;
  // The empty defaults let a case leave out both lists; the rule case fills them with its
  // constraint keys.
  std::vector<std::pair<std::string, std::vector<std::string>>> texts = {};
  std::vector<std::pair<std::string, std::vector<int>>> numbers = {};
};

class CustomGuiMalformed : public ModelFixture, public ::testing::WithParamInterface<MalformedCase> {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    LoadSeedCopy(CUSTOMGUI_SEED, m_customSeed.Path());
  }
  void TearDown() override {
    // The windows go first and the remaining events are run while the model of the base fixture is
    // still up.
    m_frame.reset();
    uitest::Pump();
    ModelFixture::TearDown();
  }

  // Turns the entries and subs into the parallel arrays of the description, where index i of each
  // array belongs to the same control. It must run before the tab is built, since the tab takes
  // its controls from these values.
  void Serve(const MalformedCase& c) {
    std::vector<int> kinds, counts;
    std::vector<std::string> ids, labels, defaults, keys, subIds, subLabels, subValues;
    for (const Entry& e : c.entries) {
      kinds.push_back(e.kind);
      counts.push_back(e.count);
      ids.push_back(e.id);
      labels.push_back(e.label);
      defaults.push_back(e.defaults);
      // An entry without a key keeps an empty one. Prefixing it would give the control a key that
      // the case never asked for.
      keys.push_back(e.key.empty() ? std::string() : kMalformedKey + e.key);
    }
    for (const Sub& s : c.subs) {
      subIds.push_back(s.id);
      subLabels.push_back(s.label);
      subValues.push_back(s.value);
    }
    // A std::string, because two character pointers cannot be joined with +.
    const std::string gui = kMalformedGui;
    SetNumbers<int>(TT_PRINTEROPTIONS, kMalformedOptions, gui + "GuiType", kinds);
    SetNumbers<int>(TT_PRINTEROPTIONS, kMalformedOptions, gui + "NumOfSup", counts);
    SetTexts(TT_PRINTEROPTIONS, kMalformedOptions, gui + "ID", ids);
    SetTexts(TT_PRINTEROPTIONS, kMalformedOptions, gui + "Label", labels);
    SetTexts(TT_PRINTEROPTIONS, kMalformedOptions, gui + "Default", defaults);
    SetTexts(TT_PRINTEROPTIONS, kMalformedOptions, gui + "TicketKey", keys);
    SetTexts(TT_PRINTEROPTIONS, kMalformedOptions, gui + "Sup/ID", subIds);
    SetTexts(TT_PRINTEROPTIONS, kMalformedOptions, gui + "Sup/Label", subLabels);
    SetTexts(TT_PRINTEROPTIONS, kMalformedOptions, gui + "Sup/Value", subValues);
    for (const auto& [key, values] : c.texts) SetTexts(TT_PRINTEROPTIONS, kMalformedOptions, key, values);
    for (const auto& [key, values] : c.numbers) SetNumbers<int>(TT_PRINTEROPTIONS, kMalformedOptions, key, values);
  }

  // Loads the preset, creates the controls and then fills them, in that order, before the tab is
  // shown. The panel is the tab's parent and owns it, so the returned pointer is valid until
  // m_frame is reset.
  CQorvikDeviceSpecialCustomGui* Build() {
    m_frame = std::make_unique<uitest::TestFrame>(wxSize(560, 700));
    auto* const tab = new CQorvikDeviceSpecialCustomGui(m_frame->Panel(), 4);
    // EXPECT and not ASSERT, because a failing ASSERT returns without a value, which a function
    // returning a pointer cannot do.
    EXPECT_TRUE(tab->Load(TT_MEDIAPRESET, kMalformedPreset));
    tab->CreateControls();
    tab->InitializeDataMembers();
    m_frame->ShowAlone(tab, wxEXPAND | wxALL, 5);
    return tab;
  }

  // Every spin and slider of the tab holds a finite value within an ordered range and steps
  // by a finite positive step; after one step up each, the written values are in range too.
  void ExpectNumbersInRange(CQorvikSpecialCustomGui* tab, const char* name) {
    // Children that are neither spin nor slider, such as choices and lists, match no branch and
    // are passed over.
    for (wxWindow* child : tab->GetChildren()) {
      const wxString key = tab->GetTicketKeyOf(child->GetId());
      if (auto* const spin = wxDynamicCast(child, wxSpinCtrlDbl)) {
        // Comparisons with NaN are false, so a NaN bound fails here as well as a reversed range.
        EXPECT_LE(spin->GetMin(), spin->GetMax()) << name;
        EXPECT_TRUE(std::isfinite(spin->GetIncrement()) && spin->GetIncrement() > 0) << name;
        EXPECT_TRUE(std::isfinite(spin->GetValue())) << name;
        EXPECT_GE(spin->GetValue(), spin->GetMin()) << name;
        EXPECT_LE(spin->GetValue(), spin->GetMax()) << name;
        // The event goes to the spin's inner button, as a press of the up arrow would, so the
        // control's own stepping and writing run. A spin already at its maximum must stay there.
        wxSpinEvent up(wxEVT_SPIN_UP, spin->GetId());
        up.SetEventObject(spin->GetSpinButton());
        spin->GetSpinButton()->GetEventHandler()->ProcessEvent(up);
        // The fallback of -999 exposes a key that was not written: on a range of 0 to 10 it fails
        // the minimum check below.
        const double written = QorvikMediaSpecialSettingsAdapter(kMalformedPreset).GetDoubleByKey(key, -999);
        EXPECT_TRUE(std::isfinite(written)) << name << " " << key;
        EXPECT_GE(written, spin->GetMin()) << name << " " << key;
        EXPECT_LE(written, spin->GetMax()) << name << " " << key;
      } else if (auto* const slider = wxDynamicCast(child, wxSlider)) {
        EXPECT_LE(slider->GetMin(), slider->GetMax()) << name;
        EXPECT_GE(slider->GetValue(), slider->GetMin()) << name;
        EXPECT_LE(slider->GetValue(), slider->GetMax()) << name;
        // SetValue raises no event in wxWidgets, so Fire sends the change that makes the tab
        // write. The maximum is the value nearest to leaving the range.
        slider->SetValue(slider->GetMax());
        Fire(slider, wxEVT_SLIDER, slider->GetValue());
        // INT_MIN as fallback lies below the minimum of an ordinary range, so a missing write
        // fails the next check.
        const int written = QorvikMediaSpecialSettingsAdapter(kMalformedPreset).GetIntByKey(key, INT_MIN);
        EXPECT_GE(written, slider->GetMin()) << name << " " << key;
        EXPECT_LE(written, slider->GetMax()) << name << " " << key;
      }
    }
  }

  gatekin::test::TempFolder m_customSeed;
  std::unique_ptr<uitest::TestFrame> m_frame;
};

TEST_P(CustomGuiMalformed, BuildsPromptlyWritesNothingAndKeepsNumbersInRange) {
  const MalformedCase& c = GetParam();
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  Serve(c);
  LogIn();
  // Created after the login, so that messages from the preparation do not count against the build.
  ToolkitDiagnostics diagnostics;
  // The build runs to the end; the test program's time limit stands for "promptly".
  CQorvikDeviceSpecialCustomGui* const tab = Build();
  // Must come before ExpectNumbersInRange, which changes the controls and so writes to the preset.
  EXPECT_FALSE(Pending(TT_MEDIAPRESET, kMalformedPreset)) << "building writes nothing";
  // A failed ASSERT inside the lambda leaves just the lambda; the range checks below still run.
  if (c.check) c.check(tab);
  ExpectNumbersInRange(tab, c.name);
  // front() is evaluated on failure alone, when the list has at least one message.
  EXPECT_TRUE(diagnostics.Messages().empty()) << diagnostics.Messages().front();
  // The picture is taken after the range checks, so its spins stand one step up and its slider at
  // the maximum.
  if (std::string(c.name) == "MinimumAboveMaximum") {
    uitest::PumpPaints(m_frame->Frame(), 2);
    uitest::SaveCapture(m_frame->Frame(), "CustomGuiMalformed_ranges");
  }
}

wxChoice* ChoiceOf(CQorvikSpecialCustomGui* tab, const char* guid) { return Control<wxChoice>(tab, guid); }

// The labels in display order, as UTF-8. A null choice gives an empty list instead of a crash.
std::vector<std::string> Items(wxChoice* choice) {
  std::vector<std::string> items;
  if (choice)
    for (unsigned i = 0; i < choice->GetCount(); ++i) items.push_back(choice->GetString(i).utf8_string());
  return items;
}

// A decimal spin on [0, 10] at 5 whose step is the given text.
MalformedCase StepCase(const char* name, const char* step) {
  // The same bad step is given to a decimal and a whole-number spin, since the two fall back to
  // different steps, 0.1 and 1. The range itself is sound, so the step is the sole fault served.
  return {name,
          {{7, 1, "dec", "Offset", step, "Offset"}, {6, 1, "int", "Passes", step, "Passes"}},
          {{"0", "10", "5"}, {"0", "10", "5"}},
          [](CQorvikDeviceSpecialCustomGui* tab) {
            auto* const spin = Control<wxSpinCtrlDbl>(tab, "dec");
            ASSERT_NE(spin, nullptr);
            EXPECT_DOUBLE_EQ(spin->GetIncrement(), 0.1) << "the step of a step that is no positive number";
            EXPECT_EQ(spin->GetFormat(), "%.1f");
            EXPECT_EQ(Control<wxSpinCtrlDbl>(tab, "int")->GetIncrement(), 1);
          }};
}

const std::vector<Sub> kTwo = {{"a", "A", "1"}, {"b", "B", "2"}};

INSTANTIATE_TEST_SUITE_P(
    Cases, CustomGuiMalformed,
    ::testing::Values(
        MalformedCase{"CountsBeyondTheArrays",
                      {{4, 10000, "ch", "Mode", "", "Mode"},
                       {5, 10000, "sl", "Level", "", "Level"},
                       {4, 10000, "after", "After", "", "After"}},
                      kTwo,
                      [](CQorvikDeviceSpecialCustomGui* tab) {
                        // The first choice claims 10000 items and gets the two that exist. That
                        // uses up the list, so the slider and the last choice get none, yet the
                        // slider must still be created.
                        EXPECT_EQ(Items(ChoiceOf(tab, "ch")), (std::vector<std::string>{"A", "B"}));
                        EXPECT_TRUE(Items(ChoiceOf(tab, "after")).empty()) << "nothing is left for it";
                        EXPECT_NE(Control<wxSlider>(tab, "sl"), nullptr);
                      }},
        MalformedCase{"CountsNearTwoToThe31",
                      {{4, INT_MAX, "ch", "Mode", "", "Mode"},
                       {4, INT_MAX, "ch2", "Mode 2", "", "Mode2"},
                       {5, INT_MAX - 1, "sl", "Level", "", "Level"},
                       {55, INT_MAX, Records({{0, "list"}, {100, ""}}), Records({{11, "Name"}}),
                        Records({{80, "0"}}), ""}},
                      {{Records({{-1, "row"}}), "B", "2"}, {"0", "5", "1"}},
                      [](CQorvikDeviceSpecialCustomGui* tab) {
                        // The first choice takes both items. Adding INT_MAX to a start position of
                        // 2 would overflow an int, so the later entries show that the claimed
                        // count is cut to what is left.
                        EXPECT_EQ(Items(ChoiceOf(tab, "ch")).size(), 2u);
                        EXPECT_TRUE(Items(ChoiceOf(tab, "ch2")).empty());
                      }},
        MalformedCase{"NegativeCount",
                      {{4, 2, "first", "First", "", "First"},
                       {4, -1, "none", "None", "", "None"},
                       {4, 2, "third", "Third", "", "Third"}},
                      {{"a", "A", "1"}, {"b", "B", "2"}, {"c", "C", "3"}, {"d", "D", "4"}},
                      [](CQorvikDeviceSpecialCustomGui* tab) {
                        EXPECT_TRUE(Items(ChoiceOf(tab, "none")).empty());
                        // "first" uses A and B, and "third" starts at C. Had -1 been added to the
                        // position, it would start at index 1 and show B and C.
                        EXPECT_EQ(Items(ChoiceOf(tab, "third")), (std::vector<std::string>{"C", "D"}))
                            << "a negative count shifts no later entry";
                      }},
        StepCase("StepNan", "nan"), StepCase("StepInf", "inf"), StepCase("StepMinusOne", "-1"),
        StepCase("StepZero", "0"),
        MalformedCase{"MinimumAboveMaximum",
                      {{7, 1, "dec", "Offset", "0.5", "Offset"},
                       {6, 1, "int", "Passes", "1", "Passes"},
                       {5, 1, "sl", "Level", "", "Level"},
                       {7, 1, "nan", "Gap", "0.5", "Gap"}},
                      {{"10", "0", "5"}, {"10", "0", "5"}, {"10", "0", "5"}, {"nan", "inf", "nan"}},
                      [](CQorvikDeviceSpecialCustomGui* tab) {
                        auto* const spin = Control<wxSpinCtrlDbl>(tab, "dec");
                        ASSERT_NE(spin, nullptr);
                        // The served 10 and 0 are swapped into [0, 10], and the value 5 is kept.
                        // The "Gap" spin, served with nan and inf, has no expected numbers here
                        // and is covered by ExpectNumbersInRange.
                        EXPECT_EQ(spin->GetMin(), 0);
                        EXPECT_EQ(spin->GetMax(), 10);
                        EXPECT_EQ(spin->GetValue(), 5);
                        auto* const slider = Control<wxSlider>(tab, "sl");
                        ASSERT_NE(slider, nullptr);
                        EXPECT_EQ(slider->GetMin(), 0);
                        EXPECT_EQ(slider->GetMax(), 10);
                        EXPECT_EQ(slider->GetValue(), 5);
                      }},
        MalformedCase{"WidthsPastTheIntRange",
                      {{55, 1, Records({{640, "list"}, {INT_MAX, ""}}), Records({{11, "Name"}, {11, "Value"}}),
                        Records({{INT_MAX, "0"}, {INT_MAX, "0"}}), ""}},
                      {{Records({{-1, "a"}, {-1, "b"}}), "", ""}},
                      [](CQorvikDeviceSpecialCustomGui* tab) {
                        // The list is looked up through GetWindowIdOfGuid and not through Control,
                        // which uses GetControlId.
                        auto* const list =
                            dynamic_cast<wxDataViewListCtrlTarvo*>(tab->FindWindow(tab->GetWindowIdOfGuid("list")));
                        ASSERT_NE(list, nullptr);
                        // The list and both columns claim INT_MAX as width. Adding two such widths
                        // in an int would overflow, and the result could turn negative.
                        EXPECT_GT(list->GetSize().x, 100) << "the list keeps a width";
                        for (unsigned c = 0; c < list->GetColumnCount(); ++c)
                          EXPECT_GT(list->GetColumn(c)->GetMinWidth(), 0) << "column " << c << " keeps a width";
                        // The entry's single Sub holds one row, whose two records "a" and "b" are
                        // the cells of the two columns.
                        EXPECT_EQ(list->GetItemCount(), 1);
                      }},
        MalformedCase{"RuleCountsNearTwoToThe31",
                      {{4, 2, "ch", "Mode", "", "Mode"}},
                      kTwo,
                      [](CQorvikDeviceSpecialCustomGui* tab) {
                        // The first condition takes the values there are; the second none,
                        // so the rule cannot hold.
                        EXPECT_EQ(tab->EvaluateRules(nullptr), "");
                        // The filter text opens with a count of 2147483647 but a single value
                        // follows, so one group holding "1" is expected. Both conditions claim
                        // INT_MAX values while the array has two, 720 and 720.
                        EXPECT_EQ(tab->BuildRuleFilterGroups("rBig"), (std::vector<std::vector<wxString>>{{"1"}}));
                      },
                      {{std::string(kMalformedRules) + "GUID", {"ch"}},
                       {std::string(kMalformedRules) + "Rule/ID", {"rBig"}},
                       {std::string(kMalformedRules) + "Rule/Key/rBig",
                        {"Output/Prn/Printer/ResolutionX", "Output/Prn/Printer/ResolutionY"}},
                       {std::string(kMalformedRules) + "Filter/rBig", {"2147483647", "1"}}},
                      {{std::string(kMalformedRules) + "Rule/Num/rBig", {INT_MAX, INT_MAX}},
                       {std::string(kMalformedRules) + "Rule/Value/rBig", {720, 720}}}}),
    [](const ::testing::TestParamInfo<MalformedCase>& info) { return std::string(info.param.name); });

}  // namespace
