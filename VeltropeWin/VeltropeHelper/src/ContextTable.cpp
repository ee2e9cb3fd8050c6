/*
 * Keeps the contexts packed at the front of a fixed array, in slots 0 to iContextCount_ - 1, in
 * the order they were added. The public instance methods take the lock and then use find and
 * removeAt, which take none and rely on their caller holding it. TouchContext is what adds
 * entries; the flags set afterwards keep an entry from being dropped for a newcomer, and bInUse
 * also holds up WaitForIdleContexts until it is cleared.
 */
#include "ContextTable.h"

#include <ctime>

#include "HelperPeriods.h"
#include "TextLogger/TextLogger.h"
#include "platform/machine.h"

namespace tolvane {

std::int32_t ContextTable::Now() { return static_cast<std::int32_t>(static_cast<std::int64_t>(std::time(nullptr))); }

int ContextTable::find(const std::wstring& uniqueId) const {
  for (int i = 0; i < iContextCount_; ++i) {
    if (contexts_[i].szUniqueID == uniqueId) return i;
  }
  return -1;
}

// Needs the index of a filled slot. With 4 entries, removing 1 moves 2 and 3 down one place, and
// the vacated slot 3 is reset so that no old id or flag stays behind.
void ContextTable::removeAt(int index) {
  for (int i = index; i + 1 < iContextCount_; ++i) contexts_[i] = contexts_[i + 1];
  --iContextCount_;
  contexts_[iContextCount_] = HelperContext{};
}

bool ContextTable::TouchContext(const std::wstring& uniqueId) {
  const std::lock_guard guard(csContexts_);
  const std::wstring key = uniqueId.substr(0, 259);
  const std::int32_t now = Now();
  if (const int i = find(key); i >= 0) {
    contexts_[i].tLastUsed = now;
    return true;
  }
  if (iContextCount_ == kMaxContexts) {
    int oldest = -1;
    for (int i = 0; i < iContextCount_; ++i) {
      const HelperContext& c = contexts_[i];
      if (c.bInUse || c.bDisplayUI) continue;
      // Strictly less, so of entries with equal times the one added first goes.
      if (oldest < 0 || c.tLastUsed < contexts_[oldest].tLastUsed) oldest = i;
    }
    if (oldest < 0) return false;
    LogWrite(2, L"TouchContext: table full, dropping the context of %s", contexts_[oldest].szUniqueID.c_str());
    removeAt(oldest);
  }
  contexts_[iContextCount_++] = HelperContext{key, now, false, false};
  return true;
}

void ContextTable::setInUse(const std::wstring& uniqueId, bool inUse) {
  const std::lock_guard guard(csContexts_);
  const int i = find(uniqueId);
  if (i < 0) return;
  contexts_[i].bInUse = inUse;
  LogWrite(5, L"setInUse: for %s, setting bInUse to %s", uniqueId.c_str(), inUse ? L"true" : L"false");
}

void ContextTable::setDisplayUI(const std::wstring& uniqueId, bool display) {
  const std::lock_guard guard(csContexts_);
  const int i = find(uniqueId);
  if (i < 0) return;
  contexts_[i].bDisplayUI = display;
  LogWrite(5, L"setDisplayUI: for %s, setting bDisplayUI to %s", uniqueId.c_str(), display ? L"true" : L"false");
}

bool ContextTable::isDisplayingUI(const std::wstring& uniqueId) {
  const std::lock_guard guard(csContexts_);
  const int i = find(uniqueId);
  return i >= 0 && contexts_[i].bDisplayUI;
}

void ContextTable::RemoveContext(const std::wstring& uniqueId) {
  const std::lock_guard guard(csContexts_);
  if (const int i = find(uniqueId); i >= 0) removeAt(i);
}

// Not to be called while holding lock(): the re-entrant mutex would stay locked through the sleep,
// and no other thread could clear bInUse.
void ContextTable::WaitForIdleContexts() {
  for (;;) {
    bool anyInUse = false;
    {
      const std::lock_guard guard(csContexts_);
      for (int i = 0; i < iContextCount_;) {
        if (contexts_[i].bInUse) {
          anyInUse = true;
          ++i;
        } else {
          // No ++i here: the next entry has just moved into slot i.
          removeAt(i);
        }
      }
    }
    if (!anyInUse) return;
    plat::sleepMs(Periods().drainPollMs);
  }
}

bool ContextTable::CheckIdle(std::int32_t now) {
  const std::lock_guard guard(csContexts_);
  for (int i = 0; i < iContextCount_; ++i) {
    const HelperContext& c = contexts_[i];
    // Subtracted unsigned so that a wrapped 32-bit clock still gives the true age: from 2147483640
    // to -2147483646 is 10 seconds.
    const auto age = static_cast<std::int32_t>(static_cast<std::uint32_t>(now) - static_cast<std::uint32_t>(c.tLastUsed));
    if (age > Periods().idleSeconds && !c.bInUse) {
      LogWrite(5, L"CleanupThread: Timeup for %s", c.szUniqueID.c_str());
      LogWrite(5, L"CleanupThread: ModuleHandle is INVALID");
    }
  }
  return iContextCount_ == 0;
}

int ContextTable::count() {
  const std::lock_guard guard(csContexts_);
  return iContextCount_;
}

std::vector<HelperContext> ContextTable::entries() {
  const std::lock_guard guard(csContexts_);
  return {contexts_.begin(), contexts_.begin() + iContextCount_};
}

ContextTable& Contexts() {
  static ContextTable table;
  return table;
}

}  // namespace tolvane
