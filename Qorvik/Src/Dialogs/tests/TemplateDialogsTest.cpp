// The workflow template chooser on the seeded simulated server (types in their order, names
// sorted ignoring case, deletion where the model allows it) and the new-template dialog with
// its caller's loop.
#include <string>
#include <utility>
#include <vector>

#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "AdminDialogFixture.h"
#include "CustomControl/Button.h"
#include "DeliveredEnglish.h"
#include "SaveAsTemplateDlg/SaveAsTemplateDlg.h"
#include "TreeListView/OptionLists.h"
#include "WorkflowPresetTemplateDlg/WorkflowPresetTemplateDlg.h"
#include "WorkflowPresetTemplateDlg/WorkflowPresetTemplateView.h"

namespace mgmt_test {
namespace {

using View = CWorkflowPresetTemplateView;
// A list's rows as (value of the row's data, shown text), in list order.
using Rows = std::vector<std::pair<int, std::string>>;

// Fixture for both dialogs. A chooser test seeds the server with Templates(), then calls Open(),
// which starts the model and shows the dialog; the helpers after that read or click the dialog
// held in m_dialog. Tests of the new-template dialog use just the frame and the answering helpers.
class TemplateDialogs : public AdminDialogFixture {
 protected:
  void SetUp() override {
    AdminDialogFixture::SetUp();
    for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
             {"Type of Workflow", "Type of workflow"}, {"Templates to use", "Templates to use"},
             {"Load", "Load"}, {"kWarning", "Warning"}})
      Translate(key, text);
  }
  void TearDown() override {
    // The dialog goes before the base fixture is torn down: it is a child of m_frame's window and
    // holds a raw pointer to m_Model. A wx parent deletes its children, so a frame destroyed first
    // would leave this unique_ptr to delete the dialog a second time.
    m_dialog.reset();
    AdminDialogFixture::TearDown();
  }
  // The seed's two templates replaced by these (id, sub-type, name, description).
  void Templates(const std::vector<std::tuple<int, int, std::string, std::string>>& templates) {
    // The seeded templates are removed first, so the lists hold exactly what the test names. An
    // empty argument therefore leaves the server without a template.
    for (int id : Server().ticketIds(TT_WORKFLOWTEMPLATE)) Server().deleteTicket(TT_WORKFLOWTEMPLATE, id);
    for (const auto& [id, subType, name, description] : templates) {
      SetText(TT_WORKFLOWTEMPLATE, id, "Workflow/Name", name);
      SetInt(TT_WORKFLOWTEMPLATE, id, "Workflow/SubType", subType);
      SetText(TT_WORKFLOWTEMPLATE, id, "Workflow/Description", description);
    }
  }
  // Starts the model, so the templates must be seeded before this call. The returned view belongs
  // to m_dialog and is valid until that is reset.
  View* Open() {
    StartModelAsAdmin();
    m_dialog = std::make_unique<CWorkflowPresetTemplateDlg>(m_frame->Frame(), m_Model.get(), wxID_ANY,
                                                            "WORKFLOW TEMPLATES");
    m_dialog->Show();  // initialises it
    // Lets queued events run, so that a test reads the lists in their settled state.
    uitest::Pump();
    return m_dialog->GetView();
  }
  // Data is the item-data class expected on the rows: sub-type data for the type list, template
  // data for the template list. The rows are the direct children of the root, and their text is
  // read from column 1.
  template <class Data>
  static Rows RowsOf(ADVCTRLSNEW::CRadioOptionslistctrl* list) {
    Rows rows;
    wxTreeItemIdValue cookie;
    const wxTreeItemId root = list->GetRootItem();
    for (wxTreeItemId row = list->GetFirstChild(root, cookie); row.IsOk(); row = list->GetNextChild(root, cookie)) {
      const auto* const data = dynamic_cast<const Data*>(list->GetItemData(row));
      // A row without data of the expected class gives -99, which equals no sub-type or id used
      // here, so the comparison fails visibly instead of dereferencing null.
      rows.emplace_back(data ? data->GetValue() : -99, list->GetItemText(row, 1).utf8_string());
    }
    return rows;
  }
  Rows TypeRows() const { return RowsOf<View::CTemplateSubTypeData>(m_dialog->GetView()->GetTypeList()); }
  Rows TemplateRows() const { return RowsOf<View::CTemplateTypeData>(m_dialog->GetView()->GetTemplateList()); }
  // Selects the row of the list showing the text, as a click does.
  static void Pick(ADVCTRLSNEW::CRadioOptionslistctrl* list, const std::string& text) {
    wxTreeItemIdValue cookie;
    const wxTreeItemId root = list->GetRootItem();
    for (wxTreeItemId row = list->GetFirstChild(root, cookie); row.IsOk(); row = list->GetNextChild(root, cookie))
      if (list->GetItemText(row, 1).utf8_string() == text) {
        // The first match is taken. Two types can both read "Custom", as 3 and 5 do in the first
        // test, and then the upper row is the one picked.
        list->SelectItem(row);
        uitest::Pump();
        return;
      }
    // Fails the test without ending it; the steps after the call still run, on the old selection.
    ADD_FAILURE() << "no row " << text;
  }
  // Presses Delete, answering the question; returns the questions asked.
  std::vector<wxString> PressDelete(int answer) {
    Answers answers;
    answers.popupAnswer = answer;
    {
      // The answers are in force just for the click: the inner scope ends them before the
      // collected messages are returned. In these tests 5100 confirms the deletion and 5101
      // declines it.
      Answering answering(answers);
      uitest::SendButtonClick(m_dialog->GetView()->GetDeleteButton());
    }
    return answers.messages;
  }
  // GetLabelText gives the label without mnemonic markers, so it can be compared with the plain
  // template name.
  std::string ShownName() const { return m_dialog->GetView()->GetNameLabel()->GetLabelText().utf8_string(); }
  std::string ShownDescription() const { return m_dialog->GetView()->GetDescriptionText()->GetValue().utf8_string(); }

