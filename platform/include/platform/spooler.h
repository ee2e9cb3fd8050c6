#pragma once
// The machine's print spooler: monitors, ports, drivers, printers and their jobs, kept in
// <root>/spooler.xml. Every call fails with kSpoolerUnavailable while the "Spooler" service is
// not running; failures set the thread's last error.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

inline constexpr const char* kPrintersKey = "System\\CurrentControlSet\\Control\\Print\\Printers\\";
inline constexpr const char* kMonitorsKey = "System\\CurrentControlSet\\Control\\Print\\Monitors\\";

inline constexpr std::uint32_t kPrinterAttributeShared = 0x8;
inline constexpr std::uint32_t kJobStatusPaused = 0x1;
inline constexpr std::uint32_t kJobStatusError = 0x2;
// The job's print was cancelled: a helper that has it stops it, and none takes it any more.
inline constexpr std::uint32_t kJobStatusDeleting = 0x4;
inline constexpr std::uint32_t kJobStatusPrinting = 0x10;
inline constexpr std::uint32_t kJobStatusOffline = 0x20;
inline constexpr std::uint32_t kJobStatusPrinted = 0x80;
// Cancelled: it left the queue unsent, or the server that held it aborted it.
inline constexpr std::uint32_t kJobStatusDeleted = 0x100;
// Failed in a way only an administrator can mend (the printer's set-up, its stored login).
inline constexpr std::uint32_t kJobStatusUserIntervention = 0x400;
inline constexpr std::uint32_t kJobStatusRestart = 0x800;
// The job has gone to the printer (the server holds it), though it may not be printed yet.
inline constexpr std::uint32_t kJobStatusComplete = 0x1000;
// Driver add flag: copy the driver's files that are newer.
inline constexpr std::uint32_t kCopyNewFiles = 0x4;

struct MonitorInfo {
  std::string name;
  std::string environment;
  std::string dllName;
};

struct PortInfo {
  std::string name;
  std::string monitorName;
  std::string description;
};

struct DriverInfo {
  std::uint32_t version = 3;
  std::string name;
  std::string environment;
  std::string driverPath;
  std::string dataFile;
  std::string configFile;
  std::string helpFile;
  std::vector<std::string> dependentFiles;
  std::string monitorName;
  std::string defaultDataType;
};

struct PrinterInfo {
  std::string serverName;
  std::string printerName;
  std::string shareName;
  std::string portName;
  std::string driverName;
  std::string comment;
  std::string location;
  std::string sepFile;
  std::string printProcessor;
  std::string dataType;
  std::string parameters;
  std::uint32_t attributes = 0;
  std::uint32_t priority = 0;
  std::uint32_t defaultPriority = 0;
  std::uint32_t startTime = 0;
  std::uint32_t untilTime = 0;
  std::uint32_t status = 0;
  std::uint32_t jobs = 0;
  std::uint32_t averagePpm = 0;
};

struct JobInfo {
  std::uint32_t id = 0;
  std::string printerName;
  std::string machineName;
  std::string userName;
  std::string document;
  std::string dataType;
  std::string statusText;
  std::uint32_t status = 0;
  std::uint32_t priority = 1;
  std::uint32_t position = 0;
  std::uint32_t totalPages = 0;
  std::uint32_t pagesPrinted = 0;
  std::string spoolFile;
  // The print path's process that spooled the job and waits for its outcome.
  std::uint32_t clientProcess = 0;
};

// An enumeration into a buffer of a given size: fails with kInsufficientBuffer (items empty)
// when the records need more than the buffer holds; `neededBytes` tells how much they need.
template <class T>
struct Listing {
  bool ok = false;
  std::vector<T> items;
  std::uint32_t neededBytes = 0;
};

