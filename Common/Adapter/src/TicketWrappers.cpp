/*
 * Reads and writes strings and arrays through the C function tables of a container or a single
 * ticket, converting between UTF-8 and wxString. Array calls build a zero-terminated batch of
 * records, hand it to the table's multi-parameter function and then look at the result of each
 * record. The container and ticket variants share the same templates and differ only in the
 * lambdas they pass in. Strings that look like macros are expanded on the way out, while the
 * setters store text as given.
 */
#include "Adapter/TicketWrappers.h"

#include <functional>
#include <memory>

namespace {

// A batch of records ended by a zero record.
class Multipar {
 public:
  // Allocates one record more than asked for; the trailing () zeroes them all, which supplies the
  // end record. Three values get the indexes 0, 1, 2 for a read but -1, 1, 2 for a write. The
  // value pointers stay null until the caller fills them in.
  Multipar(std::size_t count, const char* key, int32_t type, bool forWrite)
      : m_Records(new STICKET_MULTIPAR[count + 1]()), m_Count(count) {
    for (std::size_t i = 0; i < count; ++i) {
      m_Records[i].key = key;
      m_Records[i].type = type;
      // A write starts the key again with its first value.
      m_Records[i].index = forWrite && i == 0 ? -1 : static_cast<int32_t>(i);
    }
  }
  STICKET_MULTIPAR* get() { return m_Records.get(); }
  STICKET_MULTIPAR& operator[](std::size_t i) { return m_Records[i]; }
  // Results start at zero, so a record the callback never touched counts as failed.
  bool AllDone() const {
    for (std::size_t i = 0; i < m_Count; ++i)
      if (!m_Records[i].result) return false;
    return true;
  }

 private:
  std::unique_ptr<STICKET_MULTIPAR[]> m_Records;
  std::size_t m_Count;
};

using CountQuery = std::function<bool(uint64_t& count)>;
using BatchRead = std::function<void(STICKET_MULTIPAR* records)>;
using BatchWrite = std::function<void(STICKET_MULTIPAR* records)>;
using Remove = std::function<void()>;

// Count, one batch read, then keep exactly the elements that were read, in order.
template <class T>
bool ReadArray(const char* key, int32_t code, std::vector<T>& out, const CountQuery& count, const BatchRead& read) {
  // Starts at zero so that a count query that succeeds without setting it is treated as an empty
  // array. In both early exits out keeps its old content.
  uint64_t n = 0;
  if (!count(n) || n == 0) return false;
  Multipar records(n, key, code, false);
  // Sized in full before the next line takes element addresses; resizing out between here and the
  // read would leave the records pointing at freed memory.
  out.assign(n, T{});
  for (std::size_t i = 0; i < n; ++i) records[i].value = &out[i];
  read(records.get());
  // Walks backwards so that an erase does not shift elements still to be checked. With three
  // elements and record 1 failed, out ends up holding the old elements 0 and 2, so positions may
  // no longer match the stored indexes.
  for (std::size_t i = n; i-- > 0;)
    if (!records[i].result) out.erase(out.begin() + static_cast<std::ptrdiff_t>(i));
  return !out.empty();
}

// An empty vector removes the key and reports success without looking at the outcome of the
// removal. Otherwise the result is true only if every record was written, so false can also mean a
// partly written array.
bool WriteInts(const char* key, const std::vector<int32_t>& values, const Remove& remove, const BatchWrite& write) {
  if (values.empty()) {
    remove();
    return true;
  }
  // The records take non-const pointers, so they point into a copy and not into the caller's
  // vector.
  std::vector<int32_t> copy(values);
  Multipar records(copy.size(), key, STICKET_TYPE_INT, true);
  for (std::size_t i = 0; i < copy.size(); ++i) records[i].value = &copy[i];
  write(records.get());
  return records.AllDone();
}

bool WriteTexts(const char* key, const std::vector<wxString>& values, const Remove& remove, const BatchWrite& write) {
  if (values.empty()) {
    remove();
    return true;
  }
  // Owns the converted bytes until write has returned. Pointers are taken only after the vector is
  // complete, because growing it could move short strings and invalidate their c_str().
  std::vector<std::string> utf8;
  utf8.reserve(values.size());
  for (const auto& value : values) utf8.push_back(value.utf8_string());
  Multipar records(utf8.size(), key, STICKET_TYPE_STRING, true);
  for (std::size_t i = 0; i < utf8.size(); ++i) records[i].value = const_cast<char*>(utf8[i].c_str());
  write(records.get());
  return records.AllDone();
}

// Without a resolver the text comes back unchanged, so a macro that can't be resolved stays
// visible as typed.
std::string Expand(const TicketMacroResolver* resolver, const std::string& text) {
  if (!resolver) return text;
  std::string out;
  resolver->Expand(out, text, 0);
  return out;
}

// Passes -1 for both type and id, as the request concerns no particular ticket. Null on failure is
// a normal result that Expand handles.
const TicketMacroResolver* ContainerResolver(const ClientContainer* c) {
  TicketMacroResolver* resolver = nullptr;
  if (!c->Operation(c->handle, -1, -1, DRAVIX_OP_MACRO_RESOLVER, &resolver)) return nullptr;
  return resolver;
}

// Operation is optional in a ticket's table, hence the test before the call.
const TicketMacroResolver* TicketResolver(const STICKET_ACCESS* t) {
  TicketMacroResolver* resolver = nullptr;
  if (!t->Operation || !t->Operation(t->handle, STICKET_OP_USER_VALUE, &resolver)) return nullptr;
  return resolver;
}

// Texts without null pointers, each expanded.
std::vector<wxString> ExpandAll(const std::vector<const char*>& texts,
                                const std::function<wxString(const char*)>& expand) {
  // Skipping null pointers can make the result shorter than the input.
  std::vector<wxString> out;
  for (const char* text : texts)
    if (text) out.push_back(expand(text));
  return out;
}

}  // namespace

