#pragma once
// The colour verifier's tests: the seeded simulated server and a dictionary whose texts differ
// from their keys.
#include <string>

#include <Localization/TranslationDictionary.h>

#include "Adapter/MarquillColorVerifierAdapter.h"
#include "Adapter/TicketTypes.h"
#include "SeededServerFixture.h"

// The seed's workflow the verifier cases work on.
constexpr int kWorkflow = 1;

class VerifierFixture : public SeededServerFixture {
 protected:
  void SetUp() override {
    SeededServerFixture::SetUp();
    *GetTranslationDictionary() = TranslationDictionary{};
    for (const char* key : {"kNone", "Generate from reference profile", "--", "kProcess colors and spot colors",
                            "kSpot colors only", "kProcess colors only"})
      GetTranslationDictionary()->current[key] = std::string("T:") + key;
  }
  void TearDown() override {
    SeededServerFixture::TearDown();
    *GetTranslationDictionary() = TranslationDictionary{};
  }

  // Logs off and forgets what the session held, so that a case can set server keys anew.
  void LogOff() {
    SeededServerFixture::TearDown();
    m_App = nullptr;
  }

  static MarquillColorVerifierAdapter& On(MarquillColorVerifierAdapter& adapter, int type, int id) {
    adapter.SetTicket(type, id);
    return adapter;
  }
  // A key as the adapter reads it, pending changes first; "<none>" when absent or removed.
  static std::string Text(MarquillColorVerifierAdapter& a, int type, int id, const char* key) {
    return a.GetStringValue(type, id, key, "<none>").utf8_string();
  }
  // What a client reads of a chart stored behind "$(CONTROLSTRIP)/": the server's folder.
  std::string ServerChart(const std::string& name) {
    return Server().localPath("$(CONTROLSTRIP)/" + name).value_or("<unresolved>");
  }
  static double Number(MarquillColorVerifierAdapter& a, int type, int id, const char* key) {
    return a.GetDoubleValue(type, id, key, -999);
  }
};
