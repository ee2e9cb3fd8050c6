// The name-entry, preset-delete, save-name, environment and save-confirmation dialogs, shown
// on the display: the user's part played by synthesized input, modal loops real or answered
// through the seam.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "CustomControl/FlatButton.h"
#include "DeliveredEnglish.h"
#include "Dialogs/InfoPopup.h"
#include "Dialogs/PresetDeleteDialog.h"
#include "Dialogs/SaveCancelDlg.h"
#include "Dialogs/SaveConfirmationPopup.h"
#include "Dialogs/SaveEnvironmentDlg.h"
#include "Dialogs/UserInputWithErrorDisplayStringDlg.h"
#include "HelperClass/TextHelpers.h"
#include "TreeListView/CTreelistctrl.h"
#include "TreeListView/TreeListItem.h"
#include "UiTestSupport.h"

namespace {

using ADVCTRLSNEW::CTreelistctrl;

// ---- name-entry dialog

TEST(NameDialog, ValueLosesOnlyTrailingWhiteSpace) {
  // Leading blanks are part of the name: "  Gloss 2  " comes back as "  Gloss 2", with its first
  // two spaces kept. Blanks alone, tabs included, give an empty value.
  const struct {
    const char* typed;
    const char* value;
  } cases[] = {{"   ", ""}, {" \t ", ""}, {"  Gloss 2  ", "  Gloss 2"}, {"Matt", "Matt"}};
  for (const auto& c : cases) {
    CUserInputWithErrorDisplayStringDlg dialog(nullptr, 0, wxID_ANY, "PRESET NAME", c.typed, "");
    // InitDialog is what fills the field from the initial name, so the value is read only after
    // it.
    dialog.InitDialog();
    EXPECT_EQ(dialog.GetValue(), c.value) << '"' << c.typed << '"';
  }
}

TEST(NameDialog, InitialNameArrivesWithoutATextEvent) {
  CUserInputWithErrorDisplayStringDlg dialog(nullptr, 0, wxID_ANY, "PRESET NAME", "Preset3", "");
  wxTextCtrl* const field = dialog.GetView()->GetNameField();
  int textEvents = 0;
  // Bound before InitDialog, so that an event raised while the initial name is put in would be
  // counted.
  field->Bind(wxEVT_TEXT, [&textEvents](wxCommandEvent&) { ++textEvents; });
  dialog.InitDialog();
  EXPECT_EQ(field->GetValue(), "Preset3");
  EXPECT_EQ(textEvents, 0);
  field->SetValue("Other");  // a real edit does raise one
  EXPECT_EQ(textEvents, 1);
}

TEST(NameDialog, FieldTakesSixtyFourCharacters) {
  CUserInputWithErrorDisplayStringDlg dialog(nullptr, 0, wxID_ANY, "PRESET NAME", "", "");
  dialog.Show();
  wxTextCtrl* const field = dialog.GetView()->GetNameField();
  // The field is filled exactly to its limit first; the single character appended next then tests
  // the boundary itself.
  field->AppendText(wxString('n', 64));
  EXPECT_EQ(field->GetValue(), wxString('n', 64));
  field->AppendText("x");
  EXPECT_EQ(field->GetValue(), wxString('n', 64)) << "a 65th character is refused";
  dialog.Hide();
}

TEST(NameDialog, ErrorLineTakesNoSpaceWithoutText) {
  // Two dialogs that differ in their error text: the difference in height between their views is
  // the room the error line takes.
  CUserInputWithErrorDisplayStringDlg plain(nullptr, 0, wxID_ANY, "PRESET NAME", "Preset", "");
  CUserInputWithErrorDisplayStringDlg refused(nullptr, 0, wxID_ANY, "PRESET NAME", "", "Name cannot be empty.");
  EXPECT_FALSE(plain.GetView()->GetErrorText()->IsShown());
  ASSERT_TRUE(refused.GetView()->GetErrorText()->IsShown());
  EXPECT_EQ(refused.GetView()->GetErrorText()->GetLabel(), "Name cannot be empty.");
  // The error line and its separator (1 pixel): the text's height plus its borders of 10.
  const int errorLine = refused.GetView()->GetErrorText()->GetBestSize().y + 20 + 1;
  // For a text 17 pixels high the refused view must be 17 + 20 + 1 = 38 pixels taller than the
  // plain one.
  EXPECT_EQ(refused.GetView()->GetSize().y - plain.GetView()->GetSize().y, errorLine);
  // A third of the display wide; as high as the content needs.
  EXPECT_EQ(plain.GetSize().x, wxGetClientDisplayRect().width / 3);
  EXPECT_EQ(plain.GetSize().y, plain.GetEffectiveMinSize().y);
  EXPECT_EQ(plain.FindWindow(wxID_OK)->GetLabel(), "Save");
  EXPECT_EQ(plain.GetDefaultItem(), plain.FindWindow(wxID_OK));
}

TEST(NameDialog, SaveAndCancelEndARealModalLoop) {
  // Button 0 stands for no button at all: the dialog is closed through Close() and must give the
  // same 5101 as Cancel.
  const struct {
    int button;
    int result;
  } cases[] = {{wxID_OK, 5100}, {wxID_CANCEL, 5101}, {0, 5101}};
  for (const auto& c : cases) {
    CUserInputWithErrorDisplayStringDlg dialog(nullptr, 0, wxID_ANY, "PRESET NAME", "Preset", "");
    wxString shown;
    // The callback runs while the modal loop is running. The name is read there, after the
    // dialog's init and before the button ends the loop.
    const int result = uitest::ShowModalAndThen(dialog, [&](wxDialog& d) {
      shown = dialog.GetView()->GetName();
      if (c.button == 0)
        d.Close();
      else
        uitest::SendButtonClick(d.FindWindow(c.button));
    });
    EXPECT_EQ(result, c.result) << c.button;
    EXPECT_EQ(shown, "Preset") << "the init put the name in";
  }
}

// A key pressed and released as the display delivers it: to the top-level window, which
// hands it to the control with the focus.
void PressKey(wxWindow* window, guint keyval, GdkModifierType modifiers = GdkModifierType(0)) {
  GtkWidget* const top = gtk_widget_get_toplevel(window->GetHandle());
  // A GDK key event must name the window it arrives at; the one of the top-level widget is used,
  // so GTK itself finds the focused control.
  GdkWindow* const target = gtk_widget_get_window(top);
  GdkDisplay* const display = gdk_window_get_display(target);
  GdkKeymapKey* keys = nullptr;
  gint count = 0;
  // Finds the hardware keys that produce this key value on the current layout. There may be none;
  // the event then keeps keycode and group 0 and carries the key value alone.
  gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(display), keyval, &keys, &count);
  for (const GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
    GdkEvent* const event = gdk_event_new(type);
    // The event owns a reference to its window, and gdk_event_free drops it. Without the extra
    // reference here each event would take one away from the window still in use.
    event->key.window = GDK_WINDOW(g_object_ref(target));
    event->key.send_event = TRUE;
    event->key.time = GDK_CURRENT_TIME;
    event->key.state = modifiers;
    event->key.keyval = keyval;
    if (count > 0) {
      event->key.hardware_keycode = static_cast<guint16>(keys[0].keycode);
      event->key.group = static_cast<guint8>(keys[0].group);
    }
    // GTK reads the source device from the event, and one built by hand has none until it is set.
    gdk_event_set_device(event, gdk_seat_get_keyboard(gdk_display_get_default_seat(display)));
    // Dispatches the event at once instead of queueing it, so it can be freed on the next line.
    gtk_main_do_event(event);
    gdk_event_free(event);
  }
  g_free(keys);
  // An input method may commit the character only after the key event has been handled, so the
  // loop gets some time to deliver it.
  uitest::PumpFor(100);
}

