// The contour-cutting dialog over a logged-in model on the seeded simulated server: what the grid
// shows for each kind of cutter, what each edit writes to the workflow and the server's lists,
// and what Cancel puts back.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "Adapter/CutMarkAdapter.h"
#include "Adapter/TicketTypes.h"
#include "CounterCuttingDlg/CustomCutMethodsOpener.h"
#include "CounterCuttingDlg/QorvikContourCuttingDlg.h"
#include "CounterCuttingDlg/QorvikContourCuttingView.h"
#include "CustomControl/GridCells.h"
#include "DeliveredEnglish.h"
#include "Dialogs/InfoPopup.h"
#include "HelperClass/UnitConverter.h"
#include "ModelFixture.h"
#include "RealInput.h"
#include "ShippedTextsOnly.h"
#include "SpinControl/SpinCtrlDbl.h"
#include "UiTestSupport.h"
#include "WindowManager.h"

namespace {

// Workflows by cutter: none, family 7, family 3 and family 4.
constexpr int kNoCutter = 1;
constexpr int kPerforator = 2;
constexpr int kRouter = 3;
constexpr int kTable = 4;
// Serves as the manufacturer's ID in the cutter type list and as the id of the ticket that holds
// this manufacturer's models.
constexpr int kZeta = 31;
constexpr int kMaterials = 5;
constexpr int kSystem = 1;
// Has to be the id the subscriber's event table uses for the grid.
constexpr int kGridId = 16155;

// Runs parallel to kSpotTypes by index: type 0 is a predefined name, type 1 one the user added.
// "Level 1" takes row 0, where the grid shows a page box instead of this name.
const std::vector<std::string> kSpotNames = {"Level 1", "CutContour", "Red", "Blue", "Green"};
const std::vector<int> kSpotTypes = {0, 0, 1, 1, 1};

// UTF-8 std::string lists compare with plain literals and print readably when an expectation
// fails.
std::vector<std::string> Texts(const std::vector<wxString>& values) {
  std::vector<std::string> out;
  for (const wxString& v : values) out.push_back(v.utf8_string());
  return out;
}
std::vector<double> Doubles(const wxVector<double>& values) { return {values.begin(), values.end()}; }

// Attaches to a workflow ticket directly, so that the tests can read the advanced cut settings
// without going through the model.
struct Workflow : CutMarkAdapter {
  explicit Workflow(int id) { Attach(TT_WORKFLOW, id); }
};

// Seeds the simulated server in SetUp but starts the model only with the first dialog, so a test
// can still change the seeds between the two. Open shows a dialog, and the helpers then act on its
// controls by window id and read back what was stored. Workflow* helpers read through the model
// and see pending edits; Sent* and ServerElements show what the server was sent.
class ContourCuttingDialog : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    // The unit converter is shared by the whole process, so the unit found here is put back in
    // TearDown.
    m_unit = GetUnitConverter().GetUnit();
    GetUnitConverter().SetUnit(UNIT_MM);
    SetTexts(TT_SYSTEM, kSystem, "System/ContourCutNameList", kSpotNames);
    SetNumbers<int>(TT_SYSTEM, kSystem, "System/ContourCutType", kSpotTypes);
    SetTexts(TT_SYSTEM, kSystem, "System/ContourCutMethodList",
             {"Register", "Kiss Cut", "Through Cut", "Perforation", "Thru-cut", "Draw", "Route", "Crease"});
    // Parallel to the method names above: "Crease" is the entry with type 1.
    SetNumbers<int>(TT_SYSTEM, kSystem, "System/ContourCutMethodTypeList", {0, 0, 0, 0, 0, 0, 0, 1});
    // The cutter type tickets: one manufacturer of routing tables.
    SetTexts(TT_CUTTERTYPE, 0, "Cutter/Info/Manufacturer/Name", {"Zeta"});
    // Names and IDs are parallel. Ticket 0 lists the manufacturers, and a manufacturer's ID is the
    // id of the ticket listing its models, whose cut methods are one comma-separated text per
    // model.
    SetNumbers<int>(TT_CUTTERTYPE, 0, "Cutter/Info/Manufacturer/ID", {kZeta});
    SetTexts(TT_CUTTERTYPE, kZeta, "Cutter/Info/Model/Name", {"Z-Router"});
    SetNumbers<int>(TT_CUTTERTYPE, kZeta, "Cutter/Info/CutMarkID", {3});
    SetTexts(TT_CUTTERTYPE, kZeta, "Cutter/Info/CutMethodNames", {"Mill,Drill"});
    SetNumbers<int>(TT_CUTTERTYPE, kZeta, "Cutter/Info/NoOfCutMethods", {2});

    SetInt(TT_WORKFLOW, kNoCutter, "ContourCutting/CutterModelID", 0);
    // Box 2 is the one the grid names "Bleed Box" in row 0.
    SetInt(TT_WORKFLOW, kNoCutter, "Workflow/ContourCut/Level1BoxToCut", 2);
    SetInt(TT_WORKFLOW, kNoCutter, "Workflow/ContourCut/Active", 1);
    SetTexts(TT_WORKFLOW, kNoCutter, "Workflow/ContourCutName", {"Red"});
    SetTexts(TT_WORKFLOW, kNoCutter, "Workflow/ContourCutMethod", {"Sculpt"});  // not a system method
    SetTexts(TT_WORKFLOW, kNoCutter, "Workflow/ZCC/CutMode", {"Quality"});

    SetInt(TT_WORKFLOW, kPerforator, "ContourCutting/CutterModelID", 1510);
    // Name, method and mode belong together by index: "Red" is cut with "Perforation" in mode
    // "Through", "Blue" with "Kiss Cut" in mode "Kiss". The index is the place in this list, not
    // the row in the grid, where "Red" is row 2 and "Blue" row 3.
    SetTexts(TT_WORKFLOW, kPerforator, "Workflow/ContourCutName", {"Red", "Blue"});
    SetTexts(TT_WORKFLOW, kPerforator, "Workflow/ContourCutMethod", {"Perforation", "Kiss Cut"});
    SetTexts(TT_WORKFLOW, kPerforator, "Workflow/ZCC/CutMode", {"Through", "Kiss"});

    // Both workflows get the same names, methods and advanced settings, so that a test can run
    // over the two and differ in the cutter model alone.
    for (const int id : {kRouter, kTable}) {
      SetInt(TT_WORKFLOW, id, "ContourCutting/CutterModelID", id == kRouter ? 1400 : 3434);
      SetText(TT_WORKFLOW, id, "ContourCutting/CutterManufacturer", "Zeta");
      SetText(TT_WORKFLOW, id, "ContourCutting/CutterModel", "Z-Router");
      SetTexts(TT_WORKFLOW, id, "Workflow/ContourCutName", {"Red", "Blue", "Green"});
      // The second method differs from the first in its first letter only; the pencil test relies
      // on that.
      SetTexts(TT_WORKFLOW, id, "Workflow/ContourCutMethod", {"Thru-cut", "thru-cut", "Draw"});
      SetTexts(TT_WORKFLOW, id, "Workflow/ZCC/CutMode", {"Speed", "Standard", "Quality"});
      SetNumbers<int>(TT_WORKFLOW, id, "Workflow/ZCC/HasAdvancedSetting", {1, 0, 0});
      // The advanced lists run parallel to the names too. "Red" has a line length of 4, a bit
      // diameter of 1, a grooving angle of 15 and a depth of 0.5; the other two names have zeros
      // and no advanced flag.
      SetNumbers<double>(TT_WORKFLOW, id, "Workflow/ZCC/LineLength", {4, 0, 0});
      SetNumbers<double>(TT_WORKFLOW, id, "Workflow/ZCC/BitDiameter", {1, 0, 0});
      SetNumbers<double>(TT_WORKFLOW, id, "Workflow/ZCC/GroovingAngle", {15, 0, 0});
      SetNumbers<double>(TT_WORKFLOW, id, "Workflow/ZCC/ZDepth", {0.5, 0, 0});
    }
    SetText(TT_WORKFLOW, kTable, "Workflow/Name", "Routing table");
    // The family-3 workflow cuts from a material list of its own cutter's maker.
    SetInt(TT_WORKFLOW, kRouter, "Workflow/ContourCut/MaterialTicketID", kMaterials);
    // These three texts together name the list's second material, which the choice shows as "Card
    // 300g,Paper".
    SetText(TT_WORKFLOW, kRouter, "ContourCutting/Material/Name", "Card");
    SetText(TT_WORKFLOW, kRouter, "ContourCutting/Material/Description", "300g");
    SetText(TT_WORKFLOW, kRouter, "ContourCutting/Material/Type", "Paper");
    SetText(TT_CUTMATERIAL, kMaterials, "ContourCutting/CutterManufacturer", "Zeta");
    // Name, description, type and GUID are parallel lists. In the choice the entries stand one
    // place lower, since "None" comes first: "Card" has index 2 there.
    SetTexts(TT_CUTMATERIAL, kMaterials, "Cutter/Material/Name", {"Foam", "Card", "Vinyl"});
    SetTexts(TT_CUTMATERIAL, kMaterials, "Cutter/Material/Description", {"5mm", "300g", "Gloss"});
    SetTexts(TT_CUTMATERIAL, kMaterials, "Cutter/Material/Type", {"Board", "Paper", "Film"});
    SetTexts(TT_CUTMATERIAL, kMaterials, "Cutter/Material/GUID", {"G-1", "G-2", "G-3"});

