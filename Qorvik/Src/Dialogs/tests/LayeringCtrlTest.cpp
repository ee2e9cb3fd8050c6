// The print-layer control on a seeded media preset's ticket: the rows and their numbering,
// the MasterID fingerprint deciding whether the stored modes are kept, the writes through the
// pending changes (none while the rows are only shown), and a master layer's change reaching
// the page's choice.
#include <string>
#include <vector>

#include <wx/choice.h>
#include <wx/sizer.h>

#include "Adapter/TicketUpdateList.h"
#include "CustomControl/Labels.h"
#include "MediaPresetPrinter/DeviceSpecialProperties.h"
#include "MediaPresetPrinter/LayeringCtrl.h"
#include "MgmtDialogFixture.h"

namespace mgmt_test {
namespace {

// The three keys belong together. IDs and PrintModeIDs are parallel arrays with one element per
// layer, and MasterID is the fingerprint of the setup they were stored for.
const char kIds[] = "Output/Prn/Specific/Layer/IDs";
const char kModes[] = "Output/Prn/Specific/Layer/PrintModeIDs";
const char kMaster[] = "Output/Prn/Specific/Layer/MasterID";

// Builds a layer that offers two modes, the given one and that plus 10, each with a short name and
// a longer text. Layer(5, 4, "Colour") offers "Mode 4" and "Mode 14", and picking the second turns
// its row label into "Colour in mode 14". The mode passed in is the layer's default.
LayerEntry Layer(int id, int mode, const char* label, bool master = false) {
  LayerEntry layer;
  layer.master = master;
  layer.layerId = id;
  layer.printModeId = mode;
  layer.label = label;
  layer.printModes = {{mode, {wxString::Format("Mode %d", mode), wxString::Format("%s in mode %d", label, mode)}},
                      {mode + 10, {wxString::Format("Mode %d", mode + 10), wxString::Format("%s in mode %d", label, mode + 10)}}};
  return layer;
}

class LayeringControl : public MgmtDialogFixture {
 protected:
  void TearDown() override {
    // The panel owns the control and the choice, so destroying the frame destroys both. It happens
    // before the base class ends the session, and the raw pointers below must not be used
    // afterwards.
    m_frame.reset();
    MgmtDialogFixture::TearDown();
  }
  void Make() {
    // Starts the session, so whatever a test stores in the ticket has to be set before Make.
    StartModel();
    m_frame = std::make_unique<uitest::TestFrame>(wxSize(1100, 300));
    m_control = new LayeringCtrl(m_frame->Panel());
    m_control->SetTicket(TT_MEDIAPRESET, kPreset);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_master = new wxChoice(m_frame->Panel(), wxID_ANY);
    // Stands for the page's own print mode choice. Its single entry carries mode 3, the page mode
    // most tests pass to SetLayers, and the choice takes ownership of the client object.
    m_master->Append("Mode 3", new ChoiceItemData(3));
    m_master->SetSelection(0);
    sizer->Add(m_master, 0, wxALL, 5);
    sizer->Add(m_control, 1, wxEXPAND | wxALL, 5);
    m_frame->Panel()->SetSizer(sizer);
    m_control->SetMasterChoice(m_master);
    // Each call is kept with its arguments, so a test can check both that the page was told and
    // that it was not told twice.
    m_control->SetChangeCallback([this](int mode, const wxString& text) { m_changes.emplace_back(mode, text); });
  }
  // The cells per line of the rows.
  std::vector<int> Lines() const {
    std::vector<int> lines;
    // Without a valid layer the control has no sizer, which gives an empty result. Otherwise each
    // nested sizer is one line, and the sizers within it are its cells; spacers and plain windows
    // are not counted.
    if (!m_control->GetSizer()) return lines;
    for (wxSizerItem* item : m_control->GetSizer()->GetChildren()) {
      if (!item->IsSizer()) continue;
      int cells = 0;
      for (wxSizerItem* cell : item->GetSizer()->GetChildren()) cells += cell->IsSizer() ? 1 : 0;
      lines.push_back(cells);
    }
    return lines;
  }
  // The window id of a row's choice is the layer's position in the list given to SetLayers, and
  // the label's id is that plus 1000. A skipped layer therefore leaves a gap: with layer 1
  // invalid, FindWindow(1) gives null and the third layer is still found at 2.
  wxChoice* RowChoice(int position) const { return dynamic_cast<wxChoice*>(m_control->FindWindow(position)); }
  wxString RowLabel(int position) const {
    wxWindow* label = m_control->FindWindow(1000 + position);
    return label ? label->GetLabel() : wxString("<none>");
  }
  // Looks at the server alone, so together with Ints it can tell a pending value from a saved one.
  std::vector<int> ServerInts(const char* key) {
    std::vector<int> out;
    for (const double v : ServerNumbers(TT_MEDIAPRESET, kPreset, key)) out.push_back(static_cast<int>(v));
    return out;
  }
  // As the page reads them: the pending changes, else the server.
  static std::vector<int> Ints(const char* key) {
    std::vector<int> out;
    BasePropertyAdapter().GetIntArray(TT_MEDIAPRESET, kPreset, key, out);
    return out;
  }
  static int Selected(wxChoice* choice) {
    const int item = choice->GetSelection();
    return item == wxNOT_FOUND ? -1 : static_cast<ChoiceItemData*>(choice->GetClientObject(item))->value;
  }

