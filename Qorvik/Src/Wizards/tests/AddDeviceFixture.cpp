/*
 * Prepares the data the add-device tests run on and plays the part of the user. SetUp stores
 * translations and a small printer catalogue; a test may then change further keys before it logs
 * in. Input helpers put a value into a control and send the matching command event themselves,
 * then pump the event loop so that the effects are in place when the test goes on. Both ways of
 * ending a test destroy the window before the model it works on.
 */
#include "AddDeviceFixture.h"

#include <cstdio>

#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/textctrl.h>

#include "Adapter/PropertyAdapter.h"
#include "Adapter/TicketUpdateList.h"
#include "Localization/ProgramFolder.h"

namespace adddevice_test {

void AddDeviceFixture::SetUp() {
  ModelFixture::SetUp();
  // The folder is passed with a trailing separator. TearDown sets it back to an empty string, so
  // it does not leak into the next test.
  SetProgramFolder(wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath(wxPATH_GET_SEPARATOR));
  // Tests find entries and compare messages by these English texts, so changing a text here can
  // break them. "kNone" becoming "None" is one such case: the settings tests pass "None" to remove
  // a visual correction.
  for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
           {"Cancel", "Cancel"}, {"kOk", "OK"}, {"Manufacturer", "Manufacturer"}, {"Device Type", "Device type"},
           {"Name", "Name"}, {"Description", "Description"}, {"kNone", "None"},
           {"k_Client_PrintviaIPNetWork", "Network printer (IP)"}, {"k_Client_PrinttoSytemPrinter", "System printer"},
           {"k_Client_PrintviaPort", "Local port"}, {"k_Client_Fileoutput", "File output"},
           {"kNoPortAvailable", "No port available"}, {"kPrinterNameInvalid", "Please enter a valid name"},
           {"Please select a valid device", "Please select a valid device"},
           {"kPrinterInfoError", "The printer information could not be created"},
           {"sDeviceExists", "A device with this address exists already"},
           {"kIPAddressNameInvalid", "The IP address or name is invalid"}, {"Example", "Example"},
           {"Connection type:", "Connection type:"}, {"IP Address", "IP address"},
           {"kQorvikPtNetwork", "Protocol"}, {"kQorvikPtNetworkRaw", "RAW on port"},
           {"kQorvikPtNetworkLPR", "LPR queue"}, {"ExportPath", "Export path"}, {"kChoose", "Choose..."},
           {"kUserName", "User name"}, {"kPassword", "Password"}, {"k_Client_Naming", "File naming"},
           {"kCompression", "Compression"}, {"Resolution", "Resolution"}, {"dpi", "dpi"},
           {"kSpeed", "SPEED"}, {"kQorvikPortRipPrintFly", "RIP and print on the fly"},
           {"QorvikPrintBidirectinal", "Print bidirectional"}, {"k_Client_Port:", "Port:"},
           {"k_Client_Systemprinter:", "System printer:"},
           {"Creation of file output devices is allowed only on Server machine",
            "Creation of file output devices is allowed only on Server machine"},
           {"Please select a valid Port", "Please select a valid port"},
           {"Device Creation in Progress", "Creating the device..."},
           {"kUseDeviceLinkedProfiles", "Use device link profiles"}, {"kDeviceLinkProfile", "Device link profile"},
           {"kProfile", "Profile"}, {"kVisualCorrection", "Visual correction"},
           {"kQorvikPKeepInputResolution", "Keep input resolution for bitmap images"}})
    Translate(key, text);
  // The catalogue of printer models, held by the second printer ticket: both printer tickets of
  // the seed, from one maker.
  SetNumbers(5, 2, "Output/Prn/Info/Manufacturer/ManufacturerID", std::vector<int>{7, 7});
  // The five lists are parallel, one position per model, and must keep equal lengths. Position 0
  // reads: maker 7, printer id 1, "Roll printer 44", type 1.
  SetTexts(5, 2, "Output/Prn/Info/Manufacturer/ManufacturerName", {"Varnock", "Varnock"});
  SetNumbers(5, 2, "Output/Prn/Info/Manufacturer/PrnID", std::vector<int>{1, 2});
  SetTexts(5, 2, "Output/Prn/Info/Manufacturer/PrnName", {"Roll printer 44", "Sheet printer A2"});
  SetNumbers(5, 2, "Output/Prn/Info/Manufacturer/PrnType", std::vector<int>{1, 1});
}

