// The print-settings section of a seeded workflow's printer page, and the driver's variant of
// it: its form, what loading shows without writing, what each edit writes, and the pages and
// order rows.
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <gtk/gtk.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/statline.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include "Adapter/PrinterOptionsKeys.h"
#include "Adapter/QorvikOutputPrintSettingsAdapter.h"
#include "CustomControl/AnalyticsManager.h"
#include "CustomControl/Labels.h"
#include "custom_control/SpinButton.h"
#include "DeliveredEnglish.h"
#include "Event/Broadcaster.h"
#include "Localization/TranslationDictionary.h"
#include "NelbyAnalytics/NelbyAnalyticsRecord.h"
#include "Output/QorvikOutputPrintSettings5_0.h"
#include "Output/QorvikOutputPrintsettingsProperties.h"
#include "PrinterPageFixture.h"
#include "PropertyInspector/WorkSpacePreset/VeltropeOutputPrintsettingsProperties.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace printer_page_test {
namespace {

namespace rec = NelbyAnalytics::record;

// Workflow 1 prints through preset 1 (printer options 1), workflow 2 through preset 3
// (printer options 2).
constexpr int kWorkflow = 1;
constexpr int kOtherWorkflow = 2;
// The name fits just one test: this workflow has no parent until a test writes General/ParentID,
// and elsewhere it is simply a third workflow.
constexpr int kChildWorkflow = 3;

// The fixture gets one of these two functions and builds the panel itself once it has a parent
// window. Returning the common base lets it host the plain panel and the driver's variant in the
// same way.
SubPropertiesPanelBase* MakeQorvikPanel(wxWindow* parent) {
  return new QorvikOutputPrintsettingsProperties(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize);
}
SubPropertiesPanelBase* MakeDriverPanel(wxWindow* parent) {
  return new VeltropeOutputPrintsettingsProperties(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize);
}

class PrintSettingsPanel : public PrinterPageFixture {
 protected:
  // This hides the fixture's own Open, which takes the panel function as well. Tests of the
  // driver's panel must therefore name PrinterPageFixture::Open in full.
  void Open(int workflow = kWorkflow) { PrinterPageFixture::Open(MakeQorvikPanel, workflow); }
  QorvikOutputPrintsettingsProperties* Panel() const { return PanelAs<QorvikOutputPrintsettingsProperties>(); }
  // The panel is used without a check, so a test has to call one of the Open functions first. The
  // driver's panel derives from the plain one, so the helpers work for both.
  CQorvikOutputPrintSettings5_0& Form() const { return *Panel()->GetForm(); }
  wxString Shown() const { return Form().m_copies->GetTextCtrl()->GetValue(); }
  // Types the count into the field, as the user would.
  void Type(const wxString& text) {
    // Setting the text of a wxTextCtrl sends the same text event as typing, so the panel's handler
    // runs and writes the count. The events are pumped so that whatever follows from the change is
    // done before the test looks.
    Form().m_copies->GetTextCtrl()->SetValue(text);
    uitest::Pump();
  }
  void Step(bool up) {
    static_cast<CSpinButton*>(Form().m_copies->GetSpinButton())->ArrowStep(up ? 2001 : 2002);
    uitest::Pump();
  }
  // Sends a character to the window's handlers alone, so nothing is entered in the field. True
  // means that a handler kept the key and it would not reach the text; false means that it was
  // passed on.
  static bool KeyConsumed(wxWindow* window, int keyCode) {
    wxKeyEvent event(wxEVT_CHAR);
    event.SetEventObject(window);
    event.SetId(window->GetId());
    event.m_keyCode = keyCode;
    event.m_uniChar = static_cast<wxChar>(keyCode);
    return window->ProcessWindowEvent(event);
  }
};

TEST_F(PrintSettingsPanel, TheFormCarriesItsIdsTranslatedLabelsAndEntries) {
  Open();
  EXPECT_EQ(Panel()->GetPanelId(), 2401);
  EXPECT_EQ(Panel()->GetLabel(), "OutputPrintsettingsProperties");
  // The ids are checked together with the texts, because the loop below finds each control by its
  // id. A control that was renumbered fails as missing, before its label is read.
  const std::vector<std::tuple<int, wxString>> labels = {
      {1000, "Number of copies"},
      {1002, "Page selection"},
      {1004, "Print jobs larger than the printable area"},
      {1005, "Collate copies"},
      {1006, "Reverse order"},
      {1008, "Advanced print settings"},
      {1009, "Other print settings"},
  };
  for (const auto& [id, label] : labels) {
    wxWindow* const window = Form().FindWindow(id);
    ASSERT_NE(window, nullptr) << id;
    EXPECT_EQ(window->GetLabel(), label) << id;
  }
  EXPECT_EQ(Form().m_copies->GetId(), 1001);
  EXPECT_EQ(Form().m_copies->GetName(), "wxSpinCtrlDbl");
  EXPECT_EQ(Form().m_copiesLabel->GetName(), "CTransparentStaticText");
  EXPECT_EQ(Form().m_line->GetId(), 1007);
  EXPECT_EQ(Form().m_pages->GetId(), 1003);
  EXPECT_EQ(Form().m_pages->GetStrings(), (wxArrayString(3, std::vector<wxString>{"All pages", "Even pages",
                                                                                  "Odd pages"}.data())));
  // Advanced settings always; other settings unless the printer type has no separation choice.
  EXPECT_TRUE(Form().m_advancedSettings->IsShown());
  // The expectation comes from the model rather than from a fixed value, so it holds for whichever
  // printer type the seeded workflow has.
  EXPECT_EQ(Form().m_otherSettings->IsShown(), !m_Model->IsPrinterTypeWithoutSeparationChoice(kWorkflow, TT_WORKFLOW));
  uitest::PumpPaints(m_frame->Frame());
  uitest::SaveCapture(m_frame->Frame(), "PrintSettingsPanelScreenshot");
}

TEST_F(PrintSettingsPanel, ItsControlsReportUnderTheirAnalyticsNames) {
  Open();
  // Opening the page may already have reported something. The record is emptied here so that the
  // six events awaited below are those of the six actions of this test.
  AnalyticsManager::Shutdown();
  rec::Clear();
  Click(Form().m_printBeyondPrintableArea);
  Click(Form().m_sortCopies);
  Click(Form().m_reverseOrder);
  ASSERT_TRUE(Pick(Form().m_pages, "Odd pages"));
  std::vector<std::pair<wxString, wxString>> opened;
  {
    // Both buttons open modal dialogs, so the callback notes which one came and closes it with
    // Cancel. The list keeps the order of the clicks, which the comparison below relies on.
    uitest::ModalAnswer answer([&](wxDialog& dialog) {
      opened.emplace_back(dialog.GetName(), dialog.GetTitle());
      dialog.InitDialog();
      return wxID_CANCEL;
    });
    uitest::SendButtonClick(Form().m_advancedSettings);
    uitest::SendButtonClick(Form().m_otherSettings);
  }
  // Each button opens its dialog over the panel's workflow.
  const std::vector<std::pair<wxString, wxString>> dialogs = {
      {"CQorvikOutputMediaConfigAdvSettingsDlg", TranslateKey("Advanced Settings").Upper()},
      {"CQorvikOutputMediaConfigOtherSettingsDlg", TranslateKey("Other Settings").Upper()}};
  EXPECT_EQ(opened, dialogs);
  // Three check boxes, one choice and two buttons make six events. They arrive with a delay, so
  // the test waits up to five seconds and stops if fewer come.
  ASSERT_TRUE(rec::WaitForEvents(6, 5000));
  std::map<wxString, std::map<wxString, wxString>> byName;
  for (const rec::Call& event : rec::Events()) byName[event.eventName] = event.properties;
  for (const char* name : {"Pages", "Print jobs that exceed printable area", "Sort Copies", "Reverse order",
                           "Print Advanced Settings", "Print Other Settings"}) {
    // The count is checked before the properties are read, because the map's index operator would
    // add an empty entry for a missing name and hide that the event never came.
    ASSERT_EQ(byName.count(name), 1u) << name;
    EXPECT_EQ(byName[name]["Tab"], "Printer") << name;
    EXPECT_EQ(byName[name]["Pane"], "Print Settings") << name;
  }
  EXPECT_EQ(byName["Pages"]["selectedItem"], "Odd pages");
  AnalyticsManager::Shutdown();
  rec::Clear();
}

TEST_F(PrintSettingsPanel, LoadingLimitsTheCountWithoutWritingIt) {
  // The stored counts lie below, above and inside the range of 1 to 9999. Shown are 1 for the 0,
  // 9999 for the 12000 and the 7 unchanged.
  SetInt(TT_WORKFLOW, kWorkflow, "Output/CopyCount", 0);
  SetInt(TT_WORKFLOW, kOtherWorkflow, "Output/CopyCount", 12000);
  SetInt(TT_WORKFLOW, kChildWorkflow, "Output/CopyCount", 7);
  Open();
  const std::vector<std::tuple<int, wxString, int>> cases = {
      {kWorkflow, "1", 0}, {kOtherWorkflow, "9999", 12000}, {kChildWorkflow, "7", 7}};
  for (const auto& [workflow, shown, stored] : cases) {
    // One panel goes through all three workflows, so a limit applied for one must not linger in
    // the next.
    Load(workflow);
    EXPECT_EQ(Shown(), shown) << workflow;
    EXPECT_TRUE(Form().m_copies->IsEnabled()) << workflow;
    // The field shows the limited count while the ticket keeps the one it had. Looking at a
    // workflow must not change it, so neither the count nor the two keys that depend on it may be
    // waiting to be written.
    EXPECT_EQ(ValueOf("Output/CopyCount", workflow), stored) << workflow;
    EXPECT_FALSE(IsPending("Output/CopyCount", workflow)) << workflow;
    EXPECT_FALSE(IsPending("Output/SortCopies", workflow)) << workflow;
    EXPECT_FALSE(IsPending("Output/ActivateCopyCount", workflow)) << workflow;
  }
}

TEST_F(PrintSettingsPanel, APrinterWithOption139PrintsOneCopyOnly) {
  // Workflow 1 prints with printer options 1, which list option 139, and workflow 2 with printer
  // options 2, which do not. The stored 25 is then shown as 1 in a disabled field, while the 4 of
  // workflow 2 stays editable.
  SetNumbers<int>(TT_PRINTEROPTIONS, 1, PrinterOptionsKey::kOptionId, {15, 139});
  SetNumbers<int>(TT_PRINTEROPTIONS, 2, PrinterOptionsKey::kOptionId, {15, 86});
  SetInt(TT_WORKFLOW, kWorkflow, "Output/CopyCount", 25);
  SetInt(TT_WORKFLOW, kOtherWorkflow, "Output/CopyCount", 4);
  Open();
  EXPECT_FALSE(Form().m_copies->IsEnabled());
  EXPECT_EQ(Shown(), "1");
  // Collating follows the count shown and not the stored one: 25 copies are stored, but with one
  // copy on display there is nothing to collate.
  EXPECT_FALSE(Form().m_sortCopies->IsEnabled()) << "one copy shown";
  EXPECT_FALSE(IsPending("Output/CopyCount", kWorkflow));
  Load(kOtherWorkflow);
  EXPECT_TRUE(Form().m_copies->IsEnabled()) << "the next refresh enables it again";
  EXPECT_EQ(Shown(), "4");
  EXPECT_TRUE(Form().m_sortCopies->IsEnabled());
}

TEST_F(PrintSettingsPanel, DroppingToOneCopyClearsCollatedCopies) {
  SetInt(TT_WORKFLOW, kWorkflow, "Output/CopyCount", 3);
  SetInt(TT_WORKFLOW, kWorkflow, "Output/ActivateCopyCount", 1);
  SetInt(TT_WORKFLOW, kWorkflow, "Output/SortCopies", 1);
  Open();
  ASSERT_TRUE(Form().m_sortCopies->IsEnabled());
  ASSERT_TRUE(Form().m_sortCopies->GetValue());
  EXPECT_FALSE(IsPending("Output/SortCopies", kWorkflow)) << "loading writes nothing";

  // One edit has a chain of effects: the count becomes 1, the switch for several copies goes to 0,
  // and with it the collate box is disabled, unticked and stored as 0.
  Type("1");
  EXPECT_EQ(ValueOf("Output/CopyCount", kWorkflow), 1);
  EXPECT_EQ(ValueOf("Output/ActivateCopyCount", kWorkflow), 0);
  EXPECT_FALSE(Form().m_sortCopies->IsEnabled());
  EXPECT_FALSE(Form().m_sortCopies->GetValue());
  EXPECT_EQ(ValueOf("Output/SortCopies", kWorkflow), 0);

  // Going back to two copies enables the box again but does not bring back the tick it had before.
  // The user has to set it anew, as the click below does.
  Type("2");
  EXPECT_EQ(ValueOf("Output/CopyCount", kWorkflow), 2);
  EXPECT_EQ(ValueOf("Output/ActivateCopyCount", kWorkflow), 1);
  EXPECT_TRUE(Form().m_sortCopies->IsEnabled());
  EXPECT_FALSE(Form().m_sortCopies->GetValue()) << "enabled, not ticked";

  Click(Form().m_sortCopies);
  EXPECT_EQ(ValueOf("Output/SortCopies", kWorkflow), 1);
  Click(Form().m_sortCopies);
  EXPECT_EQ(ValueOf("Output/SortCopies", kWorkflow), 0);
}

TEST_F(PrintSettingsPanel, OtherTicketsAndKeysLeaveCollatedCopiesAlone) {
  SetInt(TT_WORKFLOW, kWorkflow, "Output/CopyCount", 3);
  Open();
  ASSERT_TRUE(Form().m_sortCopies->IsEnabled());
  // Three changes that nearly match follow: the right key for another workflow, the key in lower
  // case, and the right key and id for another ticket type. Each says "one copy", so taking any of
  // them for its own would disable the box.
  QorvikOutputPrintSettingsAdapter(kOtherWorkflow).SetCopyCount(1);
  const int off = 0;
  Broadcaster::GetInstance()->NotifyKeyChanged("output/activatecopycount", TT_WORKFLOW, kWorkflow, 2, &off, 1);
  Broadcaster::GetInstance()->NotifyKeyChanged("Output/ActivateCopyCount", TT_JOB, kWorkflow, 2, &off, 1);
  // Notices that are still queued have to be delivered before the checks, otherwise the checks
  // would pass without the panel having seen them.
  uitest::Pump();
  EXPECT_TRUE(Form().m_sortCopies->IsEnabled()) << "another workflow's switch";
  EXPECT_FALSE(IsPending("Output/SortCopies", kWorkflow));
}

TEST_F(PrintSettingsPanel, AChildWorkflowsCountGoesToItsParentToo) {
  // This entry makes workflow 3 a child of workflow 1. The 4 typed for the child must then be
  // written to both, while workflow 2, which is not related, gets nothing.
  SetInt(TT_WORKFLOW, kChildWorkflow, "General/ParentID", kWorkflow);
  SetInt(TT_WORKFLOW, kOtherWorkflow, "Output/CopyCount", 6);
  Open(kChildWorkflow);
  Type("4");
  EXPECT_EQ(ValueOf("Output/CopyCount", kChildWorkflow), 4);
  EXPECT_EQ(ValueOf("Output/CopyCount", kWorkflow), 4) << "the parent";
  EXPECT_FALSE(IsPending("Output/CopyCount", kOtherWorkflow));

  Load(kOtherWorkflow);  // without a parent
  Type("8");
  EXPECT_EQ(ValueOf("Output/CopyCount", kOtherWorkflow), 8);
  // The parent keeps the 4 from the child's edit. The panel must look up the parent of the
  // workflow it shows now, not remember that of the one before.
  EXPECT_EQ(ValueOf("Output/CopyCount", kWorkflow), 4);
}

TEST_F(PrintSettingsPanel, TheCountTakesDigitsOnlyAndStepsByOneWithinItsRange) {
  // One below the upper limit, so the first step up reaches 9999 and the second has nowhere to go.
  SetInt(TT_WORKFLOW, kWorkflow, "Output/CopyCount", 9998);
  Open();
  wxSpinCtrlDbl* const copies = Form().m_copies;
  EXPECT_EQ(copies->GetMin(), 1);
  EXPECT_EQ(copies->GetMax(), 9999);
  EXPECT_EQ(copies->GetIncrement(), 1);
  // A digit is let through to the field, so no handler keeps it and the result is false.
  for (const int passed : {'0', '7', '9'}) EXPECT_FALSE(KeyConsumed(copies->GetTextCtrl(), passed)) << passed;
  // After a refused decimal mark the digits typed are its fraction, refused too.
  for (const int refused : {'-', 'a', '.', ',', '5'}) EXPECT_TRUE(KeyConsumed(copies->GetTextCtrl(), refused)) << refused;
  Step(true);
  EXPECT_EQ(Shown(), "9999");
  EXPECT_EQ(ValueOf("Output/CopyCount", kWorkflow), 9999) << "the arrows write the count";
  // At the limit a step leaves the count as it is and does not wrap round to 1. The steps down
  // from 2 check the same at the lower end.
  Step(true);
  EXPECT_EQ(Shown(), "9999");
  Type("2");
  Step(false);
  EXPECT_EQ(Shown(), "1");
  Step(false);
  EXPECT_EQ(Shown(), "1");
  EXPECT_EQ(ValueOf("Output/CopyCount", kWorkflow), 1);
}

// A key pressed and released as the display delivers it: to the top-level window, which
// hands it to the control with the focus.
void PressKey(wxWindow* window, guint keyval, GdkModifierType modifiers = GdkModifierType(0)) {
  // GDK addresses key events to the window of the top-level widget, so the control passed in
  // serves just to find that window. The key goes to whatever has the focus, which the caller must
  // have set.
  GtkWidget* const top = gtk_widget_get_toplevel(window->GetHandle());
  GdkWindow* const target = gtk_widget_get_window(top);
  GdkDisplay* const display = gdk_window_get_display(target);
  GdkKeymapKey* keys = nullptr;
  gint count = 0;
  // Looks up which physical key gives this symbol on the current keyboard, and the first match is
  // used. If there is none, the event goes out with the symbol alone. The array belongs to the
  // caller and is freed at the end.
  gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(display), keyval, &keys, &count);
  for (const GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
    GdkEvent* const event = gdk_event_new(type);
    // The event takes over a reference to its window and gives it up in gdk_event_free. Without
    // the extra reference taken here, each event would release one that belongs to the widget.
    event->key.window = GDK_WINDOW(g_object_ref(target));
    event->key.send_event = TRUE;
    event->key.time = GDK_CURRENT_TIME;
    event->key.state = modifiers;
    event->key.keyval = keyval;
    if (count > 0) {
      event->key.hardware_keycode = static_cast<guint16>(keys[0].keycode);
      event->key.group = static_cast<guint8>(keys[0].group);
    }
    // GTK expects a key event to name the device it came from, so the keyboard of the default seat
    // is entered.
    gdk_event_set_device(event, gdk_seat_get_keyboard(gdk_display_get_default_seat(display)));
    gtk_main_do_event(event);
    gdk_event_free(event);
  }
  g_free(keys);
  uitest::PumpFor(100);
}