    SetText(TT_OUTPUTDEVICE, 1, "Output/Prn/Media/Name", "Banner 510");
    SetDouble(TT_OUTPUTDEVICE, 1, "Output/Prn/Media/Size/Width", 1000);
    SetDouble(TT_OUTPUTDEVICE, 1, "Output/Prn/Media/Size/Height", 500);
    // The thickness is seeded a thousand times smaller than it is shown in mm, 0.0002 for "0.20",
    // whereas width and height are seeded in mm as they are.
    SetDouble(TT_OUTPUTDEVICE, 1, "Output/Prn/Media/MediaThickness", 0.0002);
    // Several texts differ from their keys, for example "kExtractContour" and "Extract contour",
    // so a label that still shows its key fails the comparison.
    for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
             {"kMaterial", "Material"}, {"kMaterialThickness", "Thickness"}, {"kExtractContour", "Extract contour"},
             {"kContourColor", "CONTOUR COLOR"}, {"ContourSource", "Contour source"}, {"Method", "Method"},
             {"kMode", "Mode"}, {"kNone", "None"}, {"kOk", "OK"}, {"Cancel", "Cancel"}, {"kmm", "mm"},
             {"Enter Spot Color name", "Enter spot colour"}, {"ContourSourceError", "Contour source error"},
             {"ContourSourceAlreadyDefined", "Already defined"}, {"ContourSourceNameCannotBeEmptyValue", "Empty name"},
             {"CustomCutMethods", "Custom cut methods"}, {"Advancedcontoursettings", "Advanced contour settings"}})
      Translate(key, text);
  }
  // Has to run before Open. Without it the material choice holds nothing but "None" and is
  // disabled.
  void SupportCutMaterials() {
    SetNumbers<int>(TT_SUPPORTEDFEATURE, 2, "Feature/ID", {1, 2, 17});
  }
  // The dialog goes first because it works on the fixture's model through a plain pointer. The
  // opener is process-wide like the unit, and a test's opener captures that test's local
  // variables, so it must not outlive the test.
  void TearDown() override {
    m_dialog.reset();
    SetCustomCutMethodsOpener({});
    GetUnitConverter().SetUnit(m_unit);
    ModelFixture::TearDown();
  }

  // Shows the dialog without a modal loop, so the test goes on and pumps the events itself.
  void Open(int workflow) {
    Make(workflow);
    m_dialog->Show();  // the dialog's start fills the view
    uitest::Pump();
  }
  // Builds the dialog without showing it, for tests that run it modally. The model starts with the
  // first call and is kept for later ones in the same test, along with any pending edits; that is
  // why the loops discard them between rounds.
  void Make(int workflow) {
    if (!m_Model) StartModel();
    // The new dialog is built before the assignment destroys the old one, so tests that open
    // several reset m_dialog in between to avoid two dialogs on one model.
    m_dialog = std::make_unique<CQorvikContourCuttingDlg>(nullptr, m_Model.get(), wxID_ANY, workflow,
                                                          "CONTOUR CUTTING", wxDefaultPosition, wxDefaultSize,
                                                          wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxBORDER_NONE,
                                                          "CContourCuttingDlg");
    m_dialog->SetCutterModelIndex(0);
    m_dialog->SetCutterManufacturerId(kZeta);
    m_workflow = workflow;
  }
  // The choices of a column's editor.
  std::string Choices(int column) const {
    // Row 1 is the first one below the page box row. The editor comes with a counted reference,
    // which is released below; a column with another kind of editor gives an empty text.
    wxGridCellEditor* const editor = Grid()->GetCellEditor(1, column);
    std::string out;
    if (auto* const choice = dynamic_cast<VarnockGridCellChoiceEditor*>(editor))
      for (const wxString& entry : choice->GetChoices()) out += (out.empty() ? "" : "|") + entry.utf8_string();
    editor->DecRef();
    return out;
  }

  wxGrid* Grid() const { return dynamic_cast<wxGrid*>(m_dialog->FindWindow(kGridId)); }
  wxString Cell(int row, int column) const { return Grid()->GetCellValue(row, column); }
  // Gives -1 for a name the grid does not show. Deleting or renaming changes the rows, so tests
  // look a name up again instead of keeping its row.
  int RowOf(const wxString& name) const {
    for (int row = 0; row < Grid()->GetNumberRows(); ++row)
      if (Cell(row, 0) == name) return row;
    return -1;
  }
  wxChoice* Material() const { return wxDynamicCast(m_dialog->FindWindow(16188), wxChoice); }
  wxButton* DeleteButton() const { return wxDynamicCast(m_dialog->FindWindow(10011), wxButton); }

  // The grid's own events, as a finished cell edit or a click sends them.
  void ChangeCell(int row, int column, const wxString& value) {
    // SetCellValue from code sends no event, so the change is posted separately. The pump then
    // delivers it to the presenter, and the results can be checked when the helper returns.
    Grid()->SetCellValue(row, column, value);
    m_dialog->GetView()->PostCellChanged(row, column);
    uitest::Pump();
  }
  // The click is handled before ProcessEvent returns; the pump is for whatever the handler has
  // queued.
  void ClickCell(int row, int column) {
    wxGridEvent click(kGridId, wxEVT_GRID_CELL_LEFT_CLICK, Grid(), row, column);
    Grid()->GetEventHandler()->ProcessEvent(click);
    uitest::Pump();
  }
  // Types the text into the name cell's editor and closes it, which reports the edit.
  void EditName(int row, const wxString& text) {
    // After a new name is added its editor is already open. That editor is then used as it is,
    // since moving the cursor would close it first.
    if (!Grid()->IsCellEditControlEnabled()) {
      Grid()->SetGridCursor(row, 0);
      Grid()->EnableCellEditControl(true);
    }
    // A failed ASSERT leaves this helper only; the test that called it carries on.
    ASSERT_TRUE(Grid()->IsCellEditControlEnabled());
    wxGridCellEditor* const editor = Grid()->GetCellEditor(row, 0);
    auto* const text_ = wxDynamicCast(editor->GetControl(), wxTextCtrl);
    // The grid's attribute still holds a reference of its own, so the text control stays valid
    // after this release.
    editor->DecRef();
    ASSERT_NE(text_, nullptr);
    text_->SetValue(text);
    // Closing the editor stores its text in the cell and sends the grid's events, as leaving the
    // cell by hand does.
    Grid()->DisableCellEditControl();
    uitest::Pump();
  }
  std::vector<int> Selected() const {
    const wxArrayInt rows = Grid()->GetSelectedRows();
    return {rows.begin(), rows.end()};
  }
  // Drops the pending edits of a ticket, so that the next round of a loop starts from what the
  // server holds.
  void Discard(int type, int id) { BasePropertyAdapter().DiscardChanges(type, id); }
  void UpdateDeleteButton() {
    // Sends the update event at once. Otherwise the button's state would wait for the next idle
    // time, and a check right after a click could see the old one.
    DeleteButton()->UpdateWindowUI();
    uitest::Pump();
  }
  void PressCancel() {
    uitest::SendButtonClick(m_dialog->FindWindow(16140));
    uitest::Pump();
  }

  // Includes edits that are still pending, so it can differ from the server's list of the same
  // workflow.
  std::vector<std::string> WorkflowNames() {
    std::vector<wxString> names;
    m_Model->GetWorkflowContourCutName(names, m_workflow);
    return Texts(names);
  }
  std::vector<std::string> WorkflowMethods() {
    std::vector<wxString> methods;
    m_Model->GetWorkflowContourCutMethod(methods, m_workflow);
    return Texts(methods);
  }
  std::vector<std::string> WorkflowModes() {
    std::vector<wxString> modes;
    m_Model->GetWorkflowZccCutMode(modes, m_workflow);
    return Texts(modes);
  }
  // The system's lists as the driver reads them.
  std::vector<std::string> SystemNames() {
    wxArrayString names;
    m_Model->GetContourCutNameList(names);
    return Texts(std::vector<wxString>(names.begin(), names.end()));
  }
  std::vector<int> SystemTypes() {
    std::vector<int> types;
    m_Model->GetContourCutTypes(types);
    return types;
  }
  // What an immediate write sent: the driver's copy of the server's system ticket, nothing left
  // pending.
  // The server's list as seeded: what it holds while nothing was sent.
  static constexpr const char* kNamesAsSeeded = "Level 1|CutContour|Red|Blue|Green";
  std::string SentNames() { return ServerElements(TT_SYSTEM, kSystem, "System/ContourCutNameList"); }
  std::string SentTypes() { return ServerElements(TT_SYSTEM, kSystem, "System/ContourCutType"); }

  // Owns the dialog, which has no parent window that would delete it.
  std::unique_ptr<CQorvikContourCuttingDlg> m_dialog;
  // The workflow of the dialog made last; the Workflow* helpers read from it.
  int m_workflow = 0;
  int m_unit = UNIT_MM;
};

