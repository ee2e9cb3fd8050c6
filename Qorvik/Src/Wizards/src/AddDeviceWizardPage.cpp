/*
 * Holds the two pages of the add-device wizard: one picks a device type and name, the other sets
 * the connection. Each page owns a view and a presenter; the presenter moves data between the view
 * and the settings that both pages share. The wizard forwards its page events here, and
 * TransferDataFromWindow decides whether a page may be left. The list page also makes printer
 * tickets on the server and remembers them by device type, so that those not needed can be deleted
 * when the wizard ends.
 */
#include "Wizards/AddDeviceWizardPage.h"

#include <wx/sizer.h>

#include "Adapter/ConnectionHelper.h"
#include "Connection/OutputDeviceConnectionForm.h"
#include "CustomControl/IPCtrl.h"
#include "DeviceCreationDlg/DeviceOptionsPresenter.h"
#include "DeviceCreationDlg/DeviceOptionsView.h"
#include "Localization/TranslationDictionary.h"
#include "Model/IModel.h"
#include "Quillet/Quillet.h"
#include "Wizards/AddDeviceSettings.h"
#include "Wizards/DeviceConnectionPresenter.h"
#include "Wizards/DeviceConnectionView.h"

CAddDeviceWizardPage::CAddDeviceWizardPage(wxWizard* wizard, IModel* model, CAddDeviceSettings* settings,
                                           const wxBitmap& bitmap)
    : wxWizardPageSimple(wizard, nullptr, nullptr, bitmap), m_model(model), m_settings(settings) {}

CAddDeviceWizardPage_DeviceList::CAddDeviceWizardPage_DeviceList(wxWizard* wizard, IModel* model,
                                                                 CAddDeviceSettings* settings, const wxBitmap& bitmap)
    : CAddDeviceWizardPage(wizard, model, settings, bitmap) {
  QTRACE_SCOPE();
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  m_view = new CDeviceOptionsView(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE,
                                  "DeviceOptionsView");
  m_view->SetBackgroundColour(*wxWHITE);
  m_view->ShowButtons(false);
  sizer->Add(m_view, 1, wxEXPAND);
  SetSizer(sizer);
  Layout();
  // Made last because the presenter works on the finished view. The view itself is a child window
  // and belongs to wxWidgets, not to this page.
  m_presenter = std::make_unique<CDeviceOptionsPresenterEx>(m_view, GetModel(), GetSettings());
}

// The presenter goes first: it takes its subscriber off the view.
CAddDeviceWizardPage_DeviceList::~CAddDeviceWizardPage_DeviceList() { m_presenter.reset(); }

void CAddDeviceWizardPage_DeviceList::SetWaitMessagePresenter(CIndefiniteMessageDlgPresenter* presenter) {
  m_presenter->SetWaitMessagePresenter(presenter);
}
void CAddDeviceWizardPage_DeviceList::OnPageShown() { m_presenter->InitalizeView(); }
void CAddDeviceWizardPage_DeviceList::OnPageChanging(bool) { m_presenter->StoreToSettings(); }
bool CAddDeviceWizardPage_DeviceList::TransferDataFromWindow() {
  // The order counts: the first step that fails stops the rest, and false keeps the wizard on this
  // page. The ticket exists before selection and name are checked, so a rejected name leaves a
  // ticket behind that the next try reuses.
  return CreatePrinterTicket() && m_presenter->CheckDeviceSelection() && m_presenter->CheckDeviceName();
}

// Back and Next again keep the printer ticket made for the device type: one per type and wizard.
bool CAddDeviceWizardPage_DeviceList::CreatePrinterTicket() {
  const int deviceType = m_view->GetDeviceTypeId();
  // Going back and choosing another type makes a second ticket; returning to the first type finds
  // the old one here and makes none.
  if (m_printerTickets.count(deviceType) != 0) return true;
  IModel* model = GetModel();
  // A ticket an earlier creation made is not this one's.
  model->SetCreatedPrinterID(-1);
  if (!m_presenter->CreatePrinter()) return false;
  const int created = model->GetCreatedPrinterID();
  // Without a positive id there is nothing to delete later, so nothing is noted, and the next pass
  // for this type calls CreatePrinter again.
  if (created > 0) m_printerTickets[deviceType] = created;
  return true;
}

