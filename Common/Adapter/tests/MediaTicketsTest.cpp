// Custom papers, external media and the supported features against the simulated server's
// tickets.
#include <filesystem>
#include <functional>
#include <numeric>

#include "Adapter/CustomPaperAdapter.h"
#include "Adapter/ExternalMedia.h"
#include "Adapter/SupportedFeatureAdapter.h"
#include "Adapter/TicketTypes.h"
#include "MediaFixture.h"
#include "TestEvents.h"

namespace dravix {
// Recorded requests in failure messages: "key=[1, 2]", "key=7", "key absent".
void PrintTo(const KeyValue& kv, std::ostream* os) {
  *os << kv.key;
  if (!kv.present) {
    *os << " absent";
    return;
  }
  *os << (kv.isArray ? "=[" : "=");
  for (size_t i = 0; i < kv.elements.size(); ++i)
    *os << (i ? ", " : "") << (kv.elements[i].kind == TicketValue::Kind::String ? kv.elements[i].bytes
                                                                              : std::to_string(kv.elements[i].asDouble()));
  *os << (kv.isArray ? "]" : "");
}
}  // namespace dravix

namespace {

using gatekin::test::Eventually;
using Ids = std::vector<int>;
using Texts = std::vector<wxString>;
using Values = std::vector<double>;
using Strings = std::vector<std::string>;

// The tests address these keys by position, so the order is fixed: 0 is the id, 1 and 2 are texts,
// 3 and 4 the printer type and paper source, 5 to 10 the sizes. One paper has the same index in
// all eleven lists.
const char* const kPaperKeys[] = {
    "Output/Prn/Media/Custom/ID",          "Output/Prn/Media/Custom/Name",       "Output/Prn/Media/Custom/UserName",
    "Output/Prn/Media/Custom/PrinterType", "Output/Prn/Media/Custom/PaperSource", "Output/Prn/Media/Custom/Width",
    "Output/Prn/Media/Custom/Height",      "Output/Prn/Media/Custom/LeftMargin", "Output/Prn/Media/Custom/RightMargin",
    "Output/Prn/Media/Custom/TopMargin",   "Output/Prn/Media/Custom/BottomMargin"};

class CustomPapers : public MediaFixture {
 protected:
  // Three papers of model group 5: ids 10001..10003, sources 1, 2, 1.
  void SeedThreePapers() {
    SetNumbers<int>(TT_CUSTOMPAPER, 5, "Output/Prn/Media/Custom/ID", {10001, 10002, 10003});
    SetTexts(TT_CUSTOMPAPER, 5, "Output/Prn/Media/Custom/Name", {"A4 Roll", "Banner", "Poster"});
    SetTexts(TT_CUSTOMPAPER, 5, "Output/Prn/Media/Custom/UserName", {"ann", "bob", "cy"});
    SetNumbers<int>(TT_CUSTOMPAPER, 5, "Output/Prn/Media/Custom/PrinterType", {5, 5, 5});
    SetNumbers<int>(TT_CUSTOMPAPER, 5, "Output/Prn/Media/Custom/PaperSource", {1, 2, 1});
    // Makes every size differ by key and by paper, so a mixed-up key or index shows. Key 5 (width)
    // gets 215, 305, 405 and key 10 (bottom margin) gets 220, 310, 410.
    for (int i = 5; i < 11; ++i) SetNumbers<int>(TT_CUSTOMPAPER, 5, kPaperKeys[i], {210 + i, 300 + i, 400 + i});
  }
  // The key lookup is dereferenced directly, so call this only for a group whose ticket holds all
  // eleven keys.
  std::vector<size_t> ServerLengths(int group) {
    std::vector<size_t> lengths;
    for (const char* key : kPaperKeys) lengths.push_back(Server().key(TT_CUSTOMPAPER, group, key)->elements.size());
    return lengths;
  }
};

TEST_F(CustomPapers, ReadsByPaperId) {
  SeedThreePapers();
  SetNumbers<int>(TT_CUSTOMPAPER, 6, "Output/Prn/Media/Custom/ID", {1, 2});
  SetNumbers<int>(TT_CUSTOMPAPER, 6, "Output/Prn/Media/Custom/PaperSource", {1, 1});
  SetTexts(TT_CUSTOMPAPER, 6, "Output/Prn/Media/Custom/Name", {"only one"});
  LogIn();
  CCustomPaperAdapter papers(5);
  Ids ids;
  Texts names;
  // The 1 is the paper source. The sources are 1, 2, 1, so indexes 0 and 2 are picked and the
  // banner at index 1 is left out.
  papers.GetCustomPapers(1, ids, names);
  EXPECT_EQ(ids, (Ids{10001, 10003}));
  EXPECT_EQ(names, (Texts{"A4 Roll", "Poster"}));
  EXPECT_EQ(papers.GetPaperIndex(10002), 1);
  EXPECT_DOUBLE_EQ(papers.GetWidth(10002), 305);
  EXPECT_DOUBLE_EQ(papers.GetBottomMargin(10003), 410);
  EXPECT_EQ(papers.GetName(10003), "Poster");
  EXPECT_TRUE(papers.HasPaperId(10003));
  // Starts outside the valid indexes, so the 1 below must come from the call. The name matches
  // without regard to case but only as a whole: "BANNER" finds "Banner", "Banne" does not.
  int index = -1;
  EXPECT_TRUE(papers.HasPaperName("BANNER", index));
  EXPECT_EQ(index, 1);
  EXPECT_FALSE(papers.HasPaperName("Banne", index));

  // Since the length stands for not found, a result is an index only when it is below the number
  // of papers. Group 7 has no papers, so even 0 means not found there.
  EXPECT_EQ(papers.GetPaperIndex(4711), 3) << "a missing id is the length";
  EXPECT_EQ(papers.GetWidth(4711), 0);
  EXPECT_EQ(papers.GetName(4711), "");
  EXPECT_FALSE(papers.HasPaperId(4711));
  EXPECT_EQ(CCustomPaperAdapter(7).GetPaperIndex(1), 0) << "no papers";

  CCustomPaperAdapter unequal(6);
  ids.clear();
  names.clear();
  unequal.GetCustomPapers(1, ids, names);
  EXPECT_TRUE(ids.empty() && names.empty()) << "lists of different lengths give nothing";
}

TEST_F(CustomPapers, AddedPaperIsWrittenAtOnceWithAFreeId) {
  // Learns the two ids that seed 77 draws first. The same seed is set again below with the first
  // id already stored, so AddCustomPaper must draw it, find it taken and go on to the second.
  CCustomPaperAdapter::SeedPaperIds(77);
  CCustomPaperAdapter probe(8);
  const int first = probe.GeneratePaperId();
  const int second = probe.GeneratePaperId();
  ASSERT_NE(first, second);
  EXPECT_TRUE(first >= 10000 && first <= 19999);
  CCustomPaperAdapter::SeedPaperIds(77);
  SetNumbers<int>(TT_CUSTOMPAPER, 8, "Output/Prn/Media/Custom/ID", {first});
  // Fills the ten other keys with one value each, so that all lists have length 1 and the new
  // paper lands at index 1 everywhere.
  for (int i = 1; i < 11; ++i) {
    if (i == 1 || i == 2)
      SetTexts(TT_CUSTOMPAPER, 8, kPaperKeys[i], {"old"});
    else
      SetNumbers<int>(TT_CUSTOMPAPER, 8, kPaperKeys[i], {1});
  }
  LogIn();

  CapturedLog log;
  CCustomPaperAdapter papers(8);
  // The arguments are width, height, paper source, then the left, right, top and bottom margins.
  // The printer type is not passed; it is the adapter's group, 8.
  EXPECT_EQ(papers.AddCustomPaper(210, 297.5, 2, 1, 2, 3, 4), second);
  EXPECT_TRUE(log.Has("CCustomPaperAdapter::HasPaperId: Paper ID is " + std::to_string(first))) << "the collision";
  EXPECT_FALSE(papers.HasAnyChanges()) << "nothing pending";
  const std::string name = "210 X 297.5_" + std::to_string(second);
  ASSERT_TRUE(Eventually([&] { return ServerNumbers(TT_CUSTOMPAPER, 8, kPaperKeys[0]).size() == 2; }));
  // One row per key in kPaperKeys order: the old paper's value, then the new one. The empty rows 1
  // and 2 keep the positions aligned for the text keys, which the loop skips.
  const std::vector<Values> numbers = {{double(first), double(second)}, {}, {}, {1, 8}, {1, 2}, {1, 210},
                                         {1, 297.5}, {1, 1}, {1, 2}, {1, 3}, {1, 4}};
  for (int i = 0; i < 11; ++i) {
    if (i == 1 || i == 2) continue;
    EXPECT_EQ(ServerNumbers(TT_CUSTOMPAPER, 8, kPaperKeys[i]), numbers[i]) << kPaperKeys[i];
  }
  EXPECT_EQ(ServerTexts(TT_CUSTOMPAPER, 8, kPaperKeys[1]), (Strings{"old", name}));
  EXPECT_EQ(ServerTexts(TT_CUSTOMPAPER, 8, kPaperKeys[2]), (Strings{"old", m_App->GetcpUserName().utf8_string()}));
  EXPECT_TRUE(Eventually([&] { return papers.GetName(second) == name; }));
}

TEST_F(CustomPapers, NoPaperWithoutATicketOrAFreeId) {
  // Takes the whole range 10000 to 19999 that ids are drawn from, so any draw collides and
  // AddCustomPaper has to give up with -1.
  std::vector<int> every(10000);
  std::iota(every.begin(), every.end(), 10000);
  SetNumbers<int>(TT_CUSTOMPAPER, 9, "Output/Prn/Media/Custom/ID", every);
  LogIn();
  CapturedLog log;
  EXPECT_EQ(CCustomPaperAdapter(99).AddCustomPaper(100, 100, 1, 0, 0, 0, 0), -1) << "a ticket the server does not hold";
  EXPECT_FALSE(Server().hasTicket(TT_CUSTOMPAPER, 99));
  EXPECT_EQ(CCustomPaperAdapter(9).AddCustomPaper(100, 100, 1, 0, 0, 0, 0), -1) << "every id taken";
  EXPECT_TRUE(log.Has("no free paper id after 10000 draws"));
  EXPECT_EQ(ServerNumbers(TT_CUSTOMPAPER, 9, kPaperKeys[0]).size(), 10000u);
}

TEST_F(CustomPapers, DeleteRemovesOneIndexOfEveryKey) {
  SeedThreePapers();
  LogIn();
  CCustomPaperAdapter papers(5);
  // Deleting an unknown id must stop before any list is touched: its index would be the length 3,
  // one past the last paper.
  EXPECT_FALSE(papers.DeleteCustomPaper(4711)) << "a missing id";
  EXPECT_EQ(ServerLengths(5), std::vector<size_t>(11, 3)) << "removes nothing";
  EXPECT_TRUE(papers.DeleteCustomPaper(10002));
  ASSERT_TRUE(Eventually([&] { return ServerLengths(5) == std::vector<size_t>(11, 2); }));
  EXPECT_EQ(ServerNumbers(TT_CUSTOMPAPER, 5, kPaperKeys[0]), (Values{10001, 10003}));
  EXPECT_EQ(ServerTexts(TT_CUSTOMPAPER, 5, kPaperKeys[1]), (Strings{"A4 Roll", "Poster"}));
  EXPECT_EQ(ServerTexts(TT_CUSTOMPAPER, 5, kPaperKeys[2]), (Strings{"ann", "cy"}));
  EXPECT_EQ(ServerNumbers(TT_CUSTOMPAPER, 5, kPaperKeys[10]), (Values{220, 410}));
  EXPECT_FALSE(papers.HasAnyChanges());
}

// Three entries; preset 10 has two paths on entry 1, preset 11 one.
class ExternalMedia : public MediaFixture {
 protected:
  // In entry 1 the two lists pair by index: 10 with a, 11 with b, 10 with c. Entry 2 has a preset
  // id but no path, and entry 3 only an empty name, which is enough for it to exist. The product
  // ids of entries 1 and 2 differ only in case.
  void SetUp() override {
    SetText(TT_EXTERNALMEDIA, 1, "External/Media/Name", "Canvas Roll");
    SetText(TT_EXTERNALMEDIA, 1, "External/Media/ProductID", "P-100");
    SetText(TT_EXTERNALMEDIA, 1, "External/Media/Type", "Canvas");
    SetDouble(TT_EXTERNALMEDIA, 1, "External/Media/Width", 914.4);
    SetNumbers<int>(TT_EXTERNALMEDIA, 1, "MediaPreset/Id", {10, 11, 10});
    SetTexts(TT_EXTERNALMEDIA, 1, "Output/Prn/Linearization/BPLPath", {"/lin/a.bpl", "/lin/b.bpl", "/lin/c.bpl"});
    SetText(TT_EXTERNALMEDIA, 2, "External/Media/Name", "BACKLIT FILM");
    SetText(TT_EXTERNALMEDIA, 2, "External/Media/ProductID", "p-100");
    SetDouble(TT_EXTERNALMEDIA, 2, "External/Media/Width", 1000);
    SetDouble(TT_EXTERNALMEDIA, 2, "External/Media/Height", 50000);
    SetNumbers<int>(TT_EXTERNALMEDIA, 2, "MediaPreset/Id", {10});
    SetText(TT_EXTERNALMEDIA, 3, "External/Media/Name", "");
    SetText(TT_LINEARIZATION, 41, "Output/Prn/Linearization/BPLPath", "/lin/x.bpl");
    SetText(TT_LINEARIZATION, 42, "Output/Prn/Linearization/BPLPath", "/lin/y.bpl");
    LogIn();
  }
  // Waits until the server and this client both hold the pairs.
  void ExpectPairs(int entry, const Values& presets, const Strings& paths) {
    EXPECT_TRUE(Eventually([&] {
      return ServerNumbers(TT_EXTERNALMEDIA, entry, "MediaPreset/Id") == presets &&
             ServerTexts(TT_EXTERNALMEDIA, entry, "Output/Prn/Linearization/BPLPath") == paths;
    })) << entry;
    // Only the preset ids are compared on this side. Waiting for the client too lets the next edit
    // start with both sides showing the same list.
    EXPECT_TRUE(Eventually([&] {
      Ids ids;
      CEMTHelper(entry).GetIntArray(TT_EXTERNALMEDIA, entry, "MediaPreset/Id", ids);
      return Values(ids.begin(), ids.end()) == presets;
    })) << "seen by the client: " << entry;
  }
};

TEST_F(ExternalMedia, EntriesSizesAndSearches) {
  // The text depends on which sizes exist: width alone gives the number, both give "width X
  // height", none gives "--". A missing width reads as -1.
  EXPECT_EQ(CEMTHelper(1).GetSizeText(), "914.4");
  EXPECT_EQ(CEMTHelper(2).GetSizeText(), "1000 X 50000");
  EXPECT_EQ(CEMTHelper(3).GetSizeText(), "--");
  EXPECT_EQ(CEMTHelper(3).GetWidth(), -1);
  EXPECT_EQ(CEMTHelper(1).GetType(), "Canvas");

  CEMT product("P-100");
  EXPECT_EQ(product.GetCount(), 1) << "the walk ends at the first match";
  EXPECT_EQ(product.GetId(), 1);
  EXPECT_EQ(CEMT("p-999").GetId(), -1);

  CEMTs all;
  Ids ids{99};
  all.GetIds(ids);
  EXPECT_EQ(ids, (Ids{1, 2, 3}));
  // The search ignores case and looks in several texts: " X " occurs only in the size text of
  // entry 2, "backlit" in its name, "P-1" in both product ids, "914" in the size of entry 1. The
  // empty text matches all entries, also the nameless third.
  const struct {
    const char* text;
    Ids expected;
  } searches[] = {{" X ", {2}}, {"backlit", {2}}, {"canvas", {1}}, {"P-1", {1, 2}}, {"914", {1}}, {"", {1, 2, 3}}};
  for (const auto& s : searches) {
    ids.clear();
    all.GetIdsByText(ids, s.text);
    EXPECT_EQ(ids, s.expected) << s.text;
  }
}

TEST_F(ExternalMedia, PresetPairsAreEditedOnTheServerAtOnce) {
  CEMTHelper entry(1);
  // A successful call replaces the content and a refused one leaves it alone, as the second call
  // shows: entry 2 has one preset id and no path.
  Texts paths{"kept"};
  entry.GetMediaPresetPaths(10, paths);
  EXPECT_EQ(paths, (Texts{"/lin/a.bpl", "/lin/c.bpl"}));
  paths = {"kept"};
  CEMTHelper(2).GetMediaPresetPaths(10, paths);
  EXPECT_EQ(paths, (Texts{"kept"})) << "lists of different lengths";
  EXPECT_TRUE(entry.IsMappedToAnyMediaPreset({5, 11}));
  EXPECT_FALSE(entry.IsMappedToAnyMediaPreset({5}));

  // Each step builds on the lists left by the one before. One pair is added per linearization, so
  // preset 12 appears twice, once with the path of 41 and once with that of 42.
  entry.AddMediaPresetLinearisations(12, {41, 42});
  ExpectPairs(1, {10, 11, 10, 12, 12}, {"/lin/a.bpl", "/lin/b.bpl", "/lin/c.bpl", "/lin/x.bpl", "/lin/y.bpl"});
  // Drops indexes 0 and 2 from both lists, so b moves up to index 0 and stays paired with 11.
  entry.RemoveMediaPreset(10);
  ExpectPairs(1, {11, 12, 12}, {"/lin/b.bpl", "/lin/x.bpl", "/lin/y.bpl"});
  entry.CopyMediaPresetMapping(3, 12);
  ExpectPairs(3, {12, 12}, {"/lin/x.bpl", "/lin/y.bpl"});
  // Moving appends the pair (11, b) to entry 3 and takes it out of entry 1, while the copy before
  // it left entry 1 its pairs of preset 12.
  entry.MoveMediaPreset(3, 11);
  ExpectPairs(3, {12, 12, 11}, {"/lin/x.bpl", "/lin/y.bpl", "/lin/b.bpl"});
  ExpectPairs(1, {12, 12}, {"/lin/x.bpl", "/lin/y.bpl"});
  // The target is the entry itself: adding and then removing preset 12 would lose both pairs, so
  // the lists have to come out unchanged.
  entry.MoveMediaPreset(1, 12);
  ExpectPairs(1, {12, 12}, {"/lin/x.bpl", "/lin/y.bpl"});
  EXPECT_FALSE(entry.HasAnyChanges());
}

// The model seed's tickets, loaded into the running server (its macro folders can only be
// seeded before the server listens, so only the ticket files are taken). Custom papers: group 1
// holds 10001 and 10002, group 2 holds 10003; presets 1 and 2 (group 1) use sizes 10001 and 1,
// preset 3 (group 2) size 11. External media: entries 1, 2 and 3.
class SeededMedia : public MediaFixture {
 protected:
  // Copies only the .xml files into a temporary folder for loadSeed to read. A failed load ends
  // the setup with the server's reason, before LogIn.
  void SetUp() override {
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(DRAVIX_MODEL_SEED))
      if (entry.path().extension() == ".xml") fs::copy_file(entry.path(), fs::path(m_Seed.Path()) / entry.path().filename());
    std::string why;
    ASSERT_TRUE(Server().loadSeed(m_Seed.Path(), &why)) << why;
    LogIn();
  }
  // The requests of one ticket command as the server recorded them. A list of one value goes
  // out as a scalar (the ticket store does not tell them apart), so arrays are compared as values.
  std::vector<std::vector<dravix::KeyValue>> Requests(const std::string& name) {
    std::vector<std::vector<dravix::KeyValue>> out;
    for (auto& r : m_Sim.Records(dravix::SimRecord::Kind::TicketCommand, name)) {
      for (auto& kv : r.keys) kv.isArray = false;
      out.push_back(r.keys);
    }
    return out;
  }
  static dravix::KeyValue Number(const std::string& key, int value) {
    return dravix::KeyValue::scalar(key, dravix::TicketValue::number(value));
  }
  static dravix::KeyValue Numbers(const std::string& key, const Ids& values) {
    dravix::KeyValue kv{key, true, false, {}};
    for (const int v : values) kv.elements.push_back(dravix::TicketValue::number(v));
    return kv;
  }

