// The "Media Associated" section of a workflow's printer page: the presets of the workflow's
// printer, the one it uses, the user's pick and where the section applies.
#include <string>
#include <tuple>
#include <vector>

#include <wx/choice.h>
#include <wx/stattext.h>

#include "Adapter/PropertyAdapter.h"
#include "CustomControl/Button.h"
#include "Output/MediaPresetMapperProperties.h"
#include "PrinterPageFixture.h"

namespace printer_page_test {
namespace {

// A banner workflow on device 2, whose printer has the presets Vinyl and Canvas, and one on
// device 3 without presets.
constexpr int kBannerWorkflow = 9;
constexpr int kBannerDevice = 2;
constexpr int kVinyl = 11;
constexpr int kCanvas = 14;
constexpr int kBareWorkflow = 10;
constexpr int kBareDevice = 3;
// Device 1, which workflow 1 uses, names printer 101.
constexpr int kProofWorkflow = 1;
constexpr int kProofPrinter = 101;

// Passed to the fixture's Open as the factory of the section under test. It returns the base type,
// and Panel() casts back to the concrete class.
SubPropertiesPanelBase* MakeMapper(wxWindow* parent) {
  return new CMediaPresetMapperProperties(parent, wxID_ANY);
}

class MapperPanel : public PrinterPageFixture {
 protected:
  // The base fixture is set up first, since the tickets are seeded through its helpers. Workflow 9
  // gets a printer with two presets and workflow 10 a printer with none.
  void SetUp() override {
    PrinterPageFixture::SetUp();
    SetText(TT_WORKFLOW, kBannerWorkflow, "Workflow/Name", "Banner");
    SetInt(TT_WORKFLOW, kBannerWorkflow, "Workflow/ConnectedPrinter/ID", kBannerDevice);
    // Canvas is the second entry, so a selection taken from the ticket can be told from one that
    // merely falls on the first entry.
    SetInt(TT_WORKFLOW, kBannerWorkflow, "Workflow/MediaPresetId", kCanvas);
    SetText(TT_MEDIAPRESET, kVinyl, "MediaPreset/Name", "Vinyl");
    SetInt(TT_MEDIAPRESET, kVinyl, "MediaPreset/ConnectedPrinter/ID", kBannerDevice);
    SetText(TT_MEDIAPRESET, kCanvas, "MediaPreset/Name", "Canvas");
    SetInt(TT_MEDIAPRESET, kCanvas, "MediaPreset/ConnectedPrinter/ID", kBannerDevice);
    SetText(TT_WORKFLOW, kBareWorkflow, "Workflow/Name", "Bare");
    SetInt(TT_WORKFLOW, kBareWorkflow, "Workflow/ConnectedPrinter/ID", kBareDevice);
    // No preset is chosen: -1 is the id for which loading this workflow logs that the preset is
    // not valid.
    SetInt(TT_WORKFLOW, kBareWorkflow, "Workflow/MediaPresetId", -1);
  }
  // Hides the fixture's Open, so tests give only the workflow. The qualified call is needed
  // because the plain name would find this one-parameter function.
  void Open(int workflow) { PrinterPageFixture::Open(MakeMapper, workflow, wxSize(420, 220), "Media Associated"); }
  CMediaPresetMapperProperties* Panel() const { return PanelAs<CMediaPresetMapperProperties>(); }
  wxChoice* Choice() const { return Panel()->GetMediaPresetChoice(); }
  // Pairs each entry's text with its preset id. The panel keeps the id itself in the client data
  // pointer, so the pointer is cast back to a number and must not be dereferenced.
  std::vector<std::tuple<std::string, int>> Entries() const {
    std::vector<std::tuple<std::string, int>> entries;
    for (unsigned i = 0; i < Choice()->GetCount(); ++i)
      entries.emplace_back(Choice()->GetString(i).utf8_string(),
                           static_cast<int>(reinterpret_cast<wxIntPtr>(Choice()->GetClientData(i))));
    return entries;
  }
};

TEST_F(MapperPanel, ListsThePrintersPresetsAndShowsTheWorkflowsOne) {
  Open(kBannerWorkflow);
  EXPECT_EQ(Panel()->GetPanelId(), 2402);
  EXPECT_EQ(Panel()->GetLabel(), "CMediaPresetMapperProperties");
  EXPECT_EQ(Choice()->GetId(), 1302);
  // Checks text, id and order together: Vinyl (11) comes before Canvas (14).
  EXPECT_EQ(Entries(), (std::vector<std::tuple<std::string, int>>{{"Vinyl", kVinyl}, {"Canvas", kCanvas}}));
  EXPECT_EQ(Choice()->GetStringSelection(), "Canvas");
  EXPECT_EQ(Panel()->FindWindow(1301)->GetLabel(), "Choose the workflow's media preset");
  wxString hintText = Panel()->FindWindow(1304)->GetLabel();
  hintText.Replace("\n", " ");  // wrapped to the section's width
  EXPECT_EQ(hintText, "Create further media presets on the MEDIA tab when none of these suits the job.");
  auto* const hint = dynamic_cast<CImageButton*>(Panel()->FindWindow(1303));
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->GetBackgroundColour(), Panel()->GetBackgroundColour());
  // Filling the choice and setting its selection must not count as a pick by the user, or merely
  // opening the page would leave a change to send.
  EXPECT_FALSE(IsPending("Workflow/MediaPresetId", kBannerWorkflow)) << "loading writes nothing";
  uitest::PumpPaints(m_frame->Frame());
  uitest::SaveCapture(m_frame->Frame(), "MapperPanelScreenshot");
}

TEST_F(MapperPanel, APickIsAPendingChangeOfTheWorkflow) {
  Open(kBannerWorkflow);
  ASSERT_TRUE(Pick(Choice(), "Vinyl"));
  EXPECT_TRUE(IsPending("Workflow/MediaPresetId", kBannerWorkflow));
  // The pending value is already 11 while the server's ticket still holds 14, the id of Canvas.
  EXPECT_EQ(ValueOf("Workflow/MediaPresetId", kBannerWorkflow), kVinyl);
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kBannerWorkflow, "Workflow/MediaPresetId"), "14") << "not sent yet";
}

