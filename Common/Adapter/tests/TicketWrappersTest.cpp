/*
 * Checks the helpers that read and write values, arrays and strings on a container or a single
 * ticket. Values enter an in-memory container through its own setters or through the helpers under
 * test, and are read back through the opposite helper, so a fault in either direction shows.
 * String reads also pass through the macro resolver, and the reverse step turns a server path back
 * into macro form. A container is built anew in each test that needs one, so the tests can run in
 * any order.
 */
#include <gtest/gtest.h>

#include "Adapter/ServerMacroForm.h"
#include "Adapter/TicketWrappers.h"
#include "MemContainer.h"

namespace {

TEST(ContainerArrays, ReadKeepsWhatWasRead) {
  MemContainer c;
  // Index -2 appends, so the three calls build one key with the elements 4, 7 and "text".
  c.SetInt(3, 1, "Ids", 4, -2);
  c.SetInt(3, 1, "Ids", 7, -2);
  c.SetText(3, 1, "Ids", "text", -2);
  std::vector<int32_t> ints;
  // The text in third place does not fail the read: the two ints before it are kept and the result
  // is true.
  EXPECT_TRUE(GetContainerIntArray(c.get(), 3, 1, "Ids", ints));
  EXPECT_EQ(ints, (std::vector<int32_t>{4, 7}));

  std::vector<int32_t> untouched{9};
  EXPECT_FALSE(GetContainerIntArray(c.get(), 3, 1, "Missing", untouched));
  EXPECT_EQ(untouched, std::vector<int32_t>{9});
  // Ticket 2 of type 3 does not exist. As with a missing key, the output vector keeps its old
  // content, so callers may preset a default.
  std::vector<double> doubles{1.5};
  EXPECT_FALSE(GetContainerDoubleArray(c.get(), 3, 2, "Ids", doubles));
  EXPECT_EQ(doubles, std::vector<double>{1.5});
}

TEST(ContainerArrays, WriteReplacesTheWholeKey) {
  MemContainer c;
  c.SetInt(3, 1, "Ids", 1, -2);
  c.SetInt(3, 1, "Ids", 2, -2);
  c.SetInt(3, 1, "Ids", 3, -2);
  EXPECT_TRUE(SetContainerIntArray(c.get(), 3, 1, "Ids", {8, 9}));
  std::vector<int32_t> ints;
  GetContainerIntArray(c.get(), 3, 1, "Ids", ints);
  EXPECT_EQ(ints, (std::vector<int32_t>{8, 9}));

  // Writing an empty array removes the key. The raw table read that follows only probes for its
  // presence, so it passes no buffer.
  EXPECT_TRUE(SetContainerIntArray(c.get(), 3, 1, "Ids", {}));
  EXPECT_FALSE(c.table.GetParameter(c.table.handle, 3, 1, "Ids", 0, nullptr, -1));
  EXPECT_TRUE(SetContainerIntArray(c.get(), 3, 1, "NeverThere", {})) << "removal of a missing key";

  EXPECT_TRUE(SetContainerStringArray(c.get(), 3, 1, "Names", {"a", "b", wxString::FromUTF8("\xc3\xa4")}));
  std::vector<wxString> names;
  EXPECT_TRUE(GetContainerStringArray(c.get(), 3, 1, "Names", names));
  EXPECT_EQ(names, (std::vector<wxString>{"a", "b", wxString::FromUTF8("\xc3\xa4")}));
}

TEST(Macros, OnlyTextsOfFourBytesAndMoreAreExpanded) {
  MemContainer c;
  // "$(J" has three bytes and never reaches the resolver. "$(JO" has four and does, but comes back
  // unchanged. "plain" is long enough and is still not handed over, so length alone does not
  // decide.
  const struct {
    const char* stored;
    const char* expected;
    bool handedToResolver;
  } cases[] = {
      {"$(", "$(", false},
      {"$(J", "$(J", false},
      {"$(JO", "$(JO", true},
      {"$(JOB)/a.ps", "/srv/job/a.ps", true},
      {"plain", "plain", false},
  };
  for (const auto& k : cases) {
    // The container records what the resolver was given; without clearing, the count would include
    // earlier cases.
    c.expanded.clear();
    c.SetText(0, 0, "Folder", k.stored);
    wxString out;
    EXPECT_TRUE(GetContainerString(c.get(), 0, 0, "Folder", out, -1));
    EXPECT_EQ(out, k.expected);
    EXPECT_EQ(c.expanded.size(), k.handedToResolver ? 1u : 0u) << k.stored;
  }
  // Unlike the array reads, a failed string read empties the output.
  wxString out = "stale";
  EXPECT_FALSE(GetContainerString(c.get(), 0, 0, "Missing", out, -1));
  EXPECT_TRUE(out.empty());
  c.table.hasMacroResolver = 0;
  EXPECT_EQ(ExpandContainerMacro(c.get(), "$(JOB)/a"), "$(JOB)/a") << "no resolver: unchanged";
  EXPECT_EQ(ExpandContainerMacro(c.get(), nullptr), "");
}

TEST(Macros, AServerPathTakesTheMacroOfItsFolder) {
  MemContainer c;
  c.SetText(0, 0, "System/Folders/Job", "$(JOB)");
  c.SetText(0, 0, "System/Folders/PaperProfiles", "$(PAPERPROFILES)");  // unknown to the resolver
  c.SetText(0, 0, "System/Folders/JobMoveLoc", "/srv");                 // no macro
  // A folder matches only when the path ends there or goes on with a slash. "/srv/job/a.ps" leaves
  // "/a.ps" and becomes "$(JOB)/a.ps"; "/srv/jobs/a.ps" leaves "s/a.ps" and stays.
  const struct {
    const char* path;
    const char* expected;
  } cases[] = {
      {"/srv/job/a.ps", "$(JOB)/a.ps"},
      {"/srv/job/sub/b.icc", "$(JOB)/sub/b.icc"},
      {"/srv/job", "$(JOB)"},
      {"/srv/jobs/a.ps", "/srv/jobs/a.ps"},  // a longer name, not the folder
      {"/srv/a.ps", "/srv/a.ps"},
      {"$(JOB)/a.ps", "$(JOB)/a.ps"},
      {"$(PAPERPROFILES)/a.bpl", "$(PAPERPROFILES)/a.bpl"},
      {"a.ps", "a.ps"},
      {"", ""},
  };
  for (const auto& k : cases) EXPECT_EQ(ContainerMacroFormUtf8(c.get(), k.path), k.expected) << k.path;

  EXPECT_EQ(ContainerMacroFormUtf8(nullptr, "/srv/job/a.ps"), "/srv/job/a.ps");
  c.table.hasMacroResolver = 0;
  EXPECT_EQ(ContainerMacroFormUtf8(c.get(), "/srv/job/a.ps"), "/srv/job/a.ps") << "no resolver: unchanged";
}

TEST(ContainerStrings, AReadThatFailsGivesTheFallback) {
  MemContainer c;
  c.SetText(0, 0, "Folder", "$(JOB)/a.ps");
  c.SetText(0, 0, "Empty", "");
  const struct {
    const ClientContainer* container;
    int id;
    const char* key;
    const char* expected;
  } cases[] = {
      {c.get(), 0, "Folder", "/srv/job/a.ps"},  // expanded as GetContainerString does
      {c.get(), 0, "Empty", ""},                // a value, not a failure
      {c.get(), 0, "Missing", "fallback"},
      {c.get(), 9, "Folder", "fallback"},       // no such ticket
      {c.get(), 0, nullptr, "fallback"},
      {nullptr, 0, "Folder", "fallback"},       // no container
  };
  for (const auto& k : cases)
    EXPECT_EQ(GetContainerStringOr(k.container, 0, k.id, k.key, "fallback"), k.expected)
        << (k.key ? k.key : "(null)") << " " << k.id;
}

TEST(ContainerTickets, OpenFindsOrLoads) {
  MemContainer c;
  c.SetInt(5, 1, "K", 1);
  EXPECT_NE(OpenContainerTicket(c.get(), 5, 1, 0), nullptr);
  EXPECT_EQ(OpenContainerTicket(c.get(), 5, 2, 0), nullptr);
  // The lambda below captures nothing, so it can reach the ticket only through a static variable.
  static STICKET_ACCESS* loaded = c.Find(5, 1);
  c.table.LoadTicket = [](void*, int, int, uint64_t) { return loaded; };
  EXPECT_EQ(OpenContainerTicket(c.get(), 5, 2, 0), loaded);
}

TEST(SingleTicket, StringsAndArrays) {
  TicketPtr t(CreateTicket(nullptr));
  const wxString text = wxString::FromUTF8("M\xc3\xa4ndel");
  EXPECT_TRUE(SetTicketString(t.get(), "Name", text, -1));
  const char* raw = nullptr;
  ASSERT_TRUE(t->GetParameter(t->handle, "Name", 4, &raw, -1));
  EXPECT_STREQ(raw, "M\xc3\xa4ndel");
  wxString back;
  EXPECT_TRUE(GetTicketString(t.get(), "Name", back, -1));
  EXPECT_EQ(back, text);

  // Unsorted on purpose of the check: the order written must be the order read.
  EXPECT_TRUE(SetTicketIntArray(t.get(), "Ids", {3, 1, 2}));
  std::vector<int32_t> ids;
  EXPECT_TRUE(GetTicketIntArray(t.get(), "Ids", ids));
  EXPECT_EQ(ids, (std::vector<int32_t>{3, 1, 2}));
  std::vector<wxString> names;
  EXPECT_FALSE(GetTicketStringArray(t.get(), "Ids", names));
}

}  // namespace
