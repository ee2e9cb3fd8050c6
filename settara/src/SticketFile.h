#pragma once
// The ticket whose values live in a ticket XML file, read lazily and written whole.
#include <set>
#include <string>

#include "SticketInternal.h"

class ITicketTextCodec;

struct TicketXmlValue;

class STICKET_FILE final : public STICKET {
 public:
  STICKET_FILE(const char* path, const STICKET_IDENTITY& identity);
  ~STICKET_FILE() override;
  STICKET_ACCESS* GetAccess() override { return &m_Access; }

  static bool GetParameter(void* handle, const char* key, int32_t type, void* out, int32_t index);
  static bool GetMultiParameter(void* handle, STICKET_MULTIPAR* records);
  static bool WalkParameter(void* handle, STICKET_WALK_CALLBACK callback, void* context, const char* prefix,
                            int32_t level);
  static bool SetParameter(void* handle, const char* key, int32_t type, const void* value, int32_t index);
  static bool SetMultiParameter(void* handle, STICKET_MULTIPAR* records);
  static bool Operation(void* handle, int32_t kind, void* argument);

 private:
  bool LocalSetParameter(const TicketXmlValue& read);
  void Load();
  // False when the file could not be written; the values then stay in memory, still dirty.
  bool Save();
  bool Unload(bool partial);
  bool KeepDamagedFile() const;
  void MakeAvailable();
  void MakeAvailableFor(const char* key);
  void FullLoad();
  void MarkDirty();
  const char* Pooled(const char* text);
  bool RunOperation(int32_t kind, void* argument);
  ITicketTextCodec* Codec() const { return static_cast<ITicketTextCodec*>(m_UserValue); }
  double Age(int64_t since) const { return static_cast<double>(settara_detail::Now() - since); }

  const std::string m_FileName;
  std::set<std::string> m_FilterKeys;
  std::set<std::string> m_ReturnedStrings;
  bool m_bPartial = false;
  bool m_bLoaded = false;
  bool m_bDirty = false;
  // The file exists but could not be read: it must not be replaced by what memory holds.
  bool m_bUnreadable = false;
  // The file parsed only in part: it is kept as "<name>.damaged" before it is saved over.
  bool m_bDamaged = false;
  int64_t m_LastAccess;
  int64_t m_FirstChange;
};
