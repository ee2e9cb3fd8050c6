#pragma once
// The result of a driver request, as the helper program reports it to the print spooler.

enum VeltropeResult : int {
  VR_SUCCESS = 0,             // job sent and taken by the server / settings request ended
  VR_LOGGED_IN = 100,         // the login succeeded (internal: continue the request)
  VR_LOGIN_CANCELLED = 101,   // the user cancelled the login dialog
  VR_FAILED = 102,            // no manager, the job not sent, or the device selection failed
  VR_NOT_CONFIGURED = 103,    // server, user or device not configured, or the device changed
  VR_ALREADY_LOGGED_IN = 104, // the server says the user is already logged in; nothing sent
  VR_SERVER_UNREACHABLE = 105, // a job's server cannot be reached, or the connection was lost
                               // before it said whether it holds the job; nobody asked
  VR_CANCELLED = 106,          // the job's print was cancelled: not sent, or aborted on the server
  VR_LOGIN_REFUSED = 107,      // the server refused the printer's stored login; nothing sent
  VR_SETTINGS_NOT_CARRIED = 108, // the job has no place for the local settings (not PostScript); nothing sent
};
