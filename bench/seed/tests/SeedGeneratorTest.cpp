// A small seed written by the generator loads in the simulated server, and every id one of its
// tickets names is a ticket the server holds.
#include "SeedGenerator.h"

#include <dravix/SimServer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "TempDir.h"

namespace {

using dravix::TicketValue;

// The ints of a key, whether it holds one value or several.
std::vector<int> Ints(dravix::SimServer& server, int type, int id, const std::string& key) {
  // An absent key gives an empty list, and elements that are not numbers are left out. Callers
  // that need a value use at(0), which throws when there is none.
  std::vector<int> out;
  const auto kv = server.key(type, id, key);
  if (kv && kv->present)
    for (const TicketValue& e : kv->elements)
      if (e.kind == TicketValue::Kind::Number) out.push_back(static_cast<int>(e.asDouble()));
  return out;
}

// Gives the first element alone, and an empty string for an absent key, which the name check below
// turns into a failure.
std::string Text(dravix::SimServer& server, int type, int id, const std::string& key) {
  const auto kv = server.key(type, id, key);
  return kv && kv->present && !kv->elements.empty() ? kv->elements.front().bytes : std::string();
}

// Writes a fresh seed and loads it into a new server for every test, so the tests share no state.
class SeedGeneratorTest : public ::testing::Test {
 protected:
  // The assertions are fatal, so a seed that cannot be written or loaded ends the test here and
  // its body does not run without a loaded server.
  void SetUp() override {
    std::string why;
    ASSERT_TRUE(seed::WriteSeed(DRAVIX_MODEL_SEED, m_seed.path(), m_counts, why)) << why;
    dravix::SimServer::Options options;
    options.root = m_root.path();
    m_server = std::make_unique<dravix::SimServer>(options);
    ASSERT_TRUE(m_server->loadSeed(m_seed.path(), &why)) << why;
  }