// The proposed name comes selected in the field that has the focus: a key typed replaces it.
TEST(NameDialog, TypingReplacesTheProposedName) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  CUserInputWithErrorDisplayStringDlg dialog(nullptr, 0, wxID_ANY, "PRESET NAME", "Preset", "");
  wxTextCtrl* const field = dialog.GetView()->GetNameField();
  wxString typed;
  uitest::ShowModalAndThen(dialog, [&](wxDialog& d) {
    uitest::PumpPaints(&d, 2);
    // A loaded display hands the focus over late: wait for it, within a limit.
    uitest::PumpUntil([&] { return wxWindow::FindFocus() == field; });
    uitest::SaveCapture(&d, "preset_name_dialog");
    EXPECT_EQ(wxWindow::FindFocus(), field);
    // Starts at -1, which no selection of the whole name gives, so values left untouched would
    // fail the checks below.
    long from = -1;
    long to = -1;
    field->GetSelection(&from, &to);
    EXPECT_EQ(from, 0);
    // The end of a selection is exclusive: the six letters of "Preset" give 0 to 6.
    EXPECT_EQ(to, 6) << "the whole name selected";
    // Key value and modifier must agree: a capital X comes with Shift held. With the name still
    // selected the result is "X"; without a selection the old letters would remain beside it.
    PressKey(&d, GDK_KEY_X, GDK_SHIFT_MASK);
    // Waits for the edit within a limit. If none comes, typed stays "Preset" and the last check
    // fails instead of the test hanging.
    uitest::PumpUntil([&] { return field->GetValue() != "Preset"; });
    typed = field->GetValue();
    d.EndModal(wxID_CANCEL);
  });
  EXPECT_EQ(typed, "X");
}

