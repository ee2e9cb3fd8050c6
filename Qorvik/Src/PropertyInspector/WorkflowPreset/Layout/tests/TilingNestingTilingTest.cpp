// The tiling section: loading a workflow without tiling keys, the conflict warning, the tiling
// types' writes, the tile counts' minimum, the nesting options, the manual tiles, unit changes,
// the overlap dialog's opener, and how it looks.
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/filename.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "CustomControl/Labels.h"
#include "Event/ViewEvents.h"
#include "Layout/QorvikTilingProperties.h"
#include "Layout/TilingTabForm.h"
#include "SpinControl/SpinCtrlDbl.h"
#include "TilingNestingFixture.h"
#include "TilingOverlapDlg/TilingOverlapDialogOpener.h"

namespace tiling_nesting_test {
namespace {

// The helpers act on the form's controls as a user would and then pump, so that a test can compare
// the pending values, the server's values and the order of the key writes. Settings are seeded
// before Open, which loads them into the form.
class Tiling : public LayoutFixture {
 protected:
  // Tiling on without anything it conflicts with.
  void SeedTilingOn() {
    // Both keys are needed: a missing footer state alone already brings up the conflict warning.
    SetInt(TT_WORKFLOW, kWorkflow, "Workflow/Tiling/Active", 1);
    SetInt(TT_WORKFLOW, kWorkflow, "Footer/State", 0);
  }
  CQorvikTilingTab_5_0* Form() const { return m_manager->page->tiling->GetForm(); }
  static void Select(wxRadioButton* radio) {
    // SetValue on a wxWidgets radio button sends no event, so the handler is reached by an event
    // built here.
    radio->SetValue(true);
    wxCommandEvent event(wxEVT_RADIOBUTTON, radio->GetId());
    event.SetEventObject(radio);
    event.SetInt(1);
    radio->GetEventHandler()->ProcessEvent(event);
    uitest::Pump();
  }
  // The click's handler runs at once; queued key changes follow on the next pump.
  static void Check(wxCheckBox* box, bool checked, bool pump = true) {
    box->SetValue(checked);
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetEventObject(box);
    event.SetInt(checked ? 1 : 0);
    box->GetEventHandler()->ProcessEvent(event);
    if (pump) uitest::Pump();
  }
  static void TypeInto(wxSpinCtrlDbl* spin, const char* text) {
    // ChangeValue replaces the text silently; the sync then makes the control take the text over,
    // including its range check.
    spin->GetTextCtrl()->ChangeValue(text);
    spin->SyncValueFromText(true);
    uitest::Pump();
  }
  std::vector<std::string> TakeTilingWrites() {
    std::vector<std::string> out;
    for (const std::string& key : m_writes->Take())
      // The preset bar marks edited settings as no preset; the manual tiles go with every edit.
      if (key.rfind("Edit/Tiling/Tile/", 0) != 0 && key != "Edit/Tiling/IsManualTiling" && key != "Edit/Tiling/PresetID")
        out.push_back(key);
    return out;
  }
};

TEST_F(Tiling, AWorkflowWithoutTilingKeysShowsTheDefaults) {
  Open();
  CQorvikTilingTab_5_0* const form = Form();
  EXPECT_FALSE(CaptionChecked(kTilingSection));
  EXPECT_TRUE(form->m_standard->GetValue());
  EXPECT_FALSE(form->m_custom->GetValue());
  EXPECT_DOUBLE_EQ(form->m_tilesAcross->GetValue(), 4);
  EXPECT_DOUBLE_EQ(form->m_tilesDown->GetValue(), 3);
  for (wxCheckBox* box : {form->m_printTileNumber, form->m_printPrinterName, form->m_printFileName,
                          form->m_printResolution, form->m_rotate180, form->m_nestAll})
    EXPECT_FALSE(box->GetValue()) << box->GetId();
  // The missing size reads 0, which the fields ignore: they keep the form's value moved into range.
  EXPECT_DOUBLE_EQ(form->m_tileWidth->GetMin(), 25.4);
  EXPECT_DOUBLE_EQ(form->m_tileWidth->GetMax(), 1000);
  EXPECT_DOUBLE_EQ(form->m_tileHeight->GetMax(), 2000);
  // Only the lower bound is checked, since the value kept by the form is not fixed by any stored
  // setting.
  EXPECT_GE(form->m_tileWidth->GetValue(), 25.4);
  EXPECT_FALSE(form->IsEnabled());
  EXPECT_FALSE(HasPendingChanges());
  EXPECT_EQ(m_manager->page->tiling->GetPanelId(), 2104);
  // The last constructor argument selects another panel id, 3103 instead of 2104, with the same
  // label.
  auto* const other = new QorvikTilingProperties(m_frame->Panel(), wxID_ANY, wxDefaultPosition, wxDefaultSize, 1);
  EXPECT_EQ(other->GetPanelId(), 3103);
  EXPECT_EQ(other->GetLabel(), "TilingProperties");
  other->Destroy();
}

TEST_F(Tiling, SwitchingOnAsksWhenItWouldDisableOtherFeatures) {
  // Automatic nesting conflicts with tiling. The footer state is left unseeded as well, so it
  // would also cause the warning.
  SetInt(TT_WORKFLOW, kWorkflow, "Workflow/AutomaticNesting", 1);
  Open();
  {
    std::vector<wxString> shown;
    // The answer 5101 declines the warning, and the caption must fall back to unchecked with no
    // change pending. The block ends this answer before the accepting one is installed.
    uitest::ModalAnswer cancel([&](wxDialog& dialog) {
      shown.push_back(dialog.GetTitle());
      return 5101;
    });
    ClickCaption(kTilingSection, true);
    EXPECT_EQ(shown, std::vector<wxString>{"WARNING"});
  }
  EXPECT_FALSE(CaptionChecked(kTilingSection));
  EXPECT_FALSE(HasPendingChanges());

  uitest::ModalAnswer ok(5100);
  ClickCaption(kTilingSection, true);
  EXPECT_EQ(ok.Count(), 1);
  // Accepting turns tiling on and the nesting keys off in one go, but only as pending changes; the
  // server still holds 1 for automatic nesting.
  EXPECT_EQ(Pending("Workflow/Tiling/Active"), 1);
  EXPECT_EQ(Pending("Nesting/AllowRotation"), 0);
  EXPECT_EQ(Pending("Workflow/AutomaticNesting"), 0);
  EXPECT_EQ(ServerNumbers(TT_WORKFLOW, kWorkflow, "Workflow/AutomaticNesting"), std::vector<double>{1});
  EXPECT_TRUE(CaptionChecked(kTilingSection));
  EXPECT_FALSE(CaptionChecked(kNestingSection));
}

TEST_F(Tiling, AMissingFooterStateCountsAsAFooterInUse) {
  Open();
  // Nothing is seeded here, so the warning comes from the absent footer key alone.
  uitest::ModalAnswer cancel(5101);
  ClickCaption(kTilingSection, true);
  EXPECT_EQ(cancel.Count(), 1);
  EXPECT_FALSE(HasPendingChanges());
}

TEST_F(Tiling, TilingTypesWriteTheirFields) {
  SeedTilingOn();
  Open();
  CQorvikTilingTab_5_0* const form = Form();
  ASSERT_TRUE(CaptionChecked(kTilingSection));
  EXPECT_FALSE(form->m_tileWidth->IsEnabled());
  // Writes recorded while opening are discarded, so that the next comparison sees only those of
  // the selection.
  m_writes->Take();

  Select(form->m_numberOfTiles);
  // The order is part of the expectation: the type is written first, then the vertical and the
  // horizontal count.
  EXPECT_EQ(TakeTilingWrites(), (std::vector<std::string>{"Edit/Tiling/TilingType", "Edit/Tiling/NumberOfTilesVert",
                                                          "Edit/Tiling/NumberOfTilesHori"}));
  // Vert is the number of tiles down and Hori the number across, so the form's defaults of 4
  // across and 3 down give 3 and 4.
  EXPECT_EQ(Pending("Edit/Tiling/NumberOfTilesVert"), 3);
  EXPECT_EQ(Pending("Edit/Tiling/NumberOfTilesHori"), 4);
  EXPECT_TRUE(form->m_tilesAcross->IsEnabled());

  // Text outside the field's range is no value: nothing is written.
  TypeInto(form->m_tilesAcross, "0");
  EXPECT_EQ(Pending("Edit/Tiling/NumberOfTilesHori"), 4);
  TypeInto(form->m_tilesAcross, "2");
  EXPECT_EQ(Pending("Edit/Tiling/NumberOfTilesHori"), 2);

  Select(form->m_custom);
  EXPECT_EQ(Pending("Edit/Tiling/TilingType"), 2);
  // No tile size was stored, so the fields stand at their minimum of 25.4 mm and selecting the
  // custom type writes that.
  EXPECT_DOUBLE_EQ(Pending("Edit/Tiling/TileWidthMM"), 25.4);
  EXPECT_DOUBLE_EQ(Pending("Edit/Tiling/TileHeightMM"), 25.4);
  EXPECT_TRUE(form->m_tileWidth->IsEnabled());
  EXPECT_FALSE(form->m_tilesAcross->IsEnabled());
}

TEST_F(Tiling, RotatingEveryOtherTileTurnsNestingRotationOff) {
  SeedTilingOn();
  SetInt(TT_WORKFLOW, kWorkflow, "Edit/Tiling/AllowNesting", 1);
  SetInt(TT_WORKFLOW, kWorkflow, "Edit/Tiling/AllowRotation", 1);
  Open();
  CQorvikTilingTab_5_0* const form = Form();
  ASSERT_TRUE(form->m_allowRotation->IsEnabled());
  // Without the pump the form is seen just as the click handler left it, before the queued refresh
  // puts the stored value back into the box.
  Check(form->m_rotate180, true, false);
  EXPECT_FALSE(form->m_allowRotation->GetValue());
  EXPECT_FALSE(form->m_allowRotation->IsEnabled());
  uitest::Pump();
  // The refresh after the preset bar's write shows the stored value again, still disabled.
  EXPECT_FALSE(form->m_allowRotation->IsEnabled());
  EXPECT_EQ(Pending("Edit/Tiling/Rotate180"), 1);
  EXPECT_EQ(Pending("Edit/Tiling/AllowRotation"), 1);  // as stored: not written
  Check(form->m_rotate180, false);
  EXPECT_TRUE(form->m_allowRotation->IsEnabled());
}

TEST_F(Tiling, ChangingTheSettingsDropsTheManualTilesAsAPendingChange) {
  SeedTilingOn();
  SetInt(TT_WORKFLOW, kWorkflow, "Edit/Tiling/IsManualTiling", 1);
  // Two manual tiles are stored, with their left edges at 0 and 500 mm.
  SetNumbers<double>(TT_WORKFLOW, kWorkflow, "Edit/Tiling/Tile/LeftMM", {0, 500});
  Open();
  // Switching tiling itself keeps them.
  ClickCaption(kTilingSection, false);
  // Nothing was written to the key, so it still reads the seeded 1.
  EXPECT_EQ(Pending("Edit/Tiling/IsManualTiling"), 1);
  ClickCaption(kTilingSection, true);

  Check(Form()->m_printTileNumber, true);
  EXPECT_EQ(Pending("Edit/Tiling/PrintTileNumber"), 1);
  // The flag now reads -12345, the same value that the unseeded PrintTileNumber gives after the
  // revert below. The server keeps both the flag and the tile positions meanwhile, which is why
  // Revert can bring the manual tiles back.
  EXPECT_EQ(Pending("Edit/Tiling/IsManualTiling"), -12345);
  EXPECT_EQ(ServerNumbers(TT_WORKFLOW, kWorkflow, "Edit/Tiling/IsManualTiling"), std::vector<double>{1});
  EXPECT_EQ(ServerNumbers(TT_WORKFLOW, kWorkflow, "Edit/Tiling/Tile/LeftMM"), (std::vector<double>{0, 500}));

  m_manager->Revert();
  uitest::Pump();
  EXPECT_EQ(Pending("Edit/Tiling/IsManualTiling"), 1);
  EXPECT_EQ(Pending("Edit/Tiling/PrintTileNumber"), -12345);
}

TEST_F(Tiling, AUnitChangeConvertsTheTileSizeAndWritesNothing) {
  SeedTilingOn();
  SetInt(TT_WORKFLOW, kWorkflow, "Edit/Tiling/TilingType", 2);
  SetDouble(TT_WORKFLOW, kWorkflow, "Edit/Tiling/TileWidthMM", 210);
  Open(UNIT_MM);
  CQorvikTilingTab_5_0* const form = Form();
  EXPECT_DOUBLE_EQ(form->m_tileWidth->GetValue(), 210);
  // Earlier writes are taken away first, so that the empty list below speaks for the unit change
  // alone.
  m_writes->Take();
  GetUnitConverter().SetUnit(UNIT_INCH);
  // The converter is switched before the event is sent, because the handler has to find the new
  // unit when it recalculates the fields.
  wxCommandEvent changed(EVT_MEASUREMENT_UNIT_CHANGED, UNIT_INCH);
  m_manager->page->tiling->GetEventHandler()->ProcessEvent(changed);
  uitest::Pump();
  // 210 mm / 25.4 = 8.2677 inch, shown with three decimals. The minimum of 25.4 mm becomes 1 inch.
  EXPECT_EQ(form->m_tileWidth->GetTextCtrl()->GetValue(), "8.268");
  EXPECT_NEAR(form->m_tileWidth->GetMin(), 1.0, 1e-9);
  EXPECT_EQ(form->m_sizeUnit->GetLabel(), GetUnitConverter().GetUnitName());
  EXPECT_TRUE(m_writes->Take().empty());
  EXPECT_FALSE(HasPendingChanges());
}

TEST_F(Tiling, TheOverlapButtonUsesTheInstalledOpener) {
  SeedTilingOn();
  Open();
  struct Call {
    int workflow;
    wxString title;
    bool withModel;
  };
  std::vector<Call> calls;
  {
    // Installing an opener returns the one before it, which is put back at the end of the block.
    // The lambda refers to the local list of calls, so it must not stay installed beyond this
    // test.
    const TilingOverlapDialogOpener previous =
        SetTilingOverlapDialogOpener([&](wxWindow* parent, IModel* model, int workflow, const wxString& title) {
          // The last field is true only if both the model and the parent window are the expected
          // ones.
          calls.push_back({workflow, title, model == m_Model.get() && parent == m_manager->page->tiling});
          return 5101;
        });
    uitest::SendButtonClick(Form()->m_overlapGlue);
    uitest::Pump();
    SetTilingOverlapDialogOpener(previous);
  }
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].workflow, kWorkflow);
  EXPECT_EQ(calls[0].title, "OVERLAP / GLUE AREA");
  EXPECT_TRUE(calls[0].withModel);

