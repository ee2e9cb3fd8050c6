#pragma once
// Building the record of a named remote command (the session library's
// RemoteCommandBlock): cleared, tagged, sized, with texts cut to fit.
#include <cstdint>
#include <string_view>
#include <vector>

#include "dravix/DravixInterface.h"

int32_t GetRemoteCommandBlockTag();

// Clears the record and sets its tag and its size (540).
void InitRemoteCommandBlock(RemoteCommandBlock& block);
// Copies UTF-8 text into a text field: at most 257 bytes, cut before a character that
// would not fit whole, always zero-terminated.
void SetRemoteCommandText(char (&field)[DRAVIX_COMMAND_TEXT_LEN], std::string_view utf8);

// The variable form: the record followed by n object ids (540 + 4n bytes), cleared and
// tagged, with n in the parameter/result field.
class RemoteCommandWithIds {
 public:
  explicit RemoteCommandWithIds(const std::vector<int32_t>& ids);
  RemoteCommandBlock* block() { return reinterpret_cast<RemoteCommandBlock*>(m_words.data()); }
  uint32_t size() const { return static_cast<uint32_t>(m_words.size() * sizeof(int32_t)); }
  const int32_t* ids() const { return m_words.data() + REMOTE_COMMAND_BLOCK_SIZE / sizeof(int32_t); }

 private:
  std::vector<int32_t> m_words;  // int32 storage keeps the record aligned
};
