/*
 * Simulates a service whose state lives in an XML store. A start or stop either takes effect at
 * once or enters a pending state, and from there it is Service::query that moves it on, one count
 * for each call. The wait and a refusal to stop are set beforehand with setServiceBehaviour. When
 * start or query brings the service to Running, spoolerStarted is called after the store update,
 * and the spooler code asks spoolerRunning before it answers.
 */
#include "platform/services.h"

#include "platform/errors.h"
#include "spooler_internal.h"
#include "store.h"

namespace plat {
namespace {

constexpr const char* kServicesStore = "services.xml";
constexpr const char* kServicesRoot = "services";

const char* serviceStateName(ServiceState state) {
  switch (state) {
    case ServiceState::Stopped: return "stopped";
    case ServiceState::StartPending: return "start-pending";
    case ServiceState::StopPending: return "stop-pending";
    case ServiceState::Running: return "running";
  }
  return "running";
}

// Unknown or missing text reads as Running, the same state that entry gives a service it has just
// added. The other words must match those of serviceStateName.
ServiceState parseServiceState(std::string_view text) {
  if (text == "stopped") return ServiceState::Stopped;
  if (text == "start-pending") return ServiceState::StartPending;
  if (text == "stop-pending") return ServiceState::StopPending;
  return ServiceState::Running;
}

bool known(std::string_view name) { return detail::lowerAscii(std::string(name)) == "spooler"; }

// Finds the service's element or adds one that is running. The name is lowered first because the
// search compares exactly, and spoolerRunning relies on that spelling too.
pugi::xml_node entry(pugi::xml_node root, std::string_view name) {
  const std::string key = detail::lowerAscii(std::string(name));
  pugi::xml_node node = root.find_child_by_attribute("service", "name", key.c_str());
  if (!node) {
    node = root.append_child("service");
    node.append_attribute("name") = key.c_str();
    node.append_attribute("state") = "running";
  }
  // Every attribute is put in place here because the callers assign to them directly, and pugixml
  // drops an assignment to an attribute that does not exist.
  for (const char* attr : {"remaining", "settle", "stuck"}) {
    if (!node.attribute(attr)) node.append_attribute(attr) = 0;
  }
  return node;
}

ServiceState stateOf(pugi::xml_node node) { return parseServiceState(node.attribute("state").value()); }
void setState(pugi::xml_node node, ServiceState state) { node.attribute("state") = serviceStateName(state); }

// Moves a service into `target`, through its pending state when it is set to take queries.
void change(pugi::xml_node node, ServiceState pending, ServiceState target, bool stuck) {
  const int settle = node.attribute("settle").as_int();
  if (stuck) {
    setState(node, pending);
    // Query counts down from positive numbers only, so -1 keeps the service in its pending state
    // until something else sets the state.
    node.attribute("remaining") = -1;
  } else if (settle > 0) {
    setState(node, pending);
    // With settle at 2, the first query still reports the pending state and leaves 1; the second
    // finds 1, moves the service to its target and reports that.
    node.attribute("remaining") = settle;
  } else {
    setState(node, target);
    node.attribute("remaining") = 0;
  }
}

}  // namespace

std::optional<Service> Service::open(std::string_view name) {
  if (!known(name)) {
    setLastError(kServiceDoesNotExist);
    return std::nullopt;
  }
  setLastError(kSuccess);
  return Service(std::string(name));
}

// Although const, this writes to the store: asking is what makes time pass for a pending service.
// A caller that polls after start or stop is therefore needed for the change to complete.
ServiceState Service::query() const {
  ServiceState state = ServiceState::Running;
  bool started = false;
  detail::updateStore(kServicesStore, kServicesRoot, [&](pugi::xml_node root) {
    pugi::xml_node node = entry(root, name_);
    state = stateOf(node);
    const int remaining = node.attribute("remaining").as_int();
    if (remaining > 0 && (state == ServiceState::StartPending || state == ServiceState::StopPending)) {
      node.attribute("remaining") = remaining - 1;
      if (remaining == 1) {
        state = state == ServiceState::StartPending ? ServiceState::Running : ServiceState::Stopped;
        setState(node, state);
        started = state == ServiceState::Running;
      }
    }
    return true;
  });
  // A lost update reports Stopped, whatever the step had read.
  if (detail::lastUpdateLost()) return ServiceState::Stopped;
  // `started` is set just in the call that completes the start, so later queries of a running
  // service do not repeat the start-up work.
  if (started) detail::spoolerStarted();
  return state;
}

// A stopped service answers kServiceNotActive, and one already stopping
// kServiceCannotAcceptControl. A service that is still starting can be stopped. kSuccess may mean
// no more than that the stop is pending.
std::uint32_t Service::stop() {
  std::uint32_t code = kSuccess;
  detail::updateStore(kServicesStore, kServicesRoot, [&](pugi::xml_node root) {
    pugi::xml_node node = entry(root, name_);
    const ServiceState state = stateOf(node);
    if (state == ServiceState::Stopped || state == ServiceState::StopPending) {
      code = state == ServiceState::Stopped ? kServiceNotActive : kServiceCannotAcceptControl;
      return true;
    }
    change(node, ServiceState::StopPending, ServiceState::Stopped, node.attribute("stuck").as_bool());
    return true;
  });
  if (detail::lastUpdateLost()) return lastError();
  setLastError(code);
  return code;
}

std::uint32_t Service::start() {
  std::uint32_t code = kSuccess;
  bool started = false;
  detail::updateStore(kServicesStore, kServicesRoot, [&](pugi::xml_node root) {
    pugi::xml_node node = entry(root, name_);
    const ServiceState state = stateOf(node);
    if (state == ServiceState::Running || state == ServiceState::StartPending) {
      code = kServiceAlreadyRunning;
      return true;
    }
    if (state == ServiceState::StopPending) {
      code = kServiceCannotAcceptControl;
      return true;
    }
    // The stuck setting is not passed on here: it holds up a stop, not a start.
    change(node, ServiceState::StartPending, ServiceState::Running, false);
    // True only without a settling count. Otherwise the service is now StartPending, and query
    // makes the spoolerStarted call later.
    started = stateOf(node) == ServiceState::Running;
    return true;
  });
  if (detail::lastUpdateLost()) return lastError();
  if (started) detail::spoolerStarted();
  setLastError(code);
  return code;
}

// The settings count from the next start or stop; a change already pending keeps its remaining
// count.
void setServiceBehaviour(std::string_view name, int queriesToSettle, bool neverStops) {
  detail::updateStore(kServicesStore, kServicesRoot, [&](pugi::xml_node root) {
    pugi::xml_node node = entry(root, name);
    node.attribute("settle") = queriesToSettle;
    node.attribute("stuck") = neverStops ? 1 : 0;
    return true;
  });
}

// Goes straight to Stopped past the settling count and the stuck setting, so it also ends a stop
// that would hang. Clearing `remaining` leaves no old countdown behind, and start is accepted
// again.
void killServiceProcess(std::string_view name) {
  detail::updateStore(kServicesStore, kServicesRoot, [&](pugi::xml_node root) {
    pugi::xml_node node = entry(root, name);
    setState(node, ServiceState::Stopped);
    node.attribute("remaining") = 0;
    return true;
  });
}

}  // namespace plat

namespace plat::detail {
// Reads without counting down, so checking does not hurry a pending change. Both pending states
// count as not running, while a service without an entry counts as running.
bool spoolerRunning() {
  bool running = true;
  readStore(kServicesStore, kServicesRoot, [&](pugi::xml_node root) {
    const pugi::xml_node node = root.find_child_by_attribute("service", "name", "spooler");
    running = !node || parseServiceState(node.attribute("state").value()) == ServiceState::Running;
  });
  return running;
}
}  // namespace plat::detail