// ---- preset-delete dialog

class DeleteDialog : public ::testing::Test {
 protected:
  // Ids, names and flags are parallel lists. The names of 35 and 36 letters lie on either side of
  // the shortening limit, and only the third preset, id 6, is flagged as factory-shipped.
  DeleteDialog()
      : m_dialog(nullptr, wxID_ANY, {4, 5, 6}, {wxString('a', 35), wxString('b', 36), "Factory standard"},
                 {false, false, true}, "DELETE PRESET", wxDefaultPosition, wxSize(310, 350), 0x20001800) {
    m_dialog.Show();
    uitest::PumpUntil([this] { return m_dialog.IsShownOnScreen(); });
  }
  ~DeleteDialog() override { m_dialog.Hide(); }

  CTreelistctrl* List() const { return m_dialog.GetPresetList(); }
  // Collects the children of the root in list order, so index 0 is the preset with id 4. The
  // cookie holds the position between the two calls and must be the same variable in both.
  std::vector<wxTreeItemId> Rows() const {
    std::vector<wxTreeItemId> rows;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId row = List()->GetFirstChild(List()->GetRootItem(), cookie); row.IsOk();
         row = List()->GetNextChild(List()->GetRootItem(), cookie))
      rows.push_back(row);
    return rows;
  }
  // A click with Ctrl held: the row joins the selection or leaves it.
  void Toggle(int row) { List()->SelectItem(Rows().at(row), wxTreeItemId(), false); }
  bool DeleteEnabled() const { return m_dialog.GetDeleteButton()->IsEnabled(); }

  PresetDeleteDialog m_dialog;
};

TEST_F(DeleteDialog, ShortensLongNamesAndKeepsThemWholeInTheTooltip) {
  const std::vector<wxTreeItemId> rows = Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(List()->GetItemText(rows[0], 0), wxString('a', 35));
  // One letter over the limit: the first 35 stay and "..." follows, so the shown text is 38
  // characters long while the tooltip keeps all 36 letters.
  EXPECT_EQ(List()->GetItemText(rows[1], 0), wxString('b', 35) + "...");
  ASSERT_NE(treelist::ItemOf(rows[1])->GetToolTip(), nullptr);
  EXPECT_EQ(*treelist::ItemOf(rows[1])->GetToolTip(), wxString('b', 36));
  EXPECT_EQ(*treelist::ItemOf(rows[0])->GetToolTip(), wxString('a', 35));
  // The list hands out item data by its base type; the cast gives null for a row that carries
  // other data or none, hence the check before use.
  const auto* const data = dynamic_cast<PresetDeleteDialog::CPresetData*>(List()->GetItemData(rows[2]));
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->GetPresetId(), 6);
  EXPECT_FALSE(data->IsDeletable());
  EXPECT_EQ(List()->GetHeaderHeight(), 0);
  EXPECT_EQ(List()->GetColumn(0).GetWidth(), 290 - 24);
  EXPECT_TRUE(m_dialog.HasFlag(wxCLOSE_BOX));
}