  std::unique_ptr<CWorkflowPresetTemplateDlg> m_dialog;
};

TEST_F(TemplateDialogs, TypesComeInTheirOrderAndNoProductionLeavesTheChoiceOpen) {
  // Seeded out of order, with sub-type 5 used twice and no sub-type 2. The type list must come out
  // as 0, 1, 3, 5, with one row for the two templates of sub-type 5.
  Templates({{1, 0, "Proofing", ""}, {2, 3, "Own", ""}, {3, 5, "Five", ""}, {4, 1, "Photos", "For photos"},
             {5, 5, "Five too", ""}});
  Open();
  EXPECT_EQ(TypeRows(), (Rows{{0, "Proof"}, {1, "Photo"}, {3, "Custom"}, {5, "Custom"}}));
  // Without a production row no type is preselected. The template list depends on the type, so it
  // stays empty and the selected id is -1.
  EXPECT_EQ(m_dialog->GetView()->GetSelectedType(), -1);
  EXPECT_TRUE(TemplateRows().empty());
  EXPECT_EQ(m_dialog->GetSelectedTemplateID(), -1);

  Pick(m_dialog->GetView()->GetTypeList(), "Photo");
  EXPECT_EQ(TemplateRows(), (Rows{{4, "Photos"}}));
  // Picking the type alone is enough: its first template, id 4, becomes the selection and fills
  // the name and description.
  EXPECT_EQ(m_dialog->GetSelectedTemplateID(), 4);
  EXPECT_EQ(ShownName(), "Photos");
  EXPECT_EQ(ShownDescription(), "For photos");
}

