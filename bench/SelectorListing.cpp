/*
 * Reads a user's devices and one device's workflows and media presets from the model, and opens
 * and closes the login session those reads depend on. LogIn() has to succeed before
 * ReadSelectorListing(), which starts from the id of the logged-in user. The text is only
 * measured, so the listing keeps ids and totals, not names.
 */
#include "SelectorListing.h"

#include <cstdio>

#include "Adapter/MediaPresetHelper.h"
#include "Login/LoginApp.h"
#include "Model/IModel.h"

namespace bench {

namespace {

// Counts UTF-8 bytes, not characters: a name with one two-byte letter adds one more than its
// length.
void Add(SelectorListing& listing, const wxString& a, const wxString& b) {
  listing.textBytes += a.utf8_str().length() + b.utf8_str().length();
}

}  // namespace

// In the order the selector's presenter reads them.
SelectorListing ReadSelectorListing(IModel& model, int device) {
  SelectorListing listing;
  const int user = model.GetLoggedInUserId();
  model.GetDeviceIDsOfUser(user, listing.devices);
  for (const int id : listing.devices) Add(listing, model.GetDeviceName(id), model.GetDeviceUniqueID(id));
  // The device list has to be read before this fallback. For a user without devices the -1 stays
  // and is passed on to the reads below.
  if (device < 0 && !listing.devices.empty()) device = listing.devices.front();
  model.GetWorkflowIDsOfPrinterForUser(user, device, listing.workflows);
  for (const int id : listing.workflows) {
    Add(listing, model.GetWorkflowName(id), model.GetWorkflowUniqueID(id));
    listing.defaults += model.IsDefaultWorkflow(id) ? 1 : 0;
  }
  CMediaPresetHelper().GetMediaPresetIDsOfPrinter(device, listing.mediaPresets);
  for (const int id : listing.mediaPresets) {
    Add(listing, model.GetMediaPresetName(id), model.GetMediaPresetUniqueID(id));
    listing.defaults += model.IsDefaultMediaPreset(id) ? 1 : 0;
  }
  return listing;
}

bool LogIn(const std::string& user, const std::string& password) {
  const LOGIN_RV result = CLoginApp::GetInstance()->DoLogin(nullptr, wxString::FromUTF8(user),
                                                            wxString::FromUTF8(password), "127.0.0.1");
  if (result != LOGIN_SUCCESS) std::fprintf(stderr, "login failed: %d\n", static_cast<int>(result));
  return result == LOGIN_SUCCESS;
}

void LogOff() { CLoginApp::GetInstance()->DoLogoff(); }

}  // namespace bench