// The steps build on each other: each load starts from the entries and the selection the step
// before has left, so their order matters.
TEST_F(MapperPanel, APrinterWithoutPresetsKeepsTheEntriesAndAMissingPresetTheSelection) {
  Open(kBannerWorkflow);
  ASSERT_TRUE(Pick(Choice(), "Vinyl"));
  // Emptied here so that the message looked for below can come only from loading the bare
  // workflow.
  m_Log.Clear();
  Load(kBareWorkflow);
  EXPECT_EQ(Entries(), (std::vector<std::tuple<std::string, int>>{{"Vinyl", kVinyl}, {"Canvas", kCanvas}}));
  // Vinyl is the pick made on the banner workflow. It survives because the bare workflow brings
  // neither entries to refill the choice nor a valid preset to select.
  EXPECT_EQ(Choice()->GetStringSelection(), "Vinyl");
  EXPECT_TRUE(m_Log.Has("CMediaPresetMapperProperties::UpdateMediaPresetChoice: MediaPreset ID is not valid", 6));

  // An id the printer does not have leaves the selection as it is.
  ChangeQuietly("Workflow/MediaPresetId", kBannerWorkflow, 77);
  // 77 is neither 11 nor 14, so no entry matches after the refill and index 0, Vinyl, stays
  // selected.
  Load(kBannerWorkflow);
  EXPECT_EQ(Choice()->GetSelection(), 0) << "the refill selects the first entry";
  // Without a model the entries stay, the selection still follows the ticket.
  ChangeQuietly("Workflow/MediaPresetId", kBannerWorkflow, kCanvas);
  // The ticket names Canvas again before the model goes. The selection moving from index 0 to
  // Canvas therefore shows that it needs no model, while refilling the entries does.
  Panel()->SetModel(nullptr);
  Panel()->UpdateProperties();
  EXPECT_EQ(Entries().size(), 2u);
  EXPECT_EQ(Choice()->GetStringSelection(), "Canvas");
}

// Types 5 and 15 apply only with feature 5; the other listed types apply with or without it.
TEST_F(MapperPanel, AppliesByFeature5AndThePrinterType) {
  // The list is seeded without 5, so the first pass of the loop below runs without the feature.
  SetNumbers<int>(TT_SUPPORTEDFEATURE, 2, "Feature/ID", {1, 2, 9});
  Open(kProofWorkflow);
  const std::vector<std::tuple<int, bool, bool>> cases = {
      // printer type, applies without feature 5, applies with it
      {1, true, true}, {5, false, true}, {15, false, true}, {8, true, true}, {0, true, true}, {4, true, true}};
  // The pass without the feature has to come first: once 5 is set, nothing in the loop takes it
  // out again.
  for (const bool feature5 : {false, true}) {
    if (feature5) BasePropertyAdapter().SetIntValue(TT_SUPPORTEDFEATURE, 2, "Feature/ID", 5, 0);
    for (const auto& [type, withoutFeature, withFeature] : cases) {
      BasePropertyAdapter().SetIntValue(TT_PRINTER, kProofPrinter, "Output/Prn/Info/Manufacturer/PrnType", type, -1);
      // The panel is opened once and asked again after each change, so its answer has to follow
      // the current printer type and features rather than those it was opened with.
      EXPECT_EQ(Panel()->IsApplicable(), feature5 ? withFeature : withoutFeature)
          << "type " << type << (feature5 ? " with" : " without") << " feature 5";
    }
  }
}

}  // namespace
}  // namespace printer_page_test
