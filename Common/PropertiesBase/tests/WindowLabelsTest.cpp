// Relabelling a form: the colon rule by language, buttons, the unit placeholder, missing and
// repeated ids and an empty table.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/stattext.h>

#include <settara/ISettara.h>

#include "../../../gatekin/tests/TestSupport.h"
#include "HelperClass/UnitConverter.h"
#include "HelperClass/WindowLabels.h"
#include "Localization/TranslationDictionary.h"
#include "UiTestSupport.h"

namespace {

// Ids of the controls that SetUp creates; the tests use 9999 as an id that none of them has.
constexpr int kWidthLabel = 101;
constexpr int kHeightLabel = 102;
constexpr int kApplyButton = 103;
constexpr int kUnitLabel = 104;

// Builds a small form with two static texts, a button and a unit label, and gives each test its
// own settings file and translations.
class WindowLabels : public ::testing::Test {
 protected:
  void SetUp() override {
    m_settings = GetSettara();
    ASSERT_TRUE(m_settings->Initialize(m_folder.Path() + "/Veltrope_Config.xml"));
    // "Breite" comes without a colon and "Höhe:" with one, so both sides of the colon rule can be
    // tested.
    for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
             {"kWidth", "Breite"}, {"kHeight", "Höhe:"}, {"kApply", "Anwenden"}, {"kInch", "Zoll"}, {"m", "Meter"}})
      Translate(key, text);
    m_frame.Show();
    // The controls belong to the frame's panel, which destroys them; the fixture only keeps
    // pointers.
    m_width = new wxStaticText(m_frame.Panel(), kWidthLabel, "Width:");
    m_height = new wxStaticText(m_frame.Panel(), kHeightLabel, "Height:");
    m_apply = new wxButton(m_frame.Panel(), kApplyButton, "Apply:");
    m_unit = new wxStaticText(m_frame.Panel(), kUnitLabel, "mm");
  }
  // The dictionary and the unit converter outlive the test, so the added keys are removed and the
  // unit is set to inch. This also runs after a failed ASSERT in SetUp.
  void TearDown() override {
    for (const auto& key : m_translated) GetTranslationDictionary()->current.erase(key);
    GetUnitConverter().SetUnit(UNIT_INCH);
    GetUnitConverter().SetUnit(UNIT_INCH);
    if (m_settings) m_settings->Release();
  }
  // Notes the key as well, because TearDown erases exactly the keys noted here.
  void Translate(const std::string& key, const std::string& text) {
    GetTranslationDictionary()->current[key] = text;
    m_translated.push_back(key);
  }
  // Returns UTF-8, so that a label such as "Höhe:" compares equal to the literal in the test.
  std::string LabelOf(wxWindow* window) const { return window->GetLabel().utf8_string(); }

  gatekin::test::TempFolder m_folder;
  ISettara* m_settings = nullptr;
  uitest::TestFrame m_frame;
  wxStaticText* m_width = nullptr;
  wxStaticText* m_height = nullptr;
  wxButton* m_apply = nullptr;
  wxStaticText* m_unit = nullptr;
  std::vector<std::string> m_translated;
};

// "Breite" becomes "Breite:" for de_DE and en_US but stays bare for Japanese and Chinese, whatever
// the case of the code, as ZH_cn shows.
TEST_F(WindowLabels, TheColonRuleFollowsTheLanguageAndAppliesToStaticTextsOnly) {
  const WINDOW_LABEL_ENTRY table[] = {{kWidthLabel, "kWidth"}, {kHeightLabel, "kHeight"}, {kApplyButton, "kApply"}};
  struct Case {
    const char* language;
    const char* width;
  };
  for (const Case& c : {Case{"de_DE", "Breite:"}, Case{"en_US", "Breite:"}, Case{"ja_JP", "Breite"},
                        Case{"ZH_cn", "Breite"}, Case{"zh_tw", "Breite"}}) {
    m_settings->SetLanguageCode(c.language);
    // Both labels are reset for each language; otherwise "Breite:" left by de_DE would let en_US
    // pass even if nothing were translated.
    m_width->SetLabel("Width:");
    m_apply->SetLabel("Apply:");
    TranslateWindowLabels(m_frame.Panel(), table, 3);
    EXPECT_EQ(LabelOf(m_width), c.width) << c.language;
    // The colon is part of the translation here, so it also stays for ja_JP.
    EXPECT_EQ(LabelOf(m_height), "Höhe:") << c.language << ": a translation with its colon gets no second one";
    EXPECT_EQ(LabelOf(m_apply), "Anwenden") << c.language << ": a button keeps its text";
  }
}

// The key "kmm" stands for the unit: inch is looked up as "kInch" and gives "Zoll", metre as "m"
// and gives "Meter".
TEST_F(WindowLabels, TheUnitPlaceholderShowsTheCurrentUnitOfEachCall) {
  const WINDOW_LABEL_ENTRY table[] = {{kUnitLabel, "kmm"}};
  GetUnitConverter().SetUnit(UNIT_INCH);
  TranslateWindowLabels(m_frame.Panel(), table, 1);
  EXPECT_EQ(LabelOf(m_unit), "Zoll");
  GetUnitConverter().SetUnit(UNIT_M);
  // The same table is used again, so a unit remembered from the first call would still show
  // "Zoll".
  TranslateWindowLabels(m_frame.Panel(), table, 1);
  EXPECT_EQ(LabelOf(m_unit), "Meter");
}

// Japanese adds no colon, so the labels can be compared with the bare translations.
TEST_F(WindowLabels, MissingIdsAreSkippedTheLastEntryWinsAndAnEmptyTableDoesNothing) {
  m_settings->SetLanguageCode("ja_JP");
  const WINDOW_LABEL_ENTRY table[] = {
      {9999, "kWidth"}, {kWidthLabel, "kApply"}, {kWidthLabel, "kWidth"}, {kApplyButton, "kMissingKey"}};
  // A count of zero or below must leave the labels as SetUp made them, although the table itself
  // has entries.
  TranslateWindowLabels(m_frame.Panel(), table, 0);
  TranslateWindowLabels(m_frame.Panel(), table, -1);
  EXPECT_EQ(LabelOf(m_width), "Width:");
  EXPECT_EQ(LabelOf(m_apply), "Apply:");

  // Id 9999 finds no control and is passed over. The width label first gets "Anwenden" and then
  // "Breite", as the entries are applied in table order.
  TranslateWindowLabels(m_frame.Panel(), table, 4);
  EXPECT_EQ(LabelOf(m_width), "Breite");
  EXPECT_EQ(LabelOf(m_apply), "kMissingKey") << "a key without translation shows itself";
}

}  // namespace