  LayeringCtrl* m_control = nullptr;
  wxChoice* m_master = nullptr;
  std::vector<std::pair<int, wxString>> m_changes;
};

TEST(LayerMasterID, TwoSignificantDigits) {
  // Resolutions are written with two significant digits: 720 becomes 7.2e+02, 1440 becomes
  // 1.4e+03, and 50 stays 50. The print mode follows after _P_, then the first list with an _L_
  // per element and the second with a _V_. Empty lists add nothing.
  EXPECT_EQ(LayeringCtrl::MakeLayerMasterID(720, 720, 3, {1, 2, 5}, {1, 2, -1}),
            "_X_7.2e+02_Y_7.2e+02_P_3_L_1_L_2_L_5_V_1_V_2_V_-1");
  EXPECT_EQ(LayeringCtrl::MakeLayerMasterID(600, 1440, -1, {}, {}), "_X_6e+02_Y_1.4e+03_P_-1");
  EXPECT_EQ(LayeringCtrl::MakeLayerMasterID(50, -1, 0, {7}, {7}), "_X_50_Y_-1_P_0_L_7_V_7");
  // 720.4 and 720.0 both round to 7.2e+02, so a tiny difference in either direction gives the same
  // fingerprint.
  EXPECT_EQ(LayeringCtrl::MakeLayerMasterID(720.4, 720.0, 3, {1}, {1}),
            LayeringCtrl::MakeLayerMasterID(720.0, 720.4, 3, {1}, {1}));
}

TEST_F(LayeringControl, ColumnsArrangeTheValidLayers) {
  struct Case {
    int layers;
    int columns;
    std::vector<int> lines;
  };
  Make();
  // Zero and negative column counts fall back to one layer per line. Five layers in four columns
  // give a line of 4 and one of 1. The same control is rebuilt for each case, so the result also
  // shows that the former rows are gone.
  for (const Case& c : {Case{3, 0, {1, 1, 1}}, Case{3, -2, {1, 1, 1}}, Case{5, 4, {4, 1}}, Case{2, 4, {2}}}) {
    std::vector<LayerEntry> layers;
    for (int i = 0; i < c.layers; ++i) layers.push_back(Layer(i + 1, 3, "Layer"));
    m_control->SetLayers(layers, 720, 720, 3);
    EXPECT_TRUE(m_control->BuildLayerRows(c.columns));
    EXPECT_EQ(Lines(), c.lines) << c.layers << " in " << c.columns;
  }
}

TEST_F(LayeringControl, AnInvalidLayerGetsNoRowButCountsInTheTicket) {
  struct Invalid {
    const char* name;
    LayerEntry layer;
  };
  LayerEntry noModes = Layer(2, 4, "Second");
  noModes.printModes.clear();
  Make();
  int page = 0;  // a print mode of the page per case, so that no case keeps the modes of another
  for (const Invalid& c : {Invalid{"negative id", Layer(-1, 4, "Second")}, Invalid{"negative mode", Layer(2, -1, "Second")},
                           Invalid{"no label", Layer(2, 4, "")}, Invalid{"no modes", noModes}}) {
    ++page;
    m_control->SetLayers({Layer(1, 3, "First"), c.layer, Layer(5, 6, "Third")}, 720, 720, page);
    ASSERT_TRUE(m_control->BuildLayerRows(4));
    EXPECT_NE(RowChoice(0), nullptr) << c.name;
    EXPECT_EQ(RowChoice(1), nullptr) << c.name;
    EXPECT_NE(RowChoice(2), nullptr) << c.name;
    // The numbers shown count valid rows only, so the third layer is labelled 2. The ticket arrays
    // keep all three elements, the invalid one with the id and mode it was given.
    EXPECT_EQ(RowLabel(0), "1 : First") << c.name;
    EXPECT_EQ(RowLabel(2), "2 : Third") << c.name;
    EXPECT_EQ(Ints(kIds), (std::vector<int>{1, c.layer.layerId, 5})) << c.name;
    EXPECT_EQ(Ints(kModes), (std::vector<int>{3, c.layer.printModeId, 6})) << c.name;
    // The _L_ part repeats the ids as given, while the _V_ part has -1 for the layer without a
    // row, even where its id is a valid 2. A layer that becomes valid later thus changes the
    // fingerprint.
    const std::string expected = "_X_7.2e+02_Y_7.2e+02_P_" + std::to_string(page) + "_L_1_L_" +
                                 std::to_string(c.layer.layerId) + "_L_5_V_1_V_-1_V_5";
    EXPECT_EQ(PendingText(TT_MEDIAPRESET, kPreset, kMaster), expected) << c.name;
  }
  for (const char* key : {kIds, kModes, kMaster})
    EXPECT_EQ(ServerValue(TT_MEDIAPRESET, kPreset, key), "<none>") << key << ": pending until saved";
}

// The stored resolution goes into the MasterID in the ticket and the other one is given to the
// control. The modes are those expected to be selected and written afterwards.
struct StoredCase {
  const char* name;
  double storedResolution;
  double resolution;
  std::vector<int> modes;
  // Makes the test framework print the case name instead of the raw bytes of the struct.
  friend void PrintTo(const StoredCase& c, std::ostream* out) { *out << c.name; }
};

class StoredModes : public LayeringControl, public ::testing::WithParamInterface<StoredCase> {};

// Each case stores its ticket before the session starts.
TEST_P(StoredModes, AreKeptOnlyUnderTheSameMasterID) {
  const StoredCase& c = GetParam();
  SetNumbers<int>(TT_MEDIAPRESET, kPreset, kIds, {1, 2});
  // 13 and 14 are the second mode of each layer, while 3 and 4 are the defaults, so the selection
  // tells which source won.
  SetNumbers<int>(TT_MEDIAPRESET, kPreset, kModes, {13, 14});
  SetText(TT_MEDIAPRESET, kPreset, kMaster,
          LayeringCtrl::MakeLayerMasterID(c.storedResolution, c.storedResolution, 3, {1, 2}, {1, 2}));
  Make();
  m_control->SetLayers({Layer(1, 3, "White"), Layer(2, 4, "Colour")}, c.resolution, c.resolution, 3);
  ASSERT_TRUE(m_control->BuildLayerRows(4));
  EXPECT_EQ(Selected(RowChoice(0)), c.modes[0]);
  EXPECT_EQ(Selected(RowChoice(1)), c.modes[1]);
  EXPECT_EQ(Ints(kModes), c.modes);
  EXPECT_EQ(ServerInts(kModes), (std::vector<int>{13, 14})) << "pending until saved";
}

// 600 against 720 gives 6e+02 and 7.2e+02, so the defaults 3 and 4 replace the stored modes. 720
// against 720.4 gives the same text, and the stored modes stay.
INSTANTIATE_TEST_SUITE_P(Cases, StoredModes,
                         ::testing::Values(StoredCase{"Same", 720, 720, {13, 14}},
                                           StoredCase{"OtherResolution", 600, 720, {3, 4}},
                                           StoredCase{"NearResolution", 720, 720.4, {13, 14}}),
                         [](const ::testing::TestParamInfo<StoredCase>& info) { return std::string(info.param.name); });

TEST_F(LayeringControl, NoValidLayerRemovesTheThreeKeys) {
  SetNumbers<int>(TT_MEDIAPRESET, kPreset, kIds, {1, 2});
  SetNumbers<int>(TT_MEDIAPRESET, kPreset, kModes, {13, 14});
  SetText(TT_MEDIAPRESET, kPreset, kMaster, "_X_7.2e+02");
  Make();
  // One layer fails by its negative id, the other by its empty label, so no row is left to build.
  m_control->SetLayers({Layer(-1, 3, "White"), Layer(2, 4, "")}, 720, 720, 3);
  EXPECT_FALSE(m_control->BuildLayerRows(4));
  EXPECT_EQ(m_control->GetSizer(), nullptr);
  for (const char* key : {kIds, kModes, kMaster})
    EXPECT_TRUE(GetTicketUpdateList()->IsKeyChanged(TT_MEDIAPRESET, kPreset, key)) << key;
  EXPECT_TRUE(Ints(kIds).empty());
  EXPECT_TRUE(Ints(kModes).empty());
  EXPECT_EQ(PendingText(TT_MEDIAPRESET, kPreset, kMaster), "<none>");
  EXPECT_EQ(ServerInts(kModes), (std::vector<int>{13, 14})) << "pending until saved";
}

TEST_F(LayeringControl, AChoiceWritesTheLayersModeAndFollowsTheMasterLayer) {
  Make();
  // The invalid layer in the middle keeps its element, so the row at position 2 has to write the
  // third array element. Writing by row number would hit the second one instead.
  m_control->SetLayers({Layer(1, 3, "White", true), Layer(-1, 0, "Gone"), Layer(5, 4, "Colour")}, 720, 720, 3);
  ASSERT_TRUE(m_control->BuildLayerRows(4));
  // The second valid row (position 2) is no master: its key element only.
  ASSERT_TRUE(Pick(RowChoice(2), "Mode 14"));
  std::vector<int> pending;
  BasePropertyAdapter().GetIntArray(TT_MEDIAPRESET, kPreset, kModes, pending);
  EXPECT_EQ(pending, (std::vector<int>{3, 0, 14}));
  EXPECT_EQ(RowLabel(2), "2 : Colour in mode 14");
  EXPECT_TRUE(m_changes.empty());
  // The master layer: the page's choice, its callback and the MasterID follow.
  ASSERT_TRUE(Pick(RowChoice(0), "Mode 13"));
  EXPECT_EQ(Selected(m_master), 13);
  // The page's choice had no entry for mode 13, so one is added and selected. The _P_ part of the
  // MasterID moves from 3 to 13 with it, which keeps the stored modes valid for the new page mode.
  EXPECT_EQ(m_master->GetCount(), 2u);
  ASSERT_EQ(m_changes.size(), 1u);
  EXPECT_EQ(m_changes[0].first, 13);
  EXPECT_EQ(m_control->GetPrintModeId(), 13);
  EXPECT_EQ(PendingText(TT_MEDIAPRESET, kPreset, kMaster), "_X_7.2e+02_Y_7.2e+02_P_13_L_1_L_-1_L_5_V_1_V_-1_V_5");
  EXPECT_EQ(RowLabel(0), "1 : White in mode 13");
  // Choosing the mode the page already shows calls no callback.
  ASSERT_TRUE(Pick(RowChoice(0), "Mode 13"));
  EXPECT_EQ(m_changes.size(), 1u);
}

// Rows that are only shown write nothing; what they stand for goes into the pending changes with
// the save, or with the user's first choice in them, unless the keys changed since.
TEST_F(LayeringControl, ShownRowsWriteNothingUntilTheSaveOrAChoiceTakesThem) {
  Make();
  m_control->SetLayers({Layer(1, 3, "White", true), Layer(5, 4, "Colour")}, 720, 720, 3);
  // Drops the pending changes so that each of the three parts below starts from an unchanged
  // ticket.
  const auto discard = [] {
    int type = TT_MEDIAPRESET, id = kPreset;
    BasePropertyAdapter().DiscardChanges(type, id);
  };
  ASSERT_TRUE(m_control->ShowLayerRows(4));
  EXPECT_EQ(Selected(RowChoice(1)), 4);
  EXPECT_FALSE(Pending(TT_MEDIAPRESET, kPreset));
  // The result tells whether anything was written. The second call returns false because the rows
  // shown were already taken over.
  EXPECT_TRUE(m_control->WriteShownLayers());
  EXPECT_EQ(Ints(kIds), (std::vector<int>{1, 5}));
  EXPECT_EQ(Ints(kModes), (std::vector<int>{3, 4}));
  EXPECT_EQ(PendingText(TT_MEDIAPRESET, kPreset, kMaster), "_X_7.2e+02_Y_7.2e+02_P_3_L_1_L_5_V_1_V_5");
  EXPECT_FALSE(m_control->WriteShownLayers()) << "written once";
  discard();

  ASSERT_TRUE(m_control->ShowLayerRows(4));
  ASSERT_TRUE(Pick(RowChoice(1), "Mode 14"));
  // Only the mode of one row was picked, but the ids are written as well. The shown state goes in
  // first, {3, 4}, and the choice then changes its own element to 14.
  EXPECT_EQ(Ints(kIds), (std::vector<int>{1, 5}));
  EXPECT_EQ(Ints(kModes), (std::vector<int>{3, 14}));
  discard();

  ASSERT_TRUE(m_control->ShowLayerRows(4));
  // A one-element array holding 7, set after the rows were shown. The control must leave this
  // newer edit alone and must not add ids that don't belong to it.
  BasePropertyAdapter().SetIntVector(TT_MEDIAPRESET, kPreset, kModes, wxVector<int>(1, 7));
  EXPECT_FALSE(m_control->WriteShownLayers()) << "another edit came first";
  EXPECT_EQ(Ints(kModes), (std::vector<int>{7}));
  EXPECT_TRUE(Ints(kIds).empty());
  for (const char* key : {kIds, kModes, kMaster}) EXPECT_EQ(ServerValue(TT_MEDIAPRESET, kPreset, key), "<none>") << key;
}

TEST_F(LayeringControl, LayerRowsScreenshot) {
  Make();
  m_control->SetLayers({Layer(1, 3, "White underprint", true), Layer(2, 4, "Colour"), Layer(3, 5, "Varnish"),
                        Layer(4, 6, "Second white"), Layer(5, 7, "Top coat")},
                       720, 720, 3);
  ASSERT_TRUE(m_control->BuildLayerRows(4));
  // The frame is shown and laid out before the capture so that the rows have their final places in
  // the picture. Five layers in four columns also show the wrap to a second line.
  m_frame->Show();
  m_frame->Panel()->Layout();
  Capture(m_frame->Frame(), "LayerRowsScreenshot");
  EXPECT_EQ(Lines(), (std::vector<int>{4, 1}));
}

}  // namespace
}  // namespace mgmt_test
