#include "settara/ValuePool.h"

#include <algorithm>
#include <new>

namespace {

constexpr std::size_t kAlign = alignof(std::max_align_t);
constexpr std::size_t kFirstBlock = 2048;
constexpr std::size_t kLargestBlock = 1024 * 1024;

std::size_t Aligned(std::size_t size) { return (size + kAlign - 1) & ~(kAlign - 1); }

}  // namespace

char* STICKET_POOL::Bytes(std::size_t size) {
  size = Aligned(std::max(size, sizeof(void*)));
  if (size > m_Left) {
    // Blocks grow with what the pool holds, so a small ticket stays small and a large one
    // takes few blocks; a large text gets a block of its own.
    const std::size_t block = std::max(size, std::clamp(m_Held, kFirstBlock, kLargestBlock));
    m_Blocks.push_back(std::unique_ptr<char[]>(new char[block]));
    m_Held += block;
    m_Next = m_Blocks.back().get();
    m_Left = block;
  }
  char* const bytes = m_Next;
  m_Next += size;
  m_Left -= size;
  return bytes;
}

void STICKET_POOL::Release() noexcept {
  m_Blocks.clear();
  m_Next = nullptr;
  m_Left = 0;
  m_Held = 0;
}
