/*
 * Checks the step from XML text to MediumListData, before any number is converted, so the expected
 * values are strings. Most tests build a list with the fixtures, parse it and inspect the maps;
 * the last one also covers file input and unusable buffers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "PrinterSpecial/MediumListXml.h"
#include "fixtures.h"

namespace {
// Uses EXPECT because gtest's ASSERT needs a void function. The buffer is gone on return, so the
// tests also rely on the data not pointing into it.
MediumListData Parse(const std::string& text, const std::string& filter = "") {
  GetXmlBuffer buffer(text.c_str(), 0);
  MediumListData data;
  EXPECT_TRUE(ParseMediumList(data, buffer.GetBuffer(), filter));
  return data;
}
}  // namespace

// Position decides where a setting goes: the first DryTemp belongs to the medium, while those
// after the Condition element belong to that condition.
TEST(MediumListXml, ReadsMediaConditionsAndPrintModes) {
  const std::string text = fixture::List(
      fixture::Medium("10", fixture::Setting("DryTemp", "40", "90", "60") +
                                "<property:Condition Passes=\"8\" Direction=\"bidir\"/>" +
                                fixture::Setting("DryTemp", "50", "95", "70") +
                                "<property:Setting name=\"OnlyName\"/><property:Setting min=\"1\"/>"
                                "<property:Setting name=\"\" min=\"1\"/>"
                                "<property:Condition><property:Setting name=\"Nested\" min=\"1\"/></property:Condition>",
                      fixture::PrintMode("8", "bidir",
                                         "<printmodeList:Selector key=\"k\" value=\"v\"/>"
                                         "<printmodeList:Selector key=\"\" value=\"x\"/>"
                                         "<printmodeList:Selector key=\"y\" value=\"\"/>")) +
      fixture::Medium("", "", "") + fixture::Medium("11", fixture::Setting("Vacuum"), ""));
  const MediumListData data = Parse(text);
  EXPECT_EQ(data.counter, "17");
  ASSERT_EQ(data.media.size(), 2u);  // the medium without a key is not collected

  const MediumData& m = data.media.at("10");
  EXPECT_EQ(m.longName, "Long 10");
  EXPECT_EQ(m.shortName, "S10");
  EXPECT_EQ(m.version, "3");
  EXPECT_EQ(m.properties.at("DryTemp").at("min"), "40");
  // The fixture wrote "0", so this "false" comes from the parser; settings under a condition get
  // "true".
  EXPECT_EQ(m.properties.at("DryTemp").at("cond"), "false");
  EXPECT_EQ(m.properties.count("DryTemp"), 1u);
  // The name serves as the map key and is not repeated among the attributes.
  EXPECT_EQ(m.properties.at("DryTemp").count("name"), 0u);
  ASSERT_EQ(m.conditions.size(), 1u);  // the condition without attributes is not added
  const auto& pairs = m.conditions[0].attributes;
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[0].first, "Direction");  // name order
  EXPECT_EQ(pairs[1].second, "8");
  const SettingMap& conditional = m.conditions[0].settings;
  EXPECT_EQ(conditional.at("DryTemp").at("min"), "50");
  EXPECT_EQ(conditional.at("DryTemp").at("cond"), "true");
  // A name alone is enough to be kept, whereas the settings with a missing or empty name are
  // dropped.
  EXPECT_EQ(conditional.at("OnlyName"), (SettingAttributes{{"cond", "true"}}));
  EXPECT_EQ(conditional.count(""), 0u);
  EXPECT_EQ(conditional.count("Nested"), 0u);  // depth 6 is not read
  ASSERT_EQ(m.printModes.size(), 1u);
  EXPECT_EQ(m.printModes[0].attributes.at("Passes"), "8");
  // Selector entries with an empty key or an empty value are left out, so one of three remains.
  EXPECT_EQ(m.printModes[0].selectors, (std::map<std::string, std::string>{{"k", "v"}}));
}

// COUNTER_ONLY yields the counter without media; any other non-empty filter is taken as a medium
// key.
TEST(MediumListXml, FiltersAndCounter) {
  const std::string media = fixture::Medium("10", "", "") + fixture::Medium("11", "", "");
  EXPECT_EQ(Parse(fixture::List(media), "COUNTER_ONLY").media.size(), 0u);
  EXPECT_EQ(Parse(fixture::List(media), "COUNTER_ONLY").counter, "17");
  const MediumListData one = Parse(fixture::List(media), "11");
  ASSERT_EQ(one.media.size(), 1u);
  EXPECT_EQ(one.media.begin()->first, "11");
  EXPECT_EQ(Parse(fixture::List(media), "1").media.size(), 0u);  // byte-for-byte match only

  // One object is parsed into twice to show the difference: a root without attributes leaves the
  // counter alone, while a root that has attributes but no counter clears it.
  MediumListData kept;
  kept.counter = "old";
  GetXmlBuffer noAttributes("<MediumList></MediumList>", 0);
  ASSERT_TRUE(ParseMediumList(kept, noAttributes.GetBuffer(), ""));
  EXPECT_EQ(kept.counter, "old");
  GetXmlBuffer noCounter("<MediumList other=\"1\"/>", 0);
  ASSERT_TRUE(ParseMediumList(kept, noCounter.GetBuffer(), ""));
  EXPECT_EQ(kept.counter, "");
}

// Settings merge by name with the later one winning, so A ends at "2" and B is added; print modes
// pile up instead.
TEST(MediumListXml, RepeatedMediumAddsToTheSameRecord) {
  const std::string text =
      fixture::List(fixture::Medium("10", fixture::Setting("A", "1"), fixture::PrintMode("4")) +
                    fixture::Medium("10", fixture::Setting("A", "2") + fixture::Setting("B"), fixture::PrintMode("6")));
  const MediumListData list = Parse(text);
  const MediumData& m = list.media.at("10");
  EXPECT_EQ(m.properties.at("A").at("min"), "2");
  EXPECT_EQ(m.properties.size(), 2u);
  EXPECT_EQ(m.printModes.size(), 2u);
}

// The second constructor argument selects the source: 0 takes the text itself, 1 takes a file
// path.
TEST(MediumListXml, BuffersAndBadInput) {
  EXPECT_EQ(GetXmlBuffer(nullptr, 0).GetBuffer(), nullptr);
  EXPECT_EQ(GetXmlBuffer("", 0).GetBuffer(), nullptr);
  MediumListData data;
  // A null buffer is refused by the parser itself, so callers can pass GetBuffer() on unchecked.
  EXPECT_FALSE(ParseMediumList(data, nullptr, ""));
  GetXmlBuffer broken("<MediumList><unclosed>", 0);
  EXPECT_FALSE(ParseMediumList(data, broken.GetBuffer(), ""));

  const auto path = std::filesystem::temp_directory_path() / "vt-medium-list-test.xml";
  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // read back.
  std::ofstream(path) << fixture::List(fixture::Medium("10", "", ""));
  GetXmlBuffer fromFile(path.c_str(), 1);
  ASSERT_NE(fromFile.GetBuffer(), nullptr);
  EXPECT_TRUE(ParseMediumList(data, fromFile.GetBuffer(), ""));
  EXPECT_EQ(data.media.count("10"), 1u);
  std::filesystem::remove(path);
  // A file that cannot be opened gives a null buffer, just as empty text does.
  EXPECT_EQ(GetXmlBuffer(path.c_str(), 1).GetBuffer(), nullptr);
}
