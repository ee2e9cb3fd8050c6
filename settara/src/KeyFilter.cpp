/*
 * Decides whether a key is selected by a set of exact keys and a set of prefixes, the latter given
 * with a trailing '*' and stored without it. Insert keeps the prefixes free of overlap, and the
 * lookup behind Matches and Erase depends on that, since it examines a single candidate.
 */
#include "settara/KeyFilter.h"

#include <cstring>

namespace {
bool BeginsWith(const std::string& text, const std::string& prefix) {
  return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}
bool IsPrefixForm(const std::string& key) { return !key.empty() && key.back() == '*'; }
}  // namespace

KeyFilter::KeyFilter(const char* const* keys) {
  if (keys == nullptr || keys[0] == nullptr) return;
  if (keys[0][0] != '\0') {
    for (const char* const* k = keys; *k != nullptr; ++k) Insert(*k);
  } else {
    for (const char* const* k = keys + 1; *k != nullptr; ++k) Erase(*k);
  }
}

std::set<std::string>::const_iterator KeyFilter::PrefixOf(const std::string& text) const {
  // Since no stored prefix begins another, the one that begins text is the greatest
  // stored prefix not above it.
  auto it = m_Prefixes.upper_bound(text);
  // With prefixes "a" and "b", the text "abc" finds "b" above it, and the step back reaches "a".
  if (it == m_Prefixes.begin()) return m_Prefixes.end();
  --it;
  return BeginsWith(text, *it) ? it : m_Prefixes.end();
}

void KeyFilter::Insert(const char* key) {
  if (key == nullptr || *key == '\0') return;
  std::string k(key);
  if (!IsPrefixForm(k)) {
    m_Exact.insert(std::move(k));
    return;
  }
  k.pop_back();
  // Prefixes that k begins sort directly from k on, so the sweep removes what the new one covers:
  // "ab*" replaces a stored "abc". A lone '*' becomes the empty prefix, which replaces all others
  // and matches every non-null key.
  auto it = m_Prefixes.lower_bound(k);
  while (it != m_Prefixes.end() && BeginsWith(*it, k)) it = m_Prefixes.erase(it);
  // With "ab" stored, "abd*" adds nothing, because the shorter prefix already covers it.
  if (PrefixOf(k) == m_Prefixes.end()) m_Prefixes.insert(std::move(k));
}

void KeyFilter::Erase(const char* key) {
  if (key == nullptr || *key == '\0') return;
  std::string k(key);
  if (!IsPrefixForm(k)) {
    m_Exact.erase(k);
    return;
  }
  k.pop_back();
  // Only a stored prefix that begins the key (or equals it) goes; longer ones stay.
  auto it = PrefixOf(k);
  if (it != m_Prefixes.end()) m_Prefixes.erase(it);
}

bool KeyFilter::Matches(const char* key) const {
  if (key == nullptr) return false;
  const std::string k(key);
  return m_Exact.count(k) != 0 || PrefixOf(k) != m_Prefixes.end();
}

bool KeyFilter::Contains(Set set, const char* key) const {
  if (key == nullptr) return false;
  const auto& s = set == Set::Exact ? m_Exact : m_Prefixes;
  return s.count(key) != 0;
}
