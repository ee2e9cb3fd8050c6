// The file ticket on a temporary folder.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "SticketInternal.h"
#include "TicketXmlWriter.h"
#include "TempFolder.h"
#include "TicketTestUtil.h"
#include "settara/FileSupport.h"
#include "settara/TicketXml.h"
#include "TicketLog.h"

namespace {

std::vector<std::string> gLogLines;
void Capture(int, const char* text) { gLogLines.emplace_back(text); }

class FileTicket : public ::testing::Test {
 protected:
  void SetUp() override {
    gLogLines.clear();
    SetTicketLogSink(Capture);
    settara_detail::SetClockOffsetForTest(0);
  }
  void TearDown() override {
    SetTicketLogSink(nullptr);
    settara_detail::SetClockOffsetForTest(0);
  }
  bool Op(STICKET_ACCESS* a, int32_t kind, void* arg = nullptr) { return a->Operation(a->handle, kind, arg); }
  TempFolder dir;
  const std::string path = dir.File("Veltrope_Config.xml");
};

const char* kTwoKeys =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ticket>\r\n\t<Log>\r\n\t\t<Level type=\"int\">4</Level>\r\n"
    "\t</Log>\r\n\t<Login>\r\n\t\t<User type=\"string\">admin</User>\r\n\t</Login>\r\n</ticket>\r\n";

TEST_F(FileTicket, LoadsLazilyAndSavesThroughATemporaryFile) {
  TicketPtr ticket(CreateTicket(path.c_str()));
  ASSERT_NE(ticket, nullptr);
  EXPECT_EQ(ticket->size, 576u);
  EXPECT_FALSE(Exists(path));  // creation does not touch the file
  WriteFile(path, kTwoKeys);    // written after creation, seen by the first access
  T t{ticket.get()};
  EXPECT_EQ(t.Int("Log/Level"), 4);
  t.Set("Login/User", STICKET_TYPE_STRING, "admin");
  EXPECT_TRUE(Op(ticket.get(), STICKET_OP_SAVE));
  EXPECT_EQ(ReadFile(path), kTwoKeys);
  EXPECT_FALSE(Exists(path + ".tmp"));
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // A returned string stays valid after later sets of the same key.
  const char* user = nullptr;
  ASSERT_TRUE(t.Get("Login/User", STICKET_TYPE_STRING, &user));
  t.Set("Login/User", STICKET_TYPE_STRING, "someone else, long enough for the heap");
  EXPECT_STREQ(user, "admin");
}

// A file many times the size of a written piece is read and saved back byte for byte.
TEST_F(FileTicket, LargeFileSavesBackUnchanged) {
  const std::string kept = ReadFile(std::string(SETTARA_FIXTURES) + "/writer/wide-level.written.xml");
  ASSERT_GT(kept.size(), 4 * settara_detail::kTicketXmlPiece);
  WriteFile(path, kept);
  TicketPtr ticket(CreateTicket(path.c_str()));
  T t{ticket.get()};
  ASSERT_EQ(t.Int("Level/Item7999/Value"), 7999);
  ASSERT_TRUE(t.SetInt("Level/Item0000/Value", 0));  // unchanged, but the ticket must save
  EXPECT_TRUE(Op(ticket.get(), STICKET_OP_SAVE));
  EXPECT_TRUE(ReadFile(path) == kept);
  EXPECT_FALSE(Exists(path + ".tmp"));
}

// Texts read from a file live in the ticket's pool: they must stay right when the values
// around them change, when they are copied out, and when the file is read again.
TEST_F(FileTicket, LoadedTextsSurviveChangesCopiesAndReloads) {
  WriteFile(path,
            "<ticket><A><Name type=\"string\">first</Name><Name type=\"string\">second</Name></A>"
            "<B type=\"binstr\">x\\x00y</B><C type=\"string\"> folded \t\r\n text </C><D type=\"string\">dropped</D></ticket>");
  TicketPtr file(CreateTicket(path.c_str()));
  T t{file.get()};
  EXPECT_EQ(t.Count("A/Name"), 2u);
  t.Set("A/Name", STICKET_TYPE_STRING, "third", 2);
  t.Set("A/Name", STICKET_TYPE_STRING, "replaced", 0);
  t.Set("D", STICKET_TYPE_NONE, nullptr);
  TicketPtr memory(CreateTicket(nullptr));
  ASSERT_TRUE(MergeTicket(memory.get(), file.get(), nullptr, true));
  const std::vector<WalkRecord> expected = {{"A/Name", STICKET_TYPE_STRING, "replaced", 0},
                                            {"A/Name", STICKET_TYPE_STRING, "second", 1},
                                            {"A/Name", STICKET_TYPE_STRING, "third", 2},
                                            {"B", STICKET_TYPE_BINSTR, std::string("bin:x\0y", 7), -1},
                                            {"C", STICKET_TYPE_STRING, "folded text", -1}};
  EXPECT_EQ(WalkAll(file.get(), 12), expected);
  EXPECT_TRUE(Op(file.get(), STICKET_OP_UNLOAD));  // unsaved changes are written, the values dropped
  file.reset();
  EXPECT_EQ(WalkAll(memory.get(), 12), expected);
  TicketPtr again(CreateTicket(path.c_str()));
  EXPECT_EQ(WalkAll(again.get(), 12), expected);
}

TEST_F(FileTicket, DestructorSavesAndAnEmptiedTicketDeletesItsFile) {
  {
    TicketPtr ticket(CreateTicket(path.c_str()));
    T{ticket.get()}.SetInt("A", 1);
  }
  EXPECT_NE(ReadFile(path).find("<A type=\"int\">1</A>"), std::string::npos);
  {
    TicketPtr ticket(CreateTicket(path.c_str()));
    EXPECT_TRUE(Op(ticket.get(), STICKET_OP_CLEAR));
    EXPECT_TRUE(Op(ticket.get(), STICKET_OP_SAVE));
    EXPECT_FALSE(Exists(path));
  }
  EXPECT_FALSE(Exists(path));
}

TEST_F(FileTicket, FilterKeepsOnlyListedKeysUntilMoreIsNeeded) {
  WriteFile(path, kTwoKeys);
  TicketPtr ticket(CreateTicket(path.c_str()));
  T t{ticket.get()};
  const char* keys[] = {"Login/User", nullptr};
  EXPECT_TRUE(Op(ticket.get(), STICKET_OP_FILTER, keys));
  int32_t n = -1;
  std::string user;
  EXPECT_TRUE(ticket->GetString("Login/User", user));
  EXPECT_EQ(user, "admin");
  EXPECT_TRUE(Op(ticket.get(), STICKET_OP_COUNT, &n));
  EXPECT_EQ(n, 1);  // only the filtered key is in memory
  EXPECT_EQ(t.Int("Log/Level"), 4);  // outside the filter: the whole file
  EXPECT_TRUE(Op(ticket.get(), STICKET_OP_COUNT, &n));
  EXPECT_EQ(n, 2);
  // A change is kept through a filtered unload.
  t.SetInt("Log/Level", 5);
  EXPECT_TRUE(Op(ticket.get(), STICKET_OP_UNLOAD));
  EXPECT_TRUE(Op(ticket.get(), STICKET_OP_COUNT, &n));
  EXPECT_EQ(n, 0);
  EXPECT_NE(ReadFile(path).find("<Level type=\"int\">5</Level>"), std::string::npos);
  EXPECT_TRUE(Op(ticket.get(), STICKET_OP_FILTER, nullptr));
  EXPECT_TRUE(Op(ticket.get(), STICKET_OP_COUNT_LOADING, &n));
  EXPECT_EQ(n, 2);
}

TEST_F(FileTicket, AgeThresholdsUseTheTicketClock) {
  TicketPtr ticket(CreateTicket(path.c_str()));
  T t{ticket.get()};
  t.SetInt("A", 1);
  int32_t thirty = 30;
  settara_detail::SetClockOffsetForTest(10);
  EXPECT_TRUE(Op(ticket.get(), STICKET_OP_SAVE, &thirty));
  EXPECT_FALSE(Exists(path));  // first change only 10 s old
  settara_detail::SetClockOffsetForTest(40);
  EXPECT_TRUE(Op(ticket.get(), STICKET_OP_SAVE, &thirty));
  EXPECT_TRUE(Exists(path));

  int32_t n = 0;
  settara_detail::SetClockOffsetForTest(50);
  EXPECT_EQ(t.Int("A"), 1);  // last access now at +50
  settara_detail::SetClockOffsetForTest(70);
  EXPECT_TRUE(Op(ticket.get(), STICKET_OP_UNLOAD, &thirty));  // idle 20 s: stays
  EXPECT_TRUE(Op(ticket.get(), STICKET_OP_COUNT, &n));
  EXPECT_EQ(n, 1);
  settara_detail::SetClockOffsetForTest(81);
  EXPECT_TRUE(Op(ticket.get(), STICKET_OP_UNLOAD, &thirty));  // idle 31 s: unloaded
  EXPECT_TRUE(Op(ticket.get(), STICKET_OP_COUNT, &n));
  EXPECT_EQ(n, 0);
}

TEST_F(FileTicket, FailedSaveKeepsTheOldFileAndTheChanges) {
  WriteFile(path, kTwoKeys);
  {
    TicketPtr ticket(CreateTicket(path.c_str()));
    T t{ticket.get()};
    t.SetInt("Log/Level", 9);
    // A folder where the temporary file must go: it can be neither removed nor created.
    ASSERT_EQ(::mkdir((path + ".tmp").c_str(), 0700), 0);
    EXPECT_FALSE(Op(ticket.get(), STICKET_OP_SAVE));
    EXPECT_EQ(ReadFile(path), kTwoKeys);
    EXPECT_FALSE(gLogLines.empty());
    EXPECT_FALSE(Op(ticket.get(), STICKET_OP_UNLOAD));  // the values are not dropped
    EXPECT_EQ(t.Int("Log/Level"), 9);
    ASSERT_EQ(::rmdir((path + ".tmp").c_str()), 0);
    EXPECT_TRUE(Op(ticket.get(), STICKET_OP_SAVE));  // still dirty, so it saves now
  }
  EXPECT_NE(ReadFile(path).find("<Level type=\"int\">9</Level>"), std::string::npos);
}

// A key the file cannot hold fails the save: nothing is written, and the value stays until it
// is removed, after which the rest saves.
TEST_F(FileTicket, AKeyDeeperThanAFileHoldsFailsTheSave) {
  WriteFile(path, kTwoKeys);
  std::string deepKey;
  for (std::size_t i = 0; i < kTicketXmlKeyDepthLimit; ++i) deepKey += "L/";
  deepKey += "V";  // one segment more than a file can hold
  std::string deepest = deepKey;
  deepest.erase(0, 2);  // as many segments as a file holds
  {
    TicketPtr ticket(CreateTicket(path.c_str()));
    T t{ticket.get()};
    t.SetInt("Log/Level", 9);
    t.SetInt(deepKey.c_str(), 1);
    EXPECT_FALSE(Op(ticket.get(), STICKET_OP_SAVE));
    EXPECT_EQ(ReadFile(path), kTwoKeys);
    EXPECT_FALSE(Exists(path + ".tmp"));
    ASSERT_FALSE(gLogLines.empty());
    EXPECT_NE(gLogLines.back().find("a key has more than 999 segments"), std::string::npos) << gLogLines.back();
    EXPECT_EQ(t.Int(deepKey.c_str()), 1) << "kept in memory";
    t.Set(deepKey.c_str(), STICKET_TYPE_NONE, nullptr);
    t.SetInt(deepest.c_str(), 2);
    EXPECT_TRUE(Op(ticket.get(), STICKET_OP_SAVE));
  }
  TicketPtr reloaded(CreateTicket(path.c_str()));
  T t{reloaded.get()};
  EXPECT_EQ(t.Int("Log/Level"), 9);
  EXPECT_EQ(t.Int(deepest.c_str()), 2) << "the deepest key a file holds";
}

TEST_F(FileTicket, TemporaryFileIsNeverFollowedThroughALink) {
  const std::string victim = dir.File("victim");
  WriteFile(victim, "keep");
  ASSERT_EQ(::symlink(victim.c_str(), (path + ".tmp").c_str()), 0);
  TicketPtr ticket(CreateTicket(path.c_str()));
  T{ticket.get()}.SetInt("A", 1);
  EXPECT_TRUE(Op(ticket.get(), STICKET_OP_SAVE));  // the stale link is removed, not written through
  EXPECT_EQ(ReadFile(victim), "keep");
  EXPECT_NE(ReadFile(path).find("<A type=\"int\">1</A>"), std::string::npos);
}

TEST_F(FileTicket, FileThatCannotBeReadIsNeverOverwritten) {
  ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);  // exists, but reading it fails
  ASSERT_EQ(::mkdir((path + "/inside").c_str(), 0700), 0);
  {
    TicketPtr ticket(CreateTicket(path.c_str()));
    T t{ticket.get()};
    EXPECT_FALSE(t.Get("A", STICKET_TYPE_NONE, nullptr));
    t.SetInt("A", 1);
    EXPECT_FALSE(Op(ticket.get(), STICKET_OP_SAVE));
    bool refused = false;
    for (const auto& line : gLogLines) refused = refused || line.find("refuses to save over") != std::string::npos;
    EXPECT_TRUE(refused);
  }
  EXPECT_TRUE(Exists(path + "/inside"));
  EXPECT_FALSE(Exists(path + ".tmp"));
}

