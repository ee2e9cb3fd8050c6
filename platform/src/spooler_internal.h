#pragma once
// Hooks between the services and the spooler store.
namespace plat::detail {
// The spooler service has just started: its monitors read their port lists again.
void spoolerStarted();
}  // namespace plat::detail
namespace plat::detail {
// Whether the spooler service runs, without settling a pending change.
bool spoolerRunning();
}  // namespace plat::detail
