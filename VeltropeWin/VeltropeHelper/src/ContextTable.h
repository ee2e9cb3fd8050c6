#pragma once
// The printer contexts of the serving helper: one per printer whose settings it has shown,
// keyed by the printer's unique id. One re-entrant lock guards the table; a job request holds
// it for its steps before and after its send, never while the driver sends.
#include <array>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace tolvane {

struct HelperContext {
  std::wstring szUniqueID;  // at most 259 characters
  std::int32_t tLastUsed = 0;
  bool bInUse = false;
  bool bDisplayUI = false;
};

class ContextTable {
 public:
  static constexpr int kMaxContexts = 32;

  // Refreshes the entry's time or appends a new one. When the table is full, the oldest entry
  // that is neither in use nor displaying makes room; false when there is none.
  bool TouchContext(const std::wstring& uniqueId);
  void setInUse(const std::wstring& uniqueId, bool inUse);
  void setDisplayUI(const std::wstring& uniqueId, bool display);
  bool isDisplayingUI(const std::wstring& uniqueId);
  void RemoveContext(const std::wstring& uniqueId);
  // Waits until no entry is in use, then leaves the table empty. Never sleeps holding the lock.
  void WaitForIdleContexts();
  // One clean-up check: logs the entries idle for too long; true when the table is empty.
  bool CheckIdle(std::int32_t now);

  int count();
  std::vector<HelperContext> entries();
  // csContexts, for a request's several steps in one hold.
  std::recursive_mutex& lock() { return csContexts_; }

  static std::int32_t Now();

 private:
  int find(const std::wstring& uniqueId) const;
  void removeAt(int index);

  std::recursive_mutex csContexts_;
  std::array<HelperContext, kMaxContexts> contexts_{};
  int iContextCount_ = 0;
};

// The helper's one table.
ContextTable& Contexts();

}  // namespace tolvane