// Checks only the length and the prefix: "$(A)" with its four characters passes, "$()" with three
// does not, and neither does text with a macro further in.
bool IsMacroValue(const std::string& text) { return text.size() >= 4 && text.compare(0, 2, "$(") == 0; }

// The resolver is requested only for macro text, which spares plain strings a call into the
// container.
std::string ExpandContainerMacroUtf8(const ClientContainer* c, const std::string& text) {
  return IsMacroValue(text) ? Expand(ContainerResolver(c), text) : text;
}

// Asks the container for the ticket first and falls back to LoadTicket, if the table has one. The
// flags reach only LoadTicket, so they have no effect when the first request succeeds.
STICKET_ACCESS* OpenContainerTicket(const ClientContainer* c, int type, int id, uint64_t flags) {
  STICKET_ACCESS* ticket = nullptr;
  if (c->Operation(c->handle, type, id, DRAVIX_OP_GET_TICKET, &ticket)) return ticket;
  if (c->LoadTicket) return c->LoadTicket(c->handle, type, id, flags);
  return nullptr;
}

// Accepts a null container or key and returns the fallback for them. A value that is read
// successfully but is empty is returned as empty, not replaced by the fallback.
wxString GetContainerStringOr(const ClientContainer* c, int type, int id, const char* key, const wxString& fallback) {
  wxString text;
  return c && key && GetContainerString(c, type, id, key, text, -1) ? text : fallback;
}

bool GetContainerString(const ClientContainer* c, int type, int id, const char* key, wxString& out, int index) {
  const char* text = nullptr;
  if (!c->GetParameter(c->handle, type, id, key, STICKET_TYPE_STRING, &text, index)) {
    // Cleared on failure so that a caller reusing the variable doesn't see an earlier value.
    out.clear();
    return false;
  }
  out = ExpandContainerMacro(c, text);
  return true;
}

wxString ExpandContainerMacro(const ClientContainer* c, const char* text) {
  // Must come before the conversion below, since a std::string can't be built from a null pointer.
  if (!text) return wxString();
  return wxString::FromUTF8(ExpandContainerMacroUtf8(c, text));
}

namespace {

template <class T>
bool ReadContainerArray(const ClientContainer* c, int type, int id, const char* key, int32_t code,
                        std::vector<T>& out) {
  // Asking for STICKET_TYPE_ARRAY with index -1 yields the element count, not a value. Capturing
  // by reference is fine because ReadArray runs both lambdas before it returns.
  return ReadArray<T>(
      key, code, out,
      [&](uint64_t& n) { return c->GetParameter(c->handle, type, id, key, STICKET_TYPE_ARRAY, &n, -1); },
      [&](STICKET_MULTIPAR* records) { c->GetMultiParameter(c->handle, type, id, records); });
}

template <class T>
bool ReadTicketArray(const STICKET_ACCESS* t, const char* key, int32_t code, std::vector<T>& out) {
  return ReadArray<T>(
      key, code, out, [&](uint64_t& n) { return t->GetParameter(t->handle, key, STICKET_TYPE_ARRAY, &n, -1); },
      [&](STICKET_MULTIPAR* records) { t->GetMultiParameter(t->handle, records); });
}

}  // namespace

bool GetContainerIntArray(const ClientContainer* c, int type, int id, const char* key, std::vector<int32_t>& out) {
  return ReadContainerArray(c, type, id, key, STICKET_TYPE_INT, out);
}