namespace spooler {

// The driver directory of an environment ("Windows x64", "Windows NT x86"); kInvalidEnvironment otherwise.
std::optional<std::string> driverDirectory(std::string_view environment);

// kPrintMonitorAlreadyInstalled when a monitor of that name exists. The monitor's Ports key
// is created and its ports read from it.
bool addMonitor(const MonitorInfo& monitor);
// kUnknownPrintMonitor when absent; its ports and registry key go with it.
bool deleteMonitor(std::string_view environment, std::string_view name);

Listing<PortInfo> enumPorts(std::size_t bufferBytes);
// kUnknownPort when absent; the monitor forgets the port too.
bool deletePort(std::string_view name);

// kAlreadyExists when the driver is installed; kFileNotFound when its driver, data or
// configuration file is missing.
bool addPrinterDriver(const DriverInfo& driver, std::uint32_t flags);
// kUnknownPrinterDriver when absent, kPrinterDriverInUse while a printer uses it. With
// `deleteFiles` its files that no other driver uses are deleted as well.
bool deletePrinterDriver(std::string_view environment, std::string_view name, bool deleteFiles);

// kPrinterAlreadyExists, kUnknownPrinterDriver or kUnknownPort. Creates the printer's registry key.
bool addPrinter(const PrinterInfo& printer);
Listing<PrinterInfo> enumPrinters(std::size_t bufferBytes);

// The print path's side: queues a job for the calling process and returns its id.
std::optional<std::uint32_t> submitJob(std::string_view printerName, std::string_view document,
                                       std::string_view userName, std::string_view spoolFile);
// A job in a queue, or one that has been deleted from it (its last status is kept).
std::optional<JobInfo> findJob(std::uint32_t id, bool* stillQueued = nullptr);
// Deletes the spooled files left for deletion at the restart, but not those of queued jobs that
// may still be sent (no error, or the server was out of reach): they go with their jobs.
void deleteLeftSpoolFiles();
// Removes the private folders made beside a spooled file ("<file>.XXXXXX/", where the driver
// streams the job) with what they hold. They go with their job, or when a helper that ended
// left them.
void removeJobFolders(const std::string& spoolFile);

struct Snapshot {
  std::vector<MonitorInfo> monitors;
  std::vector<PortInfo> ports;
  std::vector<DriverInfo> drivers;
  std::vector<PrinterInfo> printers;
  std::vector<JobInfo> jobs;
};
// Everything the spooler holds, whether or not it runs (for tests and tools).
Snapshot snapshot();

}  // namespace spooler

// An open printer, or the local print server when opened without a name.
class Printer {
 public:
  // kInvalidPrinterName for an unknown printer.
  static std::optional<Printer> open(std::string_view name);
  static std::optional<Printer> openServer();

  std::optional<PrinterInfo> getInfo() const;
  // Renames (kPrinterAlreadyExists when taken; the registry key moves with its values),
  // refuses sharing without a share name (kInvalidShareName) and an unknown port.
  bool setInfo(const PrinterInfo& info);
  // Deletes the printer's jobs with their spooled files.
  bool purge();
  // Deletes the printer with its jobs (and their spooled files) and registry key.
  bool remove();
  // kInvalidParameter for a job this printer does not hold.
  std::optional<JobInfo> getJob(std::uint32_t id) const;
  bool setJob(std::uint32_t id, std::uint32_t status, std::string_view statusText);
  // Sets the status only while it is `expected`: false (kInvalidParameter) otherwise, or for a
  // job this printer does not hold.
  bool setJobIf(std::uint32_t id, std::uint32_t expected, std::uint32_t status, std::string_view statusText);
  bool deleteJob(std::uint32_t id);
  // Deletes the job only while its status is `expected`, with `status` and its text as its last.
  bool deleteJobIf(std::uint32_t id, std::uint32_t expected, std::uint32_t status, std::string_view statusText);
  // Records the job's last status and takes it out of the queue in one step: nobody reads it
  // ended and still queued.
  bool endJob(std::uint32_t id, std::uint32_t status, std::string_view statusText);
  // Takes over a job whose process has ended: while its status is `expected`, it becomes the
  // calling process's job, queued afresh with `status` and no text.
  bool adoptJob(std::uint32_t id, std::uint32_t expected, std::uint32_t status = 0);
  void close() { open_ = false; }

  const std::string& name() const { return name_; }

 private:
  explicit Printer(std::string name) : name_(std::move(name)) {}
  enum class JobChange { Set, Delete, Adopt };
  bool changeJob(std::uint32_t id, std::optional<std::uint32_t> expected, std::optional<std::uint32_t> status,
                 std::optional<std::string_view> statusText, JobChange change);
  std::string name_;  // empty for the print server
  bool open_ = true;
};

}  // namespace plat
