// The tolerance-preset editor: its name, formula and tree from the strip's preset, the edits of
// values and statuses as the new preset will hold them, Save read back from the server, a
// failed creation, closing, and the strip that takes the new preset.
#include <clocale>
#include <string>
#include <tuple>
#include <vector>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "CustomControl/Button.h"
#include "CustomControl/ChoiceEllipsis.h"
#include "PresetEditor/QorvikVerifierPresetEditorDlg.h"
#include "TreeListView/ADVCTRLS/CVerifierTreelistctrl.h"
#include "Verify/QorvikQualityControlStripProperties.h"
#include "Verify/QorvikQualityVerifierProperties.h"
#include "Verify/QorvikVerifier4_0.h"
#include "VerifyPageFixture.h"

namespace verify_page_test {
namespace {

// These ids serve both as the ticket ids of the presets on the test server and, through AddPreset,
// as their PresetID, so a test can compare either with the same constant.
constexpr int kFograId = 601;
constexpr int kFograOneId = 602;
constexpr int kWedgeId = 603;

// Builds a tree event by hand so that a test can drive the editor's handlers without a mouse or
// keyboard. The callers add what the handler reads besides the item: the column as the event's int
// (1 for the value, 2 for the status) and the new text as label or string.
wxTreeEvent TreeEvent(wxEventType type, wxWindow* tree, const wxTreeItemId& item) {
  wxTreeEvent event(type, tree->GetId());
  event.SetEventObject(tree);
  event.SetItem(item);
  return event;
}

class PresetEditor : public VerifyPageFixture {
 protected:
  void SetUp() override {
    VerifyPageFixture::SetUp();
    // Two presets of the Fogra family occupy the plain name and the first numbered one, so the
    // next free name the editor can suggest is Fogra_(2). The last argument is the one-based
    // formula number: 3 appears as the third entry of the editor's choice, "Delta E 94".
    AddPreset(kFograId, "Fogra", 3);
    AddPreset(kFograOneId, "Fogra_(1)", 2);
    AddPreset(kWedgeId, "Wedge set", 1);
    // Of the three seeded presets this one alone carries the wedge flag, and the test of the
    // opening state expects rows 0, 2 and 5 to be hidden for a preset without it.
    SetInt(TT_VERIFIERPRESET, kWedgeId, "UsedForDynamicWedge", 1);
    SetText(TT_WORKFLOW, kWorkflow, "Footer/ControlstripFile", std::string("$(CONTROLSTRIP)/") + kDtp70);
    SetText(TT_WORKFLOW, kWorkflow, "Footer/ControlstripFile2", std::string("$(CONTROLSTRIP)/") + kFogra);
    SetInt(TT_WORKFLOW, kWorkflow, "Workflow/Verify/Active", 3);
    // The key without a suffix belongs to strip 1. Strip 2 uses the same key with a 2 at the end,
    // which is not seeded here, so the tests can tell which strip took a preset.
    SetInt(TT_WORKFLOW, kWorkflow, "Workflow/Verify/ComparisonMethod", kFograId);
    // The strip's copy of the preset, as the verification panel wrote it.
    std::vector<double> values;
    // The strip's copy is nearly flat, 1.5 everywhere and -1 at index 9, while the presets rise
    // from 1.0 to 3.6. At index 26, for example, the strip has 1.5 and the preset 3.6.
    for (int i = 0; i < 27; ++i) values.push_back(i == 9 ? -1 : 1.5);
    SetNumbers<double>(TT_WORKFLOW, kWorkflow, "Remote/Measurement/Values/Preset", values);
    SetNumbers<int>(TT_WORKFLOW, kWorkflow, "Remote/Measurement/Values/Decimal", std::vector<int>(27, 1));
    // Most texts differ from their keys, so a label that skipped the translation would show up in
    // a comparison. "dE CIE76" and "dE 2000" have no entry here, and the formula choice is
    // expected to show these two keys as they are.
    for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
             {"Tolerance Set Editor", "Tolerance editor"},
             {"Target tolerances:", "Name of the tolerances:"},
             {"Save", "Save"},
             {"Cancel", "Cancel"},
             {"Delta E Format:", "Delta E formula:"},
             {"dE CMC", "Delta E CMC"},
             {"dE 94", "Delta E 94"},
             {"Normative", "decides"},
             {"Informative", "informs"},
             {"Off", "off"},
             {"Error", "Error"},
             {"k_Client_Tolerance", "Tolerance"},
             {"Criteria", "Criterion"},
             {"kPeakAllPatches", "Peak of all patches"},
             {"kPaperWhite", "Paper white"},
             {"S_Average outer gamut patches", "Average of outer gamut"},
             {"S_Maximum for 95% of patches", "Maximum of 95 % of patches"},
             {"kConfirm", "Confirm"},
             {"A preset of this name already exists. Please choose a different name.", "The name is taken."},
             {"The preset could not be created.", "No preset was made."}})
      Translate(key, text);
  }
  // 27 values 1 + i / 10 with one decimal; index 4 off, 6 informative, the rest normative.
  void AddPreset(int id, const char* name, int method) {
    SetText(TT_VERIFIERPRESET, id, "Name", name);
    SetInt(TT_VERIFIERPRESET, id, "PresetID", id);
    SetInt(TT_VERIFIERPRESET, id, "ShowInClient", 1);
    SetInt(TT_VERIFIERPRESET, id, "Editable", 1);
    SetInt(TT_VERIFIERPRESET, id, "DeltaEMethode", method);
    std::vector<double> values;
    std::vector<int> flags;
    std::vector<std::string> names;
    for (int i = 0; i < 27; ++i) {
      // Index 0 gets 1.0, index 5 gets 1.5 and index 26 gets 3.6. The tests below quote these
      // numbers, so a change of the formula changes their expectations too.
      values.push_back(1 + i / 10.0);
      // The codes are 0 for off, 1 for normative and 2 for informative. Index 4 appears in the
      // tree as row 13 and index 6 as row 10, which is where the tests look for "off" and
      // "informs".
      flags.push_back(i == 4 ? 0 : i == 6 ? 2 : 1);
      names.push_back("criterion " + std::to_string(i));
    }
    SetNumbers<double>(TT_VERIFIERPRESET, id, "Values/Preset", values);
    SetNumbers<int>(TT_VERIFIERPRESET, id, "Values/UsedForResult", flags);
    SetTexts(TT_VERIFIERPRESET, id, "Values/Name", names);
  }
  // The editor on its own, for strip 1 of the workflow.
  std::unique_ptr<QorvikVerifierPresetEditorDlg> Editor(int source, const char* name, int strip = 1) {
    // The model and the frame are made on the first call and then reused. A test can therefore
    // still change the server's tickets before it asks for an editor, and can hold two editors
    // over the same frame.
    if (!m_Model) StartModel();
    if (!m_frame) m_frame = std::make_unique<uitest::TestFrame>();
    return std::make_unique<QorvikVerifierPresetEditorDlg>(
        TT_WORKFLOW, kWorkflow, m_frame->Frame(), -1, "Tolerance editor", wxDefaultPosition, wxDefaultSize,
        wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER, strip, source, name);
  }
  // A row number here is a key of the editor's own row map, not the index of a value in the
  // preset. Row 9 edits value 5, row 16 value 0, row 13 value 4 and row 10 value 6; rows 5 and 6
  // stand for values 24 and 25.
  static wxTreeItemId Row(QorvikVerifierPresetEditorDlg& editor, int row) { return editor.GetRowMap().at(row); }
  static std::string Cell(QorvikVerifierPresetEditorDlg& editor, int row, int column) {
    return editor.m_tree->GetItemText(Row(editor, row), column).utf8_string();
  }
  // What the user's edit of a value cell sends when the editor closes.
  static void TypeValue(QorvikVerifierPresetEditorDlg& editor, int row, const wxString& text) {
    // The event goes straight to the tree's handler, so no cell editor has to be open. The int 1
    // set below names the value column.
    wxTreeEvent event = TreeEvent(wxEVT_TREE_END_LABEL_EDIT, editor.m_tree, Row(editor, row));
    event.SetLabel(text);
    event.SetInt(1);
    editor.m_tree->GetEventHandler()->ProcessEvent(event);
  }
  static void ChooseStatus(QorvikVerifierPresetEditorDlg& editor, int row, const char* key) {
    wxTreeEvent event = TreeEvent(ADVCTRLS::wxEVT_TREELIST_CHOICE_EDITED, editor.m_tree, Row(editor, row));
    // The event carries the text as the user sees it, hence the translation: the key "Off" is sent
    // as "off". The int 2 below names the status column.
    event.SetString(TranslateKey(key));
    event.SetInt(2);
    editor.m_tree->GetEventHandler()->ProcessEvent(event);
  }
  // The last entry of the parameter list for the key (and index), as text; "<none>" when absent.
  static std::string Parameter(const QorvikVerifierPresetEditorDlg& editor, const char* key, int index = -1) {
    // The loop runs to the end instead of stopping at the first match, so a later entry for the
    // same key and index replaces an earlier one. An index of -1 finds the keys that hold a single
    // value, such as Name.
    std::string found = "<none>";
    for (const STICKET_MULTIPAR& entry : editor.GetParameters().Entries()) {
      if (std::string(entry.key) != key || entry.index != index) continue;
      // The entry's value is an untyped pointer, so its type field decides how it may be read.
      // Doubles are written with three decimals and a point whatever the locale, which makes 3.6
      // read "3.600" in the expectations.
      if (entry.type == STICKET_TYPE_INT) found = std::to_string(*static_cast<const int32_t*>(entry.value));
      if (entry.type == STICKET_TYPE_DOUBLE) found = wxString::FromCDouble(*static_cast<const double*>(entry.value), 3).utf8_string();
      if (entry.type == STICKET_TYPE_STRING) found = static_cast<const char*>(entry.value);
    }
    return found;
  }
  std::vector<int> UserPresets() {
    // The seeded presets have no UserCreated key, so this list is empty until a Save has really
    // created a preset on the server. That makes it the check for "nothing written" as well as the
    // way to find the new id.
    std::vector<int> ids;
    for (const int id : Server().ticketIds(TT_VERIFIERPRESET))
      if (ServerValue(TT_VERIFIERPRESET, id, "UserCreated") == "1") ids.push_back(id);
    return ids;
  }
};

