#pragma once
// The device pages over a logged-in model on the simulated server started with the device
// pages' seed: printers of several port masks and types, a device per port type, port
// definitions with port names, a JDF port-status ticket with two errors.
#include <memory>
#include <string>
#include <vector>

#include <wx/string.h>

#include "Adapter/TicketTypes.h"
#include "ModelFixture.h"
#include "UiTestSupport.h"

class CDevicePropertyManager;
class DeviceConnectionProperties;
class CQorvikOutputDeviceConnection;
class CMessagePopup;
class wxButton;
class wxChoice;
class wxSizer;
class wxWindow;

namespace devicepages_test {

// Devices of the seed.
constexpr int kNetworkDevice = 21;    // IP, printer mask 15, database server, print direction
constexpr int kSpoolerDevice = 22;    // system printer "plotter QUEUE"
constexpr int kPortDevice = 23;       // port "USB002"
constexpr int kJdfDevice = 24;        // JDF, printer 2 + 512 with network and JDF export
constexpr int kFileDevice = 25;       // file output, printer type 8, manufacturer 19, 720 dpi
constexpr int kFifteenDevice = 26;    // file output, printer type 15, own naming pattern
constexpr int kMisfitDevice = 27;     // type 256 on a mask-15 printer
constexpr int kQueueDevice = 28;      // printer fixes LPR
constexpr int kExportDevice = 29;     // printer type 7, manufacturer 26
constexpr int kBareDevice = 30;       // IP with neither name nor raw port
constexpr int kLinkedDevice = 32;     // file output on a type-5 printer, device-link profile set
constexpr int kPlainJdfDevice = 31;   // JDF without export support, name not an address
// Media presets of the network device: Gloss is its default, Matte is in a workflow.
constexpr int kGloss = 21, kMatte = 22, kCanvas = 23, kBanner = 24;

class DevicePagesFixture : public ModelFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Logs in (once) and shows the connection page of the device, filled from its tickets.
  DeviceConnectionProperties* OpenConnection(int device, wxSize size = wxSize(560, 900));
  CQorvikOutputDeviceConnection* Form() const;
  // The same page inside the devices view's manager for the device, whose Save button saves it.
  DeviceConnectionProperties* OpenInManager(int device, wxSize size = wxSize(620, 960));
  void ClickSave();

  // Picks the entry at the index as the user would.
  static void Pick(wxChoice* choice, int index);
  static void Click(wxButton* button);
  static std::vector<wxString> Entries(wxChoice* choice);
  // Every window of the sizer (and of its sizers) is shown.
  static bool Shown(wxSizer* sizer);

  // The device's value as the pending-change list holds it (the server's when none).
  static bool IsPending(int device, const char* key);
  static int PendingInt(int device, const char* key);
  static double PendingNumber(int device, const char* key);
  static std::string PendingText(int device, const char* key);
  static bool HasAnyPending();

  // The modeless result popups the page has opened, oldest first.
  std::vector<CMessagePopup*> Popups() const;
  static std::string MessageOf(CMessagePopup* popup);
  static std::string TitleOf(CMessagePopup* popup);
  void ClosePopups();

  std::unique_ptr<uitest::TestFrame> m_frame;
  DeviceConnectionProperties* m_page = nullptr;
  CDevicePropertyManager* m_manager = nullptr;
};

}  // namespace devicepages_test