TEST_F(TemplateDialogs, ProductionComesFirstAndNamesSortIgnoringCase) {
  Templates({{1, 1, "Photo one", ""}, {3, 2, "beta", "b"}, {4, 2, "Alpha", "upper"}, {5, 2, "alpha", "lower"}});
  View* const view = Open();
  EXPECT_EQ(TypeRows(), (Rows{{2, "Production"}, {1, "Photo"}}));
  // Sub-type 2 is moved ahead of 1 and preselected, which in turn selects the first template in
  // sorted order: id 4, not 3, which was seeded before it.
  EXPECT_EQ(view->GetSelectedType(), 2);
  EXPECT_EQ(TemplateRows(), (Rows{{4, "Alpha"}, {5, "alpha"}, {3, "beta"}})) << "equal names keep the model's order";
  EXPECT_EQ(m_dialog->GetSelectedTemplateID(), 4);
  EXPECT_EQ(ShownName(), "Alpha");
  EXPECT_EQ(ShownDescription(), "upper");
  // The tooltip sits on the list's inner main window and carries the name of the selected
  // template.
  EXPECT_EQ(view->GetTemplateList()->GetMainWindow()->GetToolTipText(), "Alpha");

  // Shown again, it is initialised again and lists each row once.
  m_dialog->Hide();
  m_dialog->Show();
  uitest::Pump();
  EXPECT_EQ(TypeRows(), (Rows{{2, "Production"}, {1, "Photo"}}));
  EXPECT_EQ(TemplateRows(), (Rows{{4, "Alpha"}, {5, "alpha"}, {3, "beta"}}));
}

TEST_F(TemplateDialogs, WithoutTemplatesNothingIsChosen) {
  Templates({});
  Open();
  EXPECT_TRUE(TypeRows().empty());
  EXPECT_TRUE(TemplateRows().empty());
  EXPECT_EQ(m_dialog->GetSelectedTemplateID(), -1);
  // 5100 would confirm a deletion, so an empty result means that the question was not put at all.
  EXPECT_TRUE(PressDelete(5100).empty()) << "Delete without a selection asks nothing";
}

TEST_F(TemplateDialogs, DeleteFollowsTheModelsRule) {
  // Production, photo and proof templates stay, as does a custom one of id 0.
  Templates({{0, 3, "Custom zero", ""}, {1, 2, "Poster", ""}, {2, 3, "Custom two", ""}, {3, 0, "Proof", ""},
             {4, 7, "Seven", ""}});
  View* const view = Open();
  // Expected state of the Delete button per template. Two templates share sub-type 3 and differ in
  // their id, which shows that the id counts as well as the type.
  const struct {
    const char* type;
    const char* name;
    bool deletable;
  } cases[] = {{"Production", "Poster", false}, {"Proof", "Proof", false}, {"Custom", "Custom zero", false},
               {"Custom", "Custom two", true}};
  for (const auto& c : cases) {
    // The type must be picked first, because the template list holds just the templates of the
    // selected type.
    Pick(view->GetTypeList(), c.type);
    Pick(view->GetTemplateList(), c.name);
    EXPECT_EQ(view->GetDeleteButton()->IsEnabled(), c.deletable) << c.name;
  }
  // A selected id of 0 is never deleted, whatever the button shows.
  Pick(view->GetTemplateList(), "Custom zero");
  // The prepared answer would confirm, so both checks together show that the click ends before the
  // question and that ticket 0 stays.
  EXPECT_TRUE(PressDelete(5100).empty());
  EXPECT_TRUE(Server().hasTicket(TT_WORKFLOWTEMPLATE, 0));
}

TEST_F(TemplateDialogs, DeletingTheLastTemplateOfATypeKeepsItsRowAndInformation) {
  Templates({{1, 2, "Poster", ""}, {6, 5, "Mine", "My own settings"}});
  View* const view = Open();
  Pick(view->GetTypeList(), "Custom");
  ASSERT_EQ(TemplateRows(), (Rows{{6, "Mine"}}));
  ASSERT_TRUE(view->GetDeleteButton()->IsEnabled());

  // Declining comes first: the question is asked and ticket 6 stays. The second press can then
  // delete the same template, still selected, without another pick.
  EXPECT_EQ(PressDelete(5101), std::vector<wxString>{"Are you sure you want to delete the selected template?"});
  EXPECT_TRUE(Server().hasTicket(TT_WORKFLOWTEMPLATE, 6)) << "cancelled";
  EXPECT_EQ(PressDelete(5100).size(), 1u);
  EXPECT_FALSE(Server().hasTicket(TT_WORKFLOWTEMPLATE, 6));
  EXPECT_TRUE(Server().hasTicket(TT_WORKFLOWTEMPLATE, 1));
  EXPECT_TRUE(TemplateRows().empty());
  // The template list is empty now, yet the type row {5, "Custom"} remains, and the name and
  // description still show the deleted template.
  EXPECT_EQ(TypeRows(), (Rows{{2, "Production"}, {5, "Custom"}}));
  EXPECT_EQ(ShownName(), "Mine");
  EXPECT_EQ(ShownDescription(), "My own settings");
}

