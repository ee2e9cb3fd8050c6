#pragma once
// The footer items and key tables shared by the footer dialog's source files.
#include "Adapter/ProductionAdapter.h"

namespace footer {

struct Item {
  int id;
  const char* name;  // the last part of its key
  int line;
  bool special;  // forced on and locked under a special verification method
  int (ProductionAdapter::*get)(bool);
  bool (ProductionAdapter::*set)(int, bool);
};

// In the order the items are recorded and written.
const std::vector<Item>& Items();
const Item* FindItem(int id);

// The listened keys of either form, null-terminated.
extern const char* const kNormalKeys[];
extern const char* const kNestingKeys[];
extern const char* const kAlwaysListened[];

// "Footer/Show/<name>" or "Footer/Nesting/Show/<name>".
std::string ItemKey(const char* name, bool normal);

}  // namespace footer
