/*
 * Models a print spooler: monitors, ports, drivers, printers and jobs are flat children of one XML
 * store's root and refer to each other by name. Most calls first ask available, then run a single
 * step over the store, and set the last error from its outcome. Ports and printers also have
 * registry keys, and the ports are rebuilt from there whenever a monitor is added or the service
 * starts. Spooled files are deleted only after the store change that drops their jobs. A Printer
 * holds just a name, which each call looks up again.
 */
#include "platform/spooler.h"

#include <unistd.h>

#include <filesystem>
#include <set>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/registry.h"
#include "platform/text.h"
#include "spooler_internal.h"
#include "store.h"

namespace plat {
namespace {

namespace fs = std::filesystem;
constexpr const char* kSpoolerStore = "spooler.xml";
constexpr const char* kSpoolerRoot = "spooler";
constexpr std::size_t kFinishedJobsKept = 200;

using detail::sameName;

// The first element whose name matches by sameName, or a null node that tests as false.
pugi::xml_node findNamed(pugi::xml_node root, const char* element, std::string_view name) {
  for (pugi::xml_node node : root.children(element)) {
    if (sameName(node.attribute("name").value(), name)) return node;
  }
  return {};
}

// The attribute is appended first if missing, because pugixml silently ignores an assignment to a
// null attribute.
void setAttr(pugi::xml_node node, const char* name, const std::string& value) {
  if (!node.attribute(name)) node.append_attribute(name);
  node.attribute(name) = value.c_str();
}
void setAttr(pugi::xml_node node, const char* name, std::uint32_t value) {
  if (!node.attribute(name)) node.append_attribute(name);
  node.attribute(name) = value;
}
// A missing attribute reads as empty text here and as 0 in num, so elements without some of the
// attributes can still be read.
std::string str(pugi::xml_node node, const char* name) { return node.attribute(name).value(); }
std::uint32_t num(pugi::xml_node node, const char* name) { return node.attribute(name).as_uint(); }

// Drops every `element` child whose `attribute` names `owner`.
void removeOwned(pugi::xml_node root, const char* element, const char* attribute, std::string_view owner) {
  for (pugi::xml_node node = root.child(element); node;) {
    // The next sibling is fetched before the removal, since the node can no longer be asked for it
    // afterwards.
    pugi::xml_node next = node.next_sibling(element);
    if (sameName(str(node, attribute), owner)) root.remove_child(node);
    node = next;
  }
}

// A listing comes whole or not at all: one that does not fit the caller's buffer is emptied.
template <class Item>
Listing<Item> fitListing(Listing<Item> out, std::size_t bufferBytes) {
  // An exact fit is enough. neededBytes survives the clearing, so the caller can call again with a
  // buffer of that size.
  if (out.neededBytes > bufferBytes) {
    out.items.clear();
    setLastError(kInsufficientBuffer);
    return out;
  }
  out.ok = true;
  setLastError(kSuccess);
  return out;
}

// One change of the store whose step reports an error code: that code becomes the last error.
template <class Step>
bool updateReporting(Step&& step) {
  std::uint32_t code = kSuccess;
  detail::updateStore(kSpoolerStore, kSpoolerRoot, [&](pugi::xml_node root) { return step(root, code); });
  // Leaves before setLastError, which would otherwise cover the error of the lost update with the
  // step's own code.
  if (detail::lastUpdateLost()) return false;
  setLastError(code);
  return code == kSuccess;
}

// Bytes a string takes in a record: UTF-16 with its terminator; nothing when empty.
std::uint32_t stringBytes(const std::string& text) {
  if (text.empty()) return 0;
  const auto utf16 = utf8ToUtf16(text);
  // "ab" takes (2 + 1) * 2 = 6 bytes. Text that cannot be converted is counted by its UTF-8
  // length.
  return static_cast<std::uint32_t>(((utf16 ? utf16->size() : text.size()) + 1) * 2);
}

// The spooler answers only while its service runs.
bool available() {
  // A service that is starting or stopping counts as unavailable as well, because spoolerRunning
  // accepts the Running state alone.
  if (detail::spoolerRunning()) return true;
  setLastError(kSpoolerUnavailable);
  return false;
}

using detail::fail;

// The closing separator adds no empty key, since the registry drops empty parts. A '/' in the
// printer's name stays inside one key name.
std::string printerKey(std::string_view name) { return std::string(kPrintersKey) + std::string(name) + "\\"; }
std::string portsKey(std::string_view monitor) { return std::string(kMonitorsKey) + std::string(monitor) + "\\Ports"; }

// The attribute names here and in readPrinter have to stay the same. The job count is left out
// because readPrinter works it out, and the server name is not kept.
void writePrinter(pugi::xml_node node, const PrinterInfo& p) {
  setAttr(node, "name", p.printerName);
  setAttr(node, "share", p.shareName);
  setAttr(node, "port", p.portName);
  setAttr(node, "driver", p.driverName);
  setAttr(node, "comment", p.comment);
  setAttr(node, "location", p.location);
  setAttr(node, "sepfile", p.sepFile);
  setAttr(node, "processor", p.printProcessor);
  setAttr(node, "datatype", p.dataType);
  setAttr(node, "parameters", p.parameters);
  setAttr(node, "attributes", p.attributes);
  setAttr(node, "priority", p.priority);
  setAttr(node, "default-priority", p.defaultPriority);
  setAttr(node, "start-time", p.startTime);
  setAttr(node, "until-time", p.untilTime);
}

PrinterInfo readPrinter(pugi::xml_node node, pugi::xml_node root) {
  PrinterInfo p;
  p.printerName = str(node, "name");
  p.shareName = str(node, "share");
  p.portName = str(node, "port");
  p.driverName = str(node, "driver");
  p.comment = str(node, "comment");
  p.location = str(node, "location");
  p.sepFile = str(node, "sepfile");
  p.printProcessor = str(node, "processor");
  p.dataType = str(node, "datatype");
  p.parameters = str(node, "parameters");
  p.attributes = num(node, "attributes");
  p.priority = num(node, "priority");
  p.defaultPriority = num(node, "default-priority");
  p.startTime = num(node, "start-time");
  p.untilTime = num(node, "until-time");
  // The count is taken from the queue at each read, so it cannot drift from the jobs. Elements
  // renamed to finished-job are not included.
  for (pugi::xml_node job : root.children("job")) {
    if (sameName(str(job, "printer"), p.printerName)) ++p.jobs;
  }
  return p;
}

std::uint32_t printerBytes(const PrinterInfo& p) {
  // The fixed part of a level-2 printer record on a 64-bit machine.
  std::uint32_t bytes = 136;
  // Each string that is not empty adds its UTF-16 size: a record with just three strings of one
  // character takes 136 + 3 * 4 = 148 bytes.
  for (const std::string* s : {&p.serverName, &p.printerName, &p.shareName, &p.portName, &p.driverName, &p.comment,
                               &p.location, &p.sepFile, &p.printProcessor, &p.dataType, &p.parameters}) {
    bytes += stringBytes(*s);
  }
  return bytes;
}

// Pairs with readJob by attribute name. A finished job keeps these attributes, so readJob serves
// both kinds of element.
void writeJob(pugi::xml_node node, const JobInfo& j) {
  setAttr(node, "id", j.id);
  setAttr(node, "printer", j.printerName);
  setAttr(node, "machine", j.machineName);
  setAttr(node, "user", j.userName);
  setAttr(node, "document", j.document);
  setAttr(node, "datatype", j.dataType);
  setAttr(node, "status-text", j.statusText);
  setAttr(node, "status", j.status);
  setAttr(node, "priority", j.priority);
  setAttr(node, "pages", j.totalPages);
  setAttr(node, "printed-pages", j.pagesPrinted);
  setAttr(node, "file", j.spoolFile);
  setAttr(node, "client", j.clientProcess);
}

JobInfo readJob(pugi::xml_node node) {
  JobInfo j;
  j.id = num(node, "id");
  j.printerName = str(node, "printer");
  j.machineName = str(node, "machine");
  j.userName = str(node, "user");
  j.document = str(node, "document");
  j.dataType = str(node, "datatype");
  j.statusText = str(node, "status-text");
  j.status = num(node, "status");
  j.priority = num(node, "priority");
  j.totalPages = num(node, "pages");
  j.pagesPrinted = num(node, "printed-pages");
  j.spoolFile = str(node, "file");
  j.clientProcess = num(node, "client");
  return j;
}

DriverInfo readDriver(pugi::xml_node node) {
  DriverInfo d;
  d.version = num(node, "version");
  d.name = str(node, "name");
  d.environment = str(node, "environment");
  d.driverPath = str(node, "driver");
  d.dataFile = str(node, "data");
  d.configFile = str(node, "config");
  d.helpFile = str(node, "help");
  d.monitorName = str(node, "monitor");
  d.defaultDataType = str(node, "datatype");
  for (pugi::xml_node dep : node.children("dependent")) d.dependentFiles.emplace_back(dep.text().get());
  return d;
}

// A driver is known by name and environment together, so the same name may be installed once for
// each environment.
pugi::xml_node findDriver(pugi::xml_node root, std::string_view environment, std::string_view name) {
  for (pugi::xml_node node : root.children("driver")) {
    if (sameName(str(node, "name"), name) && sameName(str(node, "environment"), environment)) return node;
  }
  return {};
}

// The files a driver brings, as full paths: names without a folder lie in its driver directory.
std::set<std::string> driverFiles(const DriverInfo& d) {
  // A set, so that a file named twice by one driver counts once and deletePrinterDriver can
  // compare the files of several drivers.
  std::set<std::string> files;
  const std::string dir = spooler::driverDirectory(d.environment).value_or("");
  const auto add = [&](const std::string& f) {
    if (f.empty()) return;
    files.insert(f.find('/') == std::string::npos ? dir + "/" + f : f);
  };
  add(d.driverPath);
  add(d.dataFile);
  add(d.configFile);
  add(d.helpFile);
  for (const auto& f : d.dependentFiles) add(f);
  return files;
}

// The registry decides which ports exist: each value name under a monitor's Ports key becomes a
// port. A change made there shows up here only after the next reload.
void reloadPorts(pugi::xml_node root) {
  for (pugi::xml_node monitor : root.children("monitor")) {
    const std::string name = str(monitor, "name");
    // The monitor's old ports go first, or each reload would add every port a second time.
    removeOwned(root, "port", "monitor", name);
    for (const std::string& portName : registryValueNames(portsKey(name))) {
      pugi::xml_node port = root.append_child("port");
      setAttr(port, "name", portName);
      setAttr(port, "monitor", name);
    }
  }
}

// Drops the printer's jobs; their spooled files, for the caller to remove once the store is
// written.
std::vector<std::string> dropJobsOf(pugi::xml_node root, std::string_view printer) {
  std::vector<std::string> files;
  // The file names have to be gathered before removeOwned, which destroys the elements that hold
  // them.
  for (pugi::xml_node job : root.children("job")) {
    if (sameName(str(job, "printer"), printer) && !str(job, "file").empty()) files.push_back(str(job, "file"));
  }
  // Finished jobs are another kind of element and stay, so findJob can still give their last
  // status.
  removeOwned(root, "job", "printer", printer);
  return files;
}

// A job's spooled file and the folders beside it go with the job.
void removeJobFiles(const std::vector<std::string>& files) {
  for (const std::string& file : files) {
    removeInBackground(file);
    spooler::removeJobFolders(file);
  }
}

// Moves a job out of its queue. The last status stays readable for the print path after the
// job has left the queue, for the recent ones only: the record is for its last look at its job.
void finishJob(pugi::xml_node root, pugi::xml_node job) {
  // The copy has to be made before the removal, after which `job` is no longer valid. Callers must
  // therefore not go on from that node either.
  pugi::xml_node done = root.append_copy(job);
  done.set_name("finished-job");
  root.remove_child(job);
  std::size_t finished = 0;
  for (pugi::xml_node n : root.children("finished-job")) (void)n, ++finished;
  // Copies are appended at the end, so the first finished-job is the oldest. With 201 of them one
  // is removed and the newest 200 stay.
  for (; finished > kFinishedJobsKept; --finished) root.remove_child(root.child("finished-job"));
}

}  // namespace

namespace detail {
// The work of a service start, called from Service::start or Service::query once the state is
// Running. The ports are brought in line with the registry first, then the leftover spooled files
// are dealt with.
void spoolerStarted() {
  updateStore(kSpoolerStore, kSpoolerRoot, [](pugi::xml_node root) {
    reloadPorts(root);
    return true;
  });
  spooler::deleteLeftSpoolFiles();
}
}  // namespace detail

namespace spooler {

// Creates the folder as a side effect and ignores a failure to do so, so the path may name a
// folder that does not exist. It also sets the last error, which updateReporting overwrites when a
// step of its own gets here.
std::optional<std::string> driverDirectory(std::string_view environment) {
  std::string folder;
  if (sameName(environment, "Windows x64")) {
    folder = "x64";
  } else if (sameName(environment, "Windows NT x86")) {
    folder = "W32X86";
  } else {
    setLastError(kInvalidEnvironment);
    return std::nullopt;
  }
  const std::string path = windowsFolder() + "/System32/spool/drivers/" + folder;
  std::error_code ec;
  fs::create_directories(path, ec);
  setLastError(kSuccess);
  return path;
}

bool addMonitor(const MonitorInfo& monitor) {
  if (!available()) return false;
  return updateReporting([&](pugi::xml_node root, std::uint32_t& code) {
    if (findNamed(root, "monitor", monitor.name)) {
      code = kPrintMonitorAlreadyInstalled;
      return false;
    }
    pugi::xml_node node = root.append_child("monitor");
    setAttr(node, "name", monitor.name);
    setAttr(node, "environment", monitor.environment);
    setAttr(node, "dll", monitor.dllName);
    // The key goes into the registry's own store, not the one being changed here. If it already
    // held port values, the reload below lists them at once.
    registryCreateKey(portsKey(monitor.name));
    reloadPorts(root);
    return true;
  });
}

bool deleteMonitor(std::string_view /*environment*/, std::string_view name) {
  if (!available()) return false;
  return updateReporting([&](pugi::xml_node root, std::uint32_t& code) {
    pugi::xml_node node = findNamed(root, "monitor", name);
    if (!node) {
      code = kUnknownPrintMonitor;
      return false;
    }
    // The name is copied while the node still exists, in its stored spelling, because the ports
    // and the registry key are removed by it afterwards.
    const std::string monitorName = str(node, "name");
    root.remove_child(node);
    removeOwned(root, "port", "monitor", monitorName);
    // Takes the Ports key along with the monitor's key; otherwise adding the monitor again would
    // bring its old ports back.
    registryDeleteTree(std::string(kMonitorsKey) + monitorName);
    return true;
  });
}

// The size is added up over all ports whether or not they fit. A port "LPT1" of monitor "M"
// without a description counts 32 + 10 + 4 = 46 bytes.
Listing<PortInfo> enumPorts(std::size_t bufferBytes) {
  Listing<PortInfo> out;
  if (!available()) return out;
  detail::readStore(kSpoolerStore, kSpoolerRoot, [&](pugi::xml_node root) {
    for (pugi::xml_node node : root.children("port")) {
      PortInfo port{str(node, "name"), str(node, "monitor"), str(node, "description")};
      // A level-2 port record: three strings, two numbers.
      out.neededBytes += 32 + stringBytes(port.name) + stringBytes(port.monitorName) + stringBytes(port.description);
      out.items.push_back(std::move(port));
    }
  });
  return fitListing(std::move(out), bufferBytes);
}

bool deletePort(std::string_view name) {
  if (!available()) return false;
  return updateReporting([&](pugi::xml_node root, std::uint32_t& code) {
    pugi::xml_node node = findNamed(root, "port", name);
    if (!node) {
      code = kUnknownPort;
      return false;
    }
    // Without this the port would return at the next reload. It has to come before remove_child,
    // since it reads its names from the node.
    registryDeleteValue(portsKey(str(node, "monitor")), str(node, "name"));
    root.remove_child(node);
    return true;
  });
}

bool addPrinterDriver(const DriverInfo& driver, std::uint32_t /*flags*/) {
  if (!available()) return false;
  return updateReporting([&](pugi::xml_node root, std::uint32_t& code) {
    if (findDriver(root, driver.environment, driver.name)) {
      code = kAlreadyExists;
      return false;
    }
    std::error_code ec;
    // The driver, data and config files must all be there as regular files before anything is
    // written. The help file and the dependent files are recorded without a check.
    for (const std::string* file : {&driver.driverPath, &driver.dataFile, &driver.configFile}) {
      // With an error code given, a path that cannot be examined counts as no regular file instead
      // of throwing.
      if (file->empty() || !fs::is_regular_file(*file, ec)) {
        code = kFileNotFound;
        return false;
      }
    }
    pugi::xml_node node = root.append_child("driver");
    setAttr(node, "name", driver.name);
    setAttr(node, "environment", driver.environment);
    setAttr(node, "version", driver.version);
    setAttr(node, "driver", driver.driverPath);
    setAttr(node, "data", driver.dataFile);
    setAttr(node, "config", driver.configFile);
    setAttr(node, "help", driver.helpFile);
    setAttr(node, "monitor", driver.monitorName);
    setAttr(node, "datatype", driver.defaultDataType);
    for (const auto& dep : driver.dependentFiles) node.append_child("dependent").text() = dep.c_str();
    return true;
  });
}

bool deletePrinterDriver(std::string_view environment, std::string_view name, bool deleteFiles) {
  if (!available()) return false;
  return updateReporting([&](pugi::xml_node root, std::uint32_t& code) {
    pugi::xml_node node = findDriver(root, environment, name);
    if (!node) {
      code = kUnknownPrinterDriver;
      return false;
    }
    // Printers record a driver's name without its environment, so one printer with that name
    // blocks the removal for every environment.
    for (pugi::xml_node printer : root.children("printer")) {
      if (sameName(str(printer, "driver"), name)) {
        code = kPrinterDriverInUse;
        return false;
      }
    }
    // Read in full before the node goes, because its file list is needed below.
    const DriverInfo removed = readDriver(node);
    root.remove_child(node);
    if (deleteFiles) {
      // Files shared with another driver are kept. The removed driver is already out of the store
      // at this point, so its own entry does not protect them.
      std::set<std::string> stillUsed;
      for (pugi::xml_node other : root.children("driver")) stillUsed.merge(driverFiles(readDriver(other)));
      for (const auto& file : driverFiles(removed)) {
        std::error_code ec;
        if (!stillUsed.count(file)) fs::remove(file, ec);
      }
    }
    return true;
  });
}

bool addPrinter(const PrinterInfo& printer) {
  if (!available()) return false;
  return updateReporting([&](pugi::xml_node root, std::uint32_t& code) {
    // The tests run in order and the first that fails gives the error code. A backslash cannot be
    // in a name because it separates key names in the registry path that printerKey builds.
    if (printer.printerName.empty() || printer.printerName.find_first_of("\\,") != std::string::npos) {
      code = kInvalidPrinterName;
    } else if (findNamed(root, "printer", printer.printerName)) {
      code = kPrinterAlreadyExists;
    } else if (!findNamed(root, "driver", printer.driverName)) {
      code = kUnknownPrinterDriver;
    } else if (!findNamed(root, "port", printer.portName)) {
      code = kUnknownPort;
    } else if ((printer.attributes & kPrinterAttributeShared) && printer.shareName.empty()) {
      code = kInvalidShareName;
    }
    if (code != kSuccess) return false;
    // Nothing has been added up to here, so a refused printer leaves neither an element nor a
    // registry key.
    writePrinter(root.append_child("printer"), printer);
    registryCreateKey(printerKey(printer.printerName));
    return true;
  });
}

Listing<PrinterInfo> enumPrinters(std::size_t bufferBytes) {
  Listing<PrinterInfo> out;
  if (!available()) return out;
  detail::readStore(kSpoolerStore, kSpoolerRoot, [&](pugi::xml_node root) {
    for (pugi::xml_node node : root.children("printer")) {
      PrinterInfo p = readPrinter(node, root);
      // The total covers every printer, even after the buffer's size is passed, so one failed call
      // is enough to learn the needed size.
      out.neededBytes += printerBytes(p);
      out.items.push_back(std::move(p));
    }
  });
  return fitListing(std::move(out), bufferBytes);
}

std::optional<std::uint32_t> submitJob(std::string_view printerName, std::string_view document,
                                       std::string_view userName, std::string_view spoolFile) {
  if (!available()) return std::nullopt;
  std::optional<std::uint32_t> id;
  detail::updateStore(kSpoolerStore, kSpoolerRoot, [&](pugi::xml_node root) {
    pugi::xml_node printer = findNamed(root, "printer", printerName);
    if (!printer) return false;
    // The counter is kept in the store and starts at 1: the first job gets 1 and leaves 2. Ids of
    // removed jobs are thus not handed out again, and findJob does not mix up an old job with a
    // new one.
    if (!root.attribute("next-job")) root.append_attribute("next-job") = 1;
    JobInfo job;
    job.id = root.attribute("next-job").as_uint();
    root.attribute("next-job") = job.id + 1;
    // The printer's stored spelling is used, not the caller's.
    job.printerName = str(printer, "name");
    job.document = document;
    job.userName = userName;
    job.dataType = "RAW";
    job.spoolFile = spoolFile;
    // The submitting process is recorded as the client; adoptJob later puts its own process there.
    job.clientProcess = static_cast<std::uint32_t>(::getpid());
    writeJob(root.append_child("job"), job);
    id = job.id;
    return true;
  });
  // `id` may already be set although the update was lost, so this has to be checked before it is
  // returned.
  if (detail::lastUpdateLost()) return std::nullopt;
  setLastError(id ? kSuccess : kInvalidPrinterName);
  return id;
}

// The queue is searched before the finished jobs. It works while the service is stopped and leaves
// the last error alone. `stillQueued` is written only when a job is found, so a caller has to look
// at the result first.
std::optional<JobInfo> findJob(std::uint32_t id, bool* stillQueued) {
  std::optional<JobInfo> out;
  detail::readStore(kSpoolerStore, kSpoolerRoot, [&](pugi::xml_node root) {
    for (const char* element : {"job", "finished-job"}) {
      for (pugi::xml_node node : root.children(element)) {
        if (num(node, "id") == id) {
          out = readJob(node);
          if (stillQueued) *stillQueued = std::string_view(element) == "job";
          return;
        }
      }
    }
  });
  return out;
}

void deleteLeftSpoolFiles() {
  // Holds the files of jobs that may still be printed. It is filled before deletePendingUnder
  // runs, whose callback answers true for exactly these files.
  std::set<std::string> queued;
  detail::readStore(kSpoolerStore, kSpoolerRoot, [&](pugi::xml_node root) {
    for (pugi::xml_node job : root.children("job")) {
      // A job that ended in an error is not sent again, unless the server was out of reach.
      const std::uint32_t status = num(job, "status");
      // A status with the error bit alone is skipped, so its file is not in the set. With the
      // error and offline bits together the job goes on and its file is entered.
      if ((status & kJobStatusError) != 0 && (status & kJobStatusOffline) == 0) continue;
      std::error_code ec;
      // Both sides are made canonical, so a file reached through a link or a path with ".." still
      // matches its job. The weak form also accepts a path that no longer exists.
      queued.insert(fs::weakly_canonical(str(job, "file"), ec).string());
    }
  });
  deletePendingUnder(spoolFolder(), [&](const std::string& file) {
    std::error_code ec;
    return queued.count(fs::weakly_canonical(file, ec).string()) != 0;
  });
}

// Finds the folders by name beside the spooled file: the file's own name, a dot and six
// characters. For "7.spl" a folder "7.spl.a1B2c3" goes.
void removeJobFolders(const std::string& spoolFile) {
  const fs::path file(spoolFile);
  const std::string prefix = file.filename().string() + ".";
  constexpr std::size_t kUniquePart = 6;  // mkdtemp's XXXXXX
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(file.parent_path(), ec)) {
    const std::string name = entry.path().filename().string();
    // The exact length matters: "7.spl.old" or a longer name starts the same way but is left
    // alone.
    if (name.size() != prefix.size() + kUniquePart || name.compare(0, prefix.size(), prefix) != 0) continue;
    // A link is not followed: only a real folder of that name goes.
    std::error_code kind;
    if (!fs::is_directory(entry.symlink_status(kind))) continue;
    std::error_code removed;
    fs::remove_all(entry.path(), removed);
  }
}

// All lists come from one read, so they fit together. It neither asks whether the service runs nor
// sets the last error, and finished jobs are not included.
Snapshot snapshot() {
  Snapshot s;
  detail::readStore(kSpoolerStore, kSpoolerRoot, [&](pugi::xml_node root) {
    for (pugi::xml_node n : root.children("monitor")) s.monitors.push_back({str(n, "name"), str(n, "environment"), str(n, "dll")});
    for (pugi::xml_node n : root.children("port")) s.ports.push_back({str(n, "name"), str(n, "monitor"), str(n, "description")});
    for (pugi::xml_node n : root.children("driver")) s.drivers.push_back(readDriver(n));
    for (pugi::xml_node n : root.children("printer")) s.printers.push_back(readPrinter(n, root));
    for (pugi::xml_node n : root.children("job")) s.jobs.push_back(readJob(n));
  });
  return s;
}

}  // namespace spooler