  gatekin::test::TempFolder m_Seed;
};

TEST_F(SeededMedia, CanDeleteCustomPapersAsksTheServer) {
  const std::string command = "remote.device.custommedia.candelete";
  // Returns a function for the script column below. The keys are captured by copy because the
  // parameter is gone when the function runs; the command is captured by reference and outlives
  // the loop.
  const auto fixed = [&](std::vector<dravix::KeyValue> keys) {
    return [&, keys](dravix::SimServer& server) {
      dravix::SimScript script;
      script.fixed = true;
      script.answerKeys = keys;
      server.scriptCommand(command, script);
    };
  };
  // Order matters: the loop never clears a script, so the rows that rely on the server's own
  // answer come first. In group 1 presets use 10001 but not 10002, so 10002 alone may go and 10001
  // blocks the whole request; for group 2 the same 10001 does not count.
  const struct {
    const char* label;
    int group;
    Ids ids;
    std::function<void(dravix::SimServer&)> script;
    bool allowed;
  } cases[] = {
      {"no preset of the group uses them: 1", 1, {10002}, nullptr, true},
      {"preset 1 uses 10001: 0", 1, {10002, 10001}, nullptr, false},
      {"10001 is used in another group only: 1", 2, {10003, 10001}, nullptr, true},
      {"no answer key", 1, {10002}, fixed({}), false},
      {"another key only", 1, {10002}, fixed({Number("Can/Delete/CustomPaper", 1)}), false},
      {"a scripted failure",
       1,
       {10002},
       [&](dravix::SimServer& server) {
         dravix::SimScript failing;
         failing.code = -77;
         server.scriptCommand(command, failing);
       },
       false},
      {"a failure that still answers 1",
       1,
       {10002},
       [&](dravix::SimServer& server) {
         server.clearScript(command);
         // The answer key is spelled "CustomPapaer", unlike "CustomPaper" in the row that expects
         // it to be ignored, so the two must stay different. The code -77 has to win over the
         // answered 1.
         server.onTicketCommand(command, [](const std::vector<dravix::KeyValue>&, std::vector<dravix::KeyValue>& out) {
           out = {Number("Can/Delete/CustomPapaer", 1)};
           return -77;
         });
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    if (c.script) c.script(Server());
    // Cleared for each row, after its script is set, so the comparison below sees just the
    // requests of this call.
    Server().clearRecords();
    EXPECT_EQ(CCustomPaperAdapter(c.group).CanDeleteCustomPapers(c.ids), c.allowed);
    const std::vector<dravix::KeyValue> request{Number("Output/Prn/Info/Parent/ID", c.group),
                                                Numbers("Output/Prn/Media/Custom/ID", c.ids)};
    EXPECT_EQ(Requests(command), (std::vector<std::vector<dravix::KeyValue>>{request})) << "one request, as recorded";
  }
  EXPECT_EQ(ServerNumbers(TT_CUSTOMPAPER, 1, "Output/Prn/Media/Custom/ID"), (Values{10001, 10002})) << "asking deletes nothing";
}

TEST_F(SeededMedia, DeleteExternalMediaRemovesTheListedTickets) {
  // Both ids must travel in one request. Entry 2 is not listed and has to survive, first on the
  // server and then, after a wait, in the client's list.
  CEMTs().DeleteExternalMedia({1, 3});
  EXPECT_EQ(Requests("remote.mismedia.delete"),
            (std::vector<std::vector<dravix::KeyValue>>{{Numbers("External/Media/Id", {1, 3})}}));
  EXPECT_EQ(Server().ticketIds(TT_EXTERNALMEDIA), (Ids{2}));
  EXPECT_TRUE(Eventually([] {
    Ids ids;
    CEMTs().GetIds(ids);
    return ids == Ids{2};
  })) << "seen by the client";
}

class Features : public MediaFixture {};

TEST_F(Features, AnsweredFromTheFeatureIdsPendingFirst) {
  SetNumbers<int>(TT_SUPPORTEDFEATURE, 2, "Feature/ID", {7, 20});
  LogIn();
  SupportedFeatureAdapter features;
  const auto answers = [&] {
    return std::vector<bool>{features.IsFeature1Supported(),  features.IsFeature4Supported(),
                             features.IsFeature5Supported(),  features.IsFeature6Supported(),
                             features.IsFeature7Supported(),  features.IsFeature8Supported(),
                             features.IsFeature11Supported(), features.IsFeature12Supported(),
                             features.IsFeature13Supported(), features.IsFeature14Supported(),
                             features.IsFeature15Supported(), features.IsFeature16Supported(),
                             features.IsFeature17Supported(), features.IsFeature20Supported(),
                             features.IsFeature21Supported()};
  };
  // The positions follow the order in answers, not the feature numbers: feature 4 is index 1,
  // feature 7 is index 4 and feature 20 is index 13.
  std::vector<bool> expected(15, false);
  expected[4] = expected[13] = true;
  EXPECT_EQ(answers(), expected) << "7 and 20 only";

  wxVector<int> pending;
  for (int id : {7, 20, 4}) pending.push_back(id);
  features.SetIntVector(TT_SUPPORTEDFEATURE, 2, "Feature/ID", pending);
  expected[1] = true;
  EXPECT_EQ(answers(), expected) << "a pending change counts";
  // With index -1 the key goes as a whole, not one element, so all fifteen answers turn false
  // although the list just held three ids.
  features.RemoveValue(TT_SUPPORTEDFEATURE, 2, "Feature/ID", -1, true);
  EXPECT_EQ(answers(), std::vector<bool>(15, false)) << "a pending removal too";
}

}  // namespace
