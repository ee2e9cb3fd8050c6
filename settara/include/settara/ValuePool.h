#pragma once
// The memory of one value map: its nodes, from blocks with a free list, and the texts read
// from a file, which are handed back all at once when the map is emptied.
#include <cstddef>
#include <memory>
#include <vector>

class STICKET_POOL {
 public:
  STICKET_POOL() = default;
  STICKET_POOL(const STICKET_POOL&) = delete;
  STICKET_POOL& operator=(const STICKET_POOL&) = delete;

  // A map node; every node of one map has the same size, others come from the heap.
  void* Node(std::size_t size);
  void FreeNode(void* node, std::size_t size) noexcept;
  // Bytes that live until Release.
  char* Bytes(std::size_t size);
  // Drops every block; only when no node or text is in use any more.
  void Release() noexcept;

 private:
  char* Carve(std::size_t size);

  std::vector<std::unique_ptr<char[]>> m_Blocks;
  char* m_Next = nullptr;
  std::size_t m_Left = 0;
  std::size_t m_Held = 0;  // bytes in the blocks, which sets the next block's size
  std::size_t m_NodeSize = 0;
  void* m_FreeNodes = nullptr;
};

// Hands a map's nodes to its pool.
template <class T>
struct STICKET_POOL_ALLOCATOR {
  using value_type = T;
  using propagate_on_container_copy_assignment = std::false_type;
  using propagate_on_container_move_assignment = std::true_type;
  using propagate_on_container_swap = std::true_type;

  explicit STICKET_POOL_ALLOCATOR(STICKET_POOL* p) noexcept : pool(p) {}
  template <class U>
  STICKET_POOL_ALLOCATOR(const STICKET_POOL_ALLOCATOR<U>& other) noexcept : pool(other.pool) {}

  T* allocate(std::size_t n) { return static_cast<T*>(pool->Node(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { pool->FreeNode(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const STICKET_POOL_ALLOCATOR<U>& other) const noexcept {
    return pool == other.pool;
  }

  STICKET_POOL* pool;
};