// The window whose widgets hold the display's focus (a choice takes it in a widget of its own).
wxWindow* Focused(wxWindow* top) {
  // GTK knows the focus as a widget, while the tests need the wxWindow it belongs to. If no widget
  // has the focus, the loop below does not run and the result is null.
  const GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(top->GetHandle()));
  // A std::function rather than a plain lambda, because the search calls itself. The children are
  // searched before the window itself, so the innermost window that matches is returned.
  std::function<wxWindow*(wxWindow*, const GtkWidget*)> owner = [&](wxWindow* window, const GtkWidget* widget) {
    for (wxWindow* child : window->GetChildren())
      if (wxWindow* found = owner(child, widget)) return found;
    return window->GetHandle() == widget ? window : nullptr;
  };
  // If no window has this very widget as its handle, the search is repeated with the widget's
  // parent, and so on upwards. That is how a focus inside a composite control leads to the
  // control.
  for (; focus; focus = gtk_widget_get_parent(const_cast<GtkWidget*>(focus)))
    if (wxWindow* found = owner(top, focus)) return found;
  return nullptr;
}

TEST_F(PrintSettingsPanel, TabLeavesTheCountForTheNextControl) {
  // Kept in a variable so that the delivered texts stay in use for the whole test.
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  PrinterPageFixture::Open(MakeDriverPanel, kWorkflow);
  wxSpinCtrlDbl* const copies = dynamic_cast<QorvikOutputPrintsettingsProperties*>(m_page->Panel())
                                    ->GetForm()
                                    ->m_copies;
  wxTextCtrl* const field = copies->GetTextCtrl();
  m_frame->Frame()->Raise();
  field->SetFocus();
  // A loaded display hands the focus over late: wait for it, within a limit.
  uitest::PumpUntil([&] { return Focused(m_frame->Frame()) == field; });
  ASSERT_EQ(Focused(m_frame->Frame()), field);
  const wxString count = field->GetValue();
  PressKey(field, GDK_KEY_Tab);
  // While the focus moves there can be a moment when no window has it, so null does not count as
  // having left the field.
  uitest::PumpUntil([&] {
    wxWindow* const now = Focused(m_frame->Frame());
    return now != nullptr && now != field;
  });
  uitest::SaveCapture(m_frame->Frame(), "printer_page_tab_from_copies");
  wxWindow* const next = Focused(m_frame->Frame());
  ASSERT_NE(next, nullptr);
  EXPECT_NE(next, field) << "Tab stays in the count";
  // The count consists of a text field and arrow buttons inside one control. Moving from the field
  // to its own arrows would change the focus as well, so the new window must not be a child of
  // that control.
  EXPECT_NE(next->GetParent(), copies) << "Tab stays in the count's own controls";
  EXPECT_EQ(field->GetValue(), count) << "the count is as it was";
  // With Shift held, GDK reports the Tab key under a symbol of its own, so a plain Tab with the
  // Shift state would not be the same event.
  PressKey(next, GDK_KEY_ISO_Left_Tab, GDK_SHIFT_MASK);
  uitest::PumpUntil([&] { return Focused(m_frame->Frame()) == field; });
  EXPECT_EQ(Focused(m_frame->Frame()), field) << "Shift+Tab comes back";
}

