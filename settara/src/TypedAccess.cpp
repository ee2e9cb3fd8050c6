// The typed members of STICKET_ACCESS: one GetParameter/SetParameter call, or one batch.
#include <memory>
#include <new>

#include "settara/FileSupport.h"
#include "settara/Sticket.h"
#include "TextUtil.h"

namespace {

using Records = std::unique_ptr<STICKET_MULTIPAR[]>;

// count + 1 zeroed records carrying key, type and index i; null when memory is short.
Records NewGetMultipar(std::size_t count, const char* key, int32_t type) {
  // The batch calls receive only this pointer and no count, so the one record past the last, left
  // zeroed with a null key, marks where the batch ends.
  Records r(new (std::nothrow) STICKET_MULTIPAR[count + 1]());
  if (!r) return r;
  // The value is left null for the caller to fill in before the batch runs. The result starts as
  // false, so a record the batch doesn't get to counts as failed.
  for (std::size_t i = 0; i < count; ++i) r[i] = STICKET_MULTIPAR{key, type, nullptr, static_cast<int32_t>(i), false};
  return r;
}

// As NewGetMultipar, with index -1 on the first record so that the batch resets the key.
Records NewSetMultipar(std::size_t count, const char* key, int32_t type) {
  Records r = NewGetMultipar(count, key, type);
  // For three elements the indexes are -1, 1, 2, so the reset happens once, on the first record,
  // and the later ones add to what it wrote.
  if (r && count > 0) r[0].index = -1;
  return r;
}

// Maps an element type to its type code by exact match. The code has to fit E, because the batch
// reads or writes through a pointer to E. A type used with the helpers below needs its own line
// here; bool has none and travels as int32_t.
template <class E>
constexpr int32_t CodeOf() {
  if constexpr (std::is_same_v<E, int32_t>) return STICKET_TYPE_INT;
  if constexpr (std::is_same_v<E, uint32_t>) return STICKET_TYPE_UINT32;
  if constexpr (std::is_same_v<E, double>) return STICKET_TYPE_DOUBLE;
  if constexpr (std::is_same_v<E, int64_t>) return STICKET_TYPE_INT64;
  if constexpr (std::is_same_v<E, uint64_t>) return STICKET_TYPE_UINT64;
  if constexpr (std::is_same_v<E, void*>) return STICKET_TYPE_POINTER;
  if constexpr (std::is_same_v<E, const char*>) return STICKET_TYPE_STRING;
}

// Asks for the element count, reads all elements in one batch, then drops those that failed. A
// partial read still succeeds, so positions in out may differ from stored indexes: of four
// elements with index 1 failing, out keeps three and the old index 2 sits at 1.
template <class E>
bool GetVectorOf(const STICKET_ACCESS& a, const char* key, std::vector<E>& out) {
  uint64_t count = 0;
  // On this return, and when memory is short, out keeps what it held before.
  if (!a.GetParameter(a.handle, key, STICKET_TYPE_ARRAY, &count, -1) || count == 0) return false;
  Records r = NewGetMultipar(count, key, CodeOf<E>());
  if (!r) return false;
  // The vector gets its full size before any address is taken; growing it afterwards would move
  // the elements and leave the records pointing at freed memory.
  out.assign(count, E{});
  for (std::size_t i = 0; i < count; ++i) r[i].value = &out[i];
  a.GetMultiParameter(a.handle, r.get());
  // Going from the back keeps r[i] and out[i] in step: an erase moves only elements already
  // checked. With failures at 1 and 3, element 3 goes first and 1 is still in its place.
  for (std::size_t i = count; i-- > 0;)
    if (!r[i].result) out.erase(out.begin() + static_cast<std::ptrdiff_t>(i));
  return !out.empty();
}

// Reads exactly count elements into the caller's storage, which must have room for them. One
// failed element makes the whole answer false, yet the slots that were read stay written. Elements
// stored beyond count go unnoticed.
template <class E>
bool GetArrayOf(const STICKET_ACCESS& a, const char* key, E* first, std::size_t count) {
  if (count == 0) return false;
  Records r = NewGetMultipar(count, key, CodeOf<E>());
  if (!r) return false;
  for (std::size_t i = 0; i < count; ++i) r[i].value = &first[i];
  a.GetMultiParameter(a.handle, r.get());
  for (std::size_t i = 0; i < count; ++i)
    if (!r[i].result) return false;
  return true;
}

template <class E>
bool SetArrayOf(const STICKET_ACCESS& a, const char* key, const E* first, std::size_t count) {
  if (count == 0) {
    // Type NONE with index -1 removes the key. The answer is true whatever this call returns.
    a.SetParameter(a.handle, key, STICKET_TYPE_NONE, nullptr, -1);
    return true;
  }
  Records r = NewSetMultipar(count, key, CodeOf<E>());
  if (!r) return false;
  // This differs from reading, where the value is the address of a slot for pointers and texts
  // too. The casts drop const only because the same record type also serves reads.
  for (std::size_t i = 0; i < count; ++i) {
    // Pointers and texts are passed as the value itself.
    if constexpr (std::is_pointer_v<E>)
      r[i].value = const_cast<void*>(static_cast<const void*>(first[i]));
    else
      r[i].value = const_cast<E*>(&first[i]);
  }
  a.SetMultiParameter(a.handle, r.get());
  // False means at least one element was refused; the others may already be stored, and nothing is
  // rolled back here.
  for (std::size_t i = 0; i < count; ++i)
    if (!r[i].result) return false;
  return true;
}

// The pointers belong to the strings, so they hold only while the vector lives unchanged. Each
// text ends at its first zero byte.
std::vector<const char*> Pointers(const std::vector<std::string>& strings) {
  std::vector<const char*> p;
  p.reserve(strings.size());
  for (const auto& s : strings) p.push_back(s.c_str());
  return p;
}

}  // namespace