// The workflow has one entry, "Red" with a method the system does not know, while the system list
// has five names, so the grid shows both a stored and an unstored name.
TEST_F(ContourCuttingDialog, WithoutCutterOnlyNamesCanBeEdited) {
  Open(kNoCutter);
  ASSERT_EQ(Grid()->GetNumberRows(), 5);
  EXPECT_EQ(Cell(0, 0), "Bleed Box");  // the stored page box, 2
  EXPECT_EQ(Cell(1, 0), "CutContour");
  EXPECT_TRUE(Grid()->IsReadOnly(1, 0));   // predefined
  EXPECT_FALSE(Grid()->IsReadOnly(2, 0));  // user-added
  for (int row = 0; row < 5; ++row) {
    SCOPED_TRACE(row);
    for (int column = 1; column <= 3; ++column) EXPECT_TRUE(Grid()->IsReadOnly(row, column)) << column;
  }
  // No cutter: every stored method is replaced by the default, the stored mode kept.
  EXPECT_EQ(Cell(RowOf("Red"), 1), "Register");
  // "Red" keeps its stored mode. "Blue" is not in the workflow and shows the default, "Standard"
  // here, where the perforator's test expects "Normal".
  EXPECT_EQ(Cell(RowOf("Red"), 2), "Quality");
  EXPECT_EQ(Cell(RowOf("Blue"), 1), "Register");
  EXPECT_EQ(Cell(RowOf("Blue"), 2), "Standard");
  EXPECT_EQ(Grid()->GetColSize(0), 125);
  EXPECT_EQ(Grid()->GetColSize(3), 25);
  EXPECT_EQ(Grid()->GetColLabelValue(0), "Contour source");

  // The medium for reference, in the display unit; the switch; no cut materials on this server.
  EXPECT_EQ(m_dialog->FindWindow(16143)->GetLabel(), "Banner 510");
  EXPECT_EQ(m_dialog->FindWindow(16148)->GetLabel(), "1000.00");
  EXPECT_EQ(m_dialog->FindWindow(16145)->GetLabel(), "0.20");
  for (const int unit : {16146, 16149, 16152}) EXPECT_EQ(m_dialog->FindWindow(unit)->GetLabel(), "mm");
  EXPECT_EQ(m_dialog->FindWindow(16142)->GetLabel(), "Material");
  EXPECT_TRUE(wxDynamicCast(m_dialog->FindWindow(16153), wxCheckBox)->GetValue());
  // Cut material support was not seeded, which leaves "None" alone in a disabled choice.
  ASSERT_EQ(Material()->GetCount(), 1u);
  EXPECT_EQ(Material()->GetString(0), "None");
  EXPECT_FALSE(Material()->IsEnabled());
  EXPECT_EQ(m_dialog->GetSize(), wxSize(426, 540));
}

TEST_F(ContourCuttingDialog, PerforatorEditsModeOnlyForPerforation) {
  Open(kPerforator);
  const int red = RowOf("Red");
  const int blue = RowOf("Blue");
  // Stored "Through" and "Kiss" are not among the standard modes: both show the default.
  EXPECT_EQ(Cell(red, 1), "Perforation");
  EXPECT_EQ(Cell(red, 2), "Normal");
  EXPECT_EQ(Cell(blue, 1), "Kiss Cut");
  EXPECT_EQ(Cell(blue, 2), "Normal");
  // The mode follows the method in the same row: "Red" is cut with "Perforation" and can change
  // its mode, "Blue" with "Kiss Cut" cannot.
  EXPECT_FALSE(Grid()->IsReadOnly(red, 2));
  EXPECT_TRUE(Grid()->IsReadOnly(blue, 2));
  EXPECT_FALSE(Grid()->IsReadOnly(blue, 1));
  EXPECT_EQ(Choices(1), "Kiss Cut|Through Cut|Perforation|User defined");
  // "Normal" is shown as the default but is not offered as a choice, which matters for the fourth
  // case below.
  EXPECT_EQ(Choices(2), "Kiss|Through");

  // The rounds run one after another on the "Blue" row. Any method but "Perforation" sets the mode
  // to "Normal". Changing to "Perforation" keeps a mode that is among the choices, while "Normal"
  // is not and becomes the first choice, "Kiss".
  const struct {
    const char* modeBefore;
    const char* method;
    const char* mode;
  } cases[] = {
      {"Through", "Kiss Cut", "Normal"},
      {"Through", "Perforation", "Through"},
      {"Kiss", "Perforation", "Kiss"},
      {"Normal", "Perforation", "Kiss"},
      {"Kiss", "Through Cut", "Normal"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.modeBefore) + " " + c.method);
    // Written straight into the cell without an event, so the presenter first sees this mode when
    // the method changes.
    Grid()->SetCellValue(blue, 2, c.modeBefore);
    ChangeCell(blue, 1, c.method);
    EXPECT_EQ(Cell(blue, 2), c.mode);
    EXPECT_EQ(Grid()->IsReadOnly(blue, 2), std::string(c.method) != "Perforation");
    // Stored at the name's index, as pending changes of the workflow.
    EXPECT_EQ(WorkflowMethods()[1], c.method);
    // Index 1 is the place of "Blue" in the workflow's names, "Red" and "Blue"; its grid row is 3.
    EXPECT_EQ(WorkflowModes()[1], c.mode);
  }
  EXPECT_TRUE(Pending(TT_WORKFLOW, kPerforator));
  // The server still has the seeded method: cell edits wait as pending changes of the workflow and
  // are not written one by one.
  EXPECT_EQ(ServerTexts(TT_WORKFLOW, kPerforator, "Workflow/ContourCutMethod")[1], "Kiss Cut");
}

