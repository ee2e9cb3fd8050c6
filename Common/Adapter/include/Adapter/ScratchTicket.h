#pragma once
// An empty ticket from the communication library's ticket table, freed with the object: the
// request and answer of a ticket command.
#include <vector>

#include <settara/SticketTypes.h>

class ScratchTicket {
 public:
  ScratchTicket();
  ~ScratchTicket();
  ScratchTicket(const ScratchTicket&) = delete;
  ScratchTicket& operator=(const ScratchTicket&) = delete;

  // Null when the library's table is not published.
  STICKET_ACCESS* get() const { return m_Ticket; }
  void SetInt(const char* key, int value) const;
  void SetInts(const char* key, const std::vector<int>& values) const;
  bool GetInt(const char* key, int& value) const;

 private:
  STICKET_ACCESS* m_Ticket;
};
