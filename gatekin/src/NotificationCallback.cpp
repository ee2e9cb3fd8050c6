// The communication library's notification callback: turns each library record into
// CNotifData records and hands them to the machine, on the library's own thread.
#include <cstdio>
#include <cstring>
#include <string>

#include <Gatekin/LoginTypes.h>
#include <Quillet/Quillet.h>
#include <platform/folders.h>
#include <settara/SticketTypes.h>

#include "DravixMachine.h"
#include "DravixManager.h"

namespace {

template <class T>
T ReadAt(const void* data, std::size_t offset) {
  T value;
  std::memcpy(&value, static_cast<const char*>(data) + offset, sizeof value);
  return value;
}

std::string TextAt(const void* data, std::size_t offset) {
  const char* text = ReadAt<const char*>(data, offset);
  return text ? std::string(text) : std::string();
}

// The driver's log folder, where the missing-user line goes (never the working folder).
std::string FallbackLogFile() {
  return plat::commonAppData() + "/Zantrel/Zantrel Tarvo Vururazir Driver/Log/Log_TarvoAdapter.txt";
}

void NoteMissingUser() {
  QLOG(1,
       "DravixManager::fGUI2NOTIFICATION(): parameter pUser is NULL - Invalid DravixMachine "
       "instance !!! ");
  if (std::FILE* file = std::fopen(FallbackLogFile().c_str(), "a")) {
    std::fputs("pUser is NULL after casting...\n", file);
    std::fclose(file);
  }
}

// Kinds other than 1: one record read from the first entries of the data.
void QueueSingle(DravixMachine& machine, int kind, int param, int ticketId, int ticketType,
                 const void* data) {
  CNotifData record(&machine, kind, param, ticketId, ticketType);
  if (data) {
    record.valueType = ReadAt<int32_t>(data, 8);
    if (kind == 6 || kind == 17) {
      record.key = TextAt(data, 16);
      if (const int32_t* number = ReadAt<const int32_t*>(data, 48)) record.numericValue = *number;
    } else if (kind == 7) {
      record.key = TextAt(data, 0);
    } else {
      record.key = TextAt(data, record.valueType == STICKET_TYPE_STRING ? 16 : 0);
    }
  }
  machine.QueueNotification(&record);
}

// Kind 1: 32-byte entries {key, type, value, index} ended by a null key; consecutive
// entries with the same key pointer are one multi-valued key.
void QueueValues(DravixMachine& machine, int param, int ticketId, int ticketType,
                 const void* data) {
  constexpr std::size_t kEntry = 32;
  const char* entries = static_cast<const char*>(data);
  std::size_t at = 0;
  while (const char* key = ReadAt<const char*>(entries, at)) {
    std::size_t end = at + kEntry;
    while (ReadAt<const char*>(entries, end) == key) end += kEntry;
    CNotifData record(&machine, 1, param, ticketId, ticketType);
    record.key = key;
    if (end - at == kEntry) {
      record.valueType = ReadAt<int32_t>(entries, at + 8);
      record.index = ReadAt<int32_t>(entries, at + 24);
      if (const void* value = ReadAt<const void*>(entries, at + 16)) {
        switch (record.valueType) {
          case STICKET_TYPE_INT: record.numericValue = ReadAt<int32_t>(value, 0); break;
          case STICKET_TYPE_DOUBLE: record.numericValue = ReadAt<double>(value, 0); break;
          case STICKET_TYPE_STRING: record.valueText = static_cast<const char*>(value); break;
          default: break;
        }
      }
    } else {
      record.valueType = STICKET_TYPE_ARRAY;
    }
    machine.QueueNotification(&record);
    at = end;
  }
}

}  // namespace

extern "C" void fGUI2NOTIFICATION(void* pUser, int kind, int param, int ticketId, int ticketType,
                                  void* data) {
  try {
    if (!pUser) {
      NoteMissingUser();
      return;
    }
    auto& machine = *static_cast<DravixMachine*>(pUser);
    if (!machine.AcceptsNotifications() && kind != 6 && kind != 15) return;
    if (kind != 1)
      QueueSingle(machine, kind, param, ticketId, ticketType, data);
    else if (data)
      QueueValues(machine, param, ticketId, ticketType, data);
  } catch (...) {
    // Nothing may be thrown back into the library's thread.
  }
}
