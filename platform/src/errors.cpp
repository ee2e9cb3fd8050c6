/*
 * Keeps one last-error code for each thread and translates errno values into the same set of
 * codes. Callers set the code after an operation, usually through fromErrno, and read it back with
 * lastError on the same thread. errorText turns a code into a sentence for display.
 */
#include "platform/errors.h"

#include <cerrno>

namespace plat {
namespace {
// One value a thread, so a failure on one thread cannot overwrite the code another is about to
// read. It stays until the next setLastError on that thread.
thread_local std::uint32_t tLastError = kSuccess;
}

std::uint32_t lastError() { return tLastError; }
void setLastError(std::uint32_t code) { tLastError = code; }

std::string errorText(std::uint32_t code) {
  switch (code) {
    case kSuccess: return "The operation completed successfully.";
    case kFileNotFound: return "The file could not be found.";
    case kPathNotFound: return "The path could not be found.";
    case kAccessDenied: return "Access is denied.";
    case kInvalidHandle: return "The handle is not valid.";
    case kInvalidData: return "The data is not valid.";
    case kNotSameDevice: return "The file cannot be moved to another disk drive.";
    case kInvalidParameter: return "A parameter is not valid.";
    case kBrokenPipe: return "The pipe has been ended.";
    case kInsufficientBuffer: return "The data area passed is too small.";
    case kDirNotEmpty: return "The folder is not empty.";
    case kAlreadyExists: return "The file already exists.";
    case kPipeBusy: return "All pipe instances are busy.";
    case kMoreData: return "More data is available.";
    case kServiceAlreadyRunning: return "The service is already running.";
    case kServiceDoesNotExist: return "The service does not exist.";
    case kServiceNotActive: return "The service has not been started.";
    case kNoToken: return "No token exists for the session.";
    case kInvalidShareName: return "The share name is not valid.";
    case kPrivilegeNotHeld: return "A required privilege is not held by the client.";
    case kTimeout: return "This operation returned because the timeout period expired.";
    case kSpoolerUnavailable: return "The print spooler is not available.";
    case kUnknownPort: return "The port is unknown.";
    case kUnknownPrinterDriver: return "The printer driver is unknown.";
    case kInvalidEnvironment: return "The environment name is not valid.";
    case kInvalidPrinterName: return "The printer name is not valid.";
    case kPrinterAlreadyExists: return "The printer already exists.";
    case kUnknownPrintMonitor: return "The print monitor is unknown.";
    case kPrinterDriverInUse: return "The printer driver is in use.";
    case kPrintMonitorAlreadyInstalled: return "The print monitor is already installed.";
    // An unlisted code gives an empty string, which callers can test for.
    default: return {};
  }
}

std::uint32_t fromErrno(int err) {
  switch (err) {
    // Zero maps to success, so a caller that reports a failure must have a real errno in hand;
    // files.cpp puts in EIO when it has none.
    case 0: return kSuccess;
    case ENOENT: return kFileNotFound;
    case ENOTDIR: return kPathNotFound;
    // Four reasons share one code, so the way back to the errno is lost: a read-only file system
    // and a missing permission look the same.
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY: return kAccessDenied;
    case EBADF: return kInvalidHandle;
    case EXDEV: return kNotSameDevice;
    case EINVAL: return kInvalidParameter;
    case EPIPE: return kBrokenPipe;
    case ENOTEMPTY: return kDirNotEmpty;
    case EEXIST: return kAlreadyExists;
    // Other errno values, EIO and ENOSPC among them, end up here, so this code does not prove that
    // an argument was wrong.
    default: return kInvalidParameter;
  }
}

}  // namespace plat