TEST_F(PresetEditor, StartsFromTheStripsPresetWithAFreeName) {
  auto editor = Editor(kFograId, "Fogra");
  EXPECT_EQ(editor->GetName(), "wxVarnockDialog");
  EXPECT_EQ(editor->m_name->GetValue(), "Fogra_(2)") << "Fogra and Fogra_(1) are taken";
  EXPECT_EQ(editor->m_nameLabel->GetLabel(), "Name of the tolerances:");
  EXPECT_EQ(editor->m_save->GetLabel(), "Save");
  EXPECT_EQ(editor->m_deltaE->GetStringSelection(), "Delta E 94");
  // The position of an entry gives the formula number less one, so the order matters as much as
  // the texts: entry 0 is formula 1 and entry 3 is formula 4.
  EXPECT_EQ(Entries(editor->m_deltaE), (std::vector<std::string>{"dE CIE76", "Delta E CMC", "Delta E 94", "dE 2000"}));
  EXPECT_EQ(editor->GetSize(), wxSize(550, 600));
  EXPECT_EQ(Parameter(*editor, "Name"), "Fogra_(2)");
  // Until it is saved the new preset still carries the id of the one it was copied from. After
  // Save the server's copy has its own id there, as the test of Save checks.
  EXPECT_EQ(Parameter(*editor, "PresetID"), std::to_string(kFograId));
  EXPECT_EQ(Parameter(*editor, "Editable"), "1");
  // The parameters start from the preset's value at index 26, 1 + 26 / 10, and not from the 1.5
  // that the strip's copy has at that place.
  EXPECT_EQ(Parameter(*editor, "Values/Preset", 26), "3.600");
  EXPECT_EQ(Parameter(*editor, "Values/Name", 3), "criterion 3");
  EXPECT_EQ(Parameter(*editor, "Values/DecimalPlaces", 3), "1") << "an editable preset's places";
  // The tree shows the strip's values and the preset's statuses; spot rows are the wedge's.
  EXPECT_EQ(Cell(*editor, 9, 1), "1.5");
  EXPECT_EQ(Cell(*editor, 13, 2), "off");
  EXPECT_EQ(Cell(*editor, 10, 2), "informs");
  EXPECT_TRUE(editor->m_tree->IsHidden(Row(*editor, 0)));
  EXPECT_TRUE(editor->m_tree->IsHidden(Row(*editor, 2)));
  EXPECT_TRUE(editor->m_tree->IsHidden(Row(*editor, 5)));

  // A name that differs only in case stays, and Save refuses it.
  auto other = Editor(kFograId, "FOGRA");
  EXPECT_EQ(other->m_name->GetValue(), "FOGRA");
  {
    std::string shown;
    // Save opens its message as a modal popup and does not return before it is closed. The answer
    // must therefore exist before the handler is called, and the callback is the one moment at
    // which the popup's texts can be read.
    uitest::ModalAnswer answer([&](wxDialog& popup) {
      shown = TextsOf(popup);
      return 5100;
    });
    // The handler is called directly, with an event made by hand, so the test depends neither on
    // the button being shown nor on the dialog being run modally.
    wxCommandEvent save(wxEVT_BUTTON, 1005);
    other->OnSaveClicked(save);
    EXPECT_EQ(answer.Count(), 1);
    EXPECT_NE(shown.find("The name is taken."), std::string::npos) << shown;
  }
  EXPECT_TRUE(UserPresets().empty());
}

