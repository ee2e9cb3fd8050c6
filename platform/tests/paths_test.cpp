/*
 * Checks path clean-up and joining on plain strings: backslashes turn into slashes and repeated
 * slashes or inner "." parts collapse, while a leading "./", a trailing slash and an empty string
 * survive.
 */
#include <gtest/gtest.h>

#include "platform/paths.h"

namespace {

TEST(Paths, Normalise) {
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\Data\\My Folder\\file.txt", "C:/Data/My Folder/file.txt"},
      {"a//b///c", "a/b/c"},
      {"/x/./y/", "/x/y/"},
      {"./Log", "./Log"},
      {"", ""},
      {"Dir\\", "Dir/"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(plat::normalisePath(in), out) << in;
}

TEST(Paths, Join) {
  EXPECT_EQ(plat::joinPath("/a/", "/b"), "/a/b");
  EXPECT_EQ(plat::joinPath("/a", "b c"), "/a/b c");
  EXPECT_EQ(plat::joinPath("", "b"), "b");
}

}  // namespace
