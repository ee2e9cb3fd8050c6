// Colour management of jobs and workflows through the model against the seeded server: one
// contract table over the job and workflow twins, the server's resource lists and the
// parameter lists.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <settara/SetMultiParList.h>

#include "Adapter/ColorAdapter.h"
#include "Adapter/TicketTypes.h"
#include "ServerFamiliesFixture.h"

namespace {

// Job and workflow deliberately share each number, so a write that reached the ticket of the wrong
// type would show up in the twin's reads.
constexpr int kSeeded = 2;  // job 2 and workflow 2 hold the samples
constexpr int kBare = 3;    // job 3 and workflow 3 hold none of the keys

// Runs colour settings through the model and compares three views of each: what the model reads,
// what is still pending and what the server holds after a flush. Tests seed the server before
// starting the model. Most of the job and workflow pairs are covered by the rows of Contract(),
// and the remaining tests take the cases that do not fit a row, such as lists, shared bits and the
// state without a session.
class ModelColour : public ServerFamiliesFixture {
 protected:
  void SetUp() override {
    ServerFamiliesFixture::SetUp();
    // The expected texts further down are these translations, so changing one here means changing
    // it there as well. The intent setters are given the translated text too, and have to find
    // their way back from it to a stored number.
    Translate("kRI_PERCEPTUAL", "Wahrnehmungsorientiert");
    Translate("kRI_RELATIVE", "Relativ farbmetrisch");
    Translate("kRI_ABSOLUTE", "Absolut farbmetrisch");
    Translate("Absolute colorimetric with black point compensation", "Absolut mit Tiefenkompensierung");
    Translate("kRI_RelColorimetric_XYZ_BPC", "Relativ XYZ mit Tiefenkompensierung");
    Translate("kNone", "Keine");
    Translate("Use media profile", "Medienprofil verwenden");
  }
  // Copies the list into a vector so that it can be compared with a braced list in one check.
  static std::vector<wxString> Texts(const wxArrayString& a) { return {a.begin(), a.end()}; }
};

using Read = std::function<std::string(IModel&, int ticketType, int id)>;
using Write = std::function<void(IModel&, int ticketType, int id)>;

// Job and workflow operations of one key, chosen by the ticket type.
template <class J, class W>
auto Twin(J job, W workflow) {
  // The two operations are captured by value because the returned function outlives the
  // parameters. Any type other than TT_JOB goes to the workflow operation.
  return [=](IModel& m, int type, int id) { return type == TT_JOB ? job(m, id) : workflow(m, id); };
}
// Getters that return bool pass through here as well and come out as "0" or "1".
std::string Num(int v) { return std::to_string(v); }
std::string Text(const wxString& v) { return v.utf8_string(); }
// Joins both results so that one string checks them together; an empty name with an empty path
// gives "|".
std::string NameAndPath(const wxString& name, const wxString& path) { return Text(name) + "|" + Text(path); }

// Describes one key for both ticket types. The contract test seeds the sample, reads it, writes,
// reads back and flushes, and takes its expectation for each step from here. A row without a write
// stops after the reads, so its last two fields stay empty.
struct Row {
  // Not owned: it points to a literal or into the static list in Contract(), and must live as long
  // as the row.
  const char* key;
  Read read;
  std::string absent;                // read when the key is absent
  // Each row sets either this or sampleText. An optional is needed because 0 is a real sample,
  // used by the rendering intents.
  std::optional<int> sampleNumber;   // seeded value
  const char* sampleText;            // or this
  std::string sampleRead;            // read of the seeded value
  Write write;                       // null: read only
  std::string written;               // read after the write
  // In the server's notation, where texts stand in single quotes and numbers do not: 'Use media
  // profile' but 12.
  std::string writtenOnServer;       // after the changes are accepted
};

std::vector<Row> Contract() {
  using M = IModel;
  // The order counts, because the destination profile is patched by its index further down. Some
  // samples are chosen to differ from what is read: a seeded 2 for UseGrayVariation reads as 0,
  // and a seeded path for the spot colour correction reads as its bare file name. Writing 5 to
  // UseEmbeddedProfileDestination reads back as 1 while the server stores the 5.
  std::vector<Row> rows{
      {"CMM/UseGrayVariation",
       Twin([](M& m, int id) { return Num(m.GetJobUseGrayVariation(id)); },
            [](M& m, int id) { return Num(m.GetWorkflowUseGrayVariation(id)); }),
       "0", 2, nullptr, "0",
       Twin([](M& m, int id) { m.SetJobUseGrayVariation(true, id); },
            [](M& m, int id) { m.SetWorkflowUseGrayVariation(true, id); }),
       "1", "1"},
      {"CMM/GrayVariation",
       Twin([](M& m, int id) { return Num(m.GetJobGrayVariation(id)); },
            [](M& m, int id) { return Num(m.GetWorkflowGrayVariation(id)); }),
       "0", 7, nullptr, "7",
       Twin([](M& m, int id) { m.SetJobGrayVariation(12, id); }, [](M& m, int id) { m.SetWorkflowGrayVariation(12, id); }),
       "12", "12"},
      {"CMM/LabCorrectionProfile",
       Twin([](M& m, int id) { return Text(m.GetJobLabCorrectionProfile(id)); },
            [](M& m, int id) { return Text(m.GetWorkflowLabCorrectionProfile(id)); }),
       "", std::nullopt, "a/b/c.icc", "a/b/c.icc", nullptr, "", ""},
      {"CMM/Spotcolor_LabCorrection",
       Twin([](M& m, int id) { return Text(m.GetJobSpotColorLabCorrection(id)); },
            [](M& m, int id) { return Text(m.GetWorkflowSpotColorLabCorrection(id)); }),
       "", std::nullopt, "a/b/c.icc", "c.icc", nullptr, "", ""},
      {"CMM/Spotcolor_LabCorrection",
       Twin([](M& m, int id) { return Text(m.GetJobSpotColorLabCorrectionProfile(id)); },
            [](M& m, int id) { return Text(m.GetWorkflowSpotColorLabCorrectionProfile(id)); }),
       "", std::nullopt, "a/b/c.icc", "c.icc", nullptr, "", ""},
      {"CMM/SolidBlackLimit",
       Twin([](M& m, int id) { return Num(m.GetJobSolidBlackLimit(id)); },
            [](M& m, int id) { return Num(m.GetWorkflowSolidBlackLimit(id)); }),
       "100", 80, nullptr, "80",
       Twin([](M& m, int id) { m.SetJobSolidBlackLimit(90, id); }, [](M& m, int id) { m.SetWorkflowSolidBlackLimit(90, id); }),
       "90", "90"},
      {"CMM/PlateCompensation",
       Twin([](M& m, int id) { return Text(m.GetJobPlateCompensation(id)); },
            [](M& m, int id) { return Text(m.GetWorkflowPlateCompensation(id)); }),
       "", std::nullopt, "$(LIN_LAB)/Plate.3cc", "$(LIN_LAB)/Plate.3cc", nullptr, "", ""},
      {"CMM/SolidBlack",
       Twin([](M& m, int id) { return Num(m.GetJobSolidBlack(id)); }, [](M& m, int id) { return Num(m.GetWorkflowSolidBlack(id)); }),
       "-1", 2, nullptr, "2",
       Twin([](M& m, int id) { m.SetJobSolidBlack(0, id); }, [](M& m, int id) { m.SetWorkflowSolidBlack(0, id); }), "0", "0"},
      {"CMM/ChromaticAdaptation/LightingCondition",
       Twin([](M& m, int id) { return Num(m.GetJobLightingCondition(id)); },
            [](M& m, int id) { return Num(m.GetWorkflowLightingCondition(id)); }),
       "0", 3, nullptr, "3", nullptr, "", ""},
      {"CMM/UseFullGamut",
       Twin([](M& m, int id) { return Num(m.GetJobUseFullGamut(id)); }, [](M& m, int id) { return Num(m.GetWorkflowUseFullGamut(id)); }),
       "0", 1, nullptr, "1", nullptr, "", ""},
      {"CMM/UseEmbeddedProfileDestination",
       Twin([](M& m, int id) { return Num(m.IsJobUseEmbeddedProfileDestination(id)); },
            [](M& m, int id) { return Num(m.IsWorkflowUseEmbeddedProfileDestination(id)); }),
       "0", 1, nullptr, "1",
       Twin([](M& m, int id) { m.SetJobUseEmbeddedProfileDestination(id, 5); },
            [](M& m, int id) { m.SetWorkflowUseEmbeddedProfileDestination(id, 5); }),
       "1", "5"},
      {"CMM/DestinationProfile",
       Twin([](M& m, int id) { wxString p = "stale"; const wxString n = m.GetJobDestinationProfile(p, id); return NameAndPath(n, p); },
            [](M& m, int id) { wxString p = "stale"; const wxString n = m.GetWorkflowDestinationProfile(p, id); return NameAndPath(n, p); }),
       "|", std::nullopt, "$(PAPER)/Photo.icc", "Photo.icc|$(PAPER)/Photo.icc",
       Twin([](M& m, int id) { m.SetJobDestinationProfile("Use media profile", id); },
            [](M& m, int id) { m.SetWorkflowDestinationProfile("Medienprofil verwenden", id); }),
       "", ""},  // filled below: the two writes differ
      {"CMM/DestinationRenderintent",
       Twin([](M& m, int id) { return Text(m.GetJobDestinationRenderingIntent(id)); },
            [](M& m, int id) { return Text(m.GetWorkflowDestinationRenderingIntent(id)); }),
       "Wahrnehmungsorientiert", 1, nullptr, "Relativ farbmetrisch",  // the seed clears the bits
       Twin([](M& m, int id) { m.SetJobDestinationRenderingIntent("Relativ XYZ mit Tiefenkompensierung", id); },
            [](M& m, int id) { m.SetWorkflowDestinationRenderingIntent("Relativ XYZ mit Tiefenkompensierung", id); }),
       "Relativ XYZ mit Tiefenkompensierung", "1"},
  };
  // Both writes of the destination profile store the untranslated key.
  rows[11].written = "Use media profile|Use media profile";
  // Index 11 is the CMM/DestinationProfile row, so a row inserted above it shifts the index. The
  // job is given the key and the workflow its translation, yet both store the key. As it holds no
  // slash, name and path read the same.
  rows[11].writtenOnServer = "'Use media profile'";
  const struct {
    int space;
    const char* suffix;
  } spaces[] = {{kColorSpaceCMYK, "CMYK"}, {kColorSpaceRGB, "RGB"}, {kColorSpaceGray, "Gray"},
                {kColorSpaceCLR6, "CLR6"}, {kColorSpaceLab, "LAB"}};
  // Static storage keeps the texts alive after the return. Another call clears the list, so rows
  // from an earlier call must not be used after that.
  static std::vector<std::string> keys;  // the rows keep pointers
  keys.clear();
  // Five spaces with two keys each make 10. Without the reservation a growing vector would move
  // its strings, and pointers taken from the earlier ones could dangle.
  keys.reserve(10);
  for (const auto& s : spaces) {
    // A local copy lets the lambdas capture the number by value; they run long after the loop has
    // ended.
    const int space = s.space;
    keys.push_back(std::string("CMM/ReferenceProfile") + s.suffix);
    // The path starts as "stale" in each read, so an absent key has to empty it to give "|".
    rows.push_back({keys.back().c_str(),
                    Twin([=](M& m, int id) { wxString p = "stale"; const wxString n = m.GetJobReferenceProfile(space, p, id); return NameAndPath(n, p); },
                         [=](M& m, int id) { wxString p = "stale"; const wxString n = m.GetWorkflowReferenceProfile(space, p, id); return NameAndPath(n, p); }),
                    "|", std::nullopt, "$(REFPROFILES)/Own.icc", "Own.icc|$(REFPROFILES)/Own.icc", nullptr, "", ""});
    keys.push_back(std::string("CMM/RenderIntent") + s.suffix);
    // An absent intent and a stored 0 are different: the first reads as absolute with black point
    // compensation, the second as perceptual. The write stores 1 for "Relativ farbmetrisch".
    rows.push_back({keys.back().c_str(),
                    Twin([=](M& m, int id) { return Text(m.GetJobRenderingIntent(space, id)); },
                         [=](M& m, int id) { return Text(m.GetWorkflowRenderingIntent(space, id)); }),
                    "Absolut mit Tiefenkompensierung", 0, nullptr, "Wahrnehmungsorientiert",
                    Twin([=](M& m, int id) { m.SetJobRenderingIntent(space, "Relativ farbmetrisch", id); },
                         [=](M& m, int id) { m.SetWorkflowRenderingIntent(space, "Relativ farbmetrisch", id); }),
                    "Relativ farbmetrisch", "1"});
  }
  return rows;
}

// Walks the table twice, first for jobs and then for workflows. Rows of one type share a ticket
// and run in table order, each ending with a flush, so a row starts with nothing pending but sees
// the accepted writes of the rows before it.
TEST_F(ModelColour, ContractOfTheJobAndWorkflowTwins) {
  const std::vector<Row> rows = Contract();
  for (const int type : {TT_JOB, TT_WORKFLOW}) {
    // The intents also depend on this key. With 0 no compensation bit is set, so a seeded 1 reads
    // as plain "Relativ farbmetrisch"; -1 has all bits set on the ticket that lacks the intents.
    SetInt(type, kSeeded, "CMM/BlackPointCompensation", 0);
    SetInt(type, kBare, "CMM/BlackPointCompensation", -1);
  }
  for (const int type : {TT_JOB, TT_WORKFLOW}) {
    for (const Row& row : rows) {
      if (row.sampleNumber) SetInt(type, kSeeded, row.key, *row.sampleNumber);
      if (row.sampleText) SetText(type, kSeeded, row.key, row.sampleText);
      // Removed explicitly, so that the absent case does not depend on what the server was seeded
      // with.
      RemoveKey(type, kBare, row.key);
    }
  }
  StartModel();
  for (const int type : {TT_JOB, TT_WORKFLOW}) {
    const int twin = type == TT_JOB ? TT_WORKFLOW : TT_JOB;
    // The destination intent is written before the RenderIntent rows are read. Those must still
    // give "Wahrnehmungsorientiert", so the compensation bit set for the destination may not leak
    // into the other spaces.
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(type == TT_JOB ? "job " : "workflow ") + row.key);
      EXPECT_EQ(row.read(*m_Model, type, kBare), row.absent);
      EXPECT_EQ(row.read(*m_Model, type, kSeeded), row.sampleRead);
      if (!row.write) continue;
      // Taken before the write, as the server must still show this value while the change is
      // pending.
      const std::string before = ServerValue(type, kSeeded, row.key);
      row.write(*m_Model, type, kSeeded);
      EXPECT_EQ(row.read(*m_Model, type, kSeeded), row.written) << "the pending value reads back";
      EXPECT_EQ(ServerValue(type, kSeeded, row.key), before) << "pending only";
      // The job pass runs first, so the workflow pass finds the job's accepted write.
      EXPECT_EQ(row.read(*m_Model, twin, kSeeded), type == TT_JOB ? row.sampleRead : row.written)
          << "the twin of the same id is untouched";
      // Sends the row's change, and 0 is the result expected of a flush that went through. Leaving
      // it out would carry pending changes into the checks of the next row.
      EXPECT_EQ(m_Model->FlushServerInfoChanges(), 0u);
      EXPECT_EQ(Accepted(type, kSeeded, row.key), row.writtenOnServer);
    }
  }
}