TEST_F(PresetEditor, WithoutAPresetItStartsEmpty) {
  // A source of -1 with an empty name means that there is no preset to copy from.
  auto editor = Editor(-1, "");
  EXPECT_EQ(editor->m_name->GetValue(), "");
  // The formula number counts from 1 and the choice from 0, so the first formula is method 1 and
  // selection 0.
  EXPECT_EQ(editor->GetDeltaEMethod(), 1);
  EXPECT_EQ(editor->m_deltaE->GetSelection(), 0);
  std::vector<std::string> keys;
  for (const STICKET_MULTIPAR& entry : editor->GetParameters().Entries()) keys.push_back(entry.key);
  // Without a source there are no entries under Values/, just the six keys of the preset itself.
  // The vectors are compared in order, so a new parameter or a changed order has to be entered
  // here too.
  EXPECT_EQ(keys, (std::vector<std::string>{"Name", "DeltaEMethode", "PresetID", "Editable", "ShowInClient",
                                            "UsedForDynamicWedge"}));
  EXPECT_EQ(Parameter(*editor, "PresetID"), "-1");
  EXPECT_EQ(Parameter(*editor, "ShowInClient"), "-1");
}

TEST_F(PresetEditor, EditsOfValuesAndStatusesAreKeptForTheNewPreset) {
  auto editor = Editor(kFograId, "Fogra");
  // A number above the range is cut to 100, digits beyond the second decimal are rounded, and an
  // empty field becomes 1.0. The stored places follow what was typed: "7" keeps none, while "3."
  // counts as one decimal and is shown as 3.0.
  const std::vector<std::tuple<const char*, std::string, std::string, std::string>> typed = {
      // typed, shown, stored value, stored places
      {"150", "100", "100.000", "0"},
      {"2.345", "2.35", "2.350", "2"},
      {"", "1.0", "1.000", "1"},
      {"3.", "3.0", "3.000", "1"},
      {"7", "7", "7.000", "0"},
  };
  // All the inputs go to the same row one after the other, so each has to replace what the one
  // before it left, in the cell as well as in the parameters of value 5.
  for (const auto& [text, shown, value, places] : typed) {
    TypeValue(*editor, 9, text);
    EXPECT_EQ(Cell(*editor, 9, 1), shown) << text;
    EXPECT_EQ(Parameter(*editor, "Values/Preset", 5), value) << text;
    EXPECT_EQ(Parameter(*editor, "Values/DecimalPlaces", 5), places) << text;
  }
  // Switching a row off does more than set the status: the cell shows dashes, and value, places
  // and status are all stored as 0.
  ChooseStatus(*editor, 16, "Off");
  EXPECT_EQ(Cell(*editor, 16, 1), "--");
  EXPECT_EQ(Cell(*editor, 16, 2), "off");
  EXPECT_EQ(Parameter(*editor, "Values/Preset", 0), "0.000");
  EXPECT_EQ(Parameter(*editor, "Values/DecimalPlaces", 0), "0");
  EXPECT_EQ(Parameter(*editor, "Values/UsedForResult", 0), "0");
  // Switching it on again has to bring back a usable tolerance. The cell shows 1.0 and the
  // parameter holds 1.000, not the 0 that was stored while the row was off.
  ChooseStatus(*editor, 16, "Informative");
  EXPECT_EQ(Cell(*editor, 16, 1), "1.0");
  EXPECT_EQ(Parameter(*editor, "Values/Preset", 0), "1.000");
  EXPECT_EQ(Parameter(*editor, "Values/UsedForResult", 0), "2");
  // Rows 1, 5 and 6 show edits but the preset keeps its own values.
  TypeValue(*editor, 5, "9");
  ChooseStatus(*editor, 6, "Off");
  EXPECT_EQ(Parameter(*editor, "Values/Preset", 24), "3.400");
  EXPECT_EQ(Parameter(*editor, "Values/UsedForResult", 25), "1");
  // The formula.
  ASSERT_TRUE(Pick(editor->m_deltaE, "Delta E CMC"));
  EXPECT_EQ(editor->GetDeltaEMethod(), 2);
}

