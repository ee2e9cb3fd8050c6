// The L25500 settings of preset 1, whose printer (options 1) is an L25500 with a medium list in
// its port-state ticket.
#include <string>
#include <vector>

#include "../../../../Common/PrinterSpecial/tests/fixtures.h"
#include "Adapter/QorvikMediaPrinterOptionsAdapter.h"
#include "Adapter/TicketTypes.h"
#include "ModelFixture.h"
#include "PrinterSpecial/MediumSettings.h"
#include "PrinterSpecial/QorvikHPL25500Data.h"

namespace {

constexpr int kModel = 3601;
constexpr int kQuality = 26102;
constexpr int kMedium = 7;
constexpr const char* kL25500 = "Output/Prn/Specific/L25500/";

// A print mode entry matching the built-in row of the model and quality.
std::string MatchingPrintMode(int quality) {
  // The row comes from the program's own table, so the entry follows it when its numbers change.
  // Without a row the result is an empty string, which the first test asserts against, so that a
  // missing row is reported there and not as a failed refresh.
  const PrintModeTableEntry* const row = FindPrintModeEntry(kModel, quality);
  if (!row) return "";
  // The attributes are copied from the row so that the entry agrees with it. Ink mode 6 becomes
  // "high" and other modes become "low".
  return "<printmodeList:printmode HorizResolution=\"" + std::to_string(row->horizontalResolution) +
         "\" VertResolution=\"" + std::to_string(row->verticalResolution) + "\" Bpp=\"" + std::to_string(row->Bpp) +
         "\" Passes=\"" + std::to_string(row->passes) + "\" Speed=\"" + std::to_string(row->speed) +
         "\" Direction=\"bidir\" Inklevel=\"" + (row->inkMode == 6 ? "high" : "low") +
         "\"><printmodeList:Selectors></printmodeList:Selectors></printmodeList:printmode>";
}

// The medium's settings: the fixture's, with the ones the tests look at given values of their own.
std::string MediumList(const std::string& mediumKey = std::to_string(kMedium)) {
  // The numbers after a name are the minimum, the maximum and the default, so Vacuum runs from 1
  // to 9 and starts at 6. The names differ from the getters in places: NavigableByOmas is read
  // back through GetAutoTracking, DryTemp through GetDryPrinting and DryPowerMin through
  // GetMinPower.
  const std::string properties =
      fixture::Setting("DryTemp", "40", "90", "55") + fixture::Setting("CureTemp") + fixture::Setting("HeatAirFlow") +
      fixture::Setting("AdvanceFactor", "-20", "20", "3") + fixture::Setting("InputTension") +
      fixture::Setting("Vacuum", "1", "9", "6") + fixture::Setting("DryWarmUpOffsetTemp") +
      fixture::Setting("CureWarmUpOffsetTemp") + fixture::Setting("DryCoolDownOffsetTemp") +
      fixture::Setting("CureCoolDownOffsetTemp") + fixture::Setting("NavigableByOmas", "0", "1", "false") +
      fixture::Setting("Cutter", "0", "1", "true") + fixture::Setting("DryPowerMin", "0.5", "2.25", "1.5");
  return fixture::List(fixture::Medium(mediumKey, properties, MatchingPrintMode(kQuality)));
}

// Sets up the tickets so that a refresh can find its medium: the printer's model, its option ids,
// and a preset that names the same medium and quality as the list. Tests add the medium list, and
// step entries where they need them, before LogIn.
class L25500Data : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    SetInt(TT_PRINTEROPTIONS, 1, "Output/Prn/Info/Manufacturer/PrnID", kModel);
    // These ids decide which settings count as supported. 115 is left out on purpose, since the
    // first test expects the heat airflow to be unsupported.
    SetNumbers<int>(TT_PRINTEROPTIONS, 1, "Output/Prn/Info/Option/ID",
                    {103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114});
    SetNumbers<int>(TT_PRINTEROPTIONS, 1, "Output/Prn/Info/Media/Spec/TypeID", {kMedium});
    SetTexts(TT_PRINTEROPTIONS, 1, "Output/Prn/Info/Media/Spec/TypeName", {"Banner"});
    // The preset's medium has to be the key used in MediumList, and the quality the one its print
    // mode was built from, or the refresh has nothing to load.
    SetInt(TT_MEDIAPRESET, 1, "Output/Prn/Media/Spec/TypeID", kMedium);
    SetInt(TT_MEDIAPRESET, 1, "Output/Prn/Specific/PrintQuality", kQuality);
  }
  void PutMediumList(const std::string& text) {
    // Ticket 101 is the port-state ticket that the first test expects the preset's adapter to
    // report.
    Server().setKey(TT_PORT, 101,
                    dravix::KeyValue::scalar("Port/Info/Media/Spec/MediumList/Data", dravix::TicketValue::binary(text)));
  }
  // The three lists are parallel: entry i gives the step and factor of the option whose id is
  // index[i], and the step size is step divided by factor. An option that is not listed keeps a
  // step size of 1, as the vacuum does in the first test.
  void PutSteps(const std::vector<int>& index, const std::vector<int>& step, const std::vector<int>& factor) {
    SetNumbers<int>(TT_PRINTEROPTIONS, 1, "Output/Prn/Info/Option/Sup/Index", index);
    SetNumbers<int>(TT_PRINTEROPTIONS, 1, "Output/Prn/Info/Option/Sup/Step", step);
    SetNumbers<int>(TT_PRINTEROPTIONS, 1, "Output/Prn/Info/Option/Sup/Factor", factor);
  }
};

