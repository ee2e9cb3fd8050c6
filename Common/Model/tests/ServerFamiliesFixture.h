#pragma once
// The model against the seeded server, for the server-wide families: the pending changes are
// sent as the model's accept sends them, and the server's values are read back.
#include <string>

#include "Adapter/SaveAdapter.h"
#include "ModelFixture.h"

class ServerFamiliesFixture : public ModelFixture {
 protected:
  // Every pending change of every ticket to the server; 0 when it was sent.
  static int Flush() { return CSaveAdapter(-3, -3).AcceptChanges(); }
  // A value written beside the model, as another page would.
  static void PendingText(int type, int id, const char* key, const wxString& value) {
    BasePropertyAdapter().SetStringValue(type, id, key, value, -1);
  }
  static void PendingInt(int type, int id, const char* key, int value) {
    BasePropertyAdapter().SetIntValue(type, id, key, value, -1);
  }
  void RemoveKey(int type, int id, const std::string& key) { Server().setKey(type, id, dravix::KeyValue::absent(key)); }
  // A model that never logged in.
  void StartModelLoggedOff() { m_Model = std::make_unique<COrvanAppModel>(); }
};