TEST_F(PresetEditor, OnlyASecondClickOnAnOpenValueStartsAnEditor) {
  auto editor = Editor(kFograId, "Fogra");
  editor->Show();
  uitest::Pump();
  // The main window inside the tree owns the choice used to edit a status, and the text fields
  // used to edit values are its children, so both kinds of editor are looked for there.
  auto* const rows = dynamic_cast<ADVCTRLS::CVerifierTreeListMainWindow*>(editor->m_tree->GetMainWindow());
  ASSERT_NE(rows, nullptr);
  // Stands for a click on a cell. The editor tells a first click from a second by the event's old
  // item: row 20 there means the selection has just moved, the row itself means that it was
  // selected already.
  const auto click = [&](int row, int column, bool again, bool pump = true) {
    wxTreeEvent event = TreeEvent(wxEVT_TREE_SEL_CHANGED, editor->m_tree, Row(*editor, row));
    event.SetInt(column);
    event.SetOldItem(again ? Row(*editor, row) : Row(*editor, 20));
    editor->m_tree->GetEventHandler()->ProcessEvent(event);
    if (pump) uitest::Pump();
  };
  click(10, 2, false);
  EXPECT_FALSE(rows->GetChoiceEditor()->IsShown()) << "a first click selects only";
  click(10, 2, true);
  EXPECT_TRUE(rows->GetChoiceEditor()->IsShown());
  EXPECT_EQ(rows->GetChoiceEditor()->GetSelection(), 1) << "informative preselected";
  // The choice left open by the click on row 10 is hidden after this, so that the next steps start
  // without an open editor. Row 13 is set to off explicitly, because the next click depends on it.
  ChooseStatus(*editor, 13, "Off");
  rows->GetChoiceEditor()->Hide();
  const auto valueEditors = [&] {
    int count = 0;
    // A value editor is a text field among the children of the main window. Hidden ones are left
    // out, so the count gives the editors the user can see.
    for (wxWindow* child : editor->m_tree->GetMainWindow()->GetChildren())
      if (dynamic_cast<wxTextCtrl*>(child) && child->IsShown()) ++count;
    return count;
  };
  click(13, 1, true);
  EXPECT_EQ(valueEditors(), 0) << "no value editor on an off row";
  click(9, 1, false);
  EXPECT_EQ(valueEditors(), 0);
  uitest::PumpPaints(editor.get());
  uitest::SaveCapture(editor.get(), "PresetEditorScreenshot");
  // The editor opens at once; it is looked at before the event queue runs, where events queued
  // earlier (a late refresh or focus change on a loaded machine) can end it.
  click(9, 1, true, false);
  EXPECT_EQ(valueEditors(), 1) << "the value of a selected row opens";
}