// An empty name opens the server itself. Otherwise the handle takes the stored spelling of the
// name, not the caller's, and setInfo compares against that to notice a rename.
std::optional<Printer> Printer::open(std::string_view name) {
  if (name.empty()) return openServer();
  if (!available()) return std::nullopt;
  std::string found;
  detail::readStore(kSpoolerStore, kSpoolerRoot, [&](pugi::xml_node root) {
    if (pugi::xml_node node = findNamed(root, "printer", name)) found = str(node, "name");
  });
  if (found.empty()) {
    setLastError(kInvalidPrinterName);
    return std::nullopt;
  }
  setLastError(kSuccess);
  return Printer(found);
}

// A handle without a name stands for the server. The methods about one printer or its jobs refuse
// it with kInvalidHandle.
std::optional<Printer> Printer::openServer() {
  if (!available()) return std::nullopt;
  setLastError(kSuccess);
  return Printer(std::string());
}

std::optional<PrinterInfo> Printer::getInfo() const {
  if (!open_ || name_.empty()) {
    setLastError(kInvalidHandle);
    return std::nullopt;
  }
  if (!available()) return std::nullopt;
  std::optional<PrinterInfo> out;
  detail::readStore(kSpoolerStore, kSpoolerRoot, [&](pugi::xml_node root) {
    // Looked up by name at each call, so a printer that was removed or renamed through another
    // handle gives kInvalidPrinterName.
    if (pugi::xml_node node = findNamed(root, "printer", name_)) out = readPrinter(node, root);
  });
  setLastError(out ? kSuccess : kInvalidPrinterName);
  return out;
}

