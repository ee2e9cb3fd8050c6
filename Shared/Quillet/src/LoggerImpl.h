#pragma once
#include <atomic>
#include <functional>
#include <shared_mutex>

#include "Quillet/Quillet.h"

namespace Quillet {

// The only implementation of ILogger. Calls share a reader lock on the binding so that
// unbind (and a rebinding init) can wait until no callback of the old sink is running.
class LoggerImpl final : public ILogger {
 public:
  void init(const InitParams& params) override;
  bool isEnabled(int level) override;
  void log(int level, const char* file, int line, const char* format, ...) override
      __attribute__((format(printf, 5, 6)));
  void unbind() override;

  // Hands a finished fatal-level text to the sink's signal-safe writer; false when the sink
  // has none. Async-signal-safe: reads atomics only.
  bool logFromSignal(const char* text) const;

 private:
  bool enabledLocked(int level) const;

  std::shared_mutex bindingLock_;
  std::function<void(int, const char*)> log_;
  std::function<bool(int)> isEnabled_;
  int levelMap_[kLevelCount] = {-1, -1, -1, -1, -1, -1, -1};

  std::atomic<void (*)(void*, int, const char*)> signalLog_{nullptr};
  std::atomic<void*> signalContext_{nullptr};
  std::atomic<int> signalLevel_{-1};
};

}  // namespace Quillet
