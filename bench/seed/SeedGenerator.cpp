/*
 * Builds a large seed folder by loading a small set of ticket files and saving many changed copies
 * of them under new ids. WriteSeed runs one Generator, which checks the counts, loads the forms,
 * empties the target folder and then calls one writer per family. The writers share the loaded
 * forms, the counts and the name of the first file that failed. They agree on ids by arithmetic
 * instead of reading each other's output: a device number gives its parent, model and users, and a
 * preset or workflow number gives its device and its place there. MediaPresetNames repeats that
 * arithmetic without writing anything.
 */
#include "SeedGenerator.h"

#include <settara/TicketXml.h>
#include <settara/ValueMap.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

namespace seed {

namespace {

namespace fs = std::filesystem;

// The family numbers of the tickets. A family number is the first part of a ticket's file name and
// the id the second, so parent printer 101 is 5_101.xml.
constexpr int TT_USER = 1, TT_WORKFLOW = 2, TT_JOB = 3, TT_PRINTER = 5, TT_OUTPUTDEVICE = 7, TT_PAPERPROFILES = 38,
              TT_MEDIAPRESET = 17, TT_EXTERNALMEDIA = 29;

// The two printer models of the forms: a roll printer (1) and a sheet printer (2). Parent
// printers are numbered from here, as the forms number them.
constexpr int kModels = 2;
constexpr int kFirstParent = 100;
constexpr int kDevicesPerParent = 10;

// The lists of ten are indexed with a literal % 10 in the name functions, and UsersOf relies on
// the same ten to match users to sites. A list that changes length needs those places changed with
// it.
constexpr std::array<const char*, 10> kSites{"Hall A", "Hall B", "Hall C",   "Print room", "Studio",
                                             "Annex",  "Workshop", "Showroom", "Depot",     "Sample lab"};
constexpr std::array<const char*, 10> kPurposes{"Proof",   "Poster",        "Banner",      "Backlit",   "Canvas",
                                                "Wallpaper", "Vehicle wrap", "Floor graphic", "Window film", "Photo"};
constexpr std::array<const char*, 10> kMaterials{"Photo paper", "Poster paper", "Banner PVC", "Backlit film",
                                                 "Canvas",      "Wallpaper",    "Cast vinyl", "Textile",
                                                 "Mesh",        "Self-adhesive film"};
// Ten materials, five weights and two finishes give 100 different presets per device before
// PresetName has to add a version.
constexpr std::array<int, 5> kWeights{120, 180, 240, 300, 440};
constexpr std::array<const char*, 2> kFinishes{"gloss", "matte"};
constexpr std::array<const char*, 10> kFirstNames{"anna", "ben",   "clara", "david", "eva",
                                                  "felix", "greta", "hugo",  "ida",   "jonas"};
constexpr std::array<const char*, 10> kLastNames{"berg",   "krause", "lindner", "moser", "novak",
                                                 "richter", "schmid", "vogel",  "weber", "zimmer"};
constexpr std::array<const char*, 8> kJobNames{"poster", "banner", "flyer", "label", "catalogue", "map",
                                               "rollup", "window"};

// A value with more digits than the width is kept whole: Padded(7, 4) is "0007", Padded(12345, 4)
// is "12345". The size comparison comes first because the subtraction is unsigned and would wrap.
std::string Padded(int value, int width) {
  std::string digits = std::to_string(value);
  return std::string(digits.size() < size_t(width) ? width - digits.size() : 0, '0') + digits;
}

// The number of digits the largest id of a family needs, at least four.
int WidthFor(int count) { return std::max<int>(4, int(std::to_string(count).size())); }

// "Hall B 03": where a device stands and its number there.
std::string DeviceTag(int device) {
  // The site changes fastest and the number goes up after each round of ten, so no two devices
  // share a tag: device 23 gives 22 % 10 = 2 and 22 / 10 + 1 = 3, "Hall C 03".
  return std::string(kSites[size_t(device - 1) % 10]) + " " + Padded((device - 1) / 10 + 1, 2);
}

// The index-th preset of a device: "Banner PVC 240 matte - Hall B 03".
std::string PresetName(int index, int device) {
  // The index, counted from 0, is read like mixed digits: material every step, weight every ten,
  // finish every fifty. Index 73 is "Backlit film 300 matte": 73 % 10 = 3, 7 % 5 = 2 would be 240,
  // so the weight is 240 and the finish 1 is matte.
  std::string name = std::string(kMaterials[size_t(index) % 10]) + " " +
                     std::to_string(kWeights[size_t(index / 10) % 5]) + " " + kFinishes[size_t(index / 50) % 2];
  // From 100 on the combinations repeat, and the version keeps the names apart: index 100 has the
  // parts of index 0 plus "v2".
  if (index >= 100) name += " v" + std::to_string(index / 100 + 1);
  return name + " - " + DeviceTag(device);
}

// One ticket's values: a form's, changed for each ticket made from it.
class Ticket {
 public:
  bool Read(const fs::path& file, std::string& why) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
      why = "cannot read " + file.string();
      return false;
    }
    const std::string bytes = text.str();
    // Values go into the map as the reader hands them over, so a damaged file may leave some
    // behind. The false result makes ReadForms end the run before such a ticket is used.
    const auto read = ReadTicketXml(bytes, [this](const TicketXmlValue& v) {
      m_values.Load(v.key, v.type, v.value, v.textLength);
    });
    if (read != TicketXmlRead::Whole) why = file.string() + " is damaged";
    return read == TicketXmlRead::Whole;
  }
  void Int(const char* key, int value) {
    const int32_t v = value;
    m_values.Set(key, STICKET_TYPE_INT, &v, STICKET_INDEX_WHOLE);
  }
  // The key is cleared first because the values are then appended one by one; without that they
  // would follow the ones the form brought along. An empty list just removes the key.
  void Ints(const char* key, const std::vector<int>& values) {
    m_values.Set(key, STICKET_TYPE_NONE, nullptr, STICKET_INDEX_WHOLE);
    for (const int value : values) {
      const int32_t v = value;
      m_values.Set(key, STICKET_TYPE_INT, &v, STICKET_INDEX_APPEND);
    }
  }
  void Text(const char* key, const std::string& text) {
    m_values.Set(key, STICKET_TYPE_STRING, text.c_str(), STICKET_INDEX_WHOLE);
  }
  void Remove(const char* key) { m_values.Set(key, STICKET_TYPE_NONE, nullptr, STICKET_INDEX_WHOLE); }
  // Asks for index 0, 1, 2 and so on until Get finds no value, so a key that is absent gives an
  // empty list.
  std::vector<int> IntsOf(const char* key) const {
    std::vector<int> out;
    for (int32_t v = 0, i = 0; m_values.Get(key, STICKET_TYPE_INT, &v, i); ++i) out.push_back(v);
    return out;
  }
  int IntOf(const char* key, int fallback) const {
    int32_t v = 0;
    return m_values.Get(key, STICKET_TYPE_INT, &v, STICKET_INDEX_WHOLE) ? v : fallback;
  }
  std::string TextOf(const char* key) const {
    const char* text = nullptr;
    return m_values.Get(key, STICKET_TYPE_STRING, &text, STICKET_INDEX_WHOLE) && text ? text : std::string();
  }
  // Written as the ticket store writes a file; a seed needs no flush.
  bool Save(const fs::path& file) const {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    const std::string text = WriteTicketXml(m_values);
    out.write(text.data(), std::streamsize(text.size()));
    return bool(out);
  }