// Writes the whole record: apart from an empty printer name, which keeps the present one, an empty
// or zero field overwrites what was stored. Callers should start from getInfo and change what they
// need.
bool Printer::setInfo(const PrinterInfo& info) {
  if (!open_ || name_.empty()) return fail(kInvalidHandle);
  if (!available()) return false;
  std::uint32_t code = kSuccess;
  std::string newName = name_;
  detail::updateStore(kSpoolerStore, kSpoolerRoot, [&](pugi::xml_node root) {
    pugi::xml_node node = findNamed(root, "printer", name_);
    // An exact comparison, so a new spelling that sameName takes as equal is still a rename. The
    // clash test below leaves such a spelling out, because findNamed would come upon this very
    // printer.
    const bool renaming = !info.printerName.empty() && info.printerName != name_;
    if (!node) {
      code = kInvalidPrinterName;
    } else if (renaming && info.printerName.find_first_of("\\,") != std::string::npos) {
      code = kInvalidPrinterName;
    } else if (renaming && !sameName(info.printerName, name_) && findNamed(root, "printer", info.printerName)) {
      code = kPrinterAlreadyExists;
    } else if (!findNamed(root, "port", info.portName)) {
      code = kUnknownPort;
    } else if (!findNamed(root, "driver", info.driverName)) {
      code = kUnknownPrinterDriver;
    } else if ((info.attributes & kPrinterAttributeShared) && info.shareName.empty()) {
      code = kInvalidShareName;
    }
    if (code != kSuccess) return false;
    PrinterInfo updated = info;
    if (updated.printerName.empty()) updated.printerName = name_;
    if (renaming) {
      registryRenameKey(printerKey(name_), printerKey(updated.printerName));
      // Jobs belong to a printer by name alone, so queued ones must be moved to the new name or
      // they would drop out of its queue.
      for (pugi::xml_node job : root.children("job")) {
        if (sameName(str(job, "printer"), name_)) setAttr(job, "printer", updated.printerName);
      }
      newName = updated.printerName;
    }
    writePrinter(node, updated);
    return true;
  });
  if (detail::lastUpdateLost()) return false;
  // The handle takes the new name only after the update has held. After a refused change newName
  // still equals name_, so nothing moves.
  name_ = newName;
  setLastError(code);
  return code == kSuccess;
}

