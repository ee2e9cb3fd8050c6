#pragma once
// The model against the seeded server, with values written and removed beside the model, and
// what reached the driver's working copy once accepted.
#include <string>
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
  // A value the accept put into the driver's working copy: a number, else a text.
  static std::string Accepted(int type, int id, const char* key) {
    const std::string number = CopiedNumber(type, id, key);
    return number != "<none>" ? number : CopiedText(type, id, key);
  }
  static std::vector<std::string> Utf8(const std::vector<wxString>& texts) {
    std::vector<std::string> out;
    for (const auto& text : texts) out.push_back(text.utf8_string());
    return out;
  }
};