// A null text counts as a failure even when the call succeeds. Any failure leaves out empty,
// unlike GetVector, which may leave old contents.
bool STICKET_ACCESS::GetString(const char* key, std::string& out, int32_t index) const {
  const char* text = nullptr;
  if (!GetParameter(handle, key, STICKET_TYPE_STRING, &text, index) || text == nullptr) {
    out.clear();
    return false;
  }
  out = text;
  return true;
}

bool STICKET_ACCESS::GetWString(const char* key, std::wstring& out, int32_t index) const {
  std::string text;
  const bool ok = GetString(key, text, index);
  out = ok ? AnsiToWideString(text) : std::wstring();
  return ok;
}

// Only the caller's copy is changed, not the stored value. After a failure out is empty, so the
// replacement has nothing to do.
bool STICKET_ACCESS::GetStringSlashed(const char* key, std::string& out, int32_t index) const {
  const bool ok = GetString(key, out, index);
  ReplaceChar(out, '\\', '/');
  return ok;
}

bool STICKET_ACCESS::GetStringBackslashed(const char* key, std::string& out, int32_t index) const {
  const bool ok = GetString(key, out, index);
  ReplaceChar(out, '/', '\\');
  return ok;
}

// Stored under the same type that GetString and GetWString ask for, so either can read it back.
bool STICKET_ACCESS::SetWString(const char* key, const std::wstring& value, int32_t index) const {
  const std::string text = WideToAnsiString(value);
  return SetParameter(handle, key, STICKET_TYPE_STRING, text.c_str(), index);
}

// These overloads only choose E. The void* and const char* forms hand out the stored pointers
// themselves, not copies of what they point to.
bool STICKET_ACCESS::GetVector(const char* key, std::vector<int32_t>& out) const { return GetVectorOf(*this, key, out); }
bool STICKET_ACCESS::GetVector(const char* key, std::vector<uint32_t>& out) const { return GetVectorOf(*this, key, out); }
bool STICKET_ACCESS::GetVector(const char* key, std::vector<double>& out) const { return GetVectorOf(*this, key, out); }
bool STICKET_ACCESS::GetVector(const char* key, std::vector<void*>& out) const { return GetVectorOf(*this, key, out); }
bool STICKET_ACCESS::GetVector(const char* key, std::vector<const char*>& out) const { return GetVectorOf(*this, key, out); }
bool STICKET_ACCESS::GetVector(const char* key, std::vector<int64_t>& out) const { return GetVectorOf(*this, key, out); }
bool STICKET_ACCESS::GetVector(const char* key, std::vector<uint64_t>& out) const { return GetVectorOf(*this, key, out); }