// The jobs are dropped without going through finishJob, so findJob knows nothing of them
// afterwards. An empty queue is a success too.
bool Printer::purge() {
  if (!open_ || name_.empty()) return fail(kInvalidHandle);
  if (!available()) return false;
  std::vector<std::string> files;
  detail::updateStore(kSpoolerStore, kSpoolerRoot, [&](pugi::xml_node root) {
    files = dropJobsOf(root, name_);
    return true;
  });
  if (detail::lastUpdateLost()) return false;
  // Files go last: had they gone before a lost update, the store would still list jobs without
  // their data.
  removeJobFiles(files);
  setLastError(kSuccess);
  return true;
}

// Takes the printer's jobs and registry key with it, but leaves its port and driver. The handle
// stays open, and later calls on it report kInvalidPrinterName or find no job.
bool Printer::remove() {
  if (!open_ || name_.empty()) return fail(kInvalidHandle);
  if (!available()) return false;
  bool removed = false;
  std::vector<std::string> files;
  detail::updateStore(kSpoolerStore, kSpoolerRoot, [&](pugi::xml_node root) {
    pugi::xml_node node = findNamed(root, "printer", name_);
    if (!node) return false;
    root.remove_child(node);
    files = dropJobsOf(root, name_);
    registryDeleteTree(printerKey(name_));
    removed = true;
    return true;
  });
  if (detail::lastUpdateLost()) return false;
  removeJobFiles(files);
  setLastError(removed ? kSuccess : kInvalidPrinterName);
  return removed;
}

