#pragma once
// The production adapter's tests: the seeded simulated server with a dictionary whose texts
// differ from their keys, and the words of the command records the server received.
#include <cstring>
#include <string>

#include <Localization/TranslationDictionary.h>

#include "Adapter/ProductionAdapter.h"
#include "Adapter/TicketTypes.h"
#include "SeededServerFixture.h"

class ProductionFixture : public SeededServerFixture {
 protected:
  void SetUp() override {
    SeededServerFixture::SetUp();
    *GetTranslationDictionary() = TranslationDictionary{};
    for (const char* key : {"kROTATE_0", "kROTATE_90", "kROTATE_180", "kROTATE_270", "kMINIMIZE_PAPER_USE",
                            "kFIT_NONE", "kFIT_TOPAGE", "kFIT_TOWIDTH", "kFIT_TOHEIGHT", "kFIT_PERCENTAGE",
                            "Scale job numerically"})
      GetTranslationDictionary()->current[key] = std::string("T:") + key;
  }
  void TearDown() override {
    SeededServerFixture::TearDown();
    *GetTranslationDictionary() = TranslationDictionary{};
  }

  // The server's features: only the ids given.
  void SetFeatures(const std::vector<int>& ids) { SetNumbers<int>(TT_SUPPORTEDFEATURE, 2, "Feature/ID", ids); }
  // The same after the login, as a pending change the feature queries see.
  static void SetPendingFeatures(const std::vector<int>& ids) {
    wxVector<int> values(ids.begin(), ids.end());
    BasePropertyAdapter().SetIntVector(TT_SUPPORTEDFEATURE, 2, "Feature/ID", values);
  }

  // An adapter on a ticket; the pending list's reads fall through to the server.
  static ProductionAdapter& On(ProductionAdapter& adapter, int type, int id) {
    adapter.SetTicket(type, id);
    return adapter;
  }

  // One 32-bit word of the last record of a command the server received.
  int LastWord(const std::string& command, size_t word, bool reply = false) {
    const auto records = m_Sim.Records(dravix::SimRecord::Kind::Command, command);
    if (records.empty()) return -12345;
    const auto& bytes = reply ? records.back().reply : records.back().request;
    int32_t value = 0;
    if (bytes.size() < (word + 1) * 4) return -12345;
    std::memcpy(&value, bytes.data() + word * 4, 4);
    return value;
  }
  size_t CommandsSent(const std::string& command) {
    return m_Sim.Records(dravix::SimRecord::Kind::Command, command).size();
  }
};
