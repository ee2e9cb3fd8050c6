#pragma once
// The simulated server holding the model seed's tickets; each test adds its own keys before it
// logs in. Port and device tickets made on the client side are freed with the fixture.
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <settara/SticketTypes.h>

#include "Adapter/DravixLink.h"
#include "Adapter/TicketTypes.h"
#include "Adapter/TicketUpdateList.h"
#include "MediaFixture.h"

class SeededServerFixture : public MediaFixture {
 protected:
  // A job is changed by its own user only: the seed's jobs, and those a test made without a
  // user, are the operator's.
  void SetUp() override {
    LoadSeedCopy(DRAVIX_MODEL_SEED, m_Seed.Path());
    for (const int job : Server().ticketIds(TT_JOB)) GiveToOperator(job);
  }
  void LogIn(const char* user = gatekin::test::kUser, const char* password = gatekin::test::kPassword) {
    for (const int job : Server().ticketIds(TT_JOB))
      if (!Server().key(TT_JOB, job, kJobUserKey)) GiveToOperator(job);
    MediaFixture::LogIn(user, password);
  }
  void GiveToOperator(int job) { SetInt(TT_JOB, job, kJobUserKey, m_OperatorUserId); }
  static constexpr const char* kJobUserKey = "Job/Identification/UserID";

  // The driver's list keeps its local copy of the server's tickets across log-offs.
  void TearDown() override {
    MediaFixture::TearDown();
    GetTicketUpdateList()->Reset();
  }

  // An empty client-side ticket, freed with the fixture.
  STICKET_ACCESS* NewTicket() {
    CDravixLink::GetInstance();
    const STICKET_FACTORY* table = GetDravixTicketTable();
    if (!table) return nullptr;
    m_Tickets.emplace_back(table->CreateTicket(nullptr), Release{table});
    return m_Tickets.back().get();
  }
  static void Put(const STICKET_ACCESS* t, const char* key, int value) {
    int32_t v = value;
    t->SetParameter(t->handle, key, STICKET_TYPE_INT, &v, -1);
  }
  static void Put(const STICKET_ACCESS* t, const char* key, const char* text) {
    t->SetParameter(t->handle, key, STICKET_TYPE_STRING, text, -1);
  }
  static bool IntOf(const STICKET_ACCESS* t, const char* key, int& out) {
    int32_t v = 0;
    if (!t->GetParameter(t->handle, key, STICKET_TYPE_INT, &v, -1)) return false;
    out = v;
    return true;
  }
  static std::string TextOf(const STICKET_ACCESS* t, const char* key) {
    const char* text = nullptr;
    return t->GetParameter(t->handle, key, STICKET_TYPE_STRING, &text, -1) && text ? text : "<none>";
  }

  // The writes the server received for one ticket.
  size_t WritesTo(int type, int id) {
    size_t n = 0;
    for (const auto& r : m_Sim.Records(dravix::SimRecord::Kind::Write))
      if (r.type == type && r.id == id) ++n;
    return n;
  }
  bool Pending(int type, int id) { return BasePropertyAdapter().HasChanges(type, id); }
  // A text or number of the driver's working copy of the server's tickets, where accepted
  // changes go; "<none>" when it holds none.
  static std::string CopiedText(int type, int id, const char* key) {
    const char* text = nullptr;
    ClientContainer* copy = GetTicketUpdateList()->GetLocalContainer();
    if (!copy || !copy->GetParameter(copy->handle, type, id, key, STICKET_TYPE_STRING, &text, -1) || !text)
      return "<none>";
    return "'" + std::string(text) + "'";
  }
  static std::string CopiedNumber(int type, int id, const char* key) {
    double number = 0;
    ClientContainer* copy = GetTicketUpdateList()->GetLocalContainer();
    if (!copy || !copy->GetParameter(copy->handle, type, id, key, STICKET_TYPE_DOUBLE, &number, -1)) return "<none>";
    std::ostringstream out;
    out << number;
    return out.str();
  }
  // A key of the working copy: its elements (or single value) joined by "|", a number where
  // one reads, else the text; "<none>" when the copy does not hold it.
  static std::string CopiedElements(int type, int id, const char* key) {
    ClientContainer* copy = GetTicketUpdateList()->GetLocalContainer();
    if (!copy) return "<none>";
    const auto element = [&](int index, std::string& out) {
      double number = 0;
      const char* text = nullptr;
      if (copy->GetParameter(copy->handle, type, id, key, STICKET_TYPE_DOUBLE, &number, index)) {
        std::ostringstream formatted;
        formatted << number;
        out += formatted.str();
      } else if (copy->GetParameter(copy->handle, type, id, key, STICKET_TYPE_STRING, &text, index) && text) {
        out += text;
      } else {
        return false;
      }
      return true;
    };
    std::string out;
    uint64_t count = 0;
    if (!copy->GetParameter(copy->handle, type, id, key, STICKET_TYPE_ARRAY, &count, -1))
      return element(-1, out) ? out : "<none>";
    for (uint64_t i = 0; i < count; ++i) {
      if (i) out += "|";
      if (!element(static_cast<int>(i), out)) break;
    }
    return out;
  }
  // A key of the server's ticket: its elements (or single value) joined by "|", a number where
  // one reads, else the text; "<none>" when the server does not hold it.
  std::string ServerElements(int type, int id, const std::string& key) {
    const auto kv = Server().key(type, id, key);
    if (!kv || !kv->present) return "<none>";
    std::string out;
    for (size_t i = 0; i < kv->elements.size(); ++i) {
      const auto& e = kv->elements[i];
      if (i) out += "|";
      if (e.kind == dravix::TicketValue::Kind::String) {
        out += e.bytes;
      } else {
        std::ostringstream number;
        number << e.asDouble();
        out += number.str();
      }
    }
    return out;
  }
  // A key's single value as the server holds it: a number, or its text.
  std::string ServerValue(int type, int id, const std::string& key) {
    const auto kv = Server().key(type, id, key);
    if (!kv || !kv->present || kv->elements.empty()) return "<none>";
    const auto& e = kv->elements.front();
    if (e.kind == dravix::TicketValue::Kind::String) return "'" + e.bytes + "'";
    std::ostringstream number;
    number << e.asDouble();
    return number.str();
  }

 private:
  struct Release {
    const STICKET_FACTORY* table;
    void operator()(STICKET_ACCESS* t) const {
      if (t) table->ReleaseTicket(&t);
    }
  };
  gatekin::test::TempFolder m_Seed;
  std::vector<std::unique_ptr<STICKET_ACCESS, Release>> m_Tickets;
};
