// The custom cut-method dialog on the seeded server's system ticket: names it makes, renames it
// takes or refuses, removal of the selected methods, every step read back from the server, the
// server's refusals, and the opener the contour-cutting dialog calls.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/button.h>

#include "ControlChannel.h"
#include "CounterCuttingDlg/CustomCutMethodsOpener.h"
#include "Adapter/PropertyAdapter.h"
#include "DeliveredEnglish.h"
#include "CustomCutMethodsDlg/CustomCutMethods.h"
#include "DeliveredEnglish.h"
#include "Dialogs/InfoPopup.h"
#include "MgmtDialogFixture.h"
#include "TreeListView/ADVCTRLS/CWorkspaceTreelistctrl.h"
#include "TreeListView/EditTextCtrl.h"
#include "TreeListView/MainWindow.h"
#include "TreeListView/TreeListItem.h"

namespace mgmt_test {
namespace {

const char kNames[] = "System/ContourCutMethodList";
const char kTypes[] = "System/ContourCutMethodTypeList";

struct PlusCase;

class CustomCutMethodsDialog : public MgmtDialogFixture {
 protected:
  void PressPlus(const PlusCase& c);
  void SetUp() override {
    MgmtDialogFixture::SetUp();
    Translate("EnterCustomCutMethodName", "New method");
    Translate("MethodName", "Method name");
    Translate("CustomCutMethodsError", "Cut method error");
    Translate("CustomCutMethodCannotBeEmptyValue", "The name cannot be empty.");
    Translate("CustomCutMethodAlreadyDefined", "This name is already used.");
  }
  void TearDown() override {
    m_dialog.reset();
    MgmtDialogFixture::TearDown();
  }
  void Store(const std::vector<std::string>& names, const std::vector<int>& types) {
    SetTexts(TT_SYSTEM, 1, kNames, names);
    SetNumbers<int>(TT_SYSTEM, 1, kTypes, types);
  }
  void Open() {
    if (!m_Model) StartModel();
    m_frame = std::make_unique<uitest::TestFrame>();
    m_frame->Show();
    m_dialog = std::make_unique<CCustomCutMethods>(TT_WORKFLOW, kWorkflow, nullptr, wxID_ANY, "CUSTOM CUT METHODS",
                                                   wxDefaultPosition, wxDefaultSize,
                                                   wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxFRAME_NO_TASKBAR);
    m_dialog->Show();
    uitest::Pump();
  }
  ADVCTRLS::CWorkspaceTreelistctrl* List() const { return m_dialog->GetList(); }
  // The operations the older family keeps to itself, on the same control.
  static treelist::TreeListCtrl* Base(ADVCTRLS::CWorkspaceTreelistctrl* list) { return list; }
  std::vector<wxTreeItemId> RowIds() const {
    std::vector<wxTreeItemId> rows;
    wxTreeItemIdValue cookie;
    const wxTreeItemId root = List()->GetRootItem();
    for (wxTreeItemId row = List()->GetFirstChild(root, cookie); row.IsOk(); row = List()->GetNextChild(root, cookie))
      rows.push_back(row);
    return rows;
  }
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (const wxTreeItemId& row : RowIds()) rows.push_back(List()->GetItemText(row, 0).utf8_string());
    return rows;
  }
  std::string ToolTip(const wxTreeItemId& row) const {
    const wxString* tip = treelist::ItemOf(row)->GetToolTip();
    return tip ? tip->utf8_string() : "<none>";
  }
  wxTreeItemId Row(const std::string& name) const {
    for (const wxTreeItemId& row : RowIds())
      if (List()->GetItemText(row, 0).utf8_string() == name) return row;
    return wxTreeItemId();
  }
  // Selects the rows and sends the change event a click on the last one sends.
  static void Select(ADVCTRLS::CWorkspaceTreelistctrl* list, const std::vector<wxTreeItemId>& rows) {
    Base(list)->UnselectAll();
    for (const wxTreeItemId& row : rows) list->SelectItem(row, wxTreeItemId(), false);
    wxTreeEvent event(wxEVT_TREE_SEL_CHANGED, list->GetId());
    event.SetEventObject(list);
    if (!rows.empty()) event.SetItem(rows.back());
    list->GetEventHandler()->ProcessEvent(event);
    uitest::Pump();
  }
  void Select(const std::vector<std::string>& names) {
    std::vector<wxTreeItemId> rows;
    for (const auto& name : names) rows.push_back(Row(name));
    Select(List(), rows);
  }
  // The elements of a system-ticket key as the server's control line `get` answers them, each
  // with its kind: "string Cut", "double 1".
  std::vector<std::string> ServerGet(const char* key) {
    const std::string answer = m_control.handleLine(std::string("get 0 1 ") + key);
    std::vector<std::string> out;
    if (answer.rfind("OK array ", 0) != 0) return out;
    for (size_t at = answer.find(" | "); at != std::string::npos;) {
      const size_t next = answer.find(" | ", at + 3);
      out.push_back(answer.substr(at + 3, next == std::string::npos ? next : next - at - 3));
      at = next;
    }
    return out;
  }
  // The lists as the server holds them.
  std::vector<std::string> StoredNames() {
    std::vector<std::string> names;
    for (const std::string& element : ServerGet(kNames))
      names.push_back(element.rfind("string ", 0) == 0 ? element.substr(7) : "<" + element + ">");
    return names;
  }
  std::vector<int> StoredTypes() {
    std::vector<int> types;
    for (const std::string& element : ServerGet(kTypes))
      types.push_back(element.rfind("double ", 0) == 0 ? std::stoi(element.substr(7)) : -99);
    return types;
  }
  // The names as the driver reads them: its pending changes and working copy before the server.
  static std::vector<std::string> DriverNames() {
    wxArrayString names;
    BasePropertyAdapter().GetStringValues(TT_SYSTEM, 1, kNames, names);
    std::vector<std::string> out;
    for (const wxString& name : names) out.push_back(name.utf8_string());
    return out;
  }
  // The rows the dialog shows for the server's lists: its custom entries.
  std::vector<std::string> CustomOfServer() {
    const std::vector<std::string> names = StoredNames();
    const std::vector<int> types = StoredTypes();
    std::vector<std::string> custom;
    for (size_t i = 0; i < names.size() && i < types.size(); ++i)
      if (types[i] != 0) custom.push_back(names[i]);
    return custom;
  }
  // Presses the button and answers its popups, captured under the name when one is given;
  // returns them as TypeIntoEditor does.
  std::vector<std::string> PressAnswering(wxButton* button, const std::string& capture = "") {
    std::vector<std::string> shown;
    uitest::ModalAnswer answer([&](wxDialog& popup) {
      shown.push_back(popup.GetName().utf8_string() + ": " +
                      static_cast<CInfoPopup&>(popup).GetMessage()->GetLabel().utf8_string());
      if (!capture.empty()) {
        popup.Show();
        Capture(&popup, capture);
        popup.Hide();
      }
      return 5100;
    });
    Press(button);
    return shown;
  }
  // Types into the open label editor and presses Enter; returns the popups shown.
  std::vector<std::string> TypeIntoEditor(const wxString& text) {
    std::vector<std::string> shown;
    uitest::ModalAnswer answer([&](wxDialog& popup) {
      shown.push_back(popup.GetName().utf8_string() + ": " +
                      static_cast<CInfoPopup&>(popup).GetMessage()->GetLabel().utf8_string());
      return 5100;
    });
    treelist::EditTextCtrl* const editor = List()->GetMainWindow()->GetEditControl();
    EXPECT_NE(editor, nullptr);
    if (!editor) return shown;
    editor->ChangeValue(text);
    uitest::SendKey(editor, wxEVT_CHAR, WXK_RETURN);
    uitest::Pump();
    return shown;
  }
  std::vector<std::string> Rename(const std::string& row, const wxString& text) {
    List()->EditLabel(Row(row), 0);
    return TypeIntoEditor(text);
  }
  void Press(wxButton* button) {
    uitest::SendButtonClick(button);
    uitest::Pump();
  }