// Runs the editor the strip's Add opens: names the preset, edits a value, a status and the
// formula, and saves (or cancels); returns what the editor ended with.
class EditorSession {
 public:
  // The constructor just installs the callback, which runs later, when the click on Add has opened
  // the dialog. A session must therefore be made before that click and live until the click
  // returns.
  EditorSession(const char* name, bool save) {
    m_answer = std::make_unique<uitest::ModalAnswer>([this, name, save](wxDialog& dialog) {
      auto* const editor = dynamic_cast<QorvikVerifierPresetEditorDlg*>(&dialog);
      // Another dialog, such as a message that Save brings up, comes through the same callback and
      // is closed at once, without touching what was recorded from the editor.
      if (!editor) return 5100;
      title = dialog.GetTitle().utf8_string();
      shownName = editor->m_name->GetValue().utf8_string();
      // A cancelled session reads the title and the suggested name but sets nothing, so the name
      // given to the constructor is not used.
      if (!save) return 5101;
      editor->m_name->SetValue(name);
      // Row 9 stands for value 5, so the saved preset should have 2.5 with one decimal place
      // there. Row 16 below stands for value 0, which is switched off.
      wxTreeEvent typed = TreeEvent(wxEVT_TREE_END_LABEL_EDIT, editor->m_tree, editor->GetRowMap().at(9));
      typed.SetLabel("2.5");
      typed.SetInt(1);
      editor->m_tree->GetEventHandler()->ProcessEvent(typed);
      wxTreeEvent status = TreeEvent(ADVCTRLS::wxEVT_TREELIST_CHOICE_EDITED, editor->m_tree, editor->GetRowMap().at(16));
      status.SetString(TranslateKey("Off"));
      status.SetInt(2);
      editor->m_tree->GetEventHandler()->ProcessEvent(status);
      // Setting the selection from code sends no event, so the handler is called by hand
      // afterwards. Entry 1 is formula 2.
      editor->m_deltaE->SetSelection(1);
      wxCommandEvent formula(wxEVT_CHOICE, 1003);
      editor->OnDeltaEFormatChanged(formula);
      uitest::SendButtonClick(editor->m_save);
      // Save has set the return code by now. Handing it back unchanged keeps the editor's own
      // result, so a Save that did not go through is not turned into a success by the test.
      return editor->GetReturnCode();
    });
  }
  std::string title;
  std::string shownName;