TEST_F(ContourCuttingDialog, NameMissingFromWorkflowIsAppendedWithAdvancedDefaults) {
  Open(kPerforator);
  // "Green" is in the system's list but not in this workflow, which holds "Red" and "Blue", so its
  // first edit has to append an entry at index 2.
  const int green = RowOf("Green");
  ChangeCell(green, 1, "Through Cut");
  EXPECT_EQ(WorkflowNames(), (std::vector<std::string>{"Red", "Blue", "Green"}));
  EXPECT_EQ(WorkflowMethods()[2], "Through Cut");
  EXPECT_EQ(WorkflowModes()[2], "Normal");
  Workflow workflow(kPerforator);
  std::vector<int> flags;
  workflow.GetZccHasAdvancedSettings(flags);
  // This workflow was seeded without advanced lists, so the flags and the depths hold the one
  // entry added for "Green", not three.
  EXPECT_EQ(flags, std::vector<int>{0});
  wxVector<double> depths;
  workflow.GetZccZDepths(depths);
  EXPECT_EQ(Doubles(depths), std::vector<double>{0});
}

// The advanced settings open on a click that meets three conditions: it hits the icon column, its
// row was already selected, and the method is spelled exactly as expected. The clicks below leave
// out one condition after another before the one that meets them all. Both routing families must
// behave alike.
TEST_F(ContourCuttingDialog, PencilOpensAdvancedSettingsOnRoutingCutters) {
  for (const int workflowId : {kRouter, kTable}) {
    SCOPED_TRACE(workflowId);
    Open(workflowId);
    const int red = RowOf("Red");    // "Thru-cut"
    const int blue = RowOf("Blue");  // "thru-cut": not one of the exact names
    ASSERT_EQ(Cell(red, 1), "Thru-cut");
    EXPECT_FALSE(Grid()->IsReadOnly(red, 1));
    EXPECT_FALSE(Grid()->IsReadOnly(red, 2));
    std::vector<wxString> titles;
    // Answers any modal dialog that comes up: it notes the title, sets the line length to 12.5 and
    // presses OK. As nothing else in this test opens a dialog, Count tells whether the pencil did.
    uitest::ModalAnswer answer([&](wxDialog& dialog) {
      titles.push_back(dialog.GetTitle());
      wxDynamicCast(dialog.FindWindow(13638), wxSpinCtrlDbl)->SetValue(12.5);
      uitest::SendButtonClick(dialog.FindWindow(wxID_OK));
      return dialog.GetReturnCode();
    });
    ClickCell(blue, 3);  // selects the row
    EXPECT_EQ(Selected(), std::vector<int>{blue});
    // The row is selected by now, so it is the lower-case method that keeps the dialog from
    // opening.
    ClickCell(blue, 3);
    EXPECT_EQ(answer.Count(), 0);
    // "Blue" was selected until now, so this click moves the selection and does no more.
    ClickCell(red, 3);  // selects the row only
    EXPECT_EQ(answer.Count(), 0);
    ClickCell(red, 0);  // not the pencil
    EXPECT_EQ(answer.Count(), 0);
    // Row selected, icon column, exact method name: this click opens the dialog.
    ClickCell(red, 3);
    ASSERT_EQ(answer.Count(), 1);
    // The translated text is "Advanced contour settings"; the dialog's title shows it in capitals.
    EXPECT_EQ(titles[0], "ADVANCED CONTOUR SETTINGS");
    Workflow workflow(workflowId);
    wxVector<double> lengths, diameters, angles, depths;
    workflow.GetZccLineLengths(lengths);
    workflow.GetZccBitDiameters(diameters);
    workflow.GetZccGroovingAngles(angles);
    workflow.GetZccZDepths(depths);
    // The line length of "Red" changes from 4 to 12.5. Its other settings and the zeros of the
    // other two names have to come through the dialog unchanged.
    EXPECT_EQ(Doubles(lengths), (std::vector<double>{12.5, 0, 0}));
    EXPECT_EQ(Doubles(diameters), (std::vector<double>{1, 0, 0}));
    EXPECT_EQ(Doubles(angles), (std::vector<double>{15, 0, 0}));
    EXPECT_EQ(Doubles(depths), (std::vector<double>{0.5, 0, 0}));
    std::vector<int> flags;
    workflow.GetZccHasAdvancedSettings(flags);
    EXPECT_EQ(flags, (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(WorkflowMethods()[0], "Thru-cut");
    EXPECT_EQ(WorkflowModes()[0], "Speed");
    m_dialog.reset();
    // Takes the pending 12.5 back out once the dialog is gone.
    Discard(TT_WORKFLOW, workflowId);
  }
}

TEST_F(ContourCuttingDialog, NoCutterOpensNoAdvancedSettings) {
  Open(kNoCutter);
  // Put into the cell without an event, so that the presenter does not replace it. Row 2 then has
  // the method name that opens the settings on a routing cutter, and the missing cutter is the one
  // reason left for them to stay closed.
  Grid()->SetCellValue(2, 1, "Thru-cut");
  uitest::ModalAnswer answer(wxID_CANCEL);
  ClickCell(2, 3);
  ClickCell(2, 3);
  EXPECT_EQ(answer.Count(), 0);
}

// Names are checked against the system's list before anything is sent, and an accepted rename goes
// to the server without waiting for OK. The test makes a cell edit pending first, to show that the
// rename neither sends it nor loses it.
TEST_F(ContourCuttingDialog, RenameChecksTheServerListAndLandsAtOnce) {
  Open(kPerforator);
  std::vector<std::string> messages;
  // Stays in force until the test ends, so every popup below is closed with OK and its text kept
  // in order.
  uitest::ModalAnswer answer([&](wxDialog& dialog) {
    if (auto* const popup = dynamic_cast<CInfoPopup*>(&dialog)) {
      messages.push_back(popup->GetMessage()->GetLabel().utf8_string());
      EXPECT_EQ(dialog.GetTitle(), "CONTOUR SOURCE ERROR");
    }
    return kPopupOk;
  });
  ChangeCell(RowOf("Red"), 1, "Kiss Cut");  // a pending edit, which the rename below leaves pending
  // "Red" exists already, and the comparison ignores letter case, so "red" is refused.
  EditName(RowOf("Blue"), "red");  // an existing name in another letter case
  EditName(RowOf("Blue"), "");
  EXPECT_EQ(messages, (std::vector<std::string>{"Already defined", "Empty name"}));
  EXPECT_EQ(SystemNames(), kSpotNames);
  EXPECT_EQ(SentNames(), kNamesAsSeeded);
  EXPECT_FALSE(Pending(TT_SYSTEM, kSystem));
  EXPECT_EQ(Cell(3, 0), "Blue");  // the grid shows the list again

  // Only the letter case changes: no rename at all.
  EditName(RowOf("Blue"), "BLUE");
  EXPECT_EQ(SentNames(), kNamesAsSeeded);

  // That "Blue" is found here also shows that the cell went back to its old spelling after "BLUE";
  // otherwise RowOf would give -1.
  EditName(RowOf("Blue"), "Navy");
  EXPECT_EQ(messages.size(), 2u);
  // The new name takes the old one's place, so the types still match by index.
  EXPECT_EQ(SentNames(), "Level 1|CutContour|Red|Navy|Green");
  EXPECT_EQ(SentTypes(), "0|0|1|1|1");
  EXPECT_FALSE(Pending(TT_SYSTEM, kSystem));
  // Only the workflow's entry goes to the server; the pending copy of its names is renamed too.
  EXPECT_EQ(ServerElements(TT_WORKFLOW, kPerforator, "Workflow/ContourCutName"), "Red|Navy");
  // The pending method of "Red" was not sent along: the server still has "Perforation", while the
  // pending copy two lines below has "Kiss Cut".
  EXPECT_EQ(ServerElements(TT_WORKFLOW, kPerforator, "Workflow/ContourCutMethod"), "Perforation|Kiss Cut");
  EXPECT_EQ(WorkflowNames(), (std::vector<std::string>{"Red", "Navy"}));
  EXPECT_EQ(WorkflowMethods(), (std::vector<std::string>{"Kiss Cut", "Kiss Cut"}));
  EXPECT_EQ(Cell(3, 0), "Navy");
}

TEST_F(ContourCuttingDialog, DeleteRemovesOnlyUserNames) {
  Open(kPerforator);
  ClickCell(1, 0);  // "CutContour", predefined
  // The button's state is worked out on an update event, not on the click itself.
  UpdateDeleteButton();
  EXPECT_FALSE(DeleteButton()->IsEnabled());
  ClickCell(RowOf("Blue"), 0);
  UpdateDeleteButton();
  EXPECT_TRUE(DeleteButton()->IsEnabled());
  uitest::SendButtonClick(DeleteButton());
  uitest::Pump();
  EXPECT_EQ(SentNames(), "Level 1|CutContour|Red|Green");
  // Name and type are removed at the same index. If one list kept its entry, the types after it
  // would belong to the wrong names.
  EXPECT_EQ(SentTypes(), "0|0|1|1");
  EXPECT_FALSE(Pending(TT_SYSTEM, kSystem));
  EXPECT_EQ(Grid()->GetNumberRows(), 4);

  // Several rows at once, a predefined one among them: the others go, the right ones.
  Grid()->SelectRow(1, false);
  Grid()->SelectRow(2, true);
  Grid()->SelectRow(3, true);
  // The selected rows are "CutContour", "Red" and "Green". Taking "Red" out of the list moves
  // "Green" from index 3 to 2, so a delete that used the old indexes unadjusted would miss it.
  uitest::SendButtonClick(DeleteButton());
  uitest::Pump();
  EXPECT_EQ(SentNames(), "Level 1|CutContour");
  EXPECT_EQ(SentTypes(), "0|0");
}

// The server refuses the system ticket's writes: the user is told, the grid shows the list as
// the server holds it, the workflow keeps its entry, and nothing waits to go with a later save.
TEST_F(ContourCuttingDialog, ARenameOrDeleteTheServerRefusesIsToldAndNotMade) {
  // Loads the delivered English texts, since the refusal's wording is compared below and the
  // fixture's translations do not include it.
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  Open(kPerforator);
  std::vector<std::string> messages;
  uitest::ModalAnswer answer([&](wxDialog& dialog) {
    if (auto* const popup = dynamic_cast<CInfoPopup*>(&dialog))
      messages.push_back(popup->GetMessage()->GetLabel().utf8_string());
    return kPopupOk;
  });
  // From here on each write to a system ticket fails, until clearFaults.
  Server().failCommand("write:" + std::to_string(TT_SYSTEM), COMERR_ACCESS_DENIED);
  EditName(RowOf("Blue"), "Navy");
  uitest::Pump();
  ClickCell(RowOf("Green"), 0);
  uitest::SendButtonClick(DeleteButton());
  uitest::Pump();
  const std::string refused = "The server refused the change: access denied. It was not made.";
  // One message for the rename and one for the delete, in that order.
  EXPECT_EQ(messages, (std::vector<std::string>{refused, refused}));
  EXPECT_EQ(SentNames(), kNamesAsSeeded);
  EXPECT_EQ(SystemNames(), kSpotNames) << "the driver shows what the server holds";
  EXPECT_FALSE(Pending(TT_SYSTEM, kSystem));
  EXPECT_EQ(WorkflowNames(), (std::vector<std::string>{"Red", "Blue"})) << "the workflow's cut keeps its name";
  EXPECT_EQ(Cell(3, 0), "Blue");
  EXPECT_EQ(Grid()->GetNumberRows(), 5);

  Server().clearFaults();
  // A rename sends the whole list. Had the refused "Navy" or the refused delete of "Green" been
  // left in the driver's copy, it would show up in this write.
  EditName(RowOf("Red"), "Crimson");
  EXPECT_EQ(SentNames(), "Level 1|CutContour|Crimson|Blue|Green") << "no refused name comes along";
  EXPECT_EQ(messages.size(), 2u);
}

TEST_F(ContourCuttingDialog, AddedNameIsWrittenOnlyOnceEdited) {
  Open(kPerforator);
  uitest::SendButtonClick(m_dialog->FindWindow(10010));
  // The row comes from the event queue.
  uitest::PumpUntil([&] { return Grid()->GetNumberRows() == 6; });
  // Row 5 is the new one, below the five seeded names. It exists in the grid alone for now:
  // neither the server's list nor the driver's copy has it.
  ASSERT_EQ(Grid()->GetNumberRows(), 6);
  EXPECT_EQ(Cell(5, 0), "Enter spot colour");
  EXPECT_EQ(Cell(5, 1), "Kiss Cut");
  EXPECT_EQ(Cell(5, 2), "Normal");
  EXPECT_TRUE(Grid()->IsCellEditControlEnabled());
  EXPECT_EQ(SentNames(), kNamesAsSeeded);
  EXPECT_EQ(SystemNames(), kSpotNames);
  EXPECT_FALSE(Pending(TT_SYSTEM, kSystem));

  // Types into the editor that the add has left open. Closing it with a real name is what writes
  // the entry.
  EditName(5, "Gold");
  EXPECT_EQ(SentNames(), "Level 1|CutContour|Red|Blue|Green|Gold");
  // A name added here gets type 1, so it can be edited and deleted later.
  EXPECT_EQ(SentTypes(), "0|0|1|1|1|1");
  EXPECT_EQ(Cell(5, 0), "Gold");
  EXPECT_EQ(Selected(), std::vector<int>{5});
  EXPECT_EQ(WorkflowNames(), (std::vector<std::string>{"Red", "Blue"}));  // not one of the workflow's
}

TEST_F(ContourCuttingDialog, GridGrowsAboveNineRows) {
  // Nine names are the most that still get the smaller grid.
  SetTexts(TT_SYSTEM, kSystem, "System/ContourCutNameList", {"L1", "A", "B", "C", "D", "E", "F", "G", "H"});
  SetNumbers<int>(TT_SYSTEM, kSystem, "System/ContourCutType", {0, 1, 1, 1, 1, 1, 1, 1, 1});
  Open(kPerforator);
  EXPECT_EQ(Grid()->GetNumberRows(), 9);
  EXPECT_EQ(Grid()->GetMinSize(), wxSize(345, 200));
  EXPECT_EQ(Grid()->GetSize(), wxSize(345, 200));
  // Looked at before the event queue runs: on a loaded machine the server's notice of the lists
  // set above can come after the click, and its refill rebuilds the grid without the unnamed row.
  uitest::SendButtonClick(m_dialog->FindWindow(10010));
  // The row just added is counted although it has no name on the server yet, and the tenth row
  // brings the larger size.
  EXPECT_EQ(Grid()->GetNumberRows(), 10);
  EXPECT_EQ(Grid()->GetMinSize(), wxSize(360, 210));
  EXPECT_EQ(Grid()->GetMaxSize(), wxSize(360, 210));
  EXPECT_EQ(Grid()->GetSize(), wxSize(360, 210));
}

TEST_F(ContourCuttingDialog, CutMaterialsOfTheCuttersMaker) {
  SupportCutMaterials();
  Open(kRouter);
  // "None" and the three seeded materials.
  ASSERT_EQ(Material()->GetCount(), 4u);
  EXPECT_EQ(Material()->GetString(0), "None");
  // An entry is built as the name, a space, the description, a comma and the type.
  EXPECT_EQ(Material()->GetString(2), "Card 300g,Paper");
  EXPECT_EQ(Material()->GetStringSelection(), "Card 300g,Paper");
  EXPECT_TRUE(Material()->IsEnabled());
  // SetSelection sends no event, so a choice event follows by hand. Entry 3 less the one for
  // "None" is index 2 of the material lists: "Vinyl" with "G-3".
  Material()->SetSelection(3);
  wxCommandEvent pick(wxEVT_CHOICE, 16188);
  pick.SetEventObject(Material());
  Material()->GetEventHandler()->ProcessEvent(pick);
  EXPECT_EQ(m_Model->GetWorkflowCutMaterialName(kRouter), "Vinyl");
  EXPECT_EQ(m_Model->GetWorkflowCutMaterialGUID(kRouter), "G-3");
}

TEST_F(ContourCuttingDialog, CutMaterialChoiceFallsBackToNone) {
  SupportCutMaterials();
  // The material list still belongs to the cutter's maker, so it is offered in full; only the
  // stored material cannot be found in it, and "None" is selected.
  SetText(TT_WORKFLOW, kRouter, "ContourCutting/Material/Name", "Steel");  // not in the list
  SetText(TT_WORKFLOW, kTable, "ContourCutting/CutterManufacturer", "Elsewhere");
  SetInt(TT_WORKFLOW, kTable, "Workflow/ContourCut/MaterialTicketID", kMaterials);
  Open(kRouter);
  EXPECT_EQ(Material()->GetCount(), 4u);
  EXPECT_EQ(Material()->GetSelection(), 0);
  EXPECT_TRUE(m_Log.Has("NOT available in control so setting to NONE", 4));
  m_dialog.reset();
  Open(kTable);  // another maker's materials
  // Here the list itself is held back, because its maker "Zeta" is not the cutter's "Elsewhere".
  // That leaves "None" alone and the choice disabled.
  EXPECT_EQ(Material()->GetCount(), 1u);
  EXPECT_FALSE(Material()->IsEnabled());
  EXPECT_TRUE(m_Log.Has("but cutter mismatch", 4));
}

// Which cutters are offered the material list: families 3 and 4 by maker, three models of
// family 4 under their maker's name.
TEST_F(ContourCuttingDialog, CutMaterialChoiceByCutterAndMaker) {
  SupportCutMaterials();
  // A second material ticket from another maker, so that the cases can pair a cutter with its own
  // maker's list or a foreign one.
  constexpr int kOtherMaterials = 6;
  SetText(TT_CUTMATERIAL, kOtherMaterials, "ContourCutting/CutterManufacturer", "Eurosystems");
  SetTexts(TT_CUTMATERIAL, kOtherMaterials, "Cutter/Material/Name", {"Acrylic"});
  SetTexts(TT_CUTMATERIAL, kOtherMaterials, "Cutter/Material/Description", {"3mm"});
  SetTexts(TT_CUTMATERIAL, kOtherMaterials, "Cutter/Material/Type", {"Sheet"});
  // A count of 1 means "None" alone; 4 and 2 are "None" and the three or one materials of the
  // ticket. Model 3200 gets no list with either maker. Models 1501 and 3202 get one although their
  // maker "Someone" differs from the list's.
  const struct {
    int workflow;
    int model;
    const char* maker;
    int materials;
    unsigned entries;
  } cases[] = {
      {kTable, 3434, "Zeta", kMaterials, 4},              // family 4, same maker, one of the three models
      {5, 3200, "Zeta", kMaterials, 1},                   // family 4, same maker, another model
      {6, 1501, "Someone", kOtherMaterials, 2},           // taken as the maker of its material list
      {7, 3202, "Someone", kOtherMaterials, 2},
      {8, 3200, "Someone", kOtherMaterials, 1},
      {9, 1510, "Eurosystems", kOtherMaterials, 1},       // family 7
      {10, 1400, "Eurosystems", kOtherMaterials, 2},      // family 3
  };
  for (const auto& c : cases) {
    SetInt(TT_WORKFLOW, c.workflow, "ContourCutting/CutterModelID", c.model);
    SetText(TT_WORKFLOW, c.workflow, "ContourCutting/CutterManufacturer", c.maker);
    SetInt(TT_WORKFLOW, c.workflow, "Workflow/ContourCut/MaterialTicketID", c.materials);
  }
  // All workflows are seeded before this loop, because the first Open starts the model.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model);
    Open(c.workflow);
    EXPECT_EQ(Material()->GetCount(), c.entries);
    // The choice is enabled exactly when there is something besides "None" to pick.
    EXPECT_EQ(Material()->IsEnabled(), c.entries > 1);
    m_dialog.reset();
  }
}

// The medium's labels follow the display unit.
TEST_F(ContourCuttingDialog, LabelsInTheDisplayUnit) {
  Translate("kInch", "inch");
  // Set before the dialog is made, because the view reads the unit's name in its constructor.
  GetUnitConverter().SetUnit(UNIT_INCH);
  Open(kNoCutter);
  // 1000 mm / 25.4 = 39.370 and 500 mm / 25.4 = 19.685.
  EXPECT_EQ(m_dialog->FindWindow(16148)->GetLabel(), "39.370");
  EXPECT_EQ(m_dialog->FindWindow(16151)->GetLabel(), "19.685");
  for (const int unit : {16146, 16149, 16152}) EXPECT_EQ(m_dialog->FindWindow(unit)->GetLabel(), "inch");
  EXPECT_TRUE(m_Log.Has("does not have Cut Material support", 4));
}

// With nothing but the shipped texts: the medium's thickness shows with as many decimals as the
// width and height beside it, in either unit.
TEST_F(ContourCuttingDialog, TheThicknessHasTheDecimalsOfItsNeighbours) {
  const ShippedTextsOnly shipped;
  ASSERT_TRUE(shipped.Loaded());
  // Counts the characters after the point: "0.008" has 5 with the point at index 1, so 5 - 1 - 1 =
  // 3. A text without a point counts as 0.
  const auto decimals = [](const wxString& text) {
    const int dot = text.Find('.');
    return dot == wxNOT_FOUND ? 0 : static_cast<int>(text.length()) - dot - 1;
  };
  // 0.2 mm / 25.4 is 0.00787, which shows as "0.008" with three decimals like the "39.370" beside
  // it. With two decimals it would read "0.01".
  const struct {
    int32_t unit;
    const char* thickness;  // 0.2 mm
  } cases[] = {{UNIT_MM, "0.20"}, {UNIT_INCH, "0.008"}};
  for (const auto& c : cases) {
    GetUnitConverter().SetUnit(c.unit);
    Open(kNoCutter);
    const wxString thickness = m_dialog->FindWindow(16145)->GetLabel();
    EXPECT_EQ(thickness, c.thickness);
    EXPECT_EQ(decimals(thickness), decimals(m_dialog->FindWindow(16148)->GetLabel())) << c.unit;
    EXPECT_EQ(decimals(thickness), decimals(m_dialog->FindWindow(16151)->GetLabel())) << c.unit;
    if (c.unit == UNIT_MM) {
      uitest::PumpPaints(m_dialog.get(), 2);
      EXPECT_FALSE(uitest::SaveCapture(m_dialog.get(), "ContourCuttingDialogShippedTexts").empty());
    }
    m_dialog.reset();
  }
}

TEST_F(ContourCuttingDialog, UserDefinedMethodComesFromTheOpener) {
  // Code 5100 is an accepted answer and 5101 a cancelled one. The last two cases end alike, with
  // the stored "Thru-cut": one accepts without choosing, the other chooses but cancels.
  const struct {
    const char* chosen;
    int code;
    const char* written;
  } cases[] = {
      {"Crease", 5100, "Crease"},        // in the system list
      {"Sculpt", 5100, "Register"},      // not: the default
      {"", 5100, "Thru-cut"},            // nothing chosen: the stored method
      {"Crease", 5101, "Thru-cut"},      // cancelled
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chosen);
    std::vector<CustomCutMethodsRequest> requests;
    // Stands in for the custom method dialog: it records the request and gives the case's answer
    // at once. It is set anew in each round because it refers to that round's own list of
    // requests.
    SetCustomCutMethodsOpener([&](const CustomCutMethodsRequest& request) {
      requests.push_back(request);
      return CustomCutMethodsAnswer{c.code, c.chosen};
    });
    Open(kRouter);
    ChangeCell(RowOf("Red"), 1, "User defined");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].title, "CUSTOM CUT METHODS");
    EXPECT_EQ(requests[0].ticketType, TT_WORKFLOW);
    EXPECT_EQ(requests[0].ticketId, kRouter);
    EXPECT_EQ(requests[0].style, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | 2);
    EXPECT_EQ(Cell(RowOf("Red"), 1), c.written);
    // Cell and workflow must agree, so "User defined" itself is not stored as a method.
    EXPECT_EQ(WorkflowMethods()[0], c.written);
    m_dialog.reset();
    // Brings the stored method of "Red" back to "Thru-cut", which the later cases expect as their
    // starting point.
    Discard(TT_WORKFLOW, kRouter);
  }
}

