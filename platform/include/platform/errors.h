#pragma once
// Result codes of the platform layer and the calling thread's last error.
#include <cstdint>
#include <string>

namespace plat {

// The codes callers test for, with the numbers the installed system has always reported.
enum ErrorCode : std::uint32_t {
  kSuccess = 0,
  kFileNotFound = 2,
  kPathNotFound = 3,
  kAccessDenied = 5,
  kInvalidHandle = 6,
  kInvalidData = 13,
  kNotSameDevice = 17,
  kInvalidParameter = 87,
  kBrokenPipe = 109,
  kInsufficientBuffer = 122,
  kDirNotEmpty = 145,
  kAlreadyExists = 183,
  kPipeBusy = 231,
  kMoreData = 234,
  kServiceAlreadyRunning = 1056,
  kServiceDoesNotExist = 1060,
  kServiceNotActive = 1062,
  kNoToken = 1008,
  kInvalidShareName = 1215,
  kPrivilegeNotHeld = 1314,
  kTimeout = 1460,
  kSpoolerUnavailable = 1722,
  kUnknownPort = 1796,
  kUnknownPrinterDriver = 1797,
  kInvalidEnvironment = 1805,
  kInvalidPrinterName = 1801,
  kPrinterAlreadyExists = 1802,
  kUnknownPrintMonitor = 3000,
  kPrinterDriverInUse = 3001,
  kPrintMonitorAlreadyInstalled = 3006,
};

std::uint32_t lastError();
void setLastError(std::uint32_t code);

// A short English description of a code; empty for codes this layer does not know.
std::string errorText(std::uint32_t code);

// Maps an errno value to the closest code above.
std::uint32_t fromErrno(int err);

}  // namespace plat