  // Uneven counts, so that devices differ in how many workflows and presets they get.
  const seed::Counts m_counts{.devices = 12, .workflows = 29, .mediaPresets = 41, .users = 15, .jobs = 23};
  // Declared before the server, so both folders outlive it: members are destroyed in reverse
  // order.
  dravix::TempDir m_seed{"seed-generator"};
  dravix::TempDir m_root{"seed-generator-root"};
  std::unique_ptr<dravix::SimServer> m_server;
};

// Follows the ids from ticket to ticket. Twelve devices need two parents, 101 and 102, so both
// printer models take part.
TEST_F(SeedGeneratorTest, EveryReferenceResolves) {
  dravix::SimServer& server = *m_server;
  // Other tickets name a user by the value of User/ID, so those values are collected instead of
  // the ticket numbers. The set drops duplicates, so its size also shows that no two users share
  // an id.
  std::set<int> userIds;
  for (const int ticket : server.ticketIds(1)) {
    const auto ids = Ints(server, 1, ticket, "User/ID");
    ASSERT_EQ(ids.size(), 1u) << "user ticket " << ticket;
    userIds.insert(ids.front());
  }
  EXPECT_EQ(userIds.size(), size_t(m_counts.users));

  // Which family each referring key names; -1 where the id must be a user's.
  struct Reference {
    int type;
    const char* key;
    int target;
  };
  const Reference references[] = {
      {7, "Output/Prn/Info/Parent/ID", 5},         {7, "Output/Prn/Info/Child/IDs", 19},
      {7, "Output/Prn/SpecialSettings/ID", 40},     {7, "Output/Prn/ConnectedUser/ID", -1},
      {5, "Output/Prn/Info/Child/IDs", 5},          {38, "Paper/Profiles/Id", 10},
      {2, "Workflow/ConnectedPrinter/ID", 7},       {2, "Workflow/PreviousConnectedPrinter/ID", 7},
      {2, "Workflow/MediaPresetId", 17},            {2, "Workflow/ConnectedUser/ID", -1},
      {17, "MediaPreset/ConnectedPrinter/ID", 7},   {17, "MediaPreset/PreviousConnectedPrinter/ID", 7},
      {3, "Job/Identification/WorkflowID", 2},      {3, "Job/Identification/UserID", -1},
      {3, "Workflow/ConnectedPrinter/ID", 7},       {3, "Workflow/MediaPresetId", 17},
      {29, "MediaPreset/Id", 17},
  };
  // A ticket without the key gives no targets and passes. This matters for external media, whose
  // preset id the generator removes when it is above the preset count.
  for (const Reference& r : references)
    for (const int id : server.ticketIds(r.type))
      for (const int target : Ints(server, r.type, id, r.key)) {
        const bool found = r.target == -1 ? userIds.count(target) != 0 : server.hasTicket(r.target, target);
        EXPECT_TRUE(found) << r.type << "_" << id << " " << r.key << " = " << target;
      }

  // A workflow's preset and a job's workflow, printer and preset belong together.
  for (const int workflow : server.ticketIds(2)) {
    // The preset must belong to the workflow's own device. Workflow 29 is the third of device 5
    // and takes preset 5 + 2 * 12 = 29, which is again a preset of device 5.
    const int preset = Ints(server, 2, workflow, "Workflow/MediaPresetId").at(0);
    EXPECT_EQ(Ints(server, 17, preset, "MediaPreset/ConnectedPrinter/ID"),
              Ints(server, 2, workflow, "Workflow/ConnectedPrinter/ID"))
        << "workflow " << workflow;
  }
  // The generator works out a job's printer and preset separately from those of its workflow;
  // comparing the two tickets shows when the formulas part.
  for (const int job : server.ticketIds(3)) {
    const int workflow = Ints(server, 3, job, "Job/Identification/WorkflowID").at(0);
    EXPECT_EQ(Ints(server, 3, job, "Workflow/ConnectedPrinter/ID"),
              Ints(server, 2, workflow, "Workflow/ConnectedPrinter/ID"))
        << "job " << job;
    EXPECT_EQ(Ints(server, 3, job, "Workflow/MediaPresetId"), Ints(server, 2, workflow, "Workflow/MediaPresetId"))
        << "job " << job;
  }
  // A preset prints on a size its printer model offers.
  for (const int preset : server.ticketIds(17)) {
    // The way from a preset to its sizes goes over the device and its child id, which is the
    // number of the model's printer ticket. Preset 11 is on device 11, whose model is 2, so its
    // size must be in printer ticket 2.
    const int device = Ints(server, 17, preset, "MediaPreset/ConnectedPrinter/ID").at(0);
    const int model = Ints(server, 7, device, "Output/Prn/Info/Child/IDs").at(0);
    const auto sizes = Ints(server, 5, model, "Output/Prn/Info/Media/ID");
    const int size = Ints(server, 17, preset, "Output/Prn/Media/Size/ID").at(0);
    EXPECT_NE(std::find(sizes.begin(), sizes.end(), size), sizes.end()) << "preset " << preset;
  }
}

// Checks each generated family as a whole, driven by a table. A null uniqueId skips that check,
// and a null device skips the one for defaults, so device and isDefault must be given together.
TEST_F(SeedGeneratorTest, FamiliesHaveTheirCountsUniqueNamesAndOneDefaultPerDevice) {
  dravix::SimServer& server = *m_server;
  const struct {
    int type;
    int count;
    const char* name;
    const char* uniqueId;
    const char* device;
    const char* isDefault;
  } families[] = {
      {7, m_counts.devices, "Output/Prn/Info/Manufacturer/PrnName", "Output/Prn/Config/UniqueID", nullptr, nullptr},
      {2, m_counts.workflows, "Workflow/Name", "Workflow/UniqueID", "Workflow/ConnectedPrinter/ID",
       "Workflow/Default"},
      {17, m_counts.mediaPresets, "MediaPreset/Name", "MediaPreset/UniqueID", "MediaPreset/ConnectedPrinter/ID",
       "MediaPreset/Default"},
      {1, m_counts.users, "User/Name", nullptr, nullptr, nullptr},
      {3, m_counts.jobs, "Input/Filename", nullptr, nullptr, nullptr},
  };
  for (const auto& f : families) {
    const std::vector<int> ids = server.ticketIds(f.type);
    // An exact count also catches a form copied over beside the generated tickets.
    EXPECT_EQ(ids.size(), size_t(f.count)) << "type " << f.type;
    std::set<std::string> names, uniqueIds;
    std::map<int, int> defaults;
    for (const int id : ids) {
      const std::string name = Text(server, f.type, id, f.name);
      EXPECT_FALSE(name.empty()) << f.type << "_" << id;
      EXPECT_TRUE(names.insert(name).second) << "name twice: " << name;
      if (f.uniqueId) {
        EXPECT_TRUE(uniqueIds.insert(Text(server, f.type, id, f.uniqueId)).second) << f.type << "_" << id;
      }
      // Adds up the default flags per device. The entry is made even when the flag is 0, so a
      // device whose tickets are all without a default still shows up, with a sum of 0.
      if (f.device) defaults[Ints(server, f.type, id, f.device).at(0)] += Ints(server, f.type, id, f.isDefault).at(0);
    }
    if (f.device) {
      // The size shows that every device has at least one ticket of the family, and a sum of 1
      // that one of them is the default: presets 1, 13, 25 and 37 of device 1 add up to 1 + 0 + 0
      // + 0.
      EXPECT_EQ(defaults.size(), size_t(m_counts.devices)) << "type " << f.type;
      for (const auto& [device, n] : defaults) EXPECT_EQ(n, 1) << "type " << f.type << ", device " << device;
    }
  }
  // The administrator sees every device.
  for (const int device : server.ticketIds(7)) {
    // Looks for id 1 anywhere in the list, so the order in which the generator connects users is
    // left open.
    const auto users = Ints(server, 7, device, "Output/Prn/ConnectedUser/ID");
    EXPECT_NE(std::find(users.begin(), users.end(), 1), users.end()) << "device " << device;
  }
}

}  // namespace