TEST_F(L25500Data, RefreshTakesLimitsFromTheMediumAndValuesFromThePreset) {
  // Checked first because the refresh below depends on the built-in row.
  ASSERT_FALSE(MatchingPrintMode(kQuality).empty());
  PutMediumList(MediumList());
  // Both options get 25 / 10, which shows the two roundings: the integer advance factor (105) ends
  // at 2, the floating-point minimum power (114) at 2.5.
  PutSteps({105, 114}, {25, 25}, {10, 10});
  // 8 lies within the medium's 1 to 9 but differs from its default 6, so the checks below can tell
  // the stored value from the default.
  SetInt(TT_MEDIAPRESET, 1, std::string(kL25500) + "Vacuum", 8);
  LogIn();
  ASSERT_EQ(QorvikMediaSpecialSettingsAdapter(1).GetPortStatusTicketID(), 101);
  QorvikHPL25500Data data;
  data.SetTicket(TT_MEDIAPRESET, 1);
  ASSERT_EQ(data.Refresh(false), 1) << "the first refresh loads the medium";

  const L25500Setting advance = data.GetAdvanceFactor();
  EXPECT_EQ(advance.minValue, -20);
  EXPECT_EQ(advance.maxValue, 20);
  EXPECT_EQ(advance.defaultValue, 3);
  EXPECT_EQ(advance.currentValue, 3) << "none stored: the default";
  EXPECT_EQ(advance.stepSize, 2) << "25 / 10, truncated";
  EXPECT_DOUBLE_EQ(data.GetMinPower().stepSize, 2.5);
  EXPECT_DOUBLE_EQ(data.GetMinPower().defaultValue, 1.5);
  EXPECT_EQ(data.GetVacuum().currentValue, 8) << "a stored value wins";
  EXPECT_EQ(data.GetVacuum().defaultValue, 6);
  EXPECT_EQ(data.GetVacuum().stepSize, 1) << "an option without a step entry";
  EXPECT_EQ(data.GetDryPrinting().defaultValue, 55);
  // Yes/no settings carry a step size of -1 and a maximum of 1. Their defaults arrive as the texts
  // "true" and "false" and are read as 1 and 0.
  const struct {
    L25500Setting setting;
    int defaultValue;
  } yesNo[] = {{data.GetCutter(), 1}, {data.GetAutoTracking(), 0}};
  for (const auto& row : yesNo) {
    EXPECT_EQ(row.setting.stepSize, -1);
    EXPECT_EQ(row.setting.defaultValue, row.defaultValue);
    EXPECT_EQ(row.setting.maxValue, 1);
  }
  EXPECT_TRUE(data.IsMinPowerSupported());
  EXPECT_TRUE(data.IsCutterSupported());
  EXPECT_FALSE(data.IsHeatAirflowSupported()) << "115 is not listed";
  EXPECT_FALSE(Pending(TT_MEDIAPRESET, 1)) << "refreshing writes nothing";
}

TEST_F(L25500Data, StepFactorsOfZeroOrLessCountAsOne) {
  PutMediumList(MediumList());
  // A factor of 0 would divide by zero and a negative one would turn the step round: 30 / -3 would
  // be -10. Counted as one, the factors leave the steps 25, 30 and 7 as they are.
  PutSteps({105, 106, 114}, {25, 30, 7}, {0, -3, -1});
  LogIn();
  QorvikHPL25500Data data;
  data.SetTicket(TT_MEDIAPRESET, 1);
  ASSERT_EQ(data.Refresh(false), 1);
  EXPECT_EQ(data.GetAdvanceFactor().stepSize, 25);
  EXPECT_EQ(data.GetInputTension().stepSize, 30);
  EXPECT_DOUBLE_EQ(data.GetMinPower().stepSize, 7.0);
}