void AddDeviceFixture::TearDown() {
  m_frame.reset();
  // Lets events still queued by the closed window run before the base class takes down the rest.
  uitest::Pump();
  SetProgramFolder("");
  ModelFixture::TearDown();
}

// Follows the order of dependence: window, model, unsaved changes, then the login itself. Changes
// are discarded rather than written, and the update list is reset so that nothing pending reaches
// the next session.
void AddDeviceFixture::EndSession() {
  m_frame.reset();
  uitest::Pump();
  m_Model.reset();
  BasePropertyAdapter().DiscardAllChanges();
  m_App->DoLogoff();
  m_App->Release();
  // Clears the pointer so that nothing uses the released object before the next login.
  m_App = nullptr;
  GetTicketUpdateList()->Reset();
}

// Two plug-ins with different types, 8 and 4, and two distinct port names each, so a test can tell
// from a filled list which plug-in it came from.
void AddDeviceFixture::AddPortPlugins() {
  SetText(6, 2, "Output/Prn/Info/Port/Plugin/Name", "SysPort");
  SetInt(6, 2, "Output/Prn/Info/Port/Type", 8);
  SetTexts(6, 2, "Port/Name", {"Office laser", "Plotter queue"});
  SetText(6, 3, "Output/Prn/Info/Port/Plugin/Name", "UsbPort");
  SetInt(6, 3, "Output/Prn/Info/Port/Type", 4);
  SetTexts(6, 3, "Port/Name", {"USB001", "USB002"});
}

void AddDeviceFixture::Type(wxTextCtrl* text, const wxString& value) {
  // ChangeValue is silent, so the event built below is the only one and handlers run once per
  // call.
  text->ChangeValue(value);
  wxCommandEvent event(wxEVT_TEXT, text->GetId());
  event.SetEventObject(text);
  event.SetString(value);
  text->GetEventHandler()->ProcessEvent(event);
  uitest::Pump();
}

bool AddDeviceFixture::PickIndex(wxChoice* choice, int index) {
  // An index out of range changes nothing and sends nothing. This also catches the -1 that
  // FindString returns for an unknown text, so Pick reports false in that case; the match there is
  // case-sensitive.
  if (index < 0 || index >= static_cast<int>(choice->GetCount())) return false;
  choice->SetSelection(index);
  wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
  event.SetEventObject(choice);
  event.SetInt(index);
  event.SetString(choice->GetString(index));
  choice->GetEventHandler()->ProcessEvent(event);
  uitest::Pump();
  return true;
}

bool AddDeviceFixture::Pick(wxChoice* choice, const wxString& text) {
  return PickIndex(choice, choice->FindString(text, true));
}

void AddDeviceFixture::SendEvent(wxWindow* window, int type) {
  wxCommandEvent event(type, window->GetId());
  event.SetEventObject(window);
  // A value of 1 makes IsChecked on the event answer true. The control's own state is not touched,
  // so a test that depends on it must set it first.
  event.SetInt(1);
  window->GetEventHandler()->ProcessEvent(event);
  uitest::Pump();
}

void AddDeviceFixture::Capture(wxWindow* window, const std::string& name) {
  // Pending paints are handled first, otherwise the capture could show an outdated window.
  uitest::PumpPaints(window, 2);
  const std::string path = uitest::SaveCapture(window, name);
  std::printf("capture: %s\n", path.c_str());
}

}  // namespace adddevice_test