TEST_F(ModelColour, GrayVariationIsOnOnlyForOne) {
  // Together with the 2 in the table this pins the rule: 1 is on, while 2 and -1 are off, so the
  // getter is no plain test for non-zero.
  SetInt(TT_JOB, kSeeded, "CMM/UseGrayVariation", 1);
  SetInt(TT_WORKFLOW, kSeeded, "CMM/UseGrayVariation", -1);
  StartModel();
  EXPECT_TRUE(m_Model->GetJobUseGrayVariation(kSeeded));
  EXPECT_FALSE(m_Model->GetWorkflowUseGrayVariation(kSeeded));
  m_Model->SetJobUseGrayVariation(false, kSeeded);
  m_Model->FlushServerInfoChanges();
  EXPECT_EQ(Accepted(TT_JOB, kSeeded, "CMM/UseGrayVariation"), "0");
}

TEST_F(ModelColour, IntentWritesKeepTheOtherSpacesBits) {
  // The bits of several spaces share this number. Writing the gray intent clears 0x4 and sets
  // 0x100 for the XYZ variant, while 0x1 stays: 5 becomes 257.
  SetInt(TT_WORKFLOW, kSeeded, "CMM/BlackPointCompensation", 0x1 | 0x4);
  StartModel();
  m_Model->SetWorkflowRenderingIntent(kColorSpaceGray, "Relativ XYZ mit Tiefenkompensierung", kSeeded);
  m_Model->SetWorkflowDestinationProfile("Keine", kSeeded);
  m_Model->FlushServerInfoChanges();
  EXPECT_EQ(Accepted(TT_WORKFLOW, kSeeded, "CMM/BlackPointCompensation"), std::to_string(0x1 | 0x100));
  EXPECT_EQ(Accepted(TT_WORKFLOW, kSeeded, "CMM/RenderIntentGray"), "1");
  EXPECT_EQ(Accepted(TT_WORKFLOW, kSeeded, "CMM/DestinationProfile"), "''") << "the shown none stores empty";
  // CMYK's own intent was never written, and its compensation still reads as before because 0x1
  // survived the gray write.
  EXPECT_EQ(Text(m_Model->GetWorkflowRenderingIntent(kColorSpaceCMYK, kSeeded)), "Absolut mit Tiefenkompensierung");
}

