/*
 * Fills remote command blocks: a zeroed block with tag and size set, bounded text fields, and a
 * variant that carries a list of ids directly behind the fixed part.
 */
#include "HelperClass/RemoteCommand.h"

#include <cstring>

int32_t GetRemoteCommandBlockTag() { return DRAVIX_COMMAND_TAG; }

void InitRemoteCommandBlock(RemoteCommandBlock& block) {
  std::memset(&block, 0, sizeof block);
  block.tag = DRAVIX_COMMAND_TAG;
  block.size = REMOTE_COMMAND_BLOCK_SIZE;
}

// Text that is too long is cut at a character boundary. If a three-byte character has only its
// first byte inside the limit, the byte at the cut is a continuation byte, so the length drops by
// one and the whole character is left out. The last byte of the field stays zero as terminator.
void SetRemoteCommandText(char (&field)[DRAVIX_COMMAND_TEXT_LEN], std::string_view utf8) {
  size_t length = utf8.size();
  if (length > DRAVIX_COMMAND_TEXT_LEN - 1) {
    length = DRAVIX_COMMAND_TEXT_LEN - 1;
    // Back off to the start of the character that straddles the limit.
    while (length > 0 && (static_cast<unsigned char>(utf8[length]) & 0xC0) == 0x80) --length;
  }
  std::memset(field, 0, sizeof field);
  std::memcpy(field, utf8.data(), length);
}

RemoteCommandWithIds::RemoteCommandWithIds(const std::vector<int32_t>& ids)
    : m_words(REMOTE_COMMAND_BLOCK_SIZE / sizeof(int32_t) + ids.size(), 0) {
  RemoteCommandBlock* record = block();
  record->tag = DRAVIX_COMMAND_TAG;
  record->size = static_cast<int32_t>(size());
  // The result field carries the number of ids, which tells a reader how many words follow the
  // fixed part.
  record->result = static_cast<int32_t>(ids.size());
  std::memcpy(m_words.data() + REMOTE_COMMAND_BLOCK_SIZE / sizeof(int32_t), ids.data(),
              ids.size() * sizeof(int32_t));
}
