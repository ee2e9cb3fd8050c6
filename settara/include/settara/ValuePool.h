#pragma once
// The texts one value map read from a file, carved from a few blocks and handed back all at
// once when the map is emptied.
#include <cstddef>
#include <memory>
#include <vector>

class STICKET_POOL {
 public:
  STICKET_POOL() = default;
  STICKET_POOL(const STICKET_POOL&) = delete;
  STICKET_POOL& operator=(const STICKET_POOL&) = delete;

  // Bytes that live until Release.
  char* Bytes(std::size_t size);
  // Drops every block; only when no text is in use any more.
  void Release() noexcept;

 private:
  std::vector<std::unique_ptr<char[]>> m_Blocks;
  char* m_Next = nullptr;
  std::size_t m_Left = 0;
  std::size_t m_Held = 0;  // bytes in the blocks, which sets the next block's size
};
