#include <gtest/gtest.h>

#include "settara/KeyFilter.h"

namespace {

std::vector<std::string> Prefixes(const KeyFilter& f) { return {f.Prefixes().begin(), f.Prefixes().end()}; }

TEST(KeyFilter, MatchesExactKeysAndPrefixes) {
  const char* keys[] = {"Login/*", "Log/Level", "Output/*", nullptr};
  const KeyFilter f(keys);
  struct Case {
    const char* key;
    bool match;
  };
  // The slash belongs to the prefix, so "Output/" matches with nothing after it and "Login" does
  // not.
  for (const Case& c : {Case{"Login/User", true}, Case{"Log/Level", true}, Case{"Log/Mode", false},
                        Case{"Output/", true}, Case{"Outpu", false}, Case{"login/User", false},
                        Case{"Log/Level/x", false}, Case{"Login", false}}) {
    EXPECT_EQ(f.Matches(c.key), c.match) << c.key;
  }
  EXPECT_FALSE(f.Matches(nullptr));
  EXPECT_TRUE(f.Contains(KeyFilter::Set::Prefix, "Login/"));
  EXPECT_FALSE(f.Contains(KeyFilter::Set::Exact, "Login/"));
  EXPECT_FALSE(f.Contains(KeyFilter::Set::Exact, nullptr));
}

TEST(KeyFilter, PrefixInsertAndErase) {
  KeyFilter f;
  f.Insert("A/*");
  f.Insert("A/B/*");
  EXPECT_EQ(Prefixes(f), (std::vector<std::string>{"A/"}));
  KeyFilter g;
  // The reverse order must end the same: inserting "A/" removes the longer "A/B/" and "A/C/" it
  // covers.
  g.Insert("A/B/*");
  g.Insert("A/C/*");
  g.Insert("A/*");
  EXPECT_EQ(Prefixes(g), (std::vector<std::string>{"A/"}));
  g.Insert("");
  EXPECT_EQ(Prefixes(g), (std::vector<std::string>{"A/"}));

  KeyFilter h;
  h.Insert("A/B/*");
  h.Erase("A/*");  // a longer stored prefix stays
  EXPECT_EQ(Prefixes(h), (std::vector<std::string>{"A/B/"}));
  h.Insert("Login/*");
  h.Erase("Login/User/*");  // the stored prefix that begins it goes
  EXPECT_EQ(Prefixes(h), (std::vector<std::string>{"A/B/"}));
  h.Insert("K");
  EXPECT_TRUE(h.Matches("K"));
  h.Erase("K");
  EXPECT_FALSE(h.Matches("K"));
}

TEST(KeyFilter, ListWithEmptyFirstTextMatchesNothing) {
  // An empty first text ends the list at once, so the two entries after it are not stored.
  const char* keys[] = {"", "Login/*", "A", nullptr};
  const KeyFilter f(keys);
  EXPECT_TRUE(f.Empty());
  EXPECT_FALSE(f.Matches("A"));
  EXPECT_FALSE(f.Matches("Login/User"));
  EXPECT_TRUE(KeyFilter(nullptr).Empty());
}

}  // namespace
