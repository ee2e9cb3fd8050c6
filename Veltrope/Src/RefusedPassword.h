#pragma once
// The stored password the server refused as wrong, kept as a digest of its encrypted form in
// the printer's data folder: no job logs in with it again, so that one stale password costs
// the account one failed login, not one per job. Storing a password again encrypts it anew,
// which ends the mark.
#include <string>

namespace veltrope {

// Whether `cipher` (the stored, encrypted password) is the one the server refused.
bool IsRefusedPassword(const std::string& printerFolder, const std::string& cipher);
// Marks `cipher` as refused; false when the mark cannot be written.
bool MarkRefusedPassword(const std::string& printerFolder, const std::string& cipher);

}  // namespace veltrope