TEST_F(ContourCuttingDialog, UserDefinedWithoutOpenerKeepsTheStoredMethod) {
  Open(kRouter);
  ChangeCell(RowOf("Red"), 1, "User defined");
  // With no opener set there is no answer, so the cell returns from "User defined" to what the
  // workflow has stored.
  EXPECT_EQ(Cell(RowOf("Red"), 1), "Thru-cut");
  // A name the workflow lacks gets the default.
  ChangeCell(RowOf("CutContour"), 1, "User defined");
  EXPECT_EQ(Cell(RowOf("CutContour"), 1), "Register");
  EXPECT_TRUE(m_Log.Has("no custom cut method dialog is available, keeping Thru-cut", 4));
}

TEST_F(ContourCuttingDialog, CancelWithoutEditsWritesNothing) {
  Open(kRouter);
  // Counted after the dialog is open, so writes made while starting do not matter and any further
  // one must come from Cancel.
  const size_t writes = m_Sim.Records(dravix::SimRecord::Kind::Write).size();
  PressCancel();
  EXPECT_EQ(m_dialog->GetReturnCode(), 5101);
  EXPECT_FALSE(m_dialog->IsShown());
  EXPECT_FALSE(Pending(TT_WORKFLOW, kRouter));
  EXPECT_FALSE(Pending(TT_SYSTEM, kSystem));
  EXPECT_EQ(SentNames(), kNamesAsSeeded);
  EXPECT_EQ(m_Sim.Records(dravix::SimRecord::Kind::Write).size(), writes);
}

