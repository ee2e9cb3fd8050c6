#pragma once
// A parameter list that tells the Broadcaster about each key as it is added, so views hear of
// a change before it is written to the server.
#include <vector>

#include <settara/SetMultiParList.h>
#include <wx/arrstr.h>
#include <wx/string.h>
#include <wx/vector.h>

class CSetmultiparWithBroadcast : public SETMULTIPAR_LIST {
 public:
  CSetmultiparWithBroadcast();

  void SetTicket(int ticketType, int ticketId);
  int GetTicketType() const { return m_TicketType; }
  int GetTicketId() const { return m_TicketId; }

  bool AddInt(const char* key, int value, int index);
  bool AddBool(const char* key, bool value, int index);
  bool AddDouble(const char* key, double value, int index);
  bool AddString(const char* key, const wxString& value, int index);
  bool AddStringNoBroadcast(const char* key, const wxString& value, int index);
  // Lists are announced once (ints with -1, texts with an empty text), then added element by
  // element with the position as index.
  bool AddIntVector(const char* key, const std::vector<int>& values);
  bool AddIntArray(const char* key, const wxVector<int>& values);
  bool AddStringVector(const char* key, const std::vector<wxString>& values);
  bool AddStringArray(const char* key, const wxArrayString& values);

 private:
  void Announce(const char* key, int valueType, const void* value) const;

  int m_TicketType = -1;
  int m_TicketId = -1;
};