// Delete needs a selection that is not empty and holds no factory-shipped row. The selected rows
// go through {0}, {0, 2}, {0, 1, 2}, {0, 1}, {1} and back to none, so the button must follow each
// single change.
TEST_F(DeleteDialog, FactoryShippedRowInTheSelectionDisablesDelete) {
  EXPECT_FALSE(DeleteEnabled()) << "nothing selected";
  Toggle(0);
  EXPECT_TRUE(DeleteEnabled());
  Toggle(2);
  EXPECT_FALSE(DeleteEnabled()) << "the factory-shipped preset is selected too";
  Toggle(1);
  EXPECT_FALSE(DeleteEnabled());
  Toggle(2);
  EXPECT_TRUE(DeleteEnabled()) << "the factory-shipped one left the selection";
  Toggle(0);
  Toggle(1);
  EXPECT_FALSE(DeleteEnabled());
}

TEST_F(DeleteDialog, NoKeepsTheDialogOpenYesGivesTheSelectedIdsInListOrder) {
  // Selected in reverse, row 1 before row 0: the ids 4, 5 expected at the end therefore show list
  // order and not click order.
  Toggle(1);
  Toggle(0);
  // One answer per confirmation popup, taken from the front: the first press of Delete is
  // declined, the second confirmed. The test must raise exactly two popups, as a third would find
  // the list empty.
  std::vector<int> answers = {kPopupCancel, kPopupOk};
  std::vector<wxString> titles;
  const uitest::ModalAnswer answer([&](wxDialog& popup) {
    titles.push_back(popup.GetTitle());
    const int code = answers.front();
    answers.erase(answers.begin());
    return code;
  });
  uitest::SendButtonClick(m_dialog.GetDeleteButton());
  EXPECT_TRUE(m_dialog.IsShown()) << "No";
  EXPECT_TRUE(m_dialog.GetSelectedPresetIds().empty());
  EXPECT_TRUE(DeleteEnabled());

  uitest::SendButtonClick(m_dialog.GetDeleteButton());
  EXPECT_FALSE(m_dialog.IsShown()) << "Yes";
  // The fixture shows the dialog without a modal loop, so no ShowModal result exists; the return
  // code and the visibility tell how it ended.
  EXPECT_EQ(m_dialog.GetReturnCode(), kPopupOk);
  const wxArrayInt ids = m_dialog.GetSelectedPresetIds();
  EXPECT_EQ(std::vector<int>(ids.begin(), ids.end()), (std::vector<int>{4, 5}));
  EXPECT_FALSE(DeleteEnabled());
  EXPECT_EQ(titles, (std::vector<wxString>{"KCONFIRM", "KCONFIRM"}));
}

// Close, Escape and the close box all end a real modal loop with 0 and choose nothing.
TEST_F(DeleteDialog, CloseEscapeAndTheCloseBoxGiveZero) {
  // The fixture has already shown the dialog modeless; it is hidden first so that each modal run
  // below starts from a closed window.
  m_dialog.Hide();
  const std::function<void(wxDialog&)> ways[] = {
      [](wxDialog& d) { uitest::SendButtonClick(d.FindWindow(wxID_CANCEL)); },
      [](wxDialog& d) {
        // wxWidgets offers a key to the dialog as a char hook before the focused control sees it,
        // and that is where a dialog handles Escape.
        wxKeyEvent escape(wxEVT_CHAR_HOOK);
        escape.m_keyCode = WXK_ESCAPE;
        escape.SetEventObject(&d);
        d.GetEventHandler()->ProcessEvent(escape);
      },
      [](wxDialog& d) { d.Close(); },
  };
  for (const auto& way : ways) {
    // A row is selected before each run, so an empty result means that closing chose nothing, not
    // that there was nothing to choose.
    Toggle(0);
    EXPECT_EQ(uitest::ShowModalAndThen(m_dialog, way), 0);
    EXPECT_TRUE(m_dialog.GetSelectedPresetIds().empty());
    // Toggles the row off again; otherwise the next pass would start by deselecting it.
    Toggle(0);
  }
}

