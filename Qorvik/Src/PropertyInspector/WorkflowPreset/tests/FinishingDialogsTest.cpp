// The Finishing tab of an open workflow inspector and the dialogs it opens: what showing the tab,
// and the dialogs' OK and Cancel, leave on the server and in the inspector. Showing the tab stores
// nothing of what the device or cutter cannot do; a contour-source rename reaches the server
// alone, and its Cancel takes it back there; Cancel in the grommet and barcode dialogs leaves
// nothing pending. The inspector's own edit stays the inspector's throughout, and each outcome is
// read from the server's ticket.
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "Adapter/PropertyAdapter.h"
#include "DeliveredEnglish.h"
#include "File/QorvikWorkflowBasicInformation.h"
#include "File/WorkflowBasicInformationProperties.h"
#include "FilePageFixture.h"
#include "CustomControl/ColorPicker.h"
#include "Finishing/ContourCuttingForm.h"
#include "Finishing/CropMarksForm.h"
#include "Finishing/CropMarksProperties.h"
#include "Finishing/CuttingProperties.h"
#include "Finishing/GrommetMarksForm.h"
#include "Finishing/GrommetMarksProperties.h"
#include "PropertiesBase/PropertyManager.h"
#include "PropertyPages/WorkspacePresetsPropertyManager.h"
#include "ServerControl.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace file_page_test {
namespace finishing_dialogs {

// Page index that SelectPage takes to bring up the Finishing tab.
constexpr int kFinishingTab = 2;
constexpr int kSystem = 1;
// Window id of the grid in the contour dialog; column 0 of that grid holds the contour names.
constexpr int kGridId = 16155;
constexpr const char* kDescription = "Workflow/Description";
constexpr const char* kNames = "Workflow/ContourCutName";
// The inspector's own edit. It stays pending while a dialog opens and closes, so a test can tell
// it apart from what the dialog leaves behind.
constexpr const char* kTyped = "typed, not saved";

using Ticket = std::map<std::string, dravix::KeyValue>;

// SetUp seeds the server, OpenInspector loads the workflow and takes a snapshot of the server's
// ticket, and ChangedOnServer compares against that snapshot. Values a test seeds after
// OpenInspector would therefore count as changes.
class FinishingDialogs : public FilePageFixture {
 protected:
  void SetUp() override {
    FilePageFixture::SetUp();
    // Seeded before OpenInspector takes its snapshot, so these values are the starting state and
    // never show up in ChangedOnServer.
    SetInt(TT_WORKFLOW, kWorkflow, "ContourCutting/PrintState", 1);
    SetText(TT_WORKFLOW, kWorkflow, "ContourCutting/CutterManufacturer", "Zund");
    SetText(TT_WORKFLOW, kWorkflow, "ContourCutting/CutterModel", "Zund 1400");
    SetInt(TT_WORKFLOW, kWorkflow, "ContourCutting/CutterModelID", 1400);
    SetInt(TT_WORKFLOW, kWorkflow, "Edit/GrommetMark/PrintState", 1);
    SetTexts(TT_WORKFLOW, kWorkflow, kNames, {"Red", "Blue"});
    SetTexts(TT_WORKFLOW, kWorkflow, "Workflow/ContourCutMethod", {"Thru-cut", "Draw"});
    // "Blue" stands at index 3, counted from 0, which is the grid row where the first test expects
    // the new name after its rename.
    SetTexts(TT_SYSTEM, kSystem, "System/ContourCutNameList", {"Level 1", "CutContour", "Red", "Blue", "Green"});
    // Five entries, as many as the name list above; keep the two lists at the same length.
    SetNumbers<int>(TT_SYSTEM, kSystem, "System/ContourCutType", {0, 0, 1, 1, 1});
    SetTexts(TT_SYSTEM, kSystem, "System/ContourCutMethodList", {"Register", "Thru-cut", "Draw", "Route"});
  }
  void TearDown() override {
    // Pending changes sit in the shared adapter and not in the inspector, so a test that stops
    // halfway would otherwise leave its typed description behind.
    BasePropertyAdapter().DiscardAllChanges();
    // The manager is a child window of the frame's panel, so it is not deleted here; only the
    // pointer is dropped.
    m_manager = nullptr;
    FilePageFixture::TearDown();
  }