 private:
  // Declared after the two strings, so it is destroyed before them and the callback cannot write
  // to strings that are gone. The callback holds the session's address, so a session must stay
  // where it was made.
  std::unique_ptr<uitest::ModalAnswer> m_answer;
};

TEST_F(PresetEditor, SaveCreatesOneUserPresetThatBothStripsList) {
  Open({MakeStrips, MakeStrip1, MakeStrip2}, kWorkflow, wxSize(620, 1000));
  auto* const strip1 = PanelAs<QorvikQualityVerifierProperties>(1);
  auto* const strip2 = PanelAs<QorvikQualityVerifierProperties>(2);
  ASSERT_EQ(strip1->GetForm()->m_presetChoice->GetStringSelection(), "Fogra");
  {
    // The braces end the session before the waiting below, so its callback does not answer dialogs
    // that have nothing to do with this editor.
    EditorSession session("Proof 2026", true);
    uitest::SendButtonClick(strip1->GetForm()->m_add);
    EXPECT_EQ(session.title, "Tolerance editor");
    EXPECT_EQ(session.shownName, "Fogra_(2)");
  }
  const auto listed = [](QorvikQualityVerifierProperties* panel) {
    return panel->GetForm()->m_presetChoice->FindString("Proof 2026", true) != wxNOT_FOUND;
  };
  // The lists take up the new preset some time after Save has returned, so the test lets events
  // run until both have it, for at most five seconds.
  ASSERT_TRUE(uitest::PumpUntil([&] { return listed(strip1) && listed(strip2); }, 5000));
  const std::vector<int> made = UserPresets();
  // Both panels learn of the new preset, yet there must be one ticket and not one for each strip.
  ASSERT_EQ(made.size(), 1u);
  const int id = made.front();
  EXPECT_EQ(ServerValue(TT_VERIFIERPRESET, id, "Name"), "'Proof 2026'");
  EXPECT_EQ(ServerValue(TT_VERIFIERPRESET, id, "PresetID"), std::to_string(id));
  EXPECT_EQ(ServerValue(TT_VERIFIERPRESET, id, "DeltaEMethode"), "2");
  EXPECT_EQ(ServerValue(TT_VERIFIERPRESET, id, "Editable"), "1");
  // A new adapter reads the values back, independently of the editor's own parameters. The default
  // of -9 occurs nowhere in the data, so a missing value cannot pass for a stored one.
  BasePropertyAdapter read;
  EXPECT_DOUBLE_EQ(read.GetDoubleValue(TT_VERIFIERPRESET, id, 5, "Values/Preset", -9), 2.5);
  EXPECT_EQ(read.GetIntValue(TT_VERIFIERPRESET, id, 5, "Values/DecimalPlaces", -9), 1);
  EXPECT_EQ(read.GetIntValue(TT_VERIFIERPRESET, id, 0, "Values/UsedForResult", -9), 0);
  EXPECT_DOUBLE_EQ(read.GetDoubleValue(TT_VERIFIERPRESET, id, 26, "Values/Preset", -9), 3.6) << "untouched";
  EXPECT_EQ(read.GetStringValue(TT_VERIFIERPRESET, id, 3, "Values/Name", "?"), "criterion 3");
  // Strip 1 waited for it and compares with it now; strip 2 only lists it.
  EXPECT_EQ(strip1->GetForm()->m_presetChoice->GetStringSelection(), "Proof 2026");
  EXPECT_EQ(ValueOf("Workflow/Verify/ComparisonMethod"), id);
  // Taking over a preset includes its formula: the strip's own setting follows the 2 that was
  // chosen in the editor.
  EXPECT_EQ(ValueOf("Workflow/Verify/DeltaEMode"), 2);
  // -1 means that the strip waits for no preset. If the old strip number stayed here, this strip
  // could also claim the next preset that another one creates.
  EXPECT_EQ(strip1->GetPendingEditorStrip(), -1);
  EXPECT_NE(ValueOf("Workflow/Verify/ComparisonMethod2"), id);
}