// std::vector<bool> has no addressable elements to put in a record, so the values are read as
// int32_t and every non-zero one becomes true: 0, 2, -1 give false, true, true.
bool STICKET_ACCESS::GetVector(const char* key, std::vector<bool>& out) const {
  std::vector<int32_t> ints;
  if (!GetVector(key, ints)) return false;
  out.assign(ints.size(), false);
  for (std::size_t i = 0; i < ints.size(); ++i) out[i] = ints[i] != 0;
  return !out.empty();
}

// Null texts are skipped, so "a", null, "b" give two strings. If all are null, the answer is false
// and out ends up empty, whereas a failed read leaves out untouched.
bool STICKET_ACCESS::GetVector(const char* key, std::vector<std::string>& out) const {
  std::vector<const char*> texts;
  if (!GetVector(key, texts)) return false;
  std::vector<std::string> copies;
  for (const char* t : texts)
    if (t != nullptr) copies.emplace_back(t);
  out = std::move(copies);
  return !out.empty();
}

bool STICKET_ACCESS::GetVector(const char* key, std::vector<std::wstring>& out) const {
  std::vector<std::string> texts;
  if (!GetVector(key, texts)) return false;
  out.clear();
  for (const auto& t : texts) out.push_back(AnsiToWideString(t));
  return !out.empty();
}

// Clearing first means a false answer comes with an empty vector, unlike the plain string form.
bool STICKET_ACCESS::GetStringVectorSlashed(const char* key, std::vector<std::string>& out) const {
  out.clear();
  std::vector<std::string> texts;
  if (!GetVector(key, texts)) return false;
  for (const auto& t : texts) out.push_back(ToSlashPath(t));
  return true;
}

bool STICKET_ACCESS::GetStringVectorBackslashed(const char* key, std::vector<std::string>& out) const {
  out.clear();
  std::vector<std::string> texts;
  if (!GetVector(key, texts)) return false;
  for (const auto& t : texts) out.push_back(ToBackslashPath(t));
  return true;
}

bool STICKET_ACCESS::GetArray(const char* key, int32_t* first, std::size_t count) const { return GetArrayOf(*this, key, first, count); }
bool STICKET_ACCESS::GetArray(const char* key, uint32_t* first, std::size_t count) const { return GetArrayOf(*this, key, first, count); }
bool STICKET_ACCESS::GetArray(const char* key, double* first, std::size_t count) const { return GetArrayOf(*this, key, first, count); }
bool STICKET_ACCESS::GetArray(const char* key, void** first, std::size_t count) const { return GetArrayOf(*this, key, first, count); }
bool STICKET_ACCESS::GetArray(const char* key, const char** first, std::size_t count) const { return GetArrayOf(*this, key, first, count); }
bool STICKET_ACCESS::GetArray(const char* key, int64_t* first, std::size_t count) const { return GetArrayOf(*this, key, first, count); }
bool STICKET_ACCESS::GetArray(const char* key, uint64_t* first, std::size_t count) const { return GetArrayOf(*this, key, first, count); }

// Goes through a temporary int32_t array, so first is written only once every element has been
// read; the other forms may fill part of it and still return false.
bool STICKET_ACCESS::GetArray(const char* key, bool* first, std::size_t count) const {
  if (count == 0) return false;
  std::unique_ptr<int32_t[]> ints(new (std::nothrow) int32_t[count]());
  if (!ints || !GetArray(key, ints.get(), count)) return false;
  for (std::size_t i = 0; i < count; ++i) first[i] = ints[i] != 0;
  return true;
}