TEST_F(PrintSettingsPanel, MissingKeysAndPageChoicesShowTheirDefaults) {
  Open();
  EXPECT_FALSE(Form().m_reverseOrder->GetValue()) << "no Output/InverseOrder";
  EXPECT_TRUE(Form().m_printBeyondPrintableArea->GetValue()) << "no Workflow/Processing/StopOnCrop";
  // The stored word must match exactly. "even" in lower case and "Odd " with a trailing blank are
  // not recognised and show "All pages", just like an empty text.
  const std::vector<std::tuple<const char*, wxString>> choices = {
      {"Even", "Even pages"}, {"Odd", "Odd pages"}, {"even", "All pages"}, {"", "All pages"}, {"All", "All pages"},
      {"Odd ", "All pages"}};
  for (const auto& [stored, shown] : choices) {
    Change("Output/PrintChoice", kWorkflow, stored);
    Panel()->UpdateProperties();
    EXPECT_EQ(Form().m_pages->GetStringSelection(), shown) << "'" << stored << "'";
  }
  // Both keys run against what one would expect: 0 in InverseOrder means that the order is
  // reversed, and 1 in StopOnCrop means that the box for printing beyond the area is not ticked.
  ChangeQuietly("Output/InverseOrder", kWorkflow, 0);
  ChangeQuietly("Workflow/Processing/StopOnCrop", kWorkflow, 1);
  Panel()->UpdateProperties();
  EXPECT_TRUE(Form().m_reverseOrder->GetValue());
  EXPECT_FALSE(Form().m_printBeyondPrintableArea->GetValue());
  EXPECT_FALSE(IsPending("Output/PrintPagesUsed", kWorkflow)) << "loading writes no page selection";
}