TEST_F(ContourCuttingDialog, CancelRestoresWorkflowAndServerLists) {
  Open(kRouter);
  // What Cancel has to bring back, read before the first edit.
  const auto names = WorkflowNames();
  const auto methods = WorkflowMethods();
  const auto modes = WorkflowModes();
  // From here the test makes one edit of each kind: a method, a mode, an appended entry, the
  // switch, a rename and a delete. The first four stay pending; rename and delete reach the server
  // at once, so for them Cancel has to write the old state back.
  ChangeCell(RowOf("Red"), 1, "Draw");
  ChangeCell(RowOf("Green"), 2, "Speed");
  ChangeCell(RowOf("CutContour"), 1, "Route");  // appended to the workflow
  wxCheckBox* const active = wxDynamicCast(m_dialog->FindWindow(16153), wxCheckBox);
  // As with the other controls, setting the value sends no event, so the check box event is sent
  // by hand below.
  active->SetValue(true);
  wxCommandEvent check(wxEVT_CHECKBOX, 16153);
  check.SetEventObject(active);
  active->GetEventHandler()->ProcessEvent(check);
  EditName(RowOf("Red"), "Crimson");
  ClickCell(RowOf("Blue"), 0);
  uitest::SendButtonClick(DeleteButton());
  uitest::Pump();
  // Shows that the rename and the delete really went out; without that the checks after Cancel
  // would prove nothing.
  ASSERT_EQ(SentNames(), "Level 1|CutContour|Crimson|Green");
  ASSERT_EQ(WorkflowNames()[0], "Crimson");

  PressCancel();
  // The server's lists and the workflow's renamed entry at once; nothing of the dialog stays
  // pending.
  EXPECT_EQ(SentNames(), "Level 1|CutContour|Red|Blue|Green");
  // The type list has to be whole again as well, or the restored names would have the wrong types.
  EXPECT_EQ(SentTypes(), "0|0|1|1|1");
  EXPECT_FALSE(Pending(TT_SYSTEM, kSystem));
  EXPECT_EQ(ServerElements(TT_WORKFLOW, kRouter, "Workflow/ContourCutName"), "Red|Blue|Green");
  EXPECT_FALSE(Pending(TT_WORKFLOW, kRouter));
  EXPECT_EQ(WorkflowNames(), names);
  EXPECT_EQ(WorkflowMethods(), methods);
  EXPECT_EQ(WorkflowModes(), modes);
  // The switch was not seeded for this workflow, so the state to return to is 0.
  EXPECT_EQ(m_Model->GetWorkflowContourCutActive(kRouter), 0);
  Workflow workflow(kRouter);
  wxVector<double> lengths, angles;
  workflow.GetZccLineLengths(lengths);
  workflow.GetZccGroovingAngles(angles);
  // The values seeded for "Red" come back at their old index, and the entry appended for
  // "CutContour" is gone from these lists too.
  EXPECT_EQ(Doubles(lengths), (std::vector<double>{4, 0, 0}));
  EXPECT_EQ(Doubles(angles), (std::vector<double>{15, 0, 0}));
  std::vector<int> flags;
  workflow.GetZccHasAdvancedSettings(flags);
  EXPECT_EQ(flags, (std::vector<int>{1, 0, 0}));
}