  void OpenInspector() {
    if (!m_Model) StartModel();
    m_frame = std::make_unique<uitest::TestFrame>(wxSize(720, 980), wxPoint(0, 0));
    m_manager = new CWorkspacePresetsPropertyManager(m_frame->Panel());
    auto* const sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_manager, 1, wxEXPAND);
    m_frame->Panel()->SetSizer(sizer);
    m_manager->CreateCtrls();
    m_frame->Show();
    // The controls exist by now and the model is set before the ticket is loaded; keep this order,
    // as loading fills the controls from the model's data.
    m_manager->SetModel(m_Model.get());
    m_manager->LoadTicket(TT_WORKFLOW, kWorkflow);
    m_frame->Frame()->Layout();
    uitest::Pump();
    // Taken after the events are pumped, so a write made while loading is already part of the
    // snapshot. FinishingShown replaces the snapshot for that reason.
    m_before = ServerTicket();
  }
  void TypeDescription(const char* text = kTyped) {
    // The panel is looked up by type below the manager, so this also works while the Finishing tab
    // is the selected page.
    auto* const panel = uitest::FindDescendant<WorkflowBasicInformationProperties>(m_manager);
    ASSERT_NE(panel, nullptr);
    Type(panel->GetForm()->m_description, text);
    // Proves that the text became a pending change. A failed ASSERT leaves only this helper; the
    // calling test runs on.
    ASSERT_TRUE(m_manager->IsModified());
  }
  // As the user clicks the button of the Finishing tab; the answer acts in the dialog it opens.
  void OpenFromFinishing(wxWindow* (*button)(CPropertyManager*), std::function<int(wxDialog&)> inDialog) {
    // The button is passed as a lookup function because it is searched for only after the tab has
    // been selected and laid out.
    m_manager->SelectPage(kFinishingTab);
    m_frame->Frame()->Layout();
    uitest::Pump();
    wxWindow* const clicked = button(m_manager);
    ASSERT_NE(clicked, nullptr);
    ASSERT_TRUE(clicked->IsEnabled());
    int opened = 0;
    // Answers every dialog that opens while this object lives, that is, until the end of this
    // function. The value returned here stands for the result of the modal loop.
    const uitest::ModalAnswer answer([&](wxDialog& dialog) {
      ++opened;
      return inDialog(dialog);
    });
    uitest::SendButtonClick(clicked);
    uitest::Pump();
    // Exactly one dialog may open: none means the click did nothing, and a second one, such as a
    // warning, would have been counted too.
    EXPECT_EQ(opened, 1);
  }
  // Returns null when the panel is not there, which OpenFromFinishing reports as a failure; the
  // two lookups below do the same.
  static wxWindow* ContourButton(CPropertyManager* manager) {
    auto* const panel = uitest::FindDescendant<QorvikFinishingCuttingProperties>(manager);
    return panel ? panel->GetForm()->m_contourCutting : nullptr;
  }
  static wxWindow* BarcodeButton(CPropertyManager* manager) {
    auto* const panel = uitest::FindDescendant<QorvikFinishingCuttingProperties>(manager);
    return panel ? panel->GetForm()->m_barcode : nullptr;
  }
  static wxWindow* GrommetButton(CPropertyManager* manager) {
    auto* const panel = uitest::FindDescendant<QorvikFinishingGrommetMarksProperties>(manager);
    return panel ? panel->GetForm()->m_adjustButton : nullptr;
  }
  // The dialog starts as its modal loop would start it, takes the edit and ends with the button.
  static std::function<int(wxDialog&)> EditAndPress(std::function<void(wxDialog&)> edit, int button) {
    // Captures by value, since the returned function runs after the parameters of EditAndPress are
    // gone.
    return [edit, button](wxDialog& dialog) {
      // wxWidgets sends the init event from ShowModal, which does not run here, so the controls
      // would otherwise not be filled from the dialog's data.
      dialog.InitDialog();
      uitest::Pump();
      edit(dialog);
      uitest::SendButtonClick(dialog.FindWindow(button));
      uitest::Pump();
      // The code the dialog's own button handler has set, so the caller of the dialog sees the
      // same result as after a real click.
      return dialog.GetReturnCode();
    };
  }
  // Types the name into the name cell of the row that shows the old one and closes the editor.
  static void Rename(wxDialog& dialog, const wxString& from, const wxString& to) {
    auto* const grid = dynamic_cast<wxGrid*>(dialog.FindWindow(kGridId));
    ASSERT_NE(grid, nullptr);
    // Stays -1 when no row shows the old name, which the assertion after the loop catches. If
    // several rows matched, the last would win.
    int row = -1;
    for (int r = 0; r < grid->GetNumberRows(); ++r)
      if (grid->GetCellValue(r, 0) == from) row = r;
    ASSERT_GE(row, 0);
    grid->SetGridCursor(row, 0);
    // Goes through the cell editor because wxGrid sends its cell-changing events only for edits
    // made there; SetCellValue would change the text without telling the dialog.
    grid->EnableCellEditControl(true);
    wxGridCellEditor* const editor = grid->GetCellEditor(row, 0);
    auto* const text = wxDynamicCast(editor->GetControl(), wxTextCtrl);
    // GetCellEditor hands out a counted reference. It is released before the assertion, so a
    // failure does not leak it; the grid's own reference keeps the text control alive.
    editor->DecRef();
    ASSERT_NE(text, nullptr);
    text->SetValue(to);
    // Closing the editor commits the text to the cell and sends the change event.
    grid->DisableCellEditControl();
    uitest::Pump();
  }
  void Press(int id) {
    // Button states set by update-UI handlers normally follow in idle time; refreshing them now
    // lets the check below see the current state.
    m_manager->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    wxWindow* const button = m_manager->FindWindow(id);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->IsEnabled());
    uitest::SendButtonClick(button);
    uitest::Pump();
  }

  Ticket ServerTicket() {
    Ticket ticket;
    // The key is copied into the map before the move assignment empties kv.
    for (dravix::KeyValue& kv : Server().keys(TT_WORKFLOW, kWorkflow)) ticket[kv.key] = std::move(kv);
    return ticket;
  }
  // The keys whose values on the server now differ from those when the inspector opened.
  std::vector<std::string> ChangedOnServer() {
    const Ticket now = ServerTicket();
    std::vector<std::string> changed;
    // First pass: keys that are new or have another value. With A=1, B=2 before and A=1, C=3 now,
    // it yields C, and the second pass adds the removed B.
    for (const auto& [key, value] : now)
      if (!m_before.count(key) || !(m_before.at(key) == value)) changed.push_back(key);
    for (const auto& [key, value] : m_before)
      if (!now.count(key)) changed.push_back(key);
    // Sorted by key within each pass, as both tickets are maps, with removed keys last. Expected
    // lists must follow this order.
    return changed;
  }
  // Reads the server's value as text with its type in front, for example "string Red" or "array 2
  // | string Red | string Navy"; expected values need the same form.
  std::string Get(int type, int id, const char* key) { return ServerKey(Server(), type, id, key); }

  CWorkspacePresetsPropertyManager* m_manager = nullptr;
  Ticket m_before;
};