std::optional<JobInfo> Printer::getJob(std::uint32_t id) const {
  if (!open_ || name_.empty()) {
    setLastError(kInvalidHandle);
    return std::nullopt;
  }
  if (!available()) return std::nullopt;
  std::optional<JobInfo> out;
  detail::readStore(kSpoolerStore, kSpoolerRoot, [&](pugi::xml_node root) {
    for (pugi::xml_node node : root.children("job")) {
      // Both the id and the printer have to match, so a job of another printer is not found
      // through this handle. A finished job gives kInvalidParameter; findJob still knows it.
      if (num(node, "id") == id && sameName(str(node, "printer"), name_)) out = readJob(node);
    }
  });
  setLastError(out ? kSuccess : kInvalidParameter);
  return out;
}

bool Printer::setJob(std::uint32_t id, std::uint32_t status, std::string_view statusText) {
  return changeJob(id, std::nullopt, status, statusText, JobChange::Set);
}

// Writes only if the job's status still equals `expected`, so a caller does not overwrite a state
// that someone else has set since it looked.
bool Printer::setJobIf(std::uint32_t id, std::uint32_t expected, std::uint32_t status, std::string_view statusText) {
  return changeJob(id, expected, status, statusText, JobChange::Set);
}

// The job leaves the queue with status and text as they are; endJob does the same but records a
// last status first.
bool Printer::deleteJob(std::uint32_t id) {
  return changeJob(id, std::nullopt, std::nullopt, std::nullopt, JobChange::Delete);
}

