// A seed folder for dravix-simd at the scale of a production server, made from the ticket forms
// of a smaller seed (the model seed): devices with their printers, workflows, media presets,
// users and jobs. Every id a ticket names is a ticket the folder holds; names and unique ids
// are unique within their family. It holds what the server would hold and nothing more: the
// lists a client shows are for the client to find, as it would on any server.
#pragma once

#include <string>
#include <vector>

namespace seed {

struct Counts {
  int devices = 200;
  int workflows = 2000;
  int mediaPresets = 10000;
  int users = 100;
  int jobs = 5000;
};

// The tickets, "users.txt" and "macros.txt" of a seed written into `folder` (created when
// missing; files of an earlier seed there are replaced). `forms` is a seed folder holding one
// ticket of each family, as the model seed does. False with the reason in `why`.
bool WriteSeed(const std::string& forms, const std::string& folder, const Counts& counts, std::string& why);

// The names the seed gives its media presets, in the order of their ids.
std::vector<std::string> MediaPresetNames(const Counts& counts);

// The user every generated device and workflow is connected to, and its password.
inline constexpr const char* kUser = "admin";
inline constexpr const char* kPassword = "admin-pw";

}  // namespace seed