TEST(DeleteDialogLists, UnequalOrEmptyListsListNothing) {
  // A missing name, a missing flag and no presets at all. Lists of unequal length are dropped
  // whole rather than cut to the shortest: in the first case id 1 has both a name and a flag, yet
  // it gets no row.
  const struct {
    std::vector<int> ids;
    std::vector<wxString> names;
    std::vector<bool> flags;
  } cases[] = {{{1, 2}, {"A"}, {false, false}}, {{1}, {"A"}, {}}, {{}, {}, {}}};
  for (const auto& c : cases) {
    PresetDeleteDialog dialog(nullptr, wxID_ANY, c.ids, c.names, c.flags, "DELETE PRESET");
    wxTreeItemIdValue cookie;
    EXPECT_FALSE(dialog.GetPresetList()->GetFirstChild(dialog.GetPresetList()->GetRootItem(), cookie).IsOk());
    EXPECT_FALSE(dialog.GetDeleteButton()->IsEnabled());
    EXPECT_TRUE(dialog.GetSelectedPresetIds().empty());
  }
}

// ---- save-name dialog

class NameField {
 public:
  // Finds the name field of a save-name dialog by its id and tells whether a typed key gets
  // through to it. The bound handler captures this object, so it must stay in place for as long as
  // the field receives keys.
  explicit NameField(SaveCancelDlg& dialog) : m_field(dynamic_cast<wxTextCtrl*>(dialog.FindWindow(30000))) {
    // A control's validator sees each event before the control's own handlers. A key it refuses
    // ends there, so the count rises only for keys that were let through.
    m_field->Bind(wxEVT_CHAR, [this](wxKeyEvent&) { ++m_reached; });
  }
  bool Takes(int key) {
    const int before = m_reached;
    uitest::SendKey(m_field, wxEVT_CHAR, key);
    return m_reached > before;
  }
  // Sends the event that Enter in the field would raise straight to its handlers, without going
  // through the OK button.
  void PressEnter() {
    wxCommandEvent enter(wxEVT_TEXT_ENTER, m_field->GetId());
    enter.SetEventObject(m_field);
    enter.SetString(m_field->GetValue());
    m_field->GetEventHandler()->ProcessEvent(enter);
  }
  wxTextCtrl* Field() const { return m_field; }

 private:
  wxTextCtrl* m_field;
  int m_reached = 0;
};

// The dialog is created on the heap and belongs to the caller, who ends it with Destroy(), as
// wxWidgets expects for top-level windows. With plainOk the OK button reads "kOk" instead of
// "Save".
SaveCancelDlg* NewSaveCancel(const wxString& initialName, bool plainOk = false) {
  return new SaveCancelDlg(nullptr, wxID_ANY, "SAVE JOB TICKET PRESET", "", "kPlsEnterName", wxDefaultPosition,
                           wxDefaultSize, plainOk, initialName);
}

TEST(SaveCancel, RefusesTheNineFileNameCharactersAsTheyAreTyped) {
  SaveCancelDlg* const dialog = NewSaveCancel("");
  NameField field(*dialog);
  // The setting is static and holds for all validators in the process, so it is put back once the
  // keys have been tried.
  wxValidator::SuppressBellOnError(true);
  for (const int refused : {':', '/', '\\', '*', '?', '"', '<', '>', '|'}) EXPECT_FALSE(field.Takes(refused)) << char(refused);
  for (const int taken : {'-', 'a', ' ', '.'}) EXPECT_TRUE(field.Takes(taken)) << char(taken);
  wxValidator::SuppressBellOnError(false);
  field.Field()->AppendText(wxString('n', 128));
  field.Field()->AppendText("x");
  EXPECT_EQ(field.Field()->GetValue(), wxString('n', 128)) << "a 129th character is refused";
  EXPECT_EQ(dialog->FindWindow(wxID_OK)->GetLabel(), "Save");
  // Comparing with the mask itself requires all of its bits to be set, while further style bits
  // may be present.
  EXPECT_EQ(dialog->GetWindowStyleFlag() & 0x20001800, 0x20001800);
  dialog->Destroy();
}