bool GetContainerDoubleArray(const ClientContainer* c, int type, int id, const char* key, std::vector<double>& out) {
  return ReadContainerArray(c, type, id, key, STICKET_TYPE_DOUBLE, out);
}

// Hands out the pointers as the container delivered them, with no copy and no macro expansion.
bool GetContainerTextArray(const ClientContainer* c, int type, int id, const char* key,
                           std::vector<const char*>& out) {
  return ReadContainerArray(c, type, id, key, STICKET_TYPE_STRING, out);
}

bool GetContainerStringArray(const ClientContainer* c, int type, int id, const char* key,
                             std::vector<wxString>& out) {
  // Collected separately, so out stays untouched if the array can't be read.
  std::vector<const char*> texts;
  if (!GetContainerTextArray(c, type, id, key, texts)) return false;
  out = ExpandAll(texts, [c](const char* text) { return ExpandContainerMacro(c, text); });
  return !out.empty();
}

bool SetContainerIntArray(const ClientContainer* c, int type, int id, const char* key,
                          const std::vector<int32_t>& values) {
  // Removal is a write of STICKET_TYPE_NONE with a null value at index -1.
  return WriteInts(
      key, values, [&] { c->SetParameter(c->handle, type, id, key, STICKET_TYPE_NONE, nullptr, -1); },
      [&](STICKET_MULTIPAR* records) { c->SetMultiParameter(c->handle, type, id, records); });
}

bool SetContainerString(const ClientContainer* c, int type, int id, const char* key, const wxString& value,
                        int index) {
  // The named buffer keeps the UTF-8 bytes alive until SetParameter has returned.
  const wxScopedCharBuffer utf8 = value.utf8_str();
  return c->SetParameter(c->handle, type, id, key, STICKET_TYPE_STRING, utf8.data(), index);
}

bool SetContainerStringArray(const ClientContainer* c, int type, int id, const char* key,
                             const std::vector<wxString>& values) {
  return WriteTexts(
      key, values, [&] { c->SetParameter(c->handle, type, id, key, STICKET_TYPE_NONE, nullptr, -1); },
      [&](STICKET_MULTIPAR* records) { c->SetMultiParameter(c->handle, type, id, records); });
}

// Ticket counterpart of GetContainerString: a null text that was read successfully gives an empty
// string and still returns true.
bool GetTicketString(const STICKET_ACCESS* t, const char* key, wxString& out, int index) {
  const char* text = nullptr;
  if (!t->GetParameter(t->handle, key, STICKET_TYPE_STRING, &text, index)) {
    out.clear();
    return false;
  }
  out = ExpandTicketMacro(t, text);
  return true;
}

wxString ExpandTicketMacro(const STICKET_ACCESS* t, const char* text) {
  if (!text) return wxString();
  const std::string utf8(text);
  // Macros are expanded with the ticket's own resolver, not the container's.
  return wxString::FromUTF8(IsMacroValue(utf8) ? Expand(TicketResolver(t), utf8) : utf8);
}

bool GetTicketIntArray(const STICKET_ACCESS* t, const char* key, std::vector<int32_t>& out) {
  return ReadTicketArray(t, key, STICKET_TYPE_INT, out);
}

bool GetTicketDoubleArray(const STICKET_ACCESS* t, const char* key, std::vector<double>& out) {
  return ReadTicketArray(t, key, STICKET_TYPE_DOUBLE, out);
}

// Returns false as well when elements were read but all of them were null pointers.
bool GetTicketStringArray(const STICKET_ACCESS* t, const char* key, std::vector<wxString>& out) {
  std::vector<const char*> texts;
  if (!ReadTicketArray(t, key, STICKET_TYPE_STRING, texts)) return false;
  out = ExpandAll(texts, [t](const char* text) { return ExpandTicketMacro(t, text); });
  return !out.empty();
}

bool SetTicketString(const STICKET_ACCESS* t, const char* key, const wxString& value, int index) {
  const std::string utf8 = value.utf8_string();
  return t->SetParameter(t->handle, key, STICKET_TYPE_STRING, utf8.c_str(), index);
}

// Follows the same rules as the container version: an empty vector removes the key, and success
// needs every record.
bool SetTicketIntArray(const STICKET_ACCESS* t, const char* key, const std::vector<int32_t>& values) {
  return WriteInts(
      key, values, [&] { t->SetParameter(t->handle, key, STICKET_TYPE_NONE, nullptr, -1); },
      [&](STICKET_MULTIPAR* records) { t->SetMultiParameter(t->handle, records); });
}