TEST_F(PrintSettingsPanel, PrintingBeyondThePrintableAreaIsStoredAsItsNegation) {
  Open();
  // The box is ticked while the key is missing, so the first click clears it and stores 1, and the
  // second ticks it and stores 0.
  Click(Form().m_printBeyondPrintableArea);
  EXPECT_EQ(ValueOf("Workflow/Processing/StopOnCrop", kWorkflow), 1);
  Click(Form().m_printBeyondPrintableArea);
  EXPECT_EQ(ValueOf("Workflow/Processing/StopOnCrop", kWorkflow), 0);
}

TEST_F(PrintSettingsPanel, PagesAndOrderGiveTheSixPageSelections) {
  Open();
  struct Row {
    wxString pages;
    bool reverse;
    const char* choice;
    int used;
    const char* printPages;
  };
  // PrintPagesUsed is 0 just for all pages in normal order, and the page text then keeps what it
  // had. In the other five cases it is -1 and the text is built from e or o for the pages and r
  // for reverse, so even pages in reverse give "er".
  const Row rows[] = {
      {"All pages", false, "All", 0, "1-3"},  {"All pages", true, "All", -1, "r"},
      {"Even pages", false, "Even", -1, "e"}, {"Even pages", true, "Even", -1, "er"},
      {"Odd pages", false, "Odd", -1, "o"},   {"Odd pages", true, "Odd", -1, "or"},
  };
  for (const Row& row : rows) {
    // The order as loaded, then the user's pick of the pages.
    ChangeQuietly("Output/InverseOrder", kWorkflow, row.reverse ? 0 : -1);
    // No row expects a 5, so the value found after the pick must have been written by it. The
    // "1-3" below likewise shows whether the page text was replaced or left alone.
    ChangeQuietly("Output/PrintPagesUsed", kWorkflow, 5);
    Change("Output/PrintPages", kWorkflow, "1-3");
    Panel()->UpdateProperties();
    // The reverse box must already stand as the row wants it, because the pick of the pages
    // combines both controls into one page text.
    ASSERT_EQ(Form().m_reverseOrder->GetValue(), row.reverse);
    ASSERT_TRUE(Pick(Form().m_pages, row.pages));
    const std::string name = row.pages.utf8_string() + (row.reverse ? ", reverse" : "");
    EXPECT_EQ(TextOf("Output/PrintChoice", kWorkflow), row.choice) << name;
    EXPECT_EQ(ValueOf("Output/PrintPagesUsed", kWorkflow), row.used) << name;
    EXPECT_EQ(TextOf("Output/PrintPages", kWorkflow), row.printPages) << name;
  }
}