TEST_F(PresetEditor, ACancelledEditorLeavesTheNextPresetToTheStripThatMadeIt) {
  Open({MakeStrips, MakeStrip1, MakeStrip2}, kWorkflow, wxSize(620, 1000));
  auto* const strip1 = PanelAs<QorvikQualityVerifierProperties>(1);
  auto* const strip2 = PanelAs<QorvikQualityVerifierProperties>(2);
  {
    EditorSession cancelled("unused", false);
    uitest::SendButtonClick(strip1->GetForm()->m_add);
  }
  // Cancel must end the waiting just as Save does, otherwise strip 1 would still be waiting when
  // strip 2 creates its preset below.
  EXPECT_EQ(strip1->GetPendingEditorStrip(), -1);
  EXPECT_TRUE(UserPresets().empty()) << "nothing written";
  {
    EditorSession session("Second strip set", true);
    uitest::SendButtonClick(strip2->GetForm()->m_add);
  }
  // This waits for the selection of strip 2 and not merely for the list entry, because the
  // comparison key checked below belongs to taking the preset, not to listing it.
  ASSERT_TRUE(uitest::PumpUntil(
      [&] { return strip2->GetForm()->m_presetChoice->GetStringSelection() == "Second strip set"; }, 5000));
  const std::vector<int> made = UserPresets();
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(ValueOf("Workflow/Verify/ComparisonMethod2"), made.front());
  EXPECT_EQ(ValueOf("Workflow/Verify/ComparisonMethod"), kFograId) << "strip 1 keeps its preset";
  EXPECT_EQ(strip1->GetForm()->m_presetChoice->GetStringSelection(), "Fogra");
}