 private:
  STICKET_VALUEMAP m_values;
};

// Holds the forms and counts of one run. Run is the single entry, and the writers must come after
// ReadForms, since Form throws for a ticket that was not loaded.
class Generator {
 public:
  Generator(fs::path forms, fs::path folder, const Counts& counts)
      : m_forms(std::move(forms)), m_folder(std::move(folder)), m_counts(counts) {}

  bool Run(std::string& why) {
    // Both checks come before the folder is touched, so wrong counts or an incomplete set of forms
    // leave an earlier seed as it was.
    if (!Check(why) || !ReadForms(why)) return false;
    std::error_code ec;
    fs::create_directories(m_folder, ec);
    // Tickets of a larger earlier seed would otherwise stay beside the new ones: a run with 12
    // devices does not overwrite 7_200.xml.
    for (const auto& entry : fs::directory_iterator(m_folder, ec))
      if (entry.path().extension() == ".xml") fs::remove(entry.path(), ec);
    for (const char* file : {"users.txt", "macros.txt"}) fs::remove(m_folder / file, ec);
    if (fs::exists(m_forms / "macros.txt")) fs::copy_file(m_forms / "macros.txt", m_folder / "macros.txt", ec);
    if (ec) {
      why = "cannot prepare " + m_folder.string() + ": " + ec.message();
      return false;
    }
    // CopyForms goes before WritePrinters because it also copies paper profiles numbered above
    // 100; where such a number is a generated parent's, the parent's profiles must be the ones
    // that remain.
    CopyForms();
    WriteUsers();
    WritePrinters();
    WriteDevices();
    WriteMediaPresets();
    WriteWorkflows();
    WriteJobs();
    // The writers carry on after a failed file, and the first name that failed is the one
    // reported.
    if (!m_failed.empty()) why = "cannot write " + m_failed;
    return m_failed.empty();
  }

