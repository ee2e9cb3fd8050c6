/*
 * Runs the two-page dialog that adds an output device. The constructor builds both pages on one
 * shared settings object, links them and runs the wizard to its end, so the dialog is already
 * closed when the constructor returns. Page and button events go to the current page and are then
 * skipped, which lets wxWizard still do its own work. Finish hands the collected ticket to the
 * model and sets a flag, from which the constructor decides which printer tickets to delete
 * afterwards.
 */
#include "Wizards/AddDeviceWizard.h"

#include <algorithm>

#include <wx/display.h>

#include "Dialogs/IndefiniteMessageDlgPresenter.h"
#include "Model/IModel.h"
#include "Quillet/Quillet.h"
#include "Wizards/AddDeviceSettings.h"
#include "Wizards/AddDeviceWizardPage.h"
#include "custom_control/ModalSeam.h"

wxBEGIN_EVENT_TABLE(CAddDeviceWizard, wxWizard)
  EVT_WIZARD_PAGE_SHOWN(wxID_ANY, CAddDeviceWizard::OnPageShown)
  EVT_WIZARD_PAGE_CHANGING(wxID_ANY, CAddDeviceWizard::OnPageChanging)
  EVT_WIZARD_FINISHED(wxID_ANY, CAddDeviceWizard::OnFinished)
  EVT_BUTTON(wxID_BACKWARD, CAddDeviceWizard::OnBack)
  EVT_BUTTON(wxID_FORWARD, CAddDeviceWizard::OnNext)
wxEND_EVENT_TABLE()

CAddDeviceWizard::CAddDeviceWizard(wxWindow* parent, IModel* model, CIndefiniteMessageDlgPresenter* waitPresenter,
                                   int id, const wxString& title, const wxBitmap& bitmap, const wxPoint& position,
                                   long style)
    : wxWizard(parent, id, title, bitmap, position, style),
      m_model(model),
      m_settings(new CAddDeviceSettings()),
      m_waitPresenter(waitPresenter) {
  QTRACE_SCOPE();
  SetBackgroundColour(*wxWHITE);
  auto* list = new CAddDeviceWizardPage_DeviceList(this, m_model, m_settings, wxNullBitmap);
  auto* connection = new CAddDeviceWizardPage_ConnectionProperties(this, m_model, m_settings, wxNullBitmap);
  list->SetWaitMessagePresenter(m_waitPresenter);
  list->SetPrev(nullptr);
  list->SetNext(connection);
  connection->SetPrev(list);
  connection->SetNext(nullptr);
  // Blocks until the wizard closes. It ends in this class's ShowModal, so the seam is used here
  // too.
  RunWizard(list);
  // Cancel and the close box leave nothing on the server; Finish keeps the ticket of its type.
  list->DeletePrinterTickets(m_creationStarted ? m_settings->GetDeviceTypeId() : -1);
}

// The pages, and with them their presenters, go before the settings they point to.
CAddDeviceWizard::~CAddDeviceWizard() {
  // Left to the base destructor, the pages would go only after this body, when the settings are
  // already deleted.
  DestroyChildren();
  delete m_settings;
}

wxSize CAddDeviceWizard::GetPageSize() const {
  // A quarter of the screen's width and a third of its height, but at least 512 by 333: a 1920 by
  // 1080 area gives 480 by 360, raised to 512 by 360.
  const wxRect area = wxGetClientDisplayRect();
  return wxSize(std::max(512, area.width / 4), std::max(333, area.height / 3));
}

int CAddDeviceWizard::ShowModal() {
  // The seam's own answer may call the dialog's ShowModal: that call runs the real loop.
  if (m_inSeam) return wxWizard::ShowModal();
  // Without the flag a nested ShowModal would enter the seam again and never reach the real loop.
  m_inSeam = true;
  const int result = ShowModalDialog(*this);
  m_inSeam = false;
  return result;
}

namespace {
CAddDeviceWizardPage* PageOf(wxWizard* wizard) { return dynamic_cast<CAddDeviceWizardPage*>(wizard->GetCurrentPage()); }
}  // namespace

void CAddDeviceWizard::OnPageShown(wxWizardEvent& event) {
  if (CAddDeviceWizardPage* page = PageOf(this)) page->OnPageShown();
  event.Skip();
}

void CAddDeviceWizard::OnPageChanging(wxWizardEvent& event) {
  if (CAddDeviceWizardPage* page = PageOf(this)) page->OnPageChanging(event.GetDirection());
  event.Skip();
}

void CAddDeviceWizard::OnFinished(wxWizardEvent& event) {
  m_model->CreateDeviceFromDetails(m_settings->GetTicket());
  if (m_waitPresenter) m_waitPresenter->SetMessage("Device Creation in Progress");
  // Read by the constructor once RunWizard returns.
  m_creationStarted = true;
  event.Skip();
}

void CAddDeviceWizard::OnBack(wxCommandEvent& event) {
  if (CAddDeviceWizardPage* page = PageOf(this)) page->OnBack();
  event.Skip();
}

void CAddDeviceWizard::OnNext(wxCommandEvent& event) {
  if (CAddDeviceWizardPage* page = PageOf(this)) page->OnNext();
  event.Skip();
}