TEST_F(PresetEditor, AFailedCreationKeepsTheEditorOpen) {
  auto editor = Editor(kFograId, "Fogra");
  editor->m_name->SetValue("Lost set");
  // The failure is set up after the editor exists and just before Save, and it concerns the
  // creation of preset tickets alone. The name is free, so Save gets past the name check and fails
  // at the server.
  Server().failCommand("create:" + std::to_string(TT_VERIFIERPRESET), COMERR_ACCESS_DENIED);
  std::string shown;
  {
    uitest::ModalAnswer answer([&](wxDialog& popup) {
      shown = TextsOf(popup);
      return 5100;
    });
    // The return code is cleared first, so that a 5100 found after Save could have come from this
    // Save alone.
    editor->SetReturnCode(0);
    wxCommandEvent save(wxEVT_BUTTON, 1005);
    editor->OnSaveClicked(save);
    EXPECT_EQ(answer.Count(), 1);
  }
  EXPECT_NE(shown.find("No preset was made."), std::string::npos) << shown;
  EXPECT_NE(editor->GetReturnCode(), 5100);
  EXPECT_TRUE(UserPresets().empty());
  EXPECT_TRUE(m_Log.Has("QorvikVerifierPresetEditorDlg::OnSaveClicked, the preset could not be created", 1));
}

TEST_F(PresetEditor, ClosingAlwaysAsks) {
  auto editor = Editor(kFograId, "Fogra");
  editor->Show();
  uitest::Pump();
  // Closes the editor, gives the answer to the confirmation and 5100 to whatever popup follows,
  // and returns the popups' names in the order they came. The callback lives for one closing, so
  // each call starts with an empty list.
  const auto closeAnswering = [&](int answer) {
    std::vector<std::string> names;
    uitest::ModalAnswer modal([&](wxDialog& popup) {
      names.push_back(popup.GetName().utf8_string());
      return popup.GetName() == "CSaveConfirmationPopup" ? answer : 5100;
    });
    editor->Close();
    uitest::Pump();
    return names;
  };
  // Nothing has been edited yet and the question still comes, so closing does not depend on a
  // change.
  EXPECT_EQ(closeAnswering(5101), (std::vector<std::string>{"CSaveConfirmationPopup"}));
  EXPECT_TRUE(editor->IsShown()) << "Cancel keeps it open";
  // The name differs from the seeded Fogra in case alone and still counts as taken. Yes therefore
  // leads to a second popup with the refusal, and the editor stays open.
  editor->m_name->SetValue("fogra");
  EXPECT_EQ(closeAnswering(5103), (std::vector<std::string>{"CSaveConfirmationPopup", "CMessagePopup"}));
  EXPECT_TRUE(editor->IsShown()) << "Yes with a taken name";
  EXPECT_TRUE(UserPresets().empty());
  editor->SetReturnCode(0);
  // This answer discards the input: the editor ends with 5101, the code of a cancelled editor, and
  // no preset is created. The return code was set to 0 before, so the 5101 comes from this
  // closing.
  EXPECT_EQ(closeAnswering(5104), (std::vector<std::string>{"CSaveConfirmationPopup"}));
  EXPECT_EQ(editor->GetReturnCode(), 5101);
  EXPECT_TRUE(UserPresets().empty());
}

}  // namespace
}  // namespace verify_page_test