TEST_F(FileTicket, DamagedFileIsKeptOnceBeforeItIsSavedOver) {
  const std::string kept = path + ".damaged";
  const std::string damaged[] = {
      "<ticket>\r\n\t<A type=\"int\">1</A>\r\n\t<B type=\"int\">2</B>\r\n\t<C type=\"int\">3<</ticket>\r\n",
      "<ticket>\r\n\t<A type=\"int\">1</A>\r\n\t<B type=\"int\">2</B>\r\n\t<C typ",
  };
  for (const std::string& text : damaged) {
    WriteFile(path, text);
    {
      TicketPtr ticket(CreateTicket(path.c_str()));
      T t{ticket.get()};
      EXPECT_EQ(t.Int("B"), 2);
      t.SetInt("X", 9);
      EXPECT_TRUE(Op(ticket.get(), STICKET_OP_SAVE));
      t.SetInt("Y", 10);  // a second save writes without another copy
      EXPECT_TRUE(Op(ticket.get(), STICKET_OP_SAVE));
    }
    // The first damaged file stays as it was; a later one never replaces it.
    EXPECT_EQ(ReadFile(kept), damaged[0]);
    const std::string saved = ReadFile(path);
    EXPECT_NE(saved.find("<X type=\"int\">9</X>"), std::string::npos);
    EXPECT_NE(saved.find("<Y type=\"int\">10</Y>"), std::string::npos);
  }
  bool logged = false;
  for (const auto& line : gLogLines) logged = logged || line.find("kept the damaged") != std::string::npos;
  EXPECT_TRUE(logged);

  // A whole file is saved over without a copy.
  ASSERT_EQ(::unlink(kept.c_str()), 0);
  {
    TicketPtr ticket(CreateTicket(path.c_str()));
    T{ticket.get()}.SetInt("Z", 1);
  }
  EXPECT_FALSE(Exists(kept));
}