  std::unique_ptr<CCustomCutMethods> m_dialog;
  dravix::ControlChannel m_control{Server(), [] {}};
};

TEST_F(CustomCutMethodsDialog, ListsOnlyCustomMethodsUnlessTheListsDiffer) {
  Store({"Cut", "Mine", "Kiss cut", "Yours"}, {0, 1, 0, 1});
  Open();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Mine", "Yours"}));
  EXPECT_EQ(ToolTip(Row("Yours")), "Yours");
  EXPECT_EQ(m_dialog->GetSize(), wxSize(393, 265));
  EXPECT_EQ(List()->GetHeaderHeight(), 0);
  EXPECT_EQ(Base(List())->GetColumn(0).GetWidth(), 393 - 40);
  EXPECT_EQ(m_dialog->GetOkButton()->GetLabel(), "OK");
  // The first row starts selected.
  EXPECT_EQ(List()->GetSelectedCount(), 1u);
  m_dialog.reset();

  Store({"Cut", "Mine", "Kiss cut"}, {0, 1});
  Open();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Cut", "Mine", "Kiss cut"}));
}

struct PlusCase {
  std::vector<std::string> names;
  std::vector<int> types;
  std::vector<std::string> made;
};

// Each "+" stores the next free name as a custom method at once and opens its label editor.
void CustomCutMethodsDialog::PressPlus(const PlusCase& c) {
  Store(c.names, c.types);
  Open();
  std::vector<std::string> expected = c.names;
  std::vector<int> types = c.types;
  for (const std::string& name : c.made) {
    // "+" opens the editor at once. It is answered before the event queue runs: a focus change
    // the X server delivers late (the dialog's activation on a loaded machine) ends an open editor.
    uitest::SendButtonClick(m_dialog->GetAddButton());
    expected.push_back(name);
    types.push_back(1);
    ASSERT_NE(List()->GetMainWindow()->GetEditControl(), nullptr) << name;
    EXPECT_FALSE(m_dialog->GetOkButton()->IsThisEnabled()) << name;
    EXPECT_EQ(List()->GetSelectedCount(), 1u);
    TypeIntoEditor(name);  // Enter on the proposed name changes nothing
    EXPECT_EQ(StoredNames(), expected) << name;
  }
  EXPECT_EQ(StoredNames(), expected);
  EXPECT_EQ(StoredTypes(), types);
  EXPECT_FALSE(IsPending(TT_SYSTEM, 1, kNames));
}

TEST_F(CustomCutMethodsDialog, PlusMakesTheBaseNameThenNumberedOnes) {
  PressPlus({{"Cut"}, {0}, {"New method", "New method1", "New method2"}});
}

TEST_F(CustomCutMethodsDialog, PlusCountsTheBaseInOtherCaseAsTaken) {
  PressPlus({{"Cut", "NEW METHOD"}, {0, 1}, {"New method1", "New method2"}});
}

TEST_F(CustomCutMethodsDialog, PlusIgnoresBuiltInMethodsOfTheBaseName) {
  PressPlus({{"New method", "Cut"}, {0, 0}, {"New method", "New method1"}});
}

TEST_F(CustomCutMethodsDialog, RenamesTakeFreeAndBuiltInNamesAndCaseOnlyDifferences) {
  struct Case {
    const char* to;
    std::vector<std::string> stored;
  };
  Store({"Cut", "Mine", "Yours"}, {0, 1, 1});
  Open();
  std::string current = "Mine";
  for (const Case& c : {Case{"Ours", {"Cut", "Ours", "Yours"}}, Case{"YOURS", {"Cut", "YOURS", "Yours"}},
                        Case{"Cut", {"Cut", "Cut", "Yours"}},
                        // The custom entry is renamed, not the built-in one of the same name before it.
                        Case{"Final", {"Cut", "Final", "Yours"}}}) {
    EXPECT_TRUE(Rename(current, c.to).empty()) << c.to;
    EXPECT_EQ(StoredNames(), c.stored) << c.to;
    EXPECT_EQ(StoredTypes(), (std::vector<int>{0, 1, 1})) << c.to;
    EXPECT_FALSE(IsPending(TT_SYSTEM, 1, kNames));
    ASSERT_TRUE(Row(c.to).IsOk()) << c.to;
    EXPECT_EQ(ToolTip(Row(c.to)), c.to);
    EXPECT_EQ(m_dialog->GetSelectedMethodName(), c.to);
    current = c.to;
  }
}

TEST_F(CustomCutMethodsDialog, RefusedAndUnchangedNamesLeaveServerAndRowAsTheyWere) {
  struct Case {
    const char* to;
    std::vector<std::string> popups;
  };
  Store({"Cut", "Mine", "Yours"}, {0, 1, 1});
  Open();
  Select({"Mine"});
  const size_t writes = WritesTo(TT_SYSTEM, 1);
  for (const Case& c : {Case{"", {"CMessagePopup: The name cannot be empty."}},
                        Case{"Yours", {"CMessagePopup: This name is already used."}}, Case{"Mine", {}}}) {
    EXPECT_EQ(Rename("Mine", c.to), c.popups) << c.to;
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Mine", "Yours"})) << c.to;
    EXPECT_EQ(ToolTip(Row("Mine")), "Mine");
    EXPECT_EQ(m_dialog->GetSelectedMethodName(), "Mine");
    EXPECT_TRUE(m_dialog->GetOkButton()->IsThisEnabled());
  }
  EXPECT_EQ(WritesTo(TT_SYSTEM, 1), writes);
  EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Cut", "Mine", "Yours"}));
}

TEST_F(CustomCutMethodsDialog, SelectionDecidesOkAndMinus) {
  struct Case {
    std::vector<std::string> selected;
    bool ok;
    bool minus;
  };
  Store({"Cut", "Mine", "Yours"}, {0, 1, 1});
  Open();
  for (const Case& c : {Case{{"Yours"}, true, true}, Case{{"Mine", "Yours"}, false, true}, Case{{}, false, false},
                        Case{{"Mine"}, true, true}}) {
    Select(c.selected);
    EXPECT_EQ(m_dialog->GetOkButton()->IsThisEnabled(), c.ok) << c.selected.size();
    EXPECT_EQ(m_dialog->GetRemoveButton()->IsThisEnabled(), c.minus) << c.selected.size();
  }
  EXPECT_EQ(m_dialog->GetSelectedMethodName(), "Mine");
}

TEST_F(CustomCutMethodsDialog, MinusRemovesEverySelectedMethodAndItsCustomEntries) {
  Store({"Cut", "Mine", "Yours", "Theirs", "mine"}, {0, 1, 1, 1, 1});
  Open();
  Select({"Theirs"});
  EXPECT_EQ(m_dialog->GetSelectedMethodName(), "Theirs");
  Select({"Mine", "Theirs"});
  Press(m_dialog->GetRemoveButton());
  EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Cut", "Yours"}));
  EXPECT_EQ(StoredTypes(), (std::vector<int>{0, 1}));
  EXPECT_EQ(DriverNames(), (std::vector<std::string>{"Cut", "Yours"}));
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Yours"}));
  // The chosen method is gone, so nothing is handed back.
  EXPECT_EQ(m_dialog->GetSelectedMethodName(), "");
}

// A new method takes the dictionary's name for it, never the message key.
TEST_F(CustomCutMethodsDialog, PlusNamesTheMethodFromTheDictionaryNeverByItsKey) {
  struct Case {
    bool delivered;  // the shipped dictionary is loaded
    const char* made;
  };
  Store({"Cut"}, {0});
  GetTranslationDictionary()->current.erase("EnterCustomCutMethodName");
  for (const Case& c : {Case{true, "New cut method"}, Case{false, "New cut method"}}) {
    SCOPED_TRACE(c.delivered ? "shipped dictionary" : "no text for the key");
    std::unique_ptr<DeliveredEnglish> english;
    if (c.delivered) {
      english = std::make_unique<DeliveredEnglish>();
      ASSERT_TRUE(english->Loaded());
    } else {
      GetTranslationDictionary()->fallback.erase("EnterCustomCutMethodName");
    }
    m_dialog.reset();
    Open();
    uitest::SendButtonClick(m_dialog->GetAddButton());
    ASSERT_NE(List()->GetMainWindow()->GetEditControl(), nullptr);
    TypeIntoEditor(c.made);
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Cut", c.made}));
    EXPECT_EQ(Rows(), (std::vector<std::string>{c.made}));
    // The method goes again, so that the next case starts from the same list.
    Select({c.made});
    Press(m_dialog->GetRemoveButton());
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Cut"}));
  }
}

// One user's sequence of changes: after every step the server holds it, and the dialog's rows
// and the driver's reads are the server's lists.
struct Step {
  enum Action { kAdd, kRename, kRemove } action;
  std::string row;  // the row renamed or removed; for "+" the name typed into the new row
  std::string to;   // the new name of a renamed row
  std::vector<std::string> stored;  // the server's names afterwards; only the first is built in
};
struct Sequence {
  const char* name;
  std::vector<Step> steps;
};

class CustomCutMethodsSequence : public CustomCutMethodsDialog, public testing::WithParamInterface<Sequence> {
 protected:
  void Run(const Step& step) {
    switch (step.action) {
      case Step::kAdd:
        uitest::SendButtonClick(m_dialog->GetAddButton());
        ASSERT_NE(List()->GetMainWindow()->GetEditControl(), nullptr);
        EXPECT_TRUE(TypeIntoEditor(step.row).empty());
        break;
      case Step::kRename:
        ASSERT_TRUE(Row(step.row).IsOk());
        EXPECT_TRUE(Rename(step.row, step.to).empty());
        break;
      case Step::kRemove:
        ASSERT_TRUE(Row(step.row).IsOk());
        Select({step.row});
        Press(m_dialog->GetRemoveButton());
        break;
    }
  }
};

TEST_P(CustomCutMethodsSequence, EveryStepIsTheServersAndTheRowsFollowIt) {
  Store({"Cut", "Mine", "Yours", "Theirs"}, {0, 1, 1, 1});
  Open();
  int n = 0;
  for (const Step& step : GetParam().steps) {
    SCOPED_TRACE(testing::Message() << "step " << ++n);
    Run(step);
    std::vector<int> types(step.stored.size(), 1);
    types.front() = 0;
    EXPECT_EQ(StoredNames(), step.stored);
    EXPECT_EQ(StoredTypes(), types);
    EXPECT_EQ(Rows(), CustomOfServer());
    EXPECT_EQ(DriverNames(), step.stored);
    EXPECT_FALSE(IsPending(TT_SYSTEM, 1, kNames));
  }
}

INSTANTIATE_TEST_SUITE_P(
    CutMethods, CustomCutMethodsSequence,
    testing::Values(
        Sequence{"RenameThenRemove",
                 {{Step::kRename, "Mine", "Ours", {"Cut", "Ours", "Yours", "Theirs"}},
                  {Step::kRemove, "Yours", "", {"Cut", "Ours", "Theirs"}},
                  {Step::kRemove, "Ours", "", {"Cut", "Theirs"}},
                  {Step::kRename, "Theirs", "Mine", {"Cut", "Mine"}}}},
        Sequence{"AddThenRemove",
                 {{Step::kAdd, "New method", "", {"Cut", "Mine", "Yours", "Theirs", "New method"}},
                  {Step::kRemove, "New method", "", {"Cut", "Mine", "Yours", "Theirs"}},
                  {Step::kAdd, "Groove", "", {"Cut", "Mine", "Yours", "Theirs", "Groove"}},
                  {Step::kRemove, "Mine", "", {"Cut", "Yours", "Theirs", "Groove"}},
                  {Step::kRemove, "Groove", "", {"Cut", "Yours", "Theirs"}}}},
        // A custom method named like the built-in one is renamed and removed as itself.
        Sequence{"AddTheBuiltInNameThenRenameAndRemove",
                 {{Step::kAdd, "Cut", "", {"Cut", "Mine", "Yours", "Theirs", "Cut"}},
                  {Step::kRemove, "Mine", "", {"Cut", "Yours", "Theirs", "Cut"}},
                  {Step::kRename, "Cut", "Kiss", {"Cut", "Yours", "Theirs", "Kiss"}},
                  {Step::kRemove, "Theirs", "", {"Cut", "Yours", "Kiss"}}}}),
    [](const testing::TestParamInfo<Sequence>& info) { return std::string(info.param.name); });

// With the server gone, each change is refused: the dialog says so in the shipped words and
// its rows stay what the server holds.
TEST_F(CustomCutMethodsDialog, AChangeTheServerDoesNotTakeIsSaidAndTheRowsStayTheServers) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  const std::string refused =
      "CMessagePopup: The server did not take the change. The list shows the methods the server holds.";
  Store({"Cut", "Mine", "Yours"}, {0, 1, 1});
  Open();
  Select({"Mine"});
  ASSERT_EQ(m_control.handleLine("stop"), "OK");
  struct Case {
    const char* what;
    std::function<std::vector<std::string>()> act;
  };
  const Case cases[] = {
      {"plus", [&] { return PressAnswering(m_dialog->GetAddButton(), "CustomCutMethodsRefusedChange"); }},
      {"rename", [&] { return Rename("Mine", "Ours"); }},
      {"remove",
       [&] {
         Select({"Yours"});
         return PressAnswering(m_dialog->GetRemoveButton());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.act(), (std::vector<std::string>{refused}));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Mine", "Yours"}));
    EXPECT_EQ(List()->GetMainWindow()->GetEditControl(), nullptr);
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Cut", "Mine", "Yours"}));
    EXPECT_EQ(DriverNames(), (std::vector<std::string>{"Cut", "Mine", "Yours"}));
  }
  ASSERT_TRUE(Row("Mine").IsOk());
  EXPECT_EQ(ToolTip(Row("Mine")), "Mine");
}

TEST_F(CustomCutMethodsDialog, TheContourCuttingOpenerShowsTheDialogAndHandsBackTheChoice) {
  Store({"Cut", "Mine", "Yours"}, {0, 1, 1});
  StartModel();
  const CustomCutMethodsOpener& opener = GetCustomCutMethodsOpener();
  ASSERT_TRUE(static_cast<bool>(opener));
  std::vector<std::string> seen;
  uitest::ModalAnswer answer([&](wxDialog& dialog) {
    auto& methods = dynamic_cast<CCustomCutMethods&>(dialog);
    dialog.InitDialog();
    seen.push_back(methods.GetTitle().utf8_string());
    wxTreeItemIdValue cookie;
    methods.GetList()->GetFirstChild(methods.GetList()->GetRootItem(), cookie);
    Select(methods.GetList(), {methods.GetList()->GetNextChild(methods.GetList()->GetRootItem(), cookie)});
    return 5100;
  });
  const CustomCutMethodsAnswer result = opener({TT_WORKFLOW, kWorkflow, nullptr, wxID_ANY, "CUSTOM CUT METHODS",
                                                wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE});
  EXPECT_EQ(seen, (std::vector<std::string>{"CUSTOM CUT METHODS"}));
  EXPECT_EQ(result.returnCode, 5100);
  EXPECT_EQ(result.method, "Yours");
}

TEST_F(CustomCutMethodsDialog, Screenshot) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  Store({"Cut", "Mine", "Yours", "Contour with a long name"}, {0, 1, 1, 1});
  Open();
  Select({"Yours"});
  Capture(m_dialog.get(), "CustomCutMethodsDialogScreenshot");
  EXPECT_EQ(Rows().size(), 3u);
  m_dialog->Hide();
}

}  // namespace
}  // namespace mgmt_test