 private:
  bool Check(std::string& why) const {
    const Counts& c = m_counts;
    // These limits keep the later arithmetic valid. DeviceOf divides by the device count, PresetOf
    // takes a remainder by a device's preset count, which must not be 0, and UsersOf names users 1
    // and 2 for every device. No jobs at all is allowed.
    if (c.devices < 1 || c.users < 2 || c.mediaPresets < c.devices || c.workflows < c.devices || c.jobs < 0) {
      why = "counts need a device, two users, and at least one media preset and one workflow per device";
      return false;
    }
    return true;
  }

  bool ReadForms(std::string& why) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(m_forms, ec)) {
      int type = 0, id = 0;
      char tail = 0;
      // All three conversions must succeed and the last character be an l, so "5_101.xml" gives
      // type 5 and id 101, while users.txt is passed over.
      if (std::sscanf(entry.path().filename().c_str(), "%d_%d.xm%c", &type, &id, &tail) != 3 || tail != 'l') continue;
      if (!m_tickets[{type, id}].Read(entry.path(), why)) return false;
    }
    if (ec) {
      why = "cannot list " + m_forms.string() + ": " + ec.message();
      return false;
    }
    // The tickets the writers ask for by fixed number: both user forms, both printer models with
    // their parents 101 and 102, and the paper profiles of each model. Output devices 1 and 3 are
    // the fallbacks in WriteDevices; its other device forms may be absent.
    for (const auto& [type, id] : std::vector<std::pair<int, int>>{
             {TT_USER, 1}, {TT_USER, 2}, {TT_WORKFLOW, 1}, {TT_JOB, 1}, {TT_PRINTER, 1}, {TT_PRINTER, 2},
             {TT_PRINTER, 101}, {TT_PRINTER, 102}, {TT_OUTPUTDEVICE, 1}, {TT_OUTPUTDEVICE, 3}, {TT_MEDIAPRESET, 1},
             {TT_PAPERPROFILES, 1}, {TT_PAPERPROFILES, 2}})
      if (!m_tickets.count({type, id})) {
        why = "the forms hold no ticket " + std::to_string(type) + "_" + std::to_string(id);
        return false;
      }
    return true;
  }

  // Throws when the ticket is absent. The map is not changed after ReadForms, so the reference
  // stays valid while a writer copies from it.
  const Ticket& Form(int type, int id) const { return m_tickets.at({type, id}); }
  void Save(int type, int id, const Ticket& ticket) {
    const std::string name = std::to_string(type) + "_" + std::to_string(id) + ".xml";
    if (!ticket.Save(m_folder / name) && m_failed.empty()) m_failed = name;
  }

  // Families the server holds a few of whatever its size (system, templates, printer models,
  // papers, profiles, colour presets, options) stay as the forms have them.
  void CopyForms() {
    // These families are written anew from 1 up, and parent printers from 101 up. Copying their
    // forms too could leave extras: ten devices need only parent 101, and a copied 5_102 would
    // belong to no device.
    static const std::vector<int> scaled{TT_USER, TT_WORKFLOW, TT_JOB, TT_OUTPUTDEVICE, TT_MEDIAPRESET};
    for (const auto& [at, form] : m_tickets) {
      const auto [type, id] = at;
      if (std::find(scaled.begin(), scaled.end(), type) != scaled.end() || (type == TT_PRINTER && id > kFirstParent))
        continue;
      Ticket ticket = form;
      // External media name the preset they map to, which must exist.
      if (type == TT_EXTERNALMEDIA && ticket.IntOf("MediaPreset/Id", 0) > m_counts.mediaPresets)
        ticket.Remove("MediaPreset/Id");
      Save(type, id, ticket);
    }
  }

  // --- users ------------------------------------------------------------------------------

  static std::string UserName(int user) {
    // User 3 is the first with a made-up name. The first name changes fastest, then the last name,
    // and after 100 a number is added: user 3 is anna.berg, user 13 anna.krause, user 103
    // anna.berg2.
    if (user == 1) return kUser;
    if (user == 2) return "operator";
    const int n = user - 3;
    std::string name = std::string(kFirstNames[n % 10]) + "." + kLastNames[(n / 10) % 10];
    return n < 100 ? name : name + std::to_string(n / 100 + 1);
  }
  // For user 1 this must give the same text as kPassword in the header, just as UserName gives
  // kUser.
  static std::string Password(int user) { return UserName(user) + "-pw"; }

  void WriteUsers() {
    std::ofstream list(m_folder / "users.txt", std::ios::trunc);
    list << "# name password id accessLevel\n";
    for (int user = 1; user <= m_counts.users; ++user) {
      const bool admin = user == 1;
      Ticket ticket = Form(TT_USER, admin ? 1 : 2);
      ticket.Int("User/ID", user);
      ticket.Text("User/Name", UserName(user));
      ticket.Text("User/Description", admin ? "Administrator" : "Operator, " + std::string(Site(user)));
      ticket.Int("General/Position", user);
      Save(TT_USER, user, ticket);
      list << UserName(user) << ' ' << Password(user) << ' ' << user << ' ' << (admin ? 16 : 1) << '\n';
    }
    if (!list && m_failed.empty()) m_failed = "users.txt";
  }

  // Users other than the first two work at one site, numbered as the devices are.
  static const char* Site(int user) { return kSites[size_t(user - 3 + 10) % 10]; }

  // The users a device (and its workflows) is connected to: the administrator, the operator
  // and the users of its site.
  std::vector<int> UsersOf(int device) const {
    // The list is never empty, which WriteJobs needs for its remainder. Users and devices with the
    // same place in the round of ten belong together: with 15 users, device 1 gets 1, 2, 3 and 13.
    std::vector<int> users{1, 2};
    for (int user = 3; user <= m_counts.users; ++user)
      if ((user - 3) % 10 == (device - 1) % 10) users.push_back(user);
    return users;
  }

  // --- printers and devices ---------------------------------------------------------------------

  int Parents() const { return (m_counts.devices + kDevicesPerParent - 1) / kDevicesPerParent; }
  // Parents take the models in turn, so the ten devices of a parent share one model: devices 1 to
  // 10 have parent 101 and model 1, 11 to 20 parent 102 and model 2, 21 to 30 parent 103 and model
  // 1 again.
  static int ModelOfParent(int parent) { return (parent - kFirstParent - 1) % kModels + 1; }
  static int ParentOf(int device) { return kFirstParent + (device - 1) / kDevicesPerParent + 1; }
  static int ModelOf(int device) { return ModelOfParent(ParentOf(device)); }

  // One parent printer per ten devices, each with its model's paper profiles.
  void WritePrinters() {
    for (int parent = kFirstParent + 1; parent <= kFirstParent + Parents(); ++parent) {
      const int model = ModelOfParent(parent);
      Save(TT_PRINTER, parent, Form(TT_PRINTER, kFirstParent + model));
      Save(TT_PAPERPROFILES, parent, Form(TT_PAPERPROFILES, model));
    }
  }

  std::string DeviceName(int device) const {
    return Form(TT_PRINTER, ModelOf(device)).TextOf("Output/Prn/Info/Manufacturer/PrnName") + " " + DeviceTag(device);
  }

  void WriteDevices() {
    // The forms' devices of each model, with their different ports.
    static const std::array<std::vector<int>, kModels> forms{std::vector<int>{1, 2, 5}, std::vector<int>{3, 4}};
    const int width = WidthFor(m_counts.devices);
    for (int device = 1; device <= m_counts.devices; ++device) {
      const int model = ModelOf(device);
      const auto& of = forms[size_t(model - 1)];
      // Takes the model's forms in turn: device 4 has model 1 and 4 % 3 = 1, the second entry,
      // form 2. A form that was not loaded is replaced by the first of its list, which ReadForms
      // has made sure of.
      int form = of[size_t(device) % of.size()];
      if (!m_tickets.count({TT_OUTPUTDEVICE, form})) form = of.front();
      Ticket ticket = Form(TT_OUTPUTDEVICE, form);
      ticket.Text("Output/Prn/Info/Manufacturer/PrnName", DeviceName(device));
      ticket.Int("Output/Prn/Info/Parent/ID", ParentOf(device));
      // The child and settings ids are model numbers, not device numbers; they point to tickets
      // that CopyForms carries over unchanged.
      ticket.Ints("Output/Prn/Info/Child/IDs", {model});
      ticket.Text("Output/Prn/Config/UniqueID", "DEV-UID-" + Padded(device, width));
      ticket.Int("Output/Prn/SpecialSettings/ID", model);
      ticket.Ints("Output/Prn/ConnectedUser/ID", UsersOf(device));
      ticket.Int("General/Position", device);
      Save(TT_OUTPUTDEVICE, device, ticket);
    }
  }

  // --- media presets and workflows ------------------------------------------------------------

  // Presets and workflows are dealt out over the devices in turn: the k-th of a device is
  // device + k * devices.
  int DeviceOf(int number) const { return (number - 1) % m_counts.devices + 1; }
  // Counts from 0 within the device. With 12 devices, number 29 is device 28 % 12 + 1 = 5 and
  // index 28 / 12 = 2.
  int IndexOf(int number) const { return (number - 1) / m_counts.devices; }
  // With 41 presets on 12 devices, device 5 has (41 - 5) / 12 + 1 = 4, namely 5, 17, 29 and 41,
  // and device 6 has 3.
  int PresetsOf(int device) const { return (m_counts.mediaPresets - device) / m_counts.devices + 1; }
  // The index wraps round when a device has more workflows than presets, so the result is a preset
  // of that same device: for device 5 with 4 presets, index 4 gives preset 5 again.
  int PresetOf(int device, int index) const { return device + (index % PresetsOf(device)) * m_counts.devices; }

  static std::string WorkflowName(int index, int device) {
    std::string name = kPurposes[size_t(index) % 10];
    // The number grows with each round of ten purposes, so names stay unique on a device: index 12
    // is "Banner 2".
    if (index >= 10) name += " " + std::to_string(index / 10 + 1);
    return name + " - " + DeviceTag(device);
  }

  void WriteMediaPresets() {
    const int width = WidthFor(m_counts.mediaPresets);
    for (int preset = 1; preset <= m_counts.mediaPresets; ++preset) {
      const int device = DeviceOf(preset), index = IndexOf(preset), model = ModelOf(device);
      // The media a preset prints on: one of its printer model's sizes.
      const std::vector<int> sizes = Form(TT_PRINTER, model).IntsOf("Output/Prn/Info/Media/ID");
      Ticket ticket = Form(TT_MEDIAPRESET, 1);
      ticket.Text("MediaPreset/Name", PresetName(index, device));
      ticket.Text("MediaPreset/UniqueID", "MP-UID-" + Padded(preset, width));
      ticket.Int("MediaPreset/ConnectedPrinter/ID", device);
      ticket.Int("MediaPreset/PreviousConnectedPrinter/ID", device);
      ticket.Int("MediaPreset/Model/GroupID", model);
      // Index 0 is the first preset of its device, so presets 1 to the device count are the
      // defaults, one for each device.
      ticket.Int("MediaPreset/Default", index == 0 ? 1 : 0);
      // Goes through the sizes of the model in turn; a model that lists none leaves the form's
      // size in place.
      if (!sizes.empty()) ticket.Int("Output/Prn/Media/Size/ID", sizes[size_t(index) % sizes.size()]);
      ticket.Int("General/Position", preset);
      Save(TT_MEDIAPRESET, preset, ticket);
    }
  }

  void WriteWorkflows() {
    const int width = WidthFor(m_counts.workflows);
    for (int workflow = 1; workflow <= m_counts.workflows; ++workflow) {
      const int device = DeviceOf(workflow), index = IndexOf(workflow);
      Ticket ticket = Form(TT_WORKFLOW, 1);
      ticket.Text("Workflow/Name", WorkflowName(index, device));
      ticket.Text("Workflow/UniqueID", "WF-UID-" + Padded(workflow, width));
      ticket.Int("Workflow/ConnectedPrinter/ID", device);
      ticket.Int("Workflow/PreviousConnectedPrinter/ID", device);
      ticket.Int("Workflow/MediaPresetId", PresetOf(device, index));
      ticket.Ints("Workflow/ConnectedUser/ID", UsersOf(device));
      ticket.Int("Workflow/Default", index == 0 ? 1 : 0);
      ticket.Int("General/Position", workflow);
      Save(TT_WORKFLOW, workflow, ticket);
    }
  }

  // --- jobs -----------------------------------------------------------------------------------

  void WriteJobs() {
    for (int job = 1; job <= m_counts.jobs; ++job) {
      // Jobs are dealt over the workflows as those are over the devices. Printer and preset are
      // worked out again from the workflow number, so they must follow the same formulas as
      // WriteWorkflows.
      const int workflow = (job - 1) % m_counts.workflows + 1;
      const int device = DeviceOf(workflow);
      const std::vector<int> users = UsersOf(device);
      const std::string file = std::string(kJobNames[size_t(job) % kJobNames.size()]) + "_" + Padded(job, 5) + ".pdf";
      Ticket ticket = Form(TT_JOB, 1);
      ticket.Text("Input/Filename", file);
      ticket.Text("Input/Title", file);
      ticket.Int("Input/PageCount", 1 + job % 4);
      ticket.Int("Job/Identification/WorkflowID", workflow);
      // Picks among the users connected to the job's device, so a job's owner has access to its
      // printer.
      ticket.Int("Job/Identification/UserID", users[size_t(job) % users.size()]);
      ticket.Int("Job/Display/Status", job % 3);
      ticket.Int("Workflow/ConnectedPrinter/ID", device);
      ticket.Int("Workflow/MediaPresetId", PresetOf(device, IndexOf(workflow)));
      Save(TT_JOB, job, ticket);
    }
  }

  const fs::path m_forms;
  const fs::path m_folder;
  const Counts m_counts;
  std::map<std::pair<int, int>, Ticket> m_tickets;  // the forms
  // The first file that could not be written; empty means that no failure was seen.
  std::string m_failed;
};

}  // namespace

// Must split a number into index and device as WriteMediaPresets does, or the names would not
// match the seed. With 12 devices, preset 14 is index 1 of device 2: "Poster paper 120 gloss -
// Hall B 01". The device count must be at least 1, since it divides.
std::vector<std::string> MediaPresetNames(const Counts& counts) {
  std::vector<std::string> names;
  for (int preset = 1; preset <= counts.mediaPresets; ++preset)
    names.push_back(PresetName((preset - 1) / counts.devices, (preset - 1) % counts.devices + 1));
  return names;
}

bool WriteSeed(const std::string& forms, const std::string& folder, const Counts& counts, std::string& why) {
  return Generator(forms, folder, counts).Run(why);
}

}  // namespace seed
