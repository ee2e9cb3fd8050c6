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
  char* Bytes(std::size_t size) {
    size = (size + kAlign - 1) & ~(kAlign - 1);
    if (size > m_Left) return FromNewBlock(size);
    char* const bytes = m_Next;
    m_Next += size;
    m_Left -= size;
    return bytes;
  }
  // Drops every block; only when no text is in use any more.
  void Release() noexcept;

 private:
  // Texts hold no aligned data of their own (their length is copied out byte-wise).
  static constexpr std::size_t kAlign = 8;

  char* FromNewBlock(std::size_t size);

  std::vector<std::unique_ptr<char[]>> m_Blocks;
  char* m_Next = nullptr;
  std::size_t m_Left = 0;
  std::size_t m_Held = 0;  // bytes in the blocks, which sets the next block's size
};