TEST_F(TemplateDialogs, LoadHandsTheChosenTemplateToTheCaller) {
  // The model is started directly instead of through Open(), because ChooseWorkflowTemplate builds
  // its own dialog. The templates are the ones the fixture seeds.
  StartModelAsAdmin();
  for (const auto& [answer, expected] : std::vector<std::pair<int, int>>{{wxID_OK, 1}, {wxID_CANCEL, -1}}) {
    Answers answers;
    // Called with the dialog in place of a user; the returned value is the result the caller sees.
    // The reference cast throws if a different dialog is shown.
    answers.other = [&](wxDialog& shown) {
      auto& chooser = dynamic_cast<CWorkflowPresetTemplateDlg&>(shown);
      EXPECT_EQ(chooser.GetName(), "CWorkflowPresetTemplateDlg");
      // Photo is picked in both rounds, so the -1 after wxID_CANCEL shows that a selection made
      // before cancelling is not handed over.
      Pick(chooser.GetView()->GetTypeList(), "Photo");
      return answer;
    };
    Answering answering(answers);
    EXPECT_EQ(ChooseWorkflowTemplate(m_frame->Frame(), m_Model.get()), expected);
    EXPECT_EQ(answers.titles, std::vector<wxString>{"WORKFLOW TEMPLATES"});
  }
}

TEST_F(TemplateDialogs, WorkflowTemplatesScreenshot) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  Templates({{1, 2, "Poster", "Large posters printed on roll media with tiling switched off."},
             {2, 2, "Banner", "Banners"}, {3, 0, "Proof", ""}, {4, 1, "Photo", ""}, {5, 5, "Mine", ""}});
  Open();
  Capture(m_dialog.get(), "WorkflowTemplatesDialogScreenshot");
}

// ---- the new-template dialog

TEST_F(TemplateDialogs, AnEmptyOrBlankNameIsAskedForAgainWithTheErrorLine) {
  // State of the error line at one showing of the dialog, noted before that round's name is
  // entered.
  struct Seen {
    bool errorShown;
    std::string error;
  };
  std::vector<Seen> seen;
  // One entry per showing. They all answer OK, so the loop can end only through an accepted name,
  // the fourth.
  const std::vector<std::pair<const char*, int>> typed{{"", wxID_OK}, {"  ", wxID_OK}, {"\t", wxID_OK}, {"Poster", wxID_OK}};
  Answers answers;
  answers.other = [&](wxDialog& shown) {
    auto& dialog = dynamic_cast<CSaveAsTemplateDlg&>(shown);
    CSaveAsTemplateView* const view = dialog.GetView();
    // Must come before SetName, since the growing size of seen also picks the entry: at the first
    // showing the size is 1 and typed[0] is used.
    seen.push_back({view->GetErrorLine()->IsShown(), view->GetErrorLine()->GetLabel().utf8_string()});
    view->SetName(typed[seen.size() - 1].first);
    return typed[seen.size() - 1].second;
  };
  // Values that differ from the expected results, so the checks below prove that both were
  // assigned, the description to an empty text.
  wxString name = "unchanged", description = "unchanged";
  {
    Answering answering(answers);
    EXPECT_TRUE(AskNewWorkflowTemplate(m_frame->Frame(), name, description));
  }
  // Four showings: the first without an error line, then one with it after each of the three blank
  // names.
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_FALSE(seen[0].errorShown);
  for (size_t i = 1; i < seen.size(); ++i) {
    EXPECT_TRUE(seen[i].errorShown) << i;
    EXPECT_EQ(seen[i].error, "Name cannot be empty.") << i;
  }
  EXPECT_EQ(answers.titles, std::vector<wxString>(4, "NEW WORKFLOW TEMPLATE"));
  EXPECT_EQ(name, "Poster") << "blanks are no name";
  EXPECT_EQ(description, "");
}