TEST_F(PrintSettingsPanel, ReverseOrderAloneAndClearedAgain) {
  Open();
  Click(Form().m_reverseOrder);
  EXPECT_EQ(ValueOf("Output/InverseOrder", kWorkflow), 0);
  EXPECT_EQ(ValueOf("Output/PrintPagesUsed", kWorkflow), -1);
  EXPECT_EQ(TextOf("Output/PrintPages", kWorkflow), "r");
  // Clearing the box sets the order to -1 and the page selection to 0. The text "r" remains in the
  // ticket, so it has to be read together with PrintPagesUsed.
  Click(Form().m_reverseOrder);
  EXPECT_EQ(ValueOf("Output/InverseOrder", kWorkflow), -1);
  EXPECT_EQ(ValueOf("Output/PrintPagesUsed", kWorkflow), 0);
  EXPECT_EQ(TextOf("Output/PrintPages", kWorkflow), "r") << "left as it was";
}

TEST_F(PrintSettingsPanel, EnablingTheChildrenFollowsTheStoredCount) {
  SetInt(TT_WORKFLOW, kWorkflow, "Output/CopyCount", 1);
  SetInt(TT_WORKFLOW, kOtherWorkflow, "Output/CopyCount", 5);
  Open();
  Panel()->EnableChildren(false);
  EXPECT_FALSE(Panel()->IsEnabled());
  // Enabling the panel must not enable everything in it. The collate box depends on the count, so
  // with one copy it stays off, and with the five of the other workflow it comes on.
  Panel()->EnableChildren(true);
  EXPECT_TRUE(Panel()->IsEnabled());
  EXPECT_FALSE(Form().m_sortCopies->IsEnabled());
  Load(kOtherWorkflow);
  Panel()->EnableChildren(true);
  EXPECT_TRUE(Form().m_sortCopies->IsEnabled());
}

