/*
 * Pins the binary form of the remote command record: its field offsets, its initial bytes, how
 * texts are cut to fit and how a list of ids is appended. The tests fill memory with a marker
 * value first, so that a byte the helpers fail to write shows up.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>

#include "HelperClass/RemoteCommand.h"

TEST(RemoteCommand, RecordLayout) {
  // Six 4-byte fields take 24 bytes and two texts of 258 bytes take 516, which gives 540 without
  // padding.
  static_assert(sizeof(RemoteCommandBlock) == 540);
  struct Field {
    size_t offset, expected;
  } fields[] = {
      {offsetof(RemoteCommandBlock, tag), 0},         {offsetof(RemoteCommandBlock, size), 4},
      {offsetof(RemoteCommandBlock, objectId), 8},    {offsetof(RemoteCommandBlock, objectType), 12},
      {offsetof(RemoteCommandBlock, parameter), 16},  {offsetof(RemoteCommandBlock, result), 20},
      {offsetof(RemoteCommandBlock, text1), 24},      {offsetof(RemoteCommandBlock, text2), 282},
  };
  for (const Field& f : fields) EXPECT_EQ(f.offset, f.expected);
  EXPECT_EQ(GetRemoteCommandBlockTag(), 0x49494949);

  RemoteCommandBlock block;
  std::memset(&block, 0xAB, sizeof block);
  InitRemoteCommandBlock(block);
  const auto* bytes = reinterpret_cast<const unsigned char*>(&block);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(bytes[i], 0x49);
  EXPECT_EQ(block.size, 540);
  // Starts at 8 because the tag and the size fill the first eight bytes; everything after them
  // must be zero.
  for (size_t i = 8; i < sizeof block; ++i) ASSERT_EQ(bytes[i], 0) << i;
}

TEST(RemoteCommand, TextsAreCutOnACharacterBoundaryAndTerminated) {
  struct Case {
    std::string text;
    size_t sent;
  } cases[] = {
      {"Job 1", 5},
      {std::string(300, 'a'), 257},
      {std::string(257, 'b'), 257},
      {std::string(256, 'c') + "\xC3\xA4", 256},            // a two-byte character would straddle 257
      {std::string(255, 'd') + "\xE2\x82\xAC", 255},        // so would a three-byte one
      {std::string(254, 'e') + "\xE2\x82\xAC" + "x", 257},  // fits exactly
      {"", 0},
  };
  for (const Case& c : cases) {
    RemoteCommandBlock block;
    InitRemoteCommandBlock(block);
    // Overwrites the zeros from the initialisation, so the terminator found below must come from
    // SetRemoteCommandText itself.
    std::memset(block.text1, 'z', sizeof block.text1);
    SetRemoteCommandText(block.text1, c.text);
    EXPECT_EQ(std::strlen(block.text1), c.sent) << c.text.size();
    EXPECT_EQ(std::string(block.text1), c.text.substr(0, c.sent));
    EXPECT_EQ(block.text1[257], '\0');
    // text2 begins directly after text1, so a terminator or character written one byte too far
    // would land here.
    EXPECT_EQ(block.text2[0], '\0');
  }
}

TEST(RemoteCommand, IdListForm) {
  RemoteCommandWithIds command({7, 8, 9});
  // Three ids of 4 bytes follow the block: 540 + 12 = 552. The size field covers them too, and
  // result carries their count.
  EXPECT_EQ(command.size(), 540u + 12u);
  EXPECT_EQ(command.block()->tag, 0x49494949);
  EXPECT_EQ(command.block()->size, 552);
  EXPECT_EQ(command.block()->result, 3);
  EXPECT_EQ(command.block()->objectId, 0);
  EXPECT_EQ(RemoteCommandBlockIds(command.block())[2], 9);
  EXPECT_EQ(command.ids()[0], 7);

  RemoteCommandWithIds empty({});
  EXPECT_EQ(empty.size(), 540u);
  EXPECT_EQ(empty.block()->result, 0);
}