TEST_F(TemplateDialogs, CancelAsksNoFurther) {
  Answers answers;
  answers.other = [](wxDialog& shown) {
    dynamic_cast<CSaveAsTemplateDlg&>(shown).GetView()->SetName("Typed");
    return static_cast<int>(wxID_CANCEL);
  };
  wxString name, description;
  {
    Answering answering(answers);
    EXPECT_FALSE(AskNewWorkflowTemplate(m_frame->Frame(), name, description));
  }
  EXPECT_EQ(answers.titles.size(), 1u);
  // "Typed" was in the field when the dialog was cancelled, and it does not reach the caller's
  // variable.
  EXPECT_EQ(name, "");
}

TEST_F(TemplateDialogs, NewTemplateScreenshot) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  for (const auto& [error, capture] : std::vector<std::pair<wxString, std::string>>{
           {wxEmptyString, "NewTemplateDialogScreenshot"}, {"Name cannot be empty.", "NewTemplateErrorDialogScreenshot"}}) {
    // A new dialog per round, once without and once with an error text. It works here without a
    // model and with an empty title.
    CSaveAsTemplateDlg dialog(m_frame->Frame(), nullptr, wxID_ANY, wxEmptyString, error);
    dialog.GetView()->SetName("Poster with tiling");
    // ChangeValue sets the text without sending a text event, unlike SetValue.
    dialog.GetView()->GetDescriptionField()->ChangeValue("Large posters in tiles");
    // GetName gives the typed template name here, whereas the chooser's GetName gives its window
    // name.
    EXPECT_EQ(dialog.GetName(), "Poster with tiling");
    EXPECT_EQ(dialog.GetDescription(), "Large posters in tiles");
    dialog.Show();
    Capture(&dialog, capture);
    dialog.Hide();
  }
}

// A deletion the server refuses, or one it does not answer, is told after the question, and the
// template stays on the server and in the list.
TEST_F(TemplateDialogs, ARefusedOrUnansweredDeletionIsToldAndTheTemplateStays) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  Templates({{1, 2, "Poster", ""}, {6, 5, "Mine", "My own settings"}});
  View* const view = Open();
  Pick(view->GetTypeList(), "Custom");
  Pick(view->GetTemplateList(), "Mine");
  ASSERT_TRUE(view->GetDeleteButton()->IsEnabled());
  // Makes the simulated server answer deletions of workflow templates with access denied until
  // clearFaults().
  Server().failCommand("delete:" + std::to_string(TT_WORKFLOWTEMPLATE), COMERR_ACCESS_DENIED);
  const std::vector<wxString> refused = PressDelete(5100);
  Server().clearFaults();
  // The first message is the question, the second the report. ASSERT is needed because refused[1]
  // is read next.
  ASSERT_EQ(refused.size(), 2u);
  EXPECT_EQ(refused[1], "The server refused the change: access denied. It was not made.");
  EXPECT_TRUE(Server().hasTicket(TT_WORKFLOWTEMPLATE, 6));
  EXPECT_EQ(TemplateRows(), (Rows{{6, "Mine"}})) << "the row stays";
  uitest::PumpPaints(m_dialog.get(), 2);
  Capture(m_dialog.get(), "workflow_templates_refused_deletion");

  // The second attempt runs against a stopped server and relies on the refused row still being
  // selected: there is no new pick before the click.
  Server().stop();
  const std::vector<wxString> unanswered = PressDelete(5100);
  ASSERT_EQ(unanswered.size(), 2u);
  EXPECT_EQ(unanswered[1],
            "The server could not be reached. The change was not made: make it again when the server answers.");
  EXPECT_EQ(TemplateRows(), (Rows{{6, "Mine"}}));
}

}  // namespace
}  // namespace mgmt_test