// Renames Blue to Navy and leaves through the dialog's cancel button, then cancels the inspector
// too. The description has to outlive the first cancel and vanish with the second.
TEST_F(FinishingDialogs, AContourRenameThenTheDialogsAndTheInspectorsCancelLeaveTheServerAsItWas) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  OpenInspector();
  TypeDescription();
  // Both lists are read before the dialog opens, so the checks after it compare with the exact
  // stored text.
  const std::string names = Get(TT_WORKFLOW, kWorkflow, kNames);
  const std::string systemNames = Get(TT_SYSTEM, kSystem, "System/ContourCutNameList");
  OpenFromFinishing(&ContourButton, EditAndPress(
                                        [](wxDialog& dialog) {
                                          Rename(dialog, "Blue", "Navy");
                                          // Checks inside the dialog that the rename took hold;
                                          // without this, an edit that never happened would also
                                          // leave the server unchanged.
                                          ASSERT_EQ(dynamic_cast<wxGrid*>(dialog.FindWindow(kGridId))
                                                        ->GetCellValue(3, 0),
                                                    "Navy");
                                        },
                                        16140));
  // The rename and its taking back reached the server at once; the description is still the
  // inspector's.
  EXPECT_EQ(Get(TT_SYSTEM, kSystem, "System/ContourCutNameList"), systemNames);
  EXPECT_EQ(Get(TT_WORKFLOW, kWorkflow, kNames), names);
  EXPECT_EQ(ChangedOnServer(), std::vector<std::string>{});
  // The adapter returns the pending value where there is one, while Get reads the server, so the
  // same key can differ between the two.
  EXPECT_EQ(BasePropertyAdapter().GetStringValue(TT_WORKFLOW, kWorkflow, kDescription, ""), kTyped);
  EXPECT_TRUE(m_manager->IsModified());

  Press(kPropertyManagerCancelId);
  EXPECT_FALSE(m_manager->IsModified());
  EXPECT_EQ(ChangedOnServer(), std::vector<std::string>{}) << "the description was never stored";
  EXPECT_EQ(Get(TT_SYSTEM, kSystem, "System/ContourCutNameList"), systemNames);
}