// A file read plainly up to a point where the plain reading stops (a comment, damage, CDATA)
// holds each of its values once.
TEST_F(FileTicket, FileThatStopsBeingPlainHoldsEachValueOnce) {
  const std::string texts[] = {
      "<ticket><A type=\"int\">1</A><B type=\"string\">b</B><!-- note --><C type=\"int\">3</C></ticket>",
      "<ticket><A type=\"int\">1</A><B type=\"string\">b</B><C type=\"int\">3<</ticket>",
      "<ticket><A type=\"int\">1</A><B type=\"string\">b</B><C type=\"int\"><![CDATA[3]]></C></ticket>",
  };
  const std::vector<WalkRecord> expected = {{"A", 2, "1", -1}, {"B", 4, "b", -1}, {"C", 2, "3", -1}};
  for (const std::string& text : texts) {
    WriteFile(path, text);
    TicketPtr ticket(CreateTicket(path.c_str()));
    EXPECT_EQ(WalkAll(ticket.get(), 8000), expected) << text;
  }
}

// Nesting far beyond any stack: refused past the limit with a clear error, without a crash,
// and kept before the next save like any file read in part.
TEST_F(FileTicket, TwoHundredThousandLevelsAreRefusedPastTheLimit) {
  constexpr int kLevels = 200000;
  std::string text = "<ticket><Top type=\"int\">1</Top>";
  for (int i = 0; i < kLevels; ++i) text += "<L>";
  text += "<V type=\"int\">7</V>";
  for (int i = 0; i < kLevels; ++i) text += "</L>";
  text += "</ticket>";
  WriteFile(path, text);
  {
    TicketPtr ticket(CreateTicket(path.c_str()));
    T t{ticket.get()};
    EXPECT_EQ(t.Int("Top"), 1);
    t.SetInt("Top", 2);
  }
  bool logged = false;
  for (const auto& line : gLogLines) logged = logged || line.find("nested deeper than 1000 levels") != std::string::npos;
  EXPECT_TRUE(logged);
  EXPECT_EQ(ReadFile(path + ".damaged"), text);
  EXPECT_NE(ReadFile(path).find("<Top type=\"int\">2</Top>"), std::string::npos);

  // Up to the limit a file reads whole: the root, 998 levels and the value make 1000.
  std::string deepest = "<ticket>", key;
  for (std::size_t i = 2; i < kTicketXmlDepthLimit; ++i) {
    deepest += "<L>";
    key += "L/";
  }
  deepest += "<V type=\"int\">7</V>";
  for (std::size_t i = 2; i < kTicketXmlDepthLimit; ++i) deepest += "</L>";
  WriteFile(path, deepest + "</ticket>");
  TicketPtr ticket(CreateTicket(path.c_str()));
  EXPECT_EQ(T{ticket.get()}.Int((key + "V").c_str()), 7);
}

