// The basic-information section of a workflow's File page: what it shows of the workflow,
// the creation line's pattern, the two deletion policies and their days, the name's length
// and check, the description's length, and the name changed elsewhere.
#include <gtest/gtest.h>

#include <string>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "CustomControl/VarnockTextCtrl.h"
#include "Dialogs/InfoPopup.h"
#include "File/QorvikWorkflowBasicInformation.h"
#include "File/WorkflowBasicInformationProperties.h"
#include "FilePageFixture.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace file_page_test {
namespace {

// Each key holds policy and days in one number: -1 is "Never", 0 is "Immediately", and a positive
// number is "After" that many days.
constexpr const char* kInput = "Workflow/DeleteInputFiles";
constexpr const char* kOutput = "Workflow/DeleteOutputFiles";

class BasicInformationPanel : public FilePageFixture {
 protected:
  // The base fixture prepares the workflow first and these texts are put on top. They are in place
  // before a test calls Open, which is when the panel reads them.
  void SetUp() override {
    FilePageFixture::SetUp();
    SetText(TT_WORKFLOW, kWorkflow, "Workflow/Description", "Roll-up posters");
    SetText(TT_WORKFLOW, kWorkflow, "Workflow/CreationDate", "2026-01-05");
    SetText(TT_WORKFLOW, kWorkflow, "Workflow/Creator", "admin");
  }
  WorkflowBasicInformationProperties* Panel() const { return PanelAs<WorkflowBasicInformationProperties>(); }
  // Dereferences the panel without a check, so it may be used only after Open.
  CQorvikWorkflowBasicInformation& Form() const { return *Panel()->GetForm(); }
};

TEST_F(BasicInformationPanel, ShowsTheWorkflowAndWritesNothingWhileLoading) {
  SetInt(TT_WORKFLOW, kWorkflow, kInput, 5);
  SetInt(TT_WORKFLOW, kWorkflow, kOutput, 3);
  // A stored 2 must show as a ticked box, although a click writes 1, as
  // NameAndDescriptionAreLimited checks.
  SetInt(TT_WORKFLOW, kWorkflow, "Workflow/DeleteSourceFilesInHotfolders", 2);
  Open(kBasicInformation);
  CQorvikWorkflowBasicInformation& f = Form();
  EXPECT_EQ(Panel()->GetPanelId(), 2001);
  EXPECT_EQ(f.m_nameLabel->GetLabel(), "Workflow name");
  EXPECT_EQ(f.m_name->GetValue(), "Proof workflow");
  EXPECT_EQ(f.m_description->GetValue(), "Roll-up posters");
  EXPECT_EQ(f.m_creationLine->GetLabel(), "Created on 2026-01-05 by admin");
  EXPECT_TRUE(f.m_deleteFromHotFolder->GetValue());
  EXPECT_EQ(f.m_sourceFiles->GetStringSelection(), "After");
  EXPECT_DOUBLE_EQ(f.m_sourceDays->GetValue(), 5);
  EXPECT_TRUE(f.m_sourceDays->IsEnabled());
  // With "After" chosen for the source files, the output files have no other choice, so the list
  // shrinks to one entry.
  EXPECT_EQ(Entries(f.m_outputFiles), std::vector<std::string>{"After"});
  EXPECT_DOUBLE_EQ(f.m_outputDays->GetValue(), 3);
  EXPECT_TRUE(f.m_outputDays->IsEnabled());
  EXPECT_TRUE(f.m_outputDaysLabel->IsEnabled());
  EXPECT_FALSE(AnyPending()) << "loading writes nothing back";
}

// The pattern is the dictionary's: only its first two "%s" take values.
TEST_F(BasicInformationPanel, TheCreationLineFillsOnlyTheFirstTwoPlaceholders) {
  const struct {
    const char* pattern;
    const char* line;
  } cases[] = {
      {"Created on %s by %s (%d%% done)", "Created on 2026-01-05 by admin (%d%% done)"},
      {"%s, %s, %s", "2026-01-05, admin, %s"},
      {"Created", "Created"},
      {"Creator %s only", "Creator 2026-01-05 only"},
  };
  Open(kBasicInformation);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pattern);
    Translate("kCreatedOn", c.pattern);
    // The workflow is loaded again so that the line is built from the pattern just set.
    Load(kWorkflow);
    EXPECT_EQ(Form().m_creationLine->GetLabel(), c.line);
  }
}