// OK keeps the edits; Cancel, Escape and the close box take them back alike.
TEST_F(ContourCuttingDialog, OkKeepsTheEditsInTheModalLoopAndEveryOtherWayOutTakesThemBack) {
  // Each way leaves the dialog with its return code and the method that "Blue" then has: the
  // edited "Perforation" after OK, the seeded "Kiss Cut" after the other three.
  const struct {
    const char* how;
    std::function<void(wxDialog&)> leave;
    int code;
    const char* method;
  } ways[] = {
      {"OK", [](wxDialog& d) { uitest::SendButtonClick(d.FindWindow(wxID_OK)); }, 5100, "Perforation"},
      {"Cancel", [](wxDialog& d) { uitest::SendButtonClick(d.FindWindow(16140)); }, 5101, "Kiss Cut"},
      {"Escape", [](wxDialog& d) { uitest::SendKey(&d, wxEVT_CHAR_HOOK, WXK_ESCAPE); }, 5101, "Kiss Cut"},
      {"close box", [](wxDialog& d) { d.Close(); }, 5101, "Kiss Cut"},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    Make(kPerforator);
    // The callback runs inside the modal loop: it edits a cell and then leaves, and
    // ShowModalAndThen returns the dialog's code.
    const int code = uitest::ShowModalAndThen(*m_dialog, [&](wxDialog& dialog) {
      ChangeCell(RowOf("Blue"), 1, "Perforation");
      way.leave(dialog);
    });
    EXPECT_EQ(code, way.code);
    EXPECT_EQ(WorkflowMethods()[1], way.method);
    if (way.code == 5100) {
      // OK keeps the edit as a pending change of the workflow.
      EXPECT_TRUE(Pending(TT_WORKFLOW, kPerforator));
    }
    m_dialog.reset();
    // Without this the edit kept by OK would still be there in the next round, and Cancel would
    // restore "Perforation" instead of the seeded method.
    Discard(TT_WORKFLOW, kPerforator);
  }
}