// An empty vector removes the key, and its data pointer is then not read.
bool STICKET_ACCESS::SetVector(const char* key, const std::vector<int32_t>& v) const { return SetArrayOf(*this, key, v.data(), v.size()); }
bool STICKET_ACCESS::SetVector(const char* key, const std::vector<uint32_t>& v) const { return SetArrayOf(*this, key, v.data(), v.size()); }
bool STICKET_ACCESS::SetVector(const char* key, const std::vector<double>& v) const { return SetArrayOf(*this, key, v.data(), v.size()); }
bool STICKET_ACCESS::SetVector(const char* key, const std::vector<int64_t>& v) const { return SetArrayOf(*this, key, v.data(), v.size()); }
bool STICKET_ACCESS::SetVector(const char* key, const std::vector<uint64_t>& v) const { return SetArrayOf(*this, key, v.data(), v.size()); }
bool STICKET_ACCESS::SetVector(const char* key, const std::vector<void*>& v) const { return SetArrayOf(*this, key, v.data(), v.size()); }
bool STICKET_ACCESS::SetVector(const char* key, const std::vector<const char*>& v) const { return SetArrayOf(*this, key, v.data(), v.size()); }

// True becomes 1 and false 0. An empty vector removes the key here, although the bool form of
// SetArray leaves it alone.
bool STICKET_ACCESS::SetVector(const char* key, const std::vector<bool>& v) const {
  std::vector<int32_t> ints(v.begin(), v.end());
  return SetVector(key, ints);
}

// The temporary pointer vector lives until the end of this statement, so it outlasts the batch.
bool STICKET_ACCESS::SetVector(const char* key, const std::vector<std::string>& v) const {
  return SetVector(key, Pointers(v));
}

// Two conversions follow each other: wide to narrow strings here, then strings to pointers in the
// overload called last. The local vector keeps the texts alive meanwhile.
bool STICKET_ACCESS::SetVector(const char* key, const std::vector<std::wstring>& v) const {
  std::vector<std::string> ansi;
  ansi.reserve(v.size());
  for (const auto& w : v) ansi.push_back(WideToAnsiString(w));
  return SetVector(key, ansi);
}

bool STICKET_ACCESS::SetStringVectorSlashed(const char* key, const std::vector<std::string>& v) const {
  std::vector<std::string> slashed;
  ToSlashPaths(slashed, v);
  return SetVector(key, slashed);
}

// As with SetVector, n of 0 removes the key without reading f.
bool STICKET_ACCESS::SetArray(const char* key, const int32_t* f, std::size_t n) const { return SetArrayOf(*this, key, f, n); }
bool STICKET_ACCESS::SetArray(const char* key, const uint32_t* f, std::size_t n) const { return SetArrayOf(*this, key, f, n); }
bool STICKET_ACCESS::SetArray(const char* key, const double* f, std::size_t n) const { return SetArrayOf(*this, key, f, n); }
bool STICKET_ACCESS::SetArray(const char* key, const int64_t* f, std::size_t n) const { return SetArrayOf(*this, key, f, n); }
bool STICKET_ACCESS::SetArray(const char* key, const uint64_t* f, std::size_t n) const { return SetArrayOf(*this, key, f, n); }
bool STICKET_ACCESS::SetArray(const char* key, void* const* f, std::size_t n) const { return SetArrayOf(*this, key, f, n); }
bool STICKET_ACCESS::SetArray(const char* key, const char* const* f, std::size_t n) const { return SetArrayOf(*this, key, f, n); }

bool STICKET_ACCESS::SetArray(const char* key, const bool* first, std::size_t count) const {
  if (count == 0) return true;  // unlike the other forms, nothing is removed
  std::unique_ptr<int32_t[]> ints(new (std::nothrow) int32_t[count]);
  if (!ints) return false;
  // Every slot is written here, so the array above needs no zeroing.
  for (std::size_t i = 0; i < count; ++i) ints[i] = first[i] ? 1 : 0;
  return SetArray(key, ints.get(), count);
}

bool STICKET_ACCESS::GetOwnerInfo(STICKET_OWNER_INFO& out) const {
  // Operation may be null, so it is tested before the call. On failure the assignment below
  // overwrites anything the call left in out, and the caller sees null, -1, -1.
  if (Operation != nullptr && Operation(handle, STICKET_OP_OWNER_INFO, &out)) return true;
  out = STICKET_OWNER_INFO{nullptr, -1, -1};
  return false;
}