// With tickets for types 3 and 7 and 7 to be kept, the one for type 3 is deleted on the server and
// dropped from the map, while 7 stays in both.
void CAddDeviceWizardPage_DeviceList::DeletePrinterTickets(int keptDeviceType) {
  for (auto ticket = m_printerTickets.begin(); ticket != m_printerTickets.end();) {
    if (ticket->first == keptDeviceType) {
      ++ticket;
      continue;
    }
    if (!GetModel()->DeletePrinterTicket(ticket->second))
      QLOG(1, "CAddDeviceWizardPage_DeviceList::DeletePrinterTickets: printer ticket %d was not deleted",
           ticket->second);
    // The entry goes even when the server refused the deletion, which is then only logged. erase
    // returns the next entry; stepping on from the erased one would be invalid.
    ticket = m_printerTickets.erase(ticket);
  }
}

CAddDeviceWizardPage_ConnectionProperties::CAddDeviceWizardPage_ConnectionProperties(wxWizard* wizard, IModel* model,
                                                                                     CAddDeviceSettings* settings,
                                                                                     const wxBitmap& bitmap)
    : CAddDeviceWizardPage(wizard, model, settings, bitmap) {
  QTRACE_SCOPE();
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  m_view = new CDeviceConnectionView(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                     wxTAB_TRAVERSAL | wxBORDER_NONE, "CDeviceConnectionView");
  sizer->Add(m_view, 1, wxEXPAND);
  SetSizer(sizer);
  Layout();
  m_presenter = std::make_unique<CDeviceConnectionPresenter>(m_view, GetModel(), GetSettings());
}

// The presenter's destructor takes its event handler off m_view, so it must run while that child
// window still exists.
CAddDeviceWizardPage_ConnectionProperties::~CAddDeviceWizardPage_ConnectionProperties() { m_presenter.reset(); }

void CAddDeviceWizardPage_ConnectionProperties::OnPageShown() {
  m_active = true;
  m_presenter->InitializeView();
}
// Nothing is collected here, unlike on the list page: the presenter's handlers write to the
// settings as the user edits, so the view is just filled again from them.
void CAddDeviceWizardPage_ConnectionProperties::OnPageChanging(bool) { m_presenter->RefreshView(); }

bool CAddDeviceWizardPage_ConnectionProperties::TransferDataFromWindow() {
  // Until the page has been shown once its view has not been filled, so there is nothing to judge.
  if (!m_active) return true;
  IModel* model = GetModel();
  STICKET_ACCESS* ticket = GetSettings()->GetTicket();
  // Checks run from the general to the particular: is this port type allowed here, is the shown
  // address whole, is the ticket valid, is the address still free. The first failure shows its
  // message and keeps the page open.
  if (!model->IsPortTypeAllowed(ticket)) {
    m_view->ShowMessage(TranslateKey("Creation of file output devices is allowed only on Server machine"));
    QLOG(6, "CAddDeviceWizardPage_ConnectionProperties::TransferDataFromWindow: Creation of file output devices is "
            "allowed only on Server machine");
    return false;
  }
  const int type = model->GetPortType(ticket);
  if (type == kPortUrl && !CheckJDFAddress()) return false;
  if (model->ValidatePortTicket(ticket)) {
    // A valid ticket may still point to an address another device uses; that alone decides the
    // result from here on.
    const bool unused = model->IsPhysicalAddressUnused(ticket);
    if (!unused) m_view->ShowMessage(TranslateKey("sDeviceExists"));
    return unused;
  }
  // The message follows the port type: 4 and 8 name a port, 64, 128 and 256 a path, and the rest,
  // such as 2, an address.
  if (type == 4 || type == 8) m_view->ShowMessage(TranslateKey("Please select a valid Port"));
  else if (type == 64 || type == 128 || type == 256) m_view->ShowMessage(TranslateKey("Please select a valid export path"));
  else m_view->ShowMessage(TranslateKey("kIPAddressNameInvalid"));
  return false;
}

// The settings take the JDF address only while it is whole, so a partial one in the control is
// judged here: the settings still hold the last whole address, which is not what is shown.
bool CAddDeviceWizardPage_ConnectionProperties::CheckJDFAddress() {
  const char* const invalid = m_view->Form()->m_addressCtrl->InvalidURLMessageKey();
  if (invalid == nullptr) return true;
  m_view->ShowMessage(TranslateKey(invalid));
  return false;
}