// With OK the rename is stored as soon as the dialog closes, while the description waits for the
// inspector's Save. The server is therefore checked twice, before and after that Save.
TEST_F(FinishingDialogs, AContourRenameWithOkThenTheInspectorsSaveStoreTheRenameAndTheDescriptionOnly) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  OpenInspector();
  TypeDescription();
  OpenFromFinishing(&ContourButton, EditAndPress(
                                        [](wxDialog& dialog) {
                                          Rename(dialog, "Blue", "Navy");
                                          // The answer runs in place of the modal loop, so the
                                          // dialog has to be shown here before it can paint for
                                          // the capture.
                                          dialog.Show();
                                          uitest::PumpPaints(&dialog, 2);
                                          EXPECT_FALSE(uitest::SaveCapture(&dialog, "FinishingContourRename").empty());
                                        },
                                        wxID_OK));
  // Only the second name changes: Red, Blue becomes Red, Navy, and the length stays 2.
  EXPECT_EQ(Get(TT_WORKFLOW, kWorkflow, kNames), "array 2 | string Red | string Navy");
  EXPECT_EQ(ChangedOnServer(), std::vector<std::string>{kNames}) << "the rename alone, at once";
  EXPECT_TRUE(m_manager->IsModified());

  Press(kPropertyManagerSaveId);
  EXPECT_FALSE(m_manager->IsModified());
  EXPECT_EQ(Get(TT_WORKFLOW, kWorkflow, kDescription), std::string("string ") + kTyped);
  EXPECT_EQ(Get(TT_WORKFLOW, kWorkflow, kNames), "array 2 | string Red | string Navy");
  // Both keys differ by now, in map order: "Workflow/ContourCutName" sorts before
  // "Workflow/Description".
  EXPECT_EQ(ChangedOnServer(), (std::vector<std::string>{kNames, kDescription}));
}