  // Without an opener the click is only logged.
  uitest::SendButtonClick(Form()->m_overlapGlue);
  uitest::Pump();
  // The click leaves one log entry naming the dialog and changes no setting.
  EXPECT_EQ(m_Log.Find("CQorvikTilingOverlapDlg", 4).size(), 1u);
  EXPECT_FALSE(HasPendingChanges());
}

TEST_F(Tiling, TilingPanelScreenshot) {
  SeedTilingOn();
  SetInt(TT_WORKFLOW, kWorkflow, "Edit/Tiling/TilingType", 1);
  SetInt(TT_WORKFLOW, kWorkflow, "Edit/Tiling/PrintTileNumber", 1);
  Open(UNIT_MM);
  // The capture takes the whole frame, so the nesting section is folded away to leave the tiling
  // section in view.
  m_manager->page->CollapseFoldPanel(kNestingSection, true);
  uitest::Pump();
  QorvikTilingProperties* const panel = m_manager->page->tiling;
  ASSERT_TRUE(uitest::PumpPaints(panel));
  const std::string path = uitest::SaveCapture(m_frame->Frame(), "TilingPanelScreenshot");
  EXPECT_TRUE(wxFileName::FileExists(path));
  const wxRect inside(wxPoint(0, 0), panel->GetForm()->GetClientSize());
  for (wxWindow* child : panel->GetForm()->GetChildren()) {
    // Hidden controls are not held to the layout check.
    if (!child->IsShown()) continue;
    EXPECT_TRUE(inside.Contains(child->GetRect())) << child->GetId();
  }
}

}  // namespace
}  // namespace tiling_nesting_test