// What the reader takes the writer writes back, and the other way round; a damaged file is
// kept before any save, also one that leaves the ticket empty.
TEST_F(FileTicket, ReaderAndWriterAgreeOnTheKeysAFileCanHold) {
  const auto Shown = [](const std::string& key) {
    return key.size() > 40 ? "a key of " + std::to_string(key.size()) + " bytes" : "\"" + key + "\"";
  };
  std::string deepElement;
  for (std::size_t i = 0; i < kTicketXmlDepthLimit; ++i) deepElement += "<L>";
  deepElement += "<V type=\"int\">7</V>";
  for (std::size_t i = 0; i < kTicketXmlDepthLimit; ++i) deepElement += "</L>";
  struct Case {
    const char* name;
    std::string file;                    // written before the ticket is opened ("" for none)
    std::vector<std::string> writeKeys;  // set to 1 ("-K" removes K), then saved
    std::vector<std::string> readable;   // present after a reload
    std::vector<std::string> absent;
    bool damagedCopy;
  };
  const Case cases[] = {
      {"a file of which nothing reads, saved empty", "<ticket><A type=\"int\">", {"T", "-T"}, {}, {"A", "T"}, true},
      {"an element too deep among readable ones",
       "<ticket><A type=\"int\">1</A>" + deepElement + "<Z type=\"int\">2</Z></ticket>", {"B"}, {"A", "B", "Z"},
       {}, true},
      {"elements named \"\" and ending with \"/\"",
       "<ticket><_ type=\"int\" name=\"\">1</_><_ type=\"int\" name=\"x/\">2</_><K type=\"int\">3</K></ticket>",
       {"J"}, {"K", "J"}, {"", "x/"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ::unlink(path.c_str());
    ::unlink((path + ".damaged").c_str());
    if (!c.file.empty()) WriteFile(path, c.file);
    {
      TicketPtr ticket(CreateTicket(path.c_str()));
      T t{ticket.get()};
      t.Int("Anything");  // loads the file
      for (const auto& key : c.absent) EXPECT_FALSE(t.Get(key.c_str(), STICKET_TYPE_NONE, nullptr)) << "read: " << Shown(key);
      for (const auto& key : c.writeKeys) {
        if (key.rfind('-', 0) == 0) {
          t.Set(key.c_str() + 1, STICKET_TYPE_NONE, nullptr);
        } else {
          t.SetInt(key.c_str(), 1);
        }
      }
      EXPECT_TRUE(Op(ticket.get(), STICKET_OP_SAVE));
    }
    EXPECT_EQ(Exists(path + ".damaged"), c.damagedCopy);
    if (c.damagedCopy) {
      EXPECT_EQ(ReadFile(path + ".damaged"), c.file);
    }
    TicketPtr reloaded(CreateTicket(path.c_str()));
    T t{reloaded.get()};
    for (const auto& key : c.readable) EXPECT_TRUE(t.Get(key.c_str(), STICKET_TYPE_NONE, nullptr)) << "lost: " << Shown(key);
    for (const auto& key : c.absent) EXPECT_FALSE(t.Get(key.c_str(), STICKET_TYPE_NONE, nullptr)) << "kept: " << Shown(key);
  }
}

TEST_F(FileTicket, EmptyPathIsAFileTicket) {
  TicketPtr ticket(CreateTicket(""));
  T t{ticket.get()};
  EXPECT_FALSE(t.Get("A", STICKET_TYPE_NONE, nullptr));
  EXPECT_TRUE(t.SetInt("A", 1));
  EXPECT_FALSE(Op(ticket.get(), STICKET_OP_SAVE));  // there is nowhere to write it
  EXPECT_TRUE(Op(ticket.get(), STICKET_OP_CLEAR));
}

TEST(ForceRename, OverAnExistingTargetAndFromAMissingSource) {
  TempFolder dir;
  WriteFile(dir.File("a"), "new");
  WriteFile(dir.File("b"), "old");
  EXPECT_EQ(ForceRename(dir.File("a"), dir.File("b")), "");
  EXPECT_EQ(ReadFile(dir.File("b")), "new");
  EXPECT_FALSE(Exists(dir.File("a")));
  const std::string message = ForceRename(dir.File("missing"), dir.File("b"));
  EXPECT_EQ(message.rfind("ForceRename MoveFileEx(" + dir.File("missing") + ", " + dir.File("b") + ") failed", 0), 0u);
  EXPECT_NE(message.find("\nCurrent directory is /"), std::string::npos);
  EXPECT_EQ(ReadFile(dir.File("b")), "new");
  EXPECT_EQ(OpenFileUtf8("bad\xC3", "r"), nullptr);
}

}  // namespace
