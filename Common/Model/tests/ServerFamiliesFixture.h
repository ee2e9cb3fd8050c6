#pragma once
// The model against the seeded server, with values written and removed beside the model, and
// the driver's working copy of the server's tickets, where accepted changes go.
#include <sstream>
#include <string>
#include <vector>

#include "Adapter/PropertyAdapter.h"
#include "Adapter/TicketUpdateList.h"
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
  static std::vector<std::string> Utf8(const std::vector<wxString>& texts) {
    std::vector<std::string> out;
    for (const auto& text : texts) out.push_back(text.utf8_string());
    return out;
  }

  // A text or number of the working copy; "<none>" when it holds none.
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
};