TEST_F(BasicInformationPanel, TheSourcePolicyDecidesTheOutputEntriesAndWritesBothKeys) {
  // Both policies start at "Never", so the first pick, "After", is a real change.
  SetInt(TT_WORKFLOW, kWorkflow, kInput, -1);
  SetInt(TT_WORKFLOW, kWorkflow, kOutput, -1);
  Open(kBasicInformation);
  CQorvikWorkflowBasicInformation& f = Form();
  const struct {
    const char* source;
    int stored;
    std::vector<std::string> outputEntries;
    bool daysEnabled;
  } cases[] = {
      {"After", 1, {"After"}, true},
      {"Immediately", 0, {"Immediately"}, false},
      {"Never", -1, {"Never", "Immediately", "After"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    ASSERT_TRUE(Pick(f.m_sourceFiles, c.source));
    EXPECT_EQ(ValueOf(kInput), c.stored);
    EXPECT_EQ(ValueOf(kOutput), c.stored);
    EXPECT_EQ(Entries(f.m_outputFiles), c.outputEntries);
    EXPECT_EQ(f.m_outputFiles->GetSelection(), 0);
    EXPECT_EQ(f.m_sourceDays->IsEnabled(), c.daysEnabled);
    EXPECT_EQ(f.m_outputDays->IsEnabled(), c.daysEnabled);
    // Choosing "After" starts at 1 day, the smallest number that differs from "Immediately"; the
    // other two policies show 0.
    EXPECT_DOUBLE_EQ(f.m_sourceDays->GetValue(), c.daysEnabled ? 1 : 0);
  }
  // From here only the output policy is picked, and its own key and day field must follow.
  ASSERT_TRUE(Pick(f.m_outputFiles, "After"));
  EXPECT_EQ(ValueOf(kOutput), 1);
  EXPECT_TRUE(f.m_outputDays->IsEnabled());
  ASSERT_TRUE(Pick(f.m_outputFiles, "Immediately"));
  EXPECT_EQ(ValueOf(kOutput), 0);
  EXPECT_FALSE(f.m_outputDays->IsEnabled());
}

TEST_F(BasicInformationPanel, DaysAreWrittenAsWholeNumbers) {
  SetInt(TT_WORKFLOW, kWorkflow, kInput, 4);
  SetInt(TT_WORKFLOW, kWorkflow, kOutput, 2);
  Open(kBasicInformation);
  CQorvikWorkflowBasicInformation& f = Form();
  // Typing 0 stores the same number that "Immediately" uses.
  Type(f.m_sourceDays, "0");
  EXPECT_EQ(ValueOf(kInput), 0) << "0 days while \"after\" is chosen";
  // The fraction is cut off, not rounded: 7.8 gives 7, where rounding would give 8. The field
  // itself must show the 7 as well.
  Type(f.m_sourceDays, "7.8");
  EXPECT_EQ(ValueOf(kInput), 7);
  EXPECT_DOUBLE_EQ(f.m_sourceDays->GetValue(), 7);
  Type(f.m_outputDays, "30");
  EXPECT_EQ(ValueOf(kOutput), 30);
  // Negative numbers are codes for a policy, so the field must not let one be typed as days.
  EXPECT_FALSE(Accepts(f.m_sourceDays, '-')) << "no minus sign";
  EXPECT_TRUE(Accepts(f.m_sourceDays, '3'));
}

TEST_F(BasicInformationPanel, StoredPoliciesOutsideTheCodingChangeNothing) {
  // -7 matches no policy, while 9 is an ordinary "After" value. The pair shows that a bad source
  // value does not keep the output value from being displayed.
  SetInt(TT_WORKFLOW, kWorkflow, kInput, -7);
  SetInt(TT_WORKFLOW, kWorkflow, kOutput, 9);
  Open(kBasicInformation);
  CQorvikWorkflowBasicInformation& f = Form();
  EXPECT_EQ(f.m_sourceFiles->GetSelection(), 0) << "the earlier selection stays";
  EXPECT_FALSE(f.m_sourceDays->IsEnabled());
  EXPECT_EQ(f.m_outputFiles->GetStringSelection(), "After");
  EXPECT_DOUBLE_EQ(f.m_outputDays->GetValue(), 9);
  // The unknown -7 is not corrected in storage merely because it was loaded.
  EXPECT_FALSE(AnyPending());
}

TEST_F(BasicInformationPanel, NameAndDescriptionAreLimited) {
  Open(kBasicInformation);
  CQorvikWorkflowBasicInformation& f = Form();
  Type(f.m_name, wxString('n', 64));
  // Appends one character to a name that is already full. The pending name checked below must
  // still have 64 characters.
  f.m_name->AppendText("n");
  uitest::Pump();
  EXPECT_EQ(f.m_name->GetValue().length(), 64u) << "the 65th character is refused";
  EXPECT_EQ(TextOf("Workflow/Name"), std::string(64, 'n'));
  // 300 characters in two letters, so the result shows which end was cut: 250 times "a" and the
  // first 6 of "b" remain.
  const wxString pasted = wxString('a', 250) + wxString('b', 50);
  Type(f.m_description, pasted);
  EXPECT_EQ(f.m_description->GetValue(), pasted.Left(256));
  EXPECT_EQ(TextOf("Workflow/Description"), pasted.Left(256).utf8_string());
  EXPECT_EQ(f.m_description->GetInsertionPoint(), 256);
  Click(f.m_deleteFromHotFolder);
  EXPECT_EQ(ValueOf("Workflow/DeleteSourceFilesInHotfolders"), 1);
}

TEST_F(BasicInformationPanel, TheNameIsCheckedBeforeSaving) {
  Open(kBasicInformation);
  const struct {
    const char* name;
    bool valid;
    const char* pending;  // as the pending-change list reads it
  } cases[] = {{"", false, "<none>"},
               {"   ", false, "   "},
               {"\t", false, "\t"},
               {"spare workflow", false, "spare workflow"},
               {"Banner workflow", true, "Banner workflow"},
               {"Poster workflow", true, "Poster workflow"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Type(Form().m_name, c.name);
    wxString title, message;
    // Must exist before ValidateInput runs, since it closes the popup that would otherwise wait
    // for a user. A new one is made for each case, so its count covers that case alone.
    const uitest::ModalAnswer answer([&](wxDialog& dialog) {
      title = dialog.GetTitle();
      message = MessageOf(dialog);
      return kPopupOk;
    });
    EXPECT_EQ(Panel()->ValidateInput(), c.valid);
    // A valid name must not raise a popup at all, and a refused one exactly one.
    EXPECT_EQ(answer.Count(), c.valid ? 0 : 1);
    if (!c.valid) {
      EXPECT_EQ(title, "ERROR");
      EXPECT_EQ(message, "Choose a name no other workflow of the printer has.");
    }
    EXPECT_EQ(TextOf("Workflow/Name"), c.pending) << "a refused name stays pending";
  }
}

TEST_F(BasicInformationPanel, ANameChangedElsewhereIsShown) {
  Open(kBasicInformation);
  VarnockTextCtrl* const name = Form().m_name;
  Change(TT_WORKFLOW, kWorkflow, "Workflow/Name", wxString("Renamed workflow"));
  EXPECT_EQ(name->GetValue(), "Renamed workflow");
  Change(TT_WORKFLOW, kSibling, "Workflow/Name", wxString("Another workflow"));
  EXPECT_EQ(name->GetValue(), "Renamed workflow") << "another workflow's name is not shown";
  // Follows the sibling's change on purpose: the text still to be seen is the one from the first
  // change.
  Change(TT_WORKFLOW, kWorkflow, "Workflow/Name", wxString());
  EXPECT_EQ(name->GetValue(), "Renamed workflow") << "an empty name keeps the text";
  EXPECT_EQ(name->GetStringSelection(), "Renamed workflow") << "and selects it";
  // A change that comes from outside is only displayed; the panel must not write it back as its
  // own edit.
  EXPECT_EQ(TextOf("Workflow/Name"), "<none>");
}

// Checks no values itself; it puts the panel in a state with a two-digit number of days and has
// the picture taken.
TEST_F(BasicInformationPanel, Screenshot) {
  SetInt(TT_WORKFLOW, kWorkflow, kInput, 14);
  SetInt(TT_WORKFLOW, kWorkflow, kOutput, -1);
  Open(kBasicInformation);
  Screenshot("BasicInformationPanelScreenshot");
}

}  // namespace
}  // namespace file_page_test
