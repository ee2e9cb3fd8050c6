#include "PropertyInspector/DevicePropertyManager.h"

#include "Adapter/SaveAdapter.h"
#include "Connection/DeviceConnectionProperties.h"
#include "Information/DeviceInformationProperties.h"
#include "MediaPropertyPages/MediaPresetPages.h"

using media_pages::TabImage;
using media_pages::UpperCaption;

CDeviceConnectionPage::CDeviceConnectionPage(wxWindow* parent, wxWindowID id)
    : CPropertyPage(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER,
                    "CDeviceConnectionPage") {}

wxString CDeviceConnectionPage::GetTitle() { return UpperCaption("Connection"); }
wxBitmap CDeviceConnectionPage::GetTabBitmap() { return TabImage("connection", ""); }
wxBitmap CDeviceConnectionPage::GetTabBitmapSelected() { return TabImage("connection", "_selected"); }
wxBitmap CDeviceConnectionPage::GetTabBitmapHover() { return TabImage("connection", "_over"); }

void CDeviceConnectionPage::CreateCtrls() {
  media_pages::AddSection(*this, "Connection", 0,
                          [](wxWindow* parent) { return new DeviceConnectionProperties(parent, wxID_ANY); });
}

CDeviceInformationPage::CDeviceInformationPage(wxWindow* parent, wxWindowID id)
    : CPropertyPage(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER,
                    "CDeviceInformationPage") {}

wxString CDeviceInformationPage::GetTitle() { return UpperCaption("Information"); }
wxBitmap CDeviceInformationPage::GetTabBitmap() { return TabImage("information", ""); }
wxBitmap CDeviceInformationPage::GetTabBitmapSelected() { return TabImage("information", "_selected"); }
wxBitmap CDeviceInformationPage::GetTabBitmapHover() { return TabImage("information", "_over"); }

void CDeviceInformationPage::CreateCtrls() {
  media_pages::AddSection(*this, "Information", 0,
                          [](wxWindow* parent) { return new DeviceInformationProperties(parent, wxID_ANY); });
}

CDevicePropertyManager::CDevicePropertyManager(wxWindow* parent, wxWindowID id)
    : CPropertyManager(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER,
                       "CDevicePropertyManager") {}

void CDevicePropertyManager::CreateCtrls() {
  for (CPropertyPage* page : {static_cast<CPropertyPage*>(new CDeviceConnectionPage(GetBook())),
                              static_cast<CPropertyPage*>(new CDeviceInformationPage(GetBook()))}) {
    page->CreateCtrls();
    AddPage(page);
  }
  SelectPage(0);
}

bool CDevicePropertyManager::IsModified() { return CSaveAdapter(GetEditedTickets()).HasChanges(); }
// The device is the server's: its changes go there, not into a working copy.
void CDevicePropertyManager::Save() { SaveOnServer(); }
void CDevicePropertyManager::Revert() { CSaveAdapter(GetEditedTickets()).DiscardChanges(); }