TEST_F(ModelColour, WhitePointValuesAreAppended) {
  SetNumbers<double>(TT_JOB, kSeeded, "CMM/ChromaticAdaptation/WhitePointValues", {0.9642, 1.0, 0.8249});
  StartModel();
  // The 7 must stay in front of the three values read, which shows that the getter appends.
  std::vector<double> values{7};
  EXPECT_TRUE(m_Model->GetJobWhitePointValues(values, kSeeded));
  EXPECT_EQ(values, (std::vector<double>{7, 0.9642, 1.0, 0.8249}));
  // The workflow has no such values: the call returns false and leaves the four collected numbers
  // alone.
  EXPECT_FALSE(m_Model->GetWorkflowWhitePointValues(values, kSeeded));
  EXPECT_EQ(values.size(), 4u);
}

// ---- the server's lists

TEST_F(ModelColour, ResourceListsOfTheServer) {
  // The exact lower-case name "grayscale_neutral.3cc" is left out, and the one with a capital G
  // stays, so the filter is case-sensitive. Names and paths have to drop the same entry to remain
  // paired.
  SetTexts(TT_SYSTEM, 1, "System/Linearisation/LAB", {"x/grayscale_neutral.3cc", "x/own.3cc", "x/Grayscale_neutral.3cc"});
  // The second entry ends in a slash and therefore has no file name to show.
  SetTexts(TT_SYSTEM, 1, "System/ReferenceProfile/CLR7", {"$(REFPROFILES)/Clr7.icc", "$(REFPROFILES)/"});
  SetTexts(TT_SYSTEM, 1, "System/ReferenceProfile/CLR8", {"$(REFPROFILES)/Clr8.icc"});
  StartModel();
  wxArrayString names, paths;
  names.Add("kept");
  paths.Add("kept");
  m_Model->GetJobLabCorrections(names, paths, kSeeded);
  EXPECT_EQ(Texts(names), (std::vector<wxString>{"kept", "own.3cc", "Grayscale_neutral.3cc"}));
  EXPECT_EQ(Texts(paths), (std::vector<wxString>{"kept", "x/own.3cc", "x/Grayscale_neutral.3cc"}));

  names.Clear();
  paths.Clear();
  m_Model->GetJobMultiColorReferenceProfiles(names, paths, kSeeded);
  EXPECT_EQ(Texts(names), (std::vector<wxString>{"Clr5.icc", "Clr6.icc", "Clr7.icc", "Clr8.icc"}))
      << "CLR5 to CLR8 in order, the folder entry dropped";
  // The arrays are not cleared in between, so the workflow's four profiles follow the job's four.
  // Index 6 is the third of the second group, Clr7.
  m_Model->GetWorkflowMultiColorReferenceProfiles(names, paths, kSeeded);
  EXPECT_EQ(names.size(), 8u) << "appended";
  EXPECT_EQ(paths.size(), 8u);
  EXPECT_EQ(paths[6], "$(REFPROFILES)/Clr7.icc");

  // These lists come from the server's standard seed. Jobs and workflows take turns, since both
  // read the same system lists.
  const struct {
    std::function<void(wxArrayString&, wxArrayString&)> get;
    std::vector<wxString> names;
  } lists[] = {
      {[&](wxArrayString& n, wxArrayString& p) { m_Model->GetJobRGBReferenceProfiles(n, p, kSeeded); },
       {"sRGB.icc", "AdobeRGB1998.icc"}},
      {[&](wxArrayString& n, wxArrayString& p) { m_Model->GetWorkflowCMYKReferenceProfiles(n, p, kSeeded); },
       {"ISOcoated_v2.icc", "PSO_Uncoated.icc"}},
      {[&](wxArrayString& n, wxArrayString& p) { m_Model->GetJobGrayReferenceProfiles(n, p, kSeeded); },
       {"Gray_Gamma22.icc"}},
      {[&](wxArrayString& n, wxArrayString& p) { m_Model->GetWorkflowGrayReferenceProfiles(n, p, kSeeded); },
       {"Gray_Gamma22.icc"}},
      {[&](wxArrayString& n, wxArrayString& p) { m_Model->GetJobPlateCompensationProfiles(n, p, kSeeded); },
       {"Plate.3cc"}},
  };
  for (const auto& list : lists) {
    wxArrayString n, p;
    list.get(n, p);
    EXPECT_EQ(Texts(n), list.names);
    // Stops the test on unequal lengths, because the loop below uses one index for both arrays.
    ASSERT_EQ(p.size(), n.size());
    for (size_t i = 0; i < n.size(); ++i) EXPECT_TRUE(p[i].EndsWith("/" + n[i])) << p[i];
  }
  EXPECT_EQ(Texts(m_Model->GetJobSpotColorLinearisations(kSeeded)), std::vector<wxString>{"Spot.3cc"});

  wxArrayString intents;
  // Each call adds eight intents: index 0 is the first one of the workflow and index 15 the last
  // one of the job.
  m_Model->PopulateWorkflowRenderingIntents(intents, kSeeded);
  m_Model->PopulateJobRenderingIntents(intents, kSeeded);
  ASSERT_EQ(intents.size(), 16u) << "appended; the seed's server offers the XYZ intent";
  EXPECT_EQ(intents[0], "Absolut farbmetrisch");
  EXPECT_EQ(intents[15], "Relativ XYZ mit Tiefenkompensierung");
}