TEST(SaveCancel, OkTrimsBothEndsAndSaysWhetherANameWasGiven) {
  // Blanks alone still end the dialog with wxID_OK, but with an empty name, so a caller has to ask
  // IsNameGiven() and not rely on the result code.
  const struct {
    const char* initial;
    const char* entered;
    bool given;
  } cases[] = {{"  A  ", "A", true}, {"   ", "", false}, {"Roll 60", "Roll 60", true}};
  for (const auto& c : cases) {
    SaveCancelDlg* const dialog = NewSaveCancel(c.initial, true);
    EXPECT_EQ(dialog->GetName(), c.initial) << "the initial name is the window name";
    EXPECT_EQ(dialog->FindWindow(wxID_OK)->GetLabel(), "kOk");
    const int result = uitest::ShowModalAndThen(*dialog, [](wxDialog& d) { uitest::SendButtonClick(d.FindWindow(wxID_OK)); });
    EXPECT_EQ(result, wxID_OK) << c.initial;
    EXPECT_EQ(dialog->GetEnteredName(), c.entered);
    EXPECT_EQ(dialog->IsNameGiven(), c.given);
    dialog->Destroy();
  }
}

TEST(SaveCancel, ARefusedCharacterBlocksOkButNotEnter) {
  // The slash comes in with the initial name; the check of typed characters never sees it, so it
  // is still there when OK is pressed.
  SaveCancelDlg* const dialog = NewSaveCancel("a/b");
  NameField field(*dialog);
  bool stayedOpen = false;
  const int result = uitest::ShowModalAndThen(*dialog, [&](wxDialog& d) {
    uitest::SendButtonClick(d.FindWindow(wxID_OK));
    // Noted before Enter is sent, because both ways end with wxID_OK and the result alone could
    // not tell which of them closed the dialog.
    stayedOpen = d.IsModal();
    field.PressEnter();
  });
  EXPECT_TRUE(stayedOpen) << "OK validates and refuses the slash, silently";
  EXPECT_EQ(result, wxID_OK);
  EXPECT_EQ(dialog->GetEnteredName(), "a/b");
  EXPECT_TRUE(dialog->IsNameGiven());
  dialog->Destroy();
}

TEST(SaveCancel, ShowCentredGoesThroughTheSeamAndCancelGivesCancel) {
  SaveCancelDlg* const dialog = NewSaveCancel("Name");
  // Moved to the corner first, so a centred position afterwards can only come from ShowCentred().
  dialog->Move(0, 0);
  {
    // The seam answers modal calls only within this block; the run further down needs a real loop
    // again.
    const uitest::ModalAnswer answer(wxID_CANCEL);
    EXPECT_EQ(dialog->ShowCentred(), wxID_CANCEL);
    EXPECT_EQ(answer.Count(), 1);
  }
  const wxRect display = wxGetClientDisplayRect();
  // Half widths are rounded down, hence the tolerance: on a display 1920 pixels wide starting at 0
  // the middle may lie from 958 to 962.
  EXPECT_NEAR(dialog->GetRect().GetLeft() + dialog->GetRect().width / 2, display.x + display.width / 2, 2);
  EXPECT_EQ(uitest::ShowModalAndThen(*dialog, [](wxDialog& d) { uitest::SendButtonClick(d.FindWindow(wxID_CANCEL)); }),
            wxID_CANCEL);
  // "Name" was in the field all along, yet after Cancel it does not count as given.
  EXPECT_FALSE(dialog->IsNameGiven());
  dialog->Destroy();
}

// ---- environment dialog

