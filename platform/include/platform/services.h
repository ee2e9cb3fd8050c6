#pragma once
// Service control for the machine's services (only "Spooler" exists), kept in <root>/services.xml.
// A service that has never been touched is running.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

enum class ServiceState { Stopped, StartPending, StopPending, Running };

inline constexpr std::uint32_t kServiceCannotAcceptControl = 1061;

class Service {
 public:
  // kServiceDoesNotExist (last error) for an unknown service name.
  static std::optional<Service> open(std::string_view name);

  // The current state; a pending change settles after the configured number of queries.
  ServiceState query() const;
  // 0, or kServiceNotActive when it is not running.
  std::uint32_t stop();
  // 0, or kServiceAlreadyRunning when it runs already.
  std::uint32_t start();

  const std::string& name() const { return name_; }

 private:
  explicit Service(std::string name) : name_(std::move(name)) {}
  std::string name_;
};

// Test settings: a stop or start takes `queriesToSettle` queries to complete (0 = at once);
// with `neverStops` a stop stays pending for ever.
void setServiceBehaviour(std::string_view name, int queriesToSettle, bool neverStops);
// Ends the service's process: the service is stopped at once.
void killServiceProcess(std::string_view name);

}  // namespace plat
