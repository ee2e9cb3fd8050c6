#pragma once
// Entries kept in key order in chunks of bounded size, for a value map: a key after the last
// one is appended with no search and no rebalancing (files are read in key order), and an
// insert anywhere else moves at most one chunk's entries.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

// Entry has a member key whose View() gives its bytes, and is movable.
template <class Entry>
class STICKET_CHUNKS {
  using Chunk = std::vector<Entry>;

 public:
  // A place between entries: the entry at it, or where one would go.
  struct Pos {
    std::size_t chunk;
    std::size_t at;
  };

  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Entry;
    using difference_type = std::ptrdiff_t;
    using pointer = const Entry*;
    using reference = const Entry&;

    const_iterator(const std::vector<Chunk>* chunks, std::size_t chunk) : m_Chunks(chunks), m_Chunk(chunk) {}
    const Entry& operator*() const { return (*m_Chunks)[m_Chunk][m_At]; }
    const Entry* operator->() const { return &**this; }
    const_iterator& operator++() {
      if (++m_At == (*m_Chunks)[m_Chunk].size()) {
        ++m_Chunk;
        m_At = 0;
      }
      return *this;
    }
    bool operator==(const const_iterator& other) const { return m_Chunk == other.m_Chunk && m_At == other.m_At; }

   private:
    const std::vector<Chunk>* m_Chunks;
    std::size_t m_Chunk;
    std::size_t m_At = 0;
  };

  // No chunk is ever empty, so the first chunk's start is the end of an empty sequence.
  const_iterator begin() const { return {&m_Chunks, 0}; }
  const_iterator end() const { return {&m_Chunks, m_Chunks.size()}; }
  std::size_t size() const { return m_Size; }
  bool empty() const { return m_Size == 0; }
  void clear() {
    m_Chunks.clear();
    m_Size = 0;
  }
  void swap(STICKET_CHUNKS& other) noexcept {
    m_Chunks.swap(other.m_Chunks);
    std::swap(m_Size, other.m_Size);
    std::swap(m_FirstCapacity, other.m_FirstCapacity);
  }
  // The number of entries about to be appended to an empty sequence: its first chunk is made
  // that large at once (up to a chunk's size) in place of growing one entry at a time.
  void Reserve(std::size_t entries) {
    if (m_Size == 0) m_FirstCapacity = std::min(entries, kChunk);
  }

  Entry* Last() { return m_Size == 0 ? nullptr : &m_Chunks.back().back(); }

  // The first entry whose key is not below key, or the end of the last chunk.
  Pos LowerBound(std::string_view key) const {
    if (m_Chunks.empty()) return {0, 0};
    const auto chunk = std::partition_point(m_Chunks.begin(), m_Chunks.end() - 1,
                                            [key](const Chunk& c) { return c.back().key.View() < key; });
    const auto at =
        std::partition_point(chunk->begin(), chunk->end(), [key](const Entry& e) { return e.key.View() < key; });
    return {static_cast<std::size_t>(chunk - m_Chunks.begin()), static_cast<std::size_t>(at - chunk->begin())};
  }
  bool Holds(Pos p, std::string_view key) const {
    return p.chunk < m_Chunks.size() && p.at < m_Chunks[p.chunk].size() && m_Chunks[p.chunk][p.at].key.View() == key;
  }
  Entry& At(Pos p) { return m_Chunks[p.chunk][p.at]; }
  const Entry* Find(std::string_view key) const {
    const Pos p = LowerBound(key);
    return Holds(p, key) ? &m_Chunks[p.chunk][p.at] : nullptr;
  }
  Entry* Find(std::string_view key) { return const_cast<Entry*>(std::as_const(*this).Find(key)); }

  // Places an entry at p, which LowerBound gave for its key; a full chunk is split in two first.
  template <class... Args>
  Entry& Insert(Pos p, Args&&... args) {
    if (m_Chunks.empty()) {
      m_Chunks.emplace_back().reserve(m_FirstCapacity);
      m_FirstCapacity = 0;
    }
    if (m_Chunks[p.chunk].size() == kChunk) {
      Split(p.chunk);
      if (p.at > kChunk / 2) {
        ++p.chunk;
        p.at -= kChunk / 2;
      }
    }
    Chunk& chunk = m_Chunks[p.chunk];
    ++m_Size;
    return *chunk.emplace(chunk.begin() + static_cast<std::ptrdiff_t>(p.at), std::forward<Args>(args)...);
  }

  // An entry whose key comes after every key held.
  template <class... Args>
  Entry& Append(Args&&... args) {
    if (m_Chunks.empty() || m_Chunks.back().size() == kChunk) {
      const bool large = !m_Chunks.empty();
      m_Chunks.emplace_back();
      // Small maps keep small chunks, unless told how many entries come.
      m_Chunks.back().reserve(large ? kChunk : m_FirstCapacity);
      m_FirstCapacity = 0;
    }
    ++m_Size;
    return m_Chunks.back().emplace_back(std::forward<Args>(args)...);
  }

  void Erase(Pos p) {
    Chunk& chunk = m_Chunks[p.chunk];
    chunk.erase(chunk.begin() + static_cast<std::ptrdiff_t>(p.at));
    if (chunk.empty()) m_Chunks.erase(m_Chunks.begin() + static_cast<std::ptrdiff_t>(p.chunk));
    --m_Size;
  }

 private:
  static constexpr std::size_t kChunk = 128;

  void Split(std::size_t full) {
    Chunk upper;
    upper.reserve(kChunk);
    Chunk& lower = m_Chunks[full];
    const auto half = lower.begin() + kChunk / 2;
    upper.insert(upper.end(), std::make_move_iterator(half), std::make_move_iterator(lower.end()));
    lower.erase(half, lower.end());
    m_Chunks.insert(m_Chunks.begin() + static_cast<std::ptrdiff_t>(full) + 1, std::move(upper));
  }

  std::vector<Chunk> m_Chunks;
  std::size_t m_Size = 0;
  std::size_t m_FirstCapacity = 0;
};
