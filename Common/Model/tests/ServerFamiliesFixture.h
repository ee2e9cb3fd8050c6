#pragma once
// The model against the seeded server, with values written and removed beside the model, and
// what reached the server once accepted.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Adapter/PropertyAdapter.h"
#include "Adapter/TicketTypes.h"
#include "ModelFixture.h"

class ServerFamiliesFixture : public ModelFixture {
 protected:
  // A value written beside the model, as another page would.
  static void PendingText(int type, int id, const char* key, const wxString& value) {
    BasePropertyAdapter().SetStringValue(type, id, key, value, -1);
  }
  static void PendingInt(int type, int id, const char* key, int value) {
    BasePropertyAdapter().SetIntValue(type, id, key, value, -1);
  }
  void RemoveKey(int type, int id, const std::string& key) { Server().setKey(type, id, dravix::KeyValue::absent(key)); }
  // The server lets only administrators change users: the operator (user ticket 7) becomes one
  // for the tests of those changes.
  void MakeOperatorAdministrator() { SetInt(TT_USER, 7, "User/AccessLevel", DRAVIX_ACCESS_ADMIN); }
  // A second workflow and media preset on device 1, neither the default.
  void SeedSecondPresetsOnDeviceOne() {
    SetText(TT_WORKFLOW, 6, "Workflow/Name", "Other");
    SetInt(TT_WORKFLOW, 6, "Workflow/ConnectedPrinter/ID", 1);
    SetInt(TT_WORKFLOW, 6, "Workflow/MediaPresetId", 1);
    SetInt(TT_WORKFLOW, 6, "Workflow/Default", 0);
    SetText(TT_MEDIAPRESET, 4, "MediaPreset/Name", "Other preset");
    SetInt(TT_MEDIAPRESET, 4, "MediaPreset/ConnectedPrinter/ID", 1);
    SetInt(TT_MEDIAPRESET, 4, "MediaPreset/Default", 0);
  }
  // Ids as "{1,-1}".
  static std::string IdsText(const std::vector<int>& ids) {
    std::string text = "{";
    for (const int id : ids) text += (text.size() > 1 ? "," : "") + std::to_string(id);
    return text + "}";
  }
  // Every ticket the server holds, by type and id, with its keys.
  std::map<std::pair<int, int>, std::vector<dravix::KeyValue>> ServerTickets() {
    std::map<std::pair<int, int>, std::vector<dravix::KeyValue>> all;
    for (int type = 0; type < 100; ++type)
      for (const int id : Server().ticketIds(type)) all[{type, id}] = Server().keys(type, id);
    return all;
  }
  // A value the accept sent to the server: a number, else a text.
  std::string Accepted(int type, int id, const char* key) { return ServerValue(type, id, key); }
  static std::vector<std::string> Utf8(const std::vector<wxString>& texts) {
    std::vector<std::string> out;
    for (const auto& text : texts) out.push_back(text.utf8_string());
    return out;
  }
};
