/*
 * Checks which class each factory operation creates, whether the given id, label and name reach
 * the control, and how check boxes report their state and shorten their labels. The two factories
 * run through the same block of checks, with one flag deciding whether the reporting subclass is
 * expected. The preset bar is different: its creation function is process-wide state, which its
 * test replaces and has to put back. The label cases are a table that feeds a parameterized test.
 */
#include <string>

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/tooltip.h>

#include "CustomControl/AnalyticControls.h"
#include "CustomControl/ColorPicker.h"
#include "CustomControl/EllipsizedRadioButton.h"
#include "CustomControl/Labels.h"
#include "PanelTestHelpers.h"
#include "UiTestSupport.h"
#include "custom_control/AutomationDispatcher.h"

namespace {

// Returns the result alone and drops whether the query was answered, so a test that expects 0
// should be paired with one that expects 1.
std::intptr_t CheckState(wxWindow* window) {
  return DispatchAutomationMessage(window, kCheckStateQuery, 0, 0).result;
}

// True for derived classes too, so a reporting check box passes both the test for its base class
// and the one for its own. Telling the factories apart therefore needs the check on the derived
// class.
template <typename T>
bool Is(wxWindow* window) {
  return dynamic_cast<T*>(window) != nullptr;
}

TEST(ControlFactories, AreProcessWideSingletons) {
  EXPECT_EQ(GetControlFactory(), GetControlFactory());
  EXPECT_EQ(GetAnalyticControlFactory(), GetAnalyticControlFactory());
  // The cast brings both pointers to one type before they are compared, so this says that the two
  // singletons are separate objects.
  EXPECT_NE(static_cast<CControlFactory*>(GetAnalyticControlFactory()), GetControlFactory());
}

// Each operation in both factories: the plain factory never makes a reporting control, the
// reporting one only for its six operations.
TEST(ControlFactories, CreateTheirClassesWithTheGivenValues) {
  uitest::TestFrame frame;
  wxWindow* const parent = frame.Panel();
  const wxBitmap image(8, 8);
  // Both pointers are cast to the interface because a braced list in a range loop needs elements
  // of one type. The calls below then go through the interface, as a caller's would.
  for (IControlFactory* factory : {static_cast<IControlFactory*>(GetControlFactory()),
                                   static_cast<IControlFactory*>(GetAnalyticControlFactory())}) {
    const bool reporting = factory == GetAnalyticControlFactory();
    SCOPED_TRACE(reporting ? "analytic factory" : "plain factory");

    // The last argument differs from both label and name, so if it were used for either, the
    // checks below would fail.
    wxCheckBox* const check = factory->CreateCheckBox(parent, 301, "Sort Copies", wxPoint(1, 2), wxSize(150, -1),
                                                      wxCHK_3STATE, wxDefaultValidator, "sortBox", "ignored");
    EXPECT_TRUE(Is<CCustomCheckBox>(check));
    EXPECT_EQ(Is<AnalyticCheckBox>(check), reporting);
    EXPECT_EQ(check->GetId(), 301);
    EXPECT_EQ(check->GetLabel(), "Sort Copies");
    EXPECT_EQ(check->GetName(), "sortBox");
    EXPECT_TRUE(check->Is3State());

    // Style 0 is passed, yet the end-ellipsis flag is expected below: the control supplies it when
    // the caller names no ellipsis style.
    wxCheckBox* const ellipsized = factory->CreateEllipsizedCheckBox(parent, 302, "Pages", wxDefaultPosition,
                                                                     wxDefaultSize, 0, wxDefaultValidator,
                                                                     wxCheckBoxNameStr, "ignored");
    EXPECT_TRUE(Is<CEllipsizedCheckBox>(ellipsized));
    EXPECT_EQ(Is<EllipsizedAnalyticCheckBox>(ellipsized), reporting);
    EXPECT_TRUE(ellipsized->HasFlag(wxST_ELLIPSIZE_END));

    CVarnockColorPicker* const picker = factory->CreateColorPicker(parent, 303, wxDefaultPosition, wxSize(20, 20));
    EXPECT_EQ(picker->GetName(), "VarnockColorPicker");
    EXPECT_EQ(picker->GetId(), 303);

    // The trailing "x" must not become the window name, which is expected to stay the toolkit's
    // default. The count of 0 leaves the new choice without entries.
    wxChoice* const choice = factory->CreateChoice(parent, 304, wxDefaultPosition, wxSize(120, -1), "x", 0);
    EXPECT_TRUE(Is<wxChoice_Ellipsis>(choice));
    EXPECT_EQ(Is<AnalyticChoiceBox>(choice), reporting);
    EXPECT_EQ(choice->GetCount(), 0u);
    EXPECT_EQ(choice->GetName(), wxChoiceNameStr);

    CImageButton* const imageButton = factory->CreateImageButton(parent, 305, image, image, image, wxDefaultPosition,
                                                                 wxDefaultSize, "Info", "x");
    EXPECT_EQ(Is<AnalyticImageButton>(imageButton), reporting);
    EXPECT_EQ(imageButton->GetId(), 305);

    wxButton* const flat = factory->CreateFlatButton(parent, 306, "Save", wxDefaultPosition, wxDefaultSize, "x");
    EXPECT_TRUE(Is<wxFlatButton>(flat));
    EXPECT_EQ(Is<wxAnalyticFlatButton>(flat), reporting);
    EXPECT_EQ(flat->GetLabel(), "Save");

    // Label and extra text differ here on purpose: "Apply" against "Apply text" shows which of the
    // two arguments ends up as the label.
    wxColoredFlatButton* const colored = factory->CreateColoredFlatButton(parent, 307, "Apply", wxDefaultPosition,
                                                                          wxDefaultSize, "Apply text");
    EXPECT_EQ(Is<ColoredAnalyticFlatButton>(colored), reporting);
    EXPECT_EQ(colored->GetLabel(), "Apply") << "the label argument is the label in both factories";

    CLabelWithEllipsis* const label = factory->CreateLabelWithEllipsis(parent, 308, "Label", wxDefaultPosition,
                                                                       wxDefaultSize, 0, "labelName");
    EXPECT_EQ(label->GetName(), "labelName");
    CEllipsizedRadioButton* const radio = factory->CreateEllipsizedRadioButton(
        parent, 309, "Radio", wxDefaultPosition, wxDefaultSize, wxRB_GROUP, wxDefaultValidator, "radioName");
    EXPECT_EQ(radio->GetName(), "radioName");

    // Walks whatever the factory put on the panel.
    for (wxWindow* window : parent->GetChildren()) EXPECT_EQ(window->GetParent(), parent);
    // Clears the panel so that the second factory starts empty and can use ids 301 to 309 again
    // without two windows sharing one.
    parent->DestroyChildren();
  }
}

// The preset library installs the bar's creation; without it the factory has none to give.
TEST(ControlFactories, ThePresetBarComesFromTheInstalledCreation) {
  uitest::TestFrame frame;
  // Installing a creation function returns the one before it. It is kept and reinstalled at the
  // end, or later tests in the same process would get this test's function.
  const PresetUICreator previous = SetPresetUICreator(nullptr);
  {
    // The recorder lives only in this block, so the one assertion expected from the missing
    // creation function is collected here and the calls further down run without it.
    const paneltest::AssertRecorder asserts;
    EXPECT_EQ(GetAnalyticControlFactory()->CreatePresetUI(frame.Panel(), 1), nullptr);
    EXPECT_EQ(paneltest::AssertRecorder::Messages().size(), 1u);
  }
  // Static, so the lambda below can write to them without capturing anything.
  static wxWindow* parentSeen = nullptr;
  static int idSeen = 0;
  SetPresetUICreator([](wxWindow* parent, int id) {
    parentSeen = parent;
    idSeen = id;
    return reinterpret_cast<CPreset_UI*>(parent);  // a marker; nothing is made
  });
  // Only the address is compared. The returned pointer does not point to a real preset bar and
  // must not be dereferenced.
  EXPECT_EQ(GetControlFactory()->CreatePresetUI(frame.Panel(), 7), reinterpret_cast<CPreset_UI*>(frame.Panel()));
  EXPECT_EQ(parentSeen, frame.Panel());
  EXPECT_EQ(idSeen, 7);
  SetPresetUICreator(previous);
}

// The state is asked for before and after SetValue, so a query that gave a constant answer would
// fail one of the two checks.
TEST(CheckBoxes, AnswerTheAutomationTypeAndCheckStateQueries) {
  uitest::TestFrame frame;
  wxCheckBox* const boxes[] = {new CCustomCheckBox(frame.Panel(), wxID_ANY, "Plain"),
                               new CEllipsizedCheckBox(frame.Panel(), wxID_ANY, "Ellipsized"),
                               new AnalyticCheckBox(frame.Panel(), wxID_ANY, "Reporting", "Reporting")};
  for (wxCheckBox* box : boxes) {
    EXPECT_EQ(paneltest::TypeName(box), u"CheckBox");
    EXPECT_EQ(CheckState(box), 0);
    box->SetValue(true);
    EXPECT_EQ(CheckState(box), 1);
  }
}

// One row of the label table. The label names the test instance, and the width is the control's
// fixed width in pixels.
struct EllipsisCase {
  const char* label;
  long style;
  int width;
  wxString text;
  // What the label shows: unchanged, or cut with the ellipsis at the start, middle or end.
  enum Shown { Full, Start, Middle, End } shown;
  wxString toolTip;  // empty: none
};

const wxString kLong = "Print jobs that exceed the printable area of the loaded roll";

// Adds nothing to the base class; it exists to give the parameterized test its own suite name.
class EllipsizedCheckBoxLabel : public ::testing::TestWithParam<EllipsisCase> {};

TEST_P(EllipsizedCheckBoxLabel, ShortensOnlyWhatDoesNotFit) {
  const EllipsisCase& c = GetParam();
  uitest::TestFrame frame;
  frame.Show();
  auto* const box =
      new CEllipsizedCheckBox(frame.Panel(), wxID_ANY, "", wxPoint(5, 5), wxSize(c.width, -1), c.style);
  // GetLabel afterwards gives what is displayed, so a cut label reads back shorter than the text
  // set here.
  box->SetLabel(c.text);
  const wxString shown = box->GetLabel();
  switch (c.shown) {
    case EllipsisCase::Full:
      EXPECT_EQ(shown, c.text);
      break;
    case EllipsisCase::Start:
      EXPECT_TRUE(shown.StartsWith("...")) << shown;
      EXPECT_TRUE(shown.EndsWith("roll")) << shown;
      break;
    // A cut in the middle keeps both ends of the text, so "Print" and "roll" must both survive
    // around the dots.
    case EllipsisCase::Middle:
      EXPECT_TRUE(shown.StartsWith("Print")) << shown;
      EXPECT_TRUE(shown.EndsWith("roll")) << shown;
      EXPECT_TRUE(shown.Contains("...")) << shown;
      break;
    case EllipsisCase::End:
      EXPECT_TRUE(shown.StartsWith("Print")) << shown;
      EXPECT_TRUE(shown.EndsWith("...")) << shown;
      break;
  }
  if (c.shown != EllipsisCase::Full) {
    EXPECT_LT(shown.length(), c.text.length());
  }
  // Without a tip the pointer itself must be null; a tooltip object with empty text would not
  // pass.
  if (c.toolTip.empty()) {
    EXPECT_EQ(box->GetToolTip(), nullptr);
  } else {
    EXPECT_EQ(box->GetToolTipText(), c.toolTip);
  }
}

// Two rows go against the simple rule. At width 1 the long text stays whole and gets no tip.
// "&Reverse order" fits in 400 pixels, yet gets a tip without the ampersand, while "Sort Copies"
// at the same width gets none. The first field becomes part of the test's name, so it must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, EllipsizedCheckBoxLabel,
    ::testing::Values(EllipsisCase{"Fits", 0, 400, "Sort Copies", EllipsisCase::Full, ""},
                      EllipsisCase{"TooLong", 0, 150, kLong, EllipsisCase::End, kLong},
                      EllipsisCase{"StartBit", wxST_ELLIPSIZE_START, 150, kLong, EllipsisCase::Start, kLong},
                      EllipsisCase{"MiddleBit", wxST_ELLIPSIZE_MIDDLE, 150, kLong, EllipsisCase::Middle, kLong},
                      EllipsisCase{"BelowTwoPixels", 0, 1, kLong, EllipsisCase::Full, ""},
                      EllipsisCase{"MnemonicAlwaysGivesATip", 0, 400, "&Reverse order", EllipsisCase::Full,
                                   "Reverse order"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