TEST(SaveEnvironment, NameFieldKeepsTwoHundredFiftySixCharacters) {
  SaveEnvironmentDlg dialog(nullptr, wxID_ANY, "SAVE ENVIRONMENT", "/srv/backups", "env.zve");
  // Set by the program, not typed: the limit holds on this path too, and the last 44 of the 300
  // characters are cut.
  dialog.GetNameField()->SetValue(wxString('e', 300));
  EXPECT_EQ(dialog.GetNameField()->GetValue(), wxString('e', 256));
  // After the cut the caret stands at the end, where further typing would continue.
  EXPECT_EQ(dialog.GetNameField()->GetInsertionPoint(), 256);
  dialog.GetNameField()->SetValue("Night");
  EXPECT_EQ(dialog.GetNameField()->GetValue(), "Night");
}

// The file dialog reads real folders: a temporary tree stands for the backup folders.
class SaveEnvironmentBrowse : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X's in place, so it needs a writable buffer and not a
    // constant.
    std::string pattern = (std::filesystem::temp_directory_path() / "vt-env-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    // Set only once the folder exists: after a failed mkdtemp the member stays empty and TearDown
    // finds nothing to remove.
    m_root = pattern;
    std::filesystem::create_directories(m_root + "/site/2026/march");
  }
  void TearDown() override { std::filesystem::remove_all(m_root); }
  std::string m_root;
};

TEST_F(SaveEnvironmentBrowse, TakesFolderFileAndShortenedPath) {
  const wxString start = wxString::FromUTF8(m_root);
  SaveEnvironmentDlg dialog(nullptr, wxID_ANY, "SAVE ENVIRONMENT", start, "env.zve");
  const wxString folderChosen = start + "/site/2026/march";
  const wxString chosen = folderChosen + "/night.zve";
  wxString wildcard, folder, file;
  long style = 0;
  {
    const uitest::ModalAnswer answer([&](wxDialog& shown) {
      // A cast to a reference throws when the dialog is of another type, so a different popup
      // would not pass unnoticed.
      auto& files = dynamic_cast<wxFileDialog&>(shown);
      wildcard = files.GetWildcard();
      folder = files.GetDirectory();
      file = files.GetFilename();
      style = files.GetWindowStyleFlag();
      files.SetPath(chosen);  // what the user picks
      // The GTK file chooser may take over a path only after some turns of the event loop, and the
      // dialog under test reads it as soon as this answer returns.
      uitest::PumpUntil([&] { return files.GetPath() == chosen; });
      return static_cast<int>(wxID_OK);
    });
    uitest::SendButtonClick(dialog.FindWindow(SaveEnvironmentDlg::kBrowseId));
    EXPECT_EQ(answer.Count(), 1);
  }
  EXPECT_EQ(wildcard, "*.zve");
  EXPECT_EQ(file, "env.zve");
  EXPECT_TRUE(style & wxFD_SAVE);
  EXPECT_EQ(dialog.GetChosenPath(), chosen);
  EXPECT_EQ(dialog.GetFolder(), folderChosen);
  EXPECT_EQ(dialog.GetFileName(), "night.zve");
  // The display shows the shortened path with backslashes, while the tooltip and the stored path
  // keep the chosen one unchanged.
  EXPECT_EQ(dialog.GetPathDisplay()->GetValue(), ConvertSlashesToBackslashes(ShortenPath(chosen, true)));
  // Only the tail is compared as fixed text, since the temporary root has another name in each
  // run.
  EXPECT_TRUE(dialog.GetPathDisplay()->GetValue().EndsWith("\\march\\night.zve")) << "shortened";
  EXPECT_EQ(dialog.GetPathDisplay()->GetToolTipText(), chosen);

  // Cancelled: folder and file stay.
  {
    // The same button again, now cancelled: the earlier choice must survive, not fall back to the
    // start folder and "env.zve".
    const uitest::ModalAnswer answer(wxID_CANCEL);
    uitest::SendButtonClick(dialog.FindWindow(SaveEnvironmentDlg::kBrowseId));
  }
  EXPECT_EQ(dialog.GetFolder(), folderChosen);
  EXPECT_EQ(dialog.GetFileName(), "night.zve");
}