// A refresh that cannot load the medium leaves every record as it was and uses up the flag.
void ExpectFailedRefresh(QorvikHPL25500Data& data, int vacuumDefault) {
  // Set by hand so that the check after the refresh can see it cleared even though the refresh
  // fails.
  data.m_useLinearisationDefaults = true;
  EXPECT_EQ(data.Refresh(true), 0);
  EXPECT_FALSE(data.m_useLinearisationDefaults) << "the flag is used up";
  // The expected default depends on what came before: 6 if the medium was loaded earlier, 0 if the
  // records still hold their initial values.
  EXPECT_EQ(data.GetVacuum().defaultValue, vacuumDefault);
}

TEST_F(L25500Data, AMediumTheListLacksFailsAndKeepsTheRecords) {
  PutMediumList(MediumList());
  LogIn();
  QorvikHPL25500Data data;
  data.SetTicket(TT_MEDIAPRESET, 1);
  ASSERT_EQ(data.Refresh(false), 1);
  // The list holds medium 7 alone, so 8 cannot be found. The change is made through a separate
  // adapter of the same preset, and the data object sees it at its next refresh.
  QorvikMediaSpecialSettingsAdapter(1).SetIntByKey("Output/Prn/Media/Spec/TypeID", 8);
  ExpectFailedRefresh(data, 6);
  QorvikMediaSpecialSettingsAdapter(1).SetIntByKey("Output/Prn/Media/Spec/TypeID", kMedium);
  EXPECT_EQ(data.Refresh(false), 1) << "the medium changed back: loaded again";
}

TEST_F(L25500Data, AnUnreadableListFails) {
  // The text ends inside its first tag, so it cannot be parsed as XML.
  PutMediumList("<MediumList");
  LogIn();
  QorvikHPL25500Data data;
  data.SetTicket(TT_MEDIAPRESET, 1);
  ExpectFailedRefresh(data, 0);
  // These are the step sizes a record has before any medium was loaded.
  EXPECT_EQ(data.GetVacuum().stepSize, 1);
  EXPECT_DOUBLE_EQ(data.GetMinPower().stepSize, 0.1);
}

TEST_F(L25500Data, SettersAndResetWritePendingChangesOfThePreset) {
  PutMediumList(MediumList());
  LogIn();
  QorvikHPL25500Data data;
  data.SetTicket(TT_MEDIAPRESET, 1);
  ASSERT_EQ(data.Refresh(false), 1);
  data.SetVacuum(4);
  data.SetMinPower(2.0);
  EXPECT_EQ(data.GetVacuum().currentValue, 4);
  // A second adapter on the same preset reads what the setters stored. The -1 passed with each key
  // differs from the expected values, so a key that was not written cannot pass.
  QorvikMediaSpecialSettingsAdapter preset(1);
  EXPECT_EQ(preset.GetIntByKey(std::string(kL25500) + "Vacuum", -1), 4);
  EXPECT_DOUBLE_EQ(preset.GetDoubleByKey(std::string(kL25500) + "MinPower", -1), 2.0);
  // The refresh fills the records again from the ticket, so 4 has to come from the pending change
  // and not from the record the setter altered.
  EXPECT_EQ(data.Refresh(false), 1);
  EXPECT_EQ(data.GetVacuum().currentValue, 4) << "the pending value reads back";

  // The reset writes the medium's defaults over what was set, 6 over 4 and 1.5 over 2.0, and also
  // writes settings this test did not touch, such as the cutter, whose "true" is stored as 1.
  data.ResetToDefaults();
  EXPECT_EQ(preset.GetIntByKey(std::string(kL25500) + "Vacuum", -1), 6);
  EXPECT_DOUBLE_EQ(preset.GetDoubleByKey(std::string(kL25500) + "MinPower", -1), 1.5);
  EXPECT_EQ(preset.GetIntByKey(std::string(kL25500) + "Cutter", -1), 1);
  EXPECT_EQ(preset.GetIntByKey(std::string(kL25500) + "HeatAirflow", -1), 5);
  EXPECT_EQ(WritesTo(TT_MEDIAPRESET, 1), 0u) << "changes stay pending";

  QorvikHPL25500Data unbound;
  unbound.SetTicket(TT_MEDIAPRESET, -4);
  EXPECT_EQ(unbound.GetTicketId(), -4) << "the id stays as given";
}

}  // namespace