// Like endJob, but only when the status is still the expected one; otherwise the job stays queued
// and keeps its file.
bool Printer::deleteJobIf(std::uint32_t id, std::uint32_t expected, std::uint32_t status, std::string_view statusText) {
  return changeJob(id, expected, status, statusText, JobChange::Delete);
}

bool Printer::endJob(std::uint32_t id, std::uint32_t status, std::string_view statusText) {
  return changeJob(id, std::nullopt, status, statusText, JobChange::Delete);
}

// Makes this process the job's client and clears the status text. The expected status lets just
// one of several takers succeed, provided that the new status differs from it.
bool Printer::adoptJob(std::uint32_t id, std::uint32_t expected, std::uint32_t status) {
  return changeJob(id, expected, status, "", JobChange::Adopt);
}

// The common step behind the six calls above. Values that are not given leave their attribute as
// it is, and a missing job and an unexpected status both end in kInvalidParameter.
bool Printer::changeJob(std::uint32_t id, std::optional<std::uint32_t> expected, std::optional<std::uint32_t> status,
                        std::optional<std::string_view> statusText, JobChange change) {
  if (!open_ || name_.empty()) return fail(kInvalidHandle);
  if (!available()) return false;
  bool found = false;
  std::string spoolFile;
  detail::updateStore(kSpoolerStore, kSpoolerRoot, [&](pugi::xml_node root) {
    for (pugi::xml_node node : root.children("job")) {
      if (num(node, "id") != id || !sameName(str(node, "printer"), name_)) continue;
      // Compared in the same step that writes, before any attribute is touched, so a mismatch
      // changes nothing.
      if (expected && num(node, "status") != *expected) return false;
      // Status and text are set before finishJob copies the node, so the finished record shows the
      // final ones.
      if (status) setAttr(node, "status", *status);
      if (statusText) setAttr(node, "status-text", std::string(*statusText));
      found = true;
      if (change == JobChange::Adopt) setAttr(node, "client", static_cast<std::uint32_t>(::getpid()));
      if (change == JobChange::Delete) {
        // The file name has to be read before finishJob removes the node.
        spoolFile = str(node, "file");
        finishJob(root, node);
      }
      // The loop must end here: after a delete the node is gone and cannot lead to its next
      // sibling.
      break;
    }
    return found;
  });
  if (detail::lastUpdateLost()) return false;
  // The spooled file goes with its job.
  if (found && !spoolFile.empty()) removeJobFiles({spoolFile});
  setLastError(found ? kSuccess : kInvalidParameter);
  return found;
}

}  // namespace plat