TEST_F(ContourCuttingDialog, PageBoxRowWritesTheChosenBox) {
  // Valid boxes are 0 to 4. The 9 lies outside, to show that displaying the first box does not
  // write 0 over the stored value.
  SetInt(TT_WORKFLOW, kPerforator, "Workflow/ContourCut/Level1BoxToCut", 9);
  Open(kPerforator);
  EXPECT_EQ(Cell(0, 0), "Bounding Box");  // outside the five: the first is shown
  // In row 0 the name column has a choice of page boxes instead of a text editor.
  Grid()->SetGridCursor(0, 0);
  Grid()->EnableCellEditControl(true);
  wxGridCellEditor* const editor = Grid()->GetCellEditor(0, 0);
  auto* const boxes = wxDynamicCast(editor->GetControl(), wxChoice);
  editor->DecRef();
  ASSERT_NE(boxes, nullptr);
  EXPECT_EQ(boxes->GetCount(), 5u);
  // Nothing was picked, so the stored 9 must survive the opening and closing of the editor.
  Grid()->DisableCellEditControl();  // closed without a pick
  uitest::Pump();
  EXPECT_EQ(m_Model->GetWorkflowContourCutLevel1BoxToCut(kPerforator), 9);
  Grid()->EnableCellEditControl(true);
  // The control pointer from the first opening is still good: closing the editor hides the control
  // and keeps it for the next use.
  boxes->SetSelection(4);
  Grid()->DisableCellEditControl();
  uitest::Pump();
  // Index 4, the last of the five boxes, is "Trim Box".
  EXPECT_EQ(m_Model->GetWorkflowContourCutLevel1BoxToCut(kPerforator), 4);
  EXPECT_EQ(WorkflowNames()[0], "Trim Box");
  EXPECT_EQ(Cell(0, 0), "Trim Box");
}

TEST_F(ContourCuttingDialog, ContourCuttingDialogScreenshot) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  SupportCutMaterials();
  // Ten names, one more than the smaller grid takes, so the picture shows the larger one and the
  // bounds below are checked where space is tightest.
  SetTexts(TT_SYSTEM, kSystem, "System/ContourCutNameList",
           {"Level 1", "CutContour", "Thru-cut", "Red", "Blue", "Green", "Orange", "Purple", "Gold", "Silver"});
  SetNumbers<int>(TT_SYSTEM, kSystem, "System/ContourCutType", {0, 0, 0, 1, 1, 1, 1, 1, 1, 1});
  SetInt(TT_WORKFLOW, kRouter, "Workflow/ConnectedPrinter/ID", 1);
  Open(kRouter);
  ASSERT_EQ(Grid()->GetNumberRows(), 10);
  uitest::PumpPaints(m_dialog.get(), 2);
  EXPECT_FALSE(uitest::SaveCapture(m_dialog.get(), "ContourCuttingDialog").empty());
  const wxSize client = m_dialog->GetClientSize();
  for (wxWindow* window : {m_dialog->FindWindow(16188), m_dialog->FindWindow(kGridId), m_dialog->FindWindow(10010),
                           m_dialog->FindWindow(10011), m_dialog->FindWindow(16140), m_dialog->FindWindow(wxID_OK)}) {
    // Turned into the dialog's client coordinates, so that a control cut off at the left, right or
    // bottom edge fails the checks.
    const wxRect rect(m_dialog->ScreenToClient(window->GetScreenPosition()), window->GetSize());
    EXPECT_GE(rect.GetLeft(), 0) << window->GetId();
    EXPECT_LE(rect.GetRight(), client.x) << window->GetId();
    EXPECT_LE(rect.GetBottom(), client.y) << window->GetId();
  }
  m_dialog->Hide();
}

// A person at the dialog, through the X server under a window manager.
class ContourCuttingTyping : public vtwm::UnderWindowManager<ContourCuttingDialog> {
 protected:
  // A click into the cell as it lies on the screen.
  void ClickIntoCell(int row, int column) {
    // CellToRect ignores scrolling. CalcScrolledPosition turns its position into one in the
    // visible grid window, and ClientToScreen gives the screen point that the click needs. Half
    // the width and height put it in the middle of the cell.
    const wxRect cell = Grid()->CellToRect(row, column);
    const wxPoint at = Grid()->CalcScrolledPosition(cell.GetPosition());
    const wxPoint screen = Grid()->GetGridWindow()->ClientToScreen(at + wxPoint(cell.width / 2, cell.height / 2));
    m_input.Click(screen.x, screen.y);
    // The click travels through the X server and arrives some time later, so events are pumped for
    // a while instead of once.
    uitest::PumpFor(150);
  }

  vtwm::RealInput m_input;
};

// A rename the server takes in the system's list but refuses in the workflow goes to neither:
// the list takes the old name back, the user is told the change was not made, and OK keeps
// the list and the workflow alike.
TEST_F(ContourCuttingTyping, ARenameTheWorkflowRefusesLeavesTheSystemListAsItWas) {
  ASSERT_TRUE(s_windowManager->Running());
  ASSERT_TRUE(m_input.Available());
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  Open(kPerforator);
  m_dialog->Raise();
  uitest::PumpFor(500);  // the window manager places the dialog
  uitest::PumpPaints(m_dialog.get(), 2);
  std::vector<std::string> messages;
  uitest::ModalAnswer answer([&](wxDialog& dialog) {
    if (auto* const popup = dynamic_cast<CInfoPopup*>(&dialog))
      messages.push_back(popup->GetMessage()->GetLabel().utf8_string());
    return kPopupOk;
  });
  // Writes to the system ticket still succeed. The rename therefore gets through in the list and
  // fails in the workflow, and the change already made has to be taken back.
  Server().failCommand("write:" + std::to_string(TT_WORKFLOW), COMERR_ACCESS_DENIED);
  const int blue = RowOf("Blue");
  // The first click selects the row, the next one puts the cursor into the name (a slow
  // machine may need one more).
  for (int click = 0; click < 4 && (click < 2 || Grid()->GetGridCursorRow() != blue); ++click) {
    ClickIntoCell(blue, 0);
    uitest::PumpFor(600);
  }
  // Typing goes to the cell under the cursor, so the test must not start before the cursor is on
  // "Blue".
  ASSERT_TRUE(uitest::PumpUntil([&] { return Grid()->GetGridCursorRow() == blue; }));
  // The first key opens the cell's editor; Return below closes it and starts the rename.
  m_input.Type("Navy");
  ASSERT_TRUE(uitest::PumpUntil([&] { return Grid()->IsCellEditControlEnabled(); }));
  m_input.Press(vtwm::Key::Return);
  ASSERT_TRUE(uitest::PumpUntil([&] { return !messages.empty(); })) << "the refusal is told";
  // Leaves time for a second message, which the comparison below would then catch.
  uitest::PumpFor(200);
  EXPECT_EQ(messages, std::vector<std::string>{"The server refused the change: access denied. It was not made."});
  // The list was written with "Navy" and then written back, so the server ends with the seeded
  // names.
  EXPECT_EQ(SentNames(), kNamesAsSeeded) << "the system's list keeps the old name";
  EXPECT_EQ(ServerElements(TT_WORKFLOW, kPerforator, "Workflow/ContourCutName"), "Red|Blue");
  EXPECT_EQ(SystemNames(), kSpotNames);
  EXPECT_EQ(WorkflowNames(), (std::vector<std::string>{"Red", "Blue"}));
  EXPECT_EQ(Cell(blue, 0), "Blue");
  uitest::PumpPaints(m_dialog.get(), 2);
  uitest::SaveCapture(m_dialog.get(), "contour_cutting_refused_rename");

  // Cleared before OK, so that a leftover "Navy" waiting to be saved would now get through and
  // show in the lists below.
  Server().clearFaults();
  const wxRect ok = m_dialog->FindWindow(wxID_OK)->GetScreenRect();
  m_input.Click(ok.x + ok.width / 2, ok.y + ok.height / 2);
  uitest::PumpFor(300);
  EXPECT_EQ(SentNames(), kNamesAsSeeded);
  EXPECT_EQ(ServerElements(TT_WORKFLOW, kPerforator, "Workflow/ContourCutName"), "Red|Blue");
  // OK brings no further message: nothing was left to be refused.
  EXPECT_EQ(messages.size(), 1u);
}

}  // namespace
