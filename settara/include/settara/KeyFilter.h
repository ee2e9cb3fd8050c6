#pragma once
// Selects ticket keys by exact keys and by prefixes (a text ending with '*').
#include <set>
#include <string>

class KeyFilter {
 public:
  enum class Set { Exact, Prefix };

  KeyFilter() = default;
  // Builds from a null-terminated key list. A list whose first text is empty gives a
  // filter that matches nothing; a null list gives an empty filter.
  explicit KeyFilter(const char* const* keys);

  void Insert(const char* key);
  void Erase(const char* key);
  bool Matches(const char* key) const;
  bool Contains(Set set, const char* key) const;
  bool Empty() const { return m_Exact.empty() && m_Prefixes.empty(); }

  // Stored without the '*'; no stored prefix begins another.
  const std::set<std::string>& Prefixes() const { return m_Prefixes; }

 private:
  // The stored prefix that begins text (or equals it), or end().
  std::set<std::string>::const_iterator PrefixOf(const std::string& text) const;

  std::set<std::string> m_Exact;
  std::set<std::string> m_Prefixes;
};