// ---- parameter lists

TEST_F(ModelColour, ColourValuesListBecomesPendingChanges) {
  StartModel();
  SETMULTIPAR_LIST list;
  // Numbers are handed over by address, so the variable must have the type that the tag announces:
  // int32_t for STICKET_TYPE_INT, double for STICKET_TYPE_DOUBLE.
  const int32_t solidBlack = 1;
  const double white = 0.5;
  list.Add("CMM/SolidBlack", STICKET_TYPE_INT, &solidBlack, -1);
  list.Add("CMM/LabCorrectionProfile", STICKET_TYPE_STRING, "$(LIN_LAB)/M\xc3\xa4rz.3cc", -1);
  // The last argument is an element index. 0 fills the first element of a list, whereas the two
  // entries above use -1 for a single value.
  list.Add("CMM/ChromaticAdaptation/WhitePointValues", STICKET_TYPE_DOUBLE, &white, 0);
  m_Model->SetJobColorValues(list, true, kSeeded);
  EXPECT_TRUE(Pending(TT_JOB, kSeeded));
  EXPECT_FALSE(Pending(TT_WORKFLOW, kSeeded));
  EXPECT_EQ(m_Model->GetJobSolidBlack(kSeeded), 1);
  EXPECT_EQ(m_Model->GetJobLabCorrectionProfile(kSeeded), wxString::FromUTF8("$(LIN_LAB)/März.3cc"));
  // The model already answers 1 from the pending change, while the server has not been told
  // anything yet.
  EXPECT_EQ(ServerValue(TT_JOB, kSeeded, "CMM/SolidBlack"), "<none>");
  EXPECT_EQ(m_Model->FlushServerInfoChanges(), 0u);
  EXPECT_EQ(Accepted(TT_JOB, kSeeded, "CMM/SolidBlack"), "1");
  // The same UTF-8 bytes that went into the list must arrive, so the umlaut survives the way
  // through wxString and back.
  EXPECT_EQ(Accepted(TT_JOB, kSeeded, "CMM/LabCorrectionProfile"), "'$(LIN_LAB)/M\xc3\xa4rz.3cc'");
  std::vector<double> whitePoint;
  EXPECT_TRUE(m_Model->GetJobWhitePointValues(whitePoint, kSeeded));
  EXPECT_EQ(whitePoint, std::vector<double>{0.5}) << "the element at index 0";

  SETMULTIPAR_LIST workflowList;
  const int32_t limit = 70;
  workflowList.Add("CMM/SolidBlackLimit", STICKET_TYPE_INT, &limit, -1);
  m_Model->SetWorkflowColorValues(workflowList, false, kSeeded);
  EXPECT_EQ(m_Model->GetWorkflowSolidBlackLimit(kSeeded), 70);
  // The job of the same id still reads the default of 100, as the list went to the workflow alone.
  EXPECT_EQ(m_Model->GetJobSolidBlackLimit(kSeeded), 100);
}

TEST_F(ModelColour, WithoutASessionTheDefaults) {
  StartModelLoggedOut();
  // Reads fall back to the same defaults as for an absent key, and lists stay empty.
  EXPECT_EQ(m_Model->GetJobSolidBlackLimit(kSeeded), 100);
  EXPECT_FALSE(m_Model->IsWorkflowUseEmbeddedProfileDestination(kSeeded));
  wxArrayString names, paths;
  m_Model->GetJobLabCorrections(names, paths, kSeeded);
  EXPECT_TRUE(names.empty());
  // The write is dropped rather than kept pending; otherwise the read would give 3 instead of -1.
  m_Model->SetJobSolidBlack(3, kSeeded);
  EXPECT_EQ(m_Model->GetJobSolidBlack(kSeeded), -1) << "no ticket to write to";
}

}  // namespace