// Cancel after an edit in the grommet or barcode dialog: the inspector counts nothing as
// modified, and its Save then stores its own edit and nothing of the dialog.
TEST_F(FinishingDialogs, CancelInTheGrommetOrBarcodeDialogLeavesNothingForTheInspectorToSave) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  // One row per dialog: how to open it, what to edit, the id of its cancel button and the workflow
  // key the edit writes.
  const struct {
    const char* dialog;
    wxWindow* (*button)(CPropertyManager*);
    std::function<void(wxDialog&)> edit;
    int cancel;
    const char* key;
  } cases[] = {
      {"grommet", &GrommetButton,
       [](wxDialog& dialog) {
         dynamic_cast<wxSpinCtrlDbl*>(dialog.FindWindow(16111))->GetTextCtrl()->SetValue("7.5");
         uitest::Pump();
       },
       16293, "Edit/GrommetMark/Corner/Distance/LeftTop"},
      {"barcode", &BarcodeButton,
       [](wxDialog& dialog) {
         auto* const box = dynamic_cast<wxCheckBox*>(dialog.FindWindow(3000));
         ASSERT_NE(box, nullptr);
         uitest::ToggleCheckBox(box);
         uitest::Pump();
       },
       16532, "Edit/Barcode/PrintState"},
  };
  // Opened once for both rows, so the second row runs on the inspector the first one has already
  // saved from.
  OpenInspector();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dialog);
    const std::string stored = Get(TT_WORKFLOW, kWorkflow, c.key);
    bool edited = false;
    OpenFromFinishing(c.button, EditAndPress(
                                    [&](wxDialog& dialog) {
                                      c.edit(dialog);
                                      // Has to be read while the dialog is still open, since its
                                      // cancel removes the pending change. It shows that there was
                                      // something to take back.
                                      edited = GetTicketUpdateList()->IsKeyChanged(TT_WORKFLOW, kWorkflow, c.key);
                                    },
                                    c.cancel));
    EXPECT_TRUE(edited) << "the dialog wrote its edit";
    EXPECT_FALSE(m_manager->IsModified());

    // The text is the row's name, so the second pass types "barcode" over the stored "grommet" and
    // makes a real change again.
    TypeDescription(c.dialog);
    // The same cancel once more, now with the inspector's own edit pending: it must drop the
    // dialog's key and keep the description.
    OpenFromFinishing(c.button, EditAndPress(c.edit, c.cancel));
    Press(kPropertyManagerSaveId);
    EXPECT_FALSE(m_manager->IsModified());
    EXPECT_EQ(Get(TT_WORKFLOW, kWorkflow, c.key), stored);
    // The snapshot still dates from opening the inspector, so after the second pass the
    // description is again the one key that differs.
    EXPECT_EQ(ChangedOnServer(), std::vector<std::string>{kDescription});
  }
}

// A value the workflow holds that its device or cutter cannot do: the Finishing tab shows it off.
// Grommet marks off let the marks section show the cut marks.
constexpr const char* kGrommets = "Edit/GrommetMark/PrintState";
// One test case: the cutter model and values to seed, the key whose stored value must survive, and
// a check that the tab shows this value as off.
struct Unmet {
  const char* name;
  int cutterModelId;
  std::vector<std::pair<const char*, int>> stored;
  const char* key;
  bool (*shownOff)(CPropertyManager*);
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const Unmet& unmet, std::ostream* out) { *out << unmet.name; }

CQorvikFinishing_AdvancedCutting_Tab* CutForm(CPropertyManager* manager) {
  auto* const panel = uitest::FindDescendant<QorvikFinishingCuttingProperties>(manager);
  // Null unless the panel is really visible, so a check fails when the marks section shows another
  // kind of marks.
  return panel && panel->IsShownOnScreen() ? panel->GetForm() : nullptr;
}
CQorvikCropMarks* CropForm(CPropertyManager* manager) {
  auto* const panel = uitest::FindDescendant<QorvikFinishingCropMarksProperties>(manager);
  return panel && panel->IsShownOnScreen() ? panel->GetForm() : nullptr;
}