// Adds nothing to the fixture, but gives the driver's test a suite name of its own while it keeps
// the helpers.
class DriverPrintSettingsPanel : public PrintSettingsPanel {};

TEST_F(DriverPrintSettingsPanel, NeverShowsTheSettingsButtonsAndEditsAsTheBase) {
  SetInt(TT_WORKFLOW, kWorkflow, "Output/CopyCount", 2);
  PrinterPageFixture::Open(MakeDriverPanel, kWorkflow);
  auto* const panel = PanelAs<VeltropeOutputPrintsettingsProperties>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->GetPanelId(), 2401);
  EXPECT_FALSE(Form().m_advancedSettings->IsShown());
  EXPECT_FALSE(Form().m_otherSettings->IsShown());
  // The plain panel decides on the other-settings button by the printer type, so loading a second
  // workflow checks that a refresh does not bring the hidden buttons back.
  Load(kOtherWorkflow);
  EXPECT_FALSE(Form().m_advancedSettings->IsShown());
  EXPECT_FALSE(Form().m_otherSettings->IsShown());
  Load(kWorkflow);
  EXPECT_EQ(Shown(), "2");
  // The driver's variant shares the editing of the plain panel, so one typed count is enough here:
  // it must be stored, and it must disable the collate box.
  Type("1");
  EXPECT_EQ(ValueOf("Output/CopyCount", kWorkflow), 1);
  EXPECT_FALSE(Form().m_sortCopies->IsEnabled());
  uitest::PumpPaints(m_frame->Frame());
  uitest::SaveCapture(m_frame->Frame(), "DriverPrintSettingsPanelScreenshot");
}

}  // namespace
}  // namespace printer_page_test
