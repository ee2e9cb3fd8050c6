/*
 * Builds the connection and information pages of a device's properties and the manager that hosts
 * them. The CreateCtrls of a page adds one section and hands over a factory, which builds the
 * section's panel under whatever parent it is given. The manager's own CreateCtrls adds both pages
 * and then selects one. Checking for pending edits and discarding them both go through a
 * CSaveAdapter built just for that call over the edited tickets, so no adapter is kept between
 * calls.
 */
#include "PropertyInspector/DevicePropertyManager.h"

#include "Adapter/SaveAdapter.h"
#include "Connection/DeviceConnectionProperties.h"
#include "Information/DeviceInformationProperties.h"

namespace {

constexpr InspectorPageInfo kConnection{"Connection", "connection", kDeviceConnectionPageId};
constexpr InspectorPageInfo kInformation{"Information", "information", kDeviceInformationPageId};

}  // namespace

CDeviceConnectionPage::CDeviceConnectionPage(wxWindow* parent, wxWindowID id)
    : CInspectorPage(kConnection, parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER,
                     "CDeviceConnectionPage") {}

void CDeviceConnectionPage::CreateCtrls() {
  AddSection("Connection", 0, false,
             [](wxWindow* parent) { return new DeviceConnectionProperties(parent, wxID_ANY); });
}

CDeviceInformationPage::CDeviceInformationPage(wxWindow* parent, wxWindowID id)
    : CInspectorPage(kInformation, parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER,
                     "CDeviceInformationPage") {}

void CDeviceInformationPage::CreateCtrls() {
  AddSection("Information", 0, false,
             [](wxWindow* parent) { return new DeviceInformationProperties(parent, wxID_ANY); });
}

CDevicePropertyManager::CDevicePropertyManager(wxWindow* parent, wxWindowID id)
    : CPropertyManager(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER,
                       "CDevicePropertyManager") {}

void CDevicePropertyManager::CreateCtrls() {
  AddNewPage<CDeviceConnectionPage>();
  AddNewPage<CDeviceInformationPage>();
  // Comes after both adds, so that there is a page to select.
  SelectPage(0);
}

bool CDevicePropertyManager::IsModified() { return CSaveAdapter(GetEditedTickets()).HasChanges(); }
// The device is the server's: its changes go there, not into a working copy.
void CDevicePropertyManager::Save() { SaveOnServer(); }
void CDevicePropertyManager::Revert() { CSaveAdapter(GetEditedTickets()).DiscardChanges(); }
