#include "settara/ValuePool.h"

#include <algorithm>

namespace {

constexpr std::size_t kFirstBlock = 2048;
constexpr std::size_t kLargestBlock = 1024 * 1024;

}  // namespace

char* STICKET_POOL::FromNewBlock(std::size_t size) {
  // Blocks grow with what the pool holds, so a small ticket stays small and a large one
  // takes few blocks; a large text gets a block of its own.
  const std::size_t block = std::max(size, std::clamp(m_Held, kFirstBlock, kLargestBlock));
  m_Blocks.push_back(std::unique_ptr<char[]>(new char[block]));
  m_Held += block;
  m_Next = m_Blocks.back().get() + size;
  m_Left = block - size;
  return m_Blocks.back().get();
}

void STICKET_POOL::Release() noexcept {
  m_Blocks.clear();
  m_Next = nullptr;
  m_Left = 0;
  m_Held = 0;
}
