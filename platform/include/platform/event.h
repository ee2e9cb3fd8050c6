#pragma once
// Named events shared by every process on the machine root ("Global\..." names). The side
// that waits creates the event; the side that signals only opens it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

class NamedEvent {
 public:
  // Creates the event (or joins one that exists); the creator removes the name when it closes.
  static std::optional<NamedEvent> create(std::string_view name);
  // Opens an existing event, never creating one: kFileNotFound when there is none.
  static std::optional<NamedEvent> open(std::string_view name);

  NamedEvent(NamedEvent&& other) noexcept;
  NamedEvent& operator=(NamedEvent&& other) noexcept;
  NamedEvent(const NamedEvent&) = delete;
  NamedEvent& operator=(const NamedEvent&) = delete;
  ~NamedEvent();

  // Signals the event; one waiter (or the next wait) takes the signal. Repeated sets before a
  // wait count once.
  bool set();
  // True when the event was signalled within `timeoutMs`.
  bool wait(std::uint32_t timeoutMs);
  void close();

  // The system-wide object name behind an event name under the current machine root.
  static std::string objectName(std::string_view name);

 private:
  NamedEvent(void* handle, std::string objectName, bool owner);
  void* handle_ = nullptr;
  std::string objectName_;
  bool owner_ = false;
};

}  // namespace plat