TEST(SaveEnvironment, SaveClosesOnlyWithAFolder) {
  for (const char* folder : {"", "/srv/backups"}) {
    SaveEnvironmentDlg dialog(nullptr, wxID_ANY, "SAVE ENVIRONMENT", folder, "env.zve");
    bool stayedOpen = false;
    const int result = uitest::ShowModalAndThen(dialog, [&](wxDialog& d) {
      dialog.GetNameField()->SetValue("Night");
      uitest::SendButtonClick(d.FindWindow(SaveEnvironmentDlg::kSaveId));
      stayedOpen = d.IsModal();
      // Without a folder Save leaves the loop running, so it has to be ended here or the test
      // would never return.
      if (stayedOpen) d.EndModal(wxID_CANCEL);
    });
    // The empty folder is the case that must stay open; the one with a path closes with wxID_OK.
    EXPECT_EQ(stayedOpen, *folder == '\0') << folder;
    EXPECT_EQ(result, *folder ? wxID_OK : wxID_CANCEL);
    EXPECT_EQ(dialog.GetEnteredName(), "Night");
  }
}

// ---- save confirmation

TEST(SaveConfirmation, AnswersSaveDiscardAndCancel) {
  // The visible Cancel button has an id of its own, but all three ways of backing out must report
  // wxID_CANCEL.
  const struct {
    const char* way;
    std::function<void(wxDialog&)> act;
    int result;
  } cases[] = {
      {"Save", [](wxDialog& d) { uitest::SendButtonClick(d.FindWindow(kConfirmSave)); }, kConfirmSave},
      {"Discard", [](wxDialog& d) { uitest::SendButtonClick(d.FindWindow(kConfirmDiscard)); }, kConfirmDiscard},
      {"Cancel", [](wxDialog& d) { uitest::SendButtonClick(d.FindWindow(kConfirmCancelButton)); }, wxID_CANCEL},
      {"Escape",
       [](wxDialog& d) {
         wxKeyEvent escape(wxEVT_CHAR_HOOK);
         escape.m_keyCode = WXK_ESCAPE;
         escape.SetEventObject(&d);
         d.GetEventHandler()->ProcessEvent(escape);
       },
       wxID_CANCEL},
      {"close box", [](wxDialog& d) { d.Close(); }, wxID_CANCEL},
  };
  for (const auto& c : cases) {
    CSaveConfirmationPopup popup(nullptr, wxID_ANY, "KCONFIRM", "SaveChangesConfirm", "Cancel", "Yes", "No");
    EXPECT_EQ(uitest::ShowModalAndThen(popup, c.act), c.result) << c.way;
  }
}

TEST(SaveConfirmation, HiddenCancelIsOutOfSightAndSaveIsTheDefault) {
  CSaveConfirmationPopup popup(nullptr, wxID_ANY, "KCONFIRM", "SaveChangesConfirm", "Cancel", "Yes", "No");
  popup.Show();
  uitest::Pump();
  wxWindow* const hidden = popup.FindWindow(wxID_CANCEL);
  ASSERT_NE(hidden, nullptr);
  // wxDialog answers Escape by pressing the wxID_CANCEL button and passes over one that is hidden.
  // It must therefore count as shown and be out of sight by its position alone.
  EXPECT_TRUE(hidden->IsShown());
  // The right edge has to lie left of the window: at x = -200 with a width of 80 it is at -120.
  EXPECT_LT(hidden->GetPosition().x + hidden->GetSize().x, 0);
  EXPECT_EQ(popup.GetDefaultItem(), popup.GetSaveButton());
  const auto x = [](wxWindow* w) { return w->GetPosition().x; };
  EXPECT_LT(x(popup.GetSaveButton()), x(popup.GetDiscardButton()));
  EXPECT_LT(x(popup.GetDiscardButton()), x(popup.GetCancelButton()));
  EXPECT_GE(x(popup.GetSaveButton()), 100);
  popup.Hide();
}

}  // namespace