const Unmet kUnmet[] = {
    {"BarcodeOnACutterWithoutBarcodes", 3200, {{kGrommets, 0}, {"Edit/Barcode/PrintState", 1}}, "Edit/Barcode/PrintState",
     [](CPropertyManager* m) { return CutForm(m) && !CutForm(m)->m_barcode->IsEnabled(); }},
    {"NetworkOutputOnACutterWithout", 1200, {{kGrommets, 0}, {"ContourCutting/ZCC/OutputType", 1}}, "ContourCutting/ZCC/OutputType",
     [](CPropertyManager* m) {
       // The stored output type is 1, yet the export path has to be selected and the network
       // choice disabled.
       return CutForm(m) && CutForm(m)->m_exportPath->GetValue() && !CutForm(m)->m_ipNetwork->IsEnabled();
     }},
    {"WhiteCutMarksOnADeviceWithoutWhite", 1400, {{kGrommets, 0}, {"ContourCutting/CutMarkBackgroundColor", 2}},
     "ContourCutting/CutMarkBackgroundColor",
     [](CPropertyManager* m) {
       // The stored value 2 lies beyond a list of two entries, whose indexes are 0 and 1; the
       // first entry has to be selected instead.
       return CutForm(m) && CutForm(m)->m_colour->GetCount() == 2 && CutForm(m)->m_colour->GetSelection() == 0;
     }},
    {"WhiteCropMarksOnADeviceWithoutWhite",
     1400,
     {{"ContourCutting/PrintState", 0},
      {"Edit/CropMark/PrintState", 1},
      {"Edit/CropMark/Type", 1},
      {"Edit/CropMark/ColorType", 1},
      {"Edit/CropMark/Color/Red", 200},
      {"Edit/CropMark/Color/Green", 200},
      {"Edit/CropMark/Color/Blue", 200}},
     "Edit/CropMark/ColorType",
     [](CPropertyManager* m) {
       // The stored colour type is 1 with a grey of 200, 200, 200; shown are the line colour
       // selected, white ink disabled and the picker at black. This row also seeds contour cutting
       // off, so that the crop marks form is the visible one.
       return CropForm(m) && CropForm(m)->m_lineColour->GetValue() && !CropForm(m)->m_whiteInk->IsEnabled() &&
              CropForm(m)->m_colourPicker->GetColour() == *wxBLACK;
     }},
};

class FinishingShown : public FinishingDialogs, public ::testing::WithParamInterface<Unmet> {};

// The tab shown leaves the server's ticket as seeded and the inspector unmodified; its Save then
// stores the user's description and nothing else.
TEST_P(FinishingShown, ShowsWhatTheDeviceCannotDoAsOffAndStoresNothingOfIt) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  const Unmet& c = GetParam();
  // Replaces the model id 1400 from SetUp, before the inspector loads the workflow.
  SetInt(TT_WORKFLOW, kWorkflow, "ContourCutting/CutterModelID", c.cutterModelId);
  for (const auto& [key, value] : c.stored) SetInt(TT_WORKFLOW, kWorkflow, key, value);
  // Judged against the ticket as seeded, before the inspector opened.
  const Ticket seeded = ServerTicket();
  const std::string stored = Get(TT_WORKFLOW, kWorkflow, c.key);
  OpenInspector();
  // OpenInspector's own snapshot was taken after loading and would hide a write made on the way;
  // the earlier one reveals it.
  m_before = seeded;
  m_manager->SelectPage(kFinishingTab);
  m_frame->Frame()->Layout();
  uitest::PumpPaints(m_frame->Frame(), 2);
  EXPECT_TRUE(c.shownOff(m_manager));
  EXPECT_FALSE(uitest::SaveCapture(m_frame->Frame(), std::string("FinishingShown") + c.name).empty());
  EXPECT_EQ(ChangedOnServer(), std::vector<std::string>{}) << "showing the tab wrote to the server";
  EXPECT_FALSE(m_manager->IsModified());

  // Gives Save a change of its own to store, so the checks below show whether it carries anything
  // from the Finishing tab along.
  TypeDescription();
  Press(kPropertyManagerSaveId);
  EXPECT_FALSE(m_manager->IsModified());
  EXPECT_EQ(Get(TT_WORKFLOW, kWorkflow, c.key), stored);
  EXPECT_EQ(ChangedOnServer(), std::vector<std::string>{kDescription});
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits only; they also name the captures.
INSTANTIATE_TEST_SUITE_P(Unmet, FinishingShown, ::testing::ValuesIn(kUnmet),
                         [](const ::testing::TestParamInfo<Unmet>& info) { return std::string(info.param.name); });

}  // namespace finishing_dialogs
}  // namespace file_page_test
