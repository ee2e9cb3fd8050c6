/*
 * Drives the device options panel: it fills the choices from the model's printer catalogue,
 * proposes a name and checks the input. A manufacturer choice reloads the device types, which
 * proposes a new name, and a type choice proposes one too; both paths end in Validate.
 * CreatePrinter starts the creation and then waits for a status kept in the model, either behind a
 * wait window or in a polling loop. The Ex variant starts from a choice stored in the settings and
 * writes the panel's values back there.
 */
#include "DeviceCreationDlg/DeviceOptionsPresenter.h"

#include <atomic>
#include <chrono>
#include <map>
#include <thread>
#include <vector>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/timer.h>

#include "Adapter/SupportedFeatureAdapter.h"
#include "CustomControl/WaitDialog.h"
#include "DeviceCreationDlg/DeviceOptionsSubscriber.h"
#include "DeviceCreationDlg/DeviceOptionsView.h"
#include "Dialogs/IndefiniteMessageDlgPresenter.h"
#include "Localization/TranslationDictionary.h"
#include "Model/IModel.h"
#include "Quillet/Quillet.h"
#include "Wizards/AddDeviceSettings.h"

namespace {

// The creation's outcome is unknown until the task stores one.
constexpr int kStatusPending = -1;
// Two minutes by default. Atomic, so it may be set from another thread; a wait that has already
// begun keeps its deadline.
std::atomic<int> g_waitLimitMs{120000};

// Ends the wait window once the status key has moved off the pending value.
class StatusWatch : public wxTimer {
 public:
  StatusWatch(IModel* model, CIndefiniteMessageDlg* dialog) : m_model(model), m_dialog(dialog) {}
  void Notify() override {
    // A tick may come before the dialog is modal, or after it was ended; EndModal is not allowed
    // then. In the first case a later tick tries again.
    if (m_model->GetCreatePrinterStatus() != kStatusPending && m_dialog->IsModal()) m_dialog->EndModal(wxID_OK);
  }

 private:
  IModel* m_model;
  CIndefiniteMessageDlg* m_dialog;
};

}  // namespace

void CDeviceOptionsPresenter::SetCreationWaitLimit(int milliseconds) { g_waitLimitMs = milliseconds; }

CDeviceOptionsPresenter::CDeviceOptionsPresenter(CDeviceOptionsView* view, IModel* model)
    : m_view(view), m_model(model), m_subscriber(std::make_unique<CDeviceOptionsSubscriber>(this)) {
  if (m_view) m_view->PushEventHandler(m_subscriber.get());
}

// The view does not own the pushed handler, so it has to be taken off before m_subscriber is
// destroyed. The view must still exist at this point.
CDeviceOptionsPresenter::~CDeviceOptionsPresenter() {
  if (m_view) m_view->RemoveEventHandler(m_subscriber.get());
}

void CDeviceOptionsPresenter::InitalizeView() {
  QTRACE_SCOPE();
  // Leaves nothing of an earlier call in the catalogue, even when there is no model to refill it.
  m_manufacturers.Clear();
  if (m_model) m_model->GetPrinters(&m_manufacturers);
  std::map<wxString, int> names;
  m_manufacturers.GetIdNameMap(names);
  m_view->SetManufacturers(names);
  if (!names.empty())
    LoadDeviceTypes(names.begin()->second, names.begin()->first);
  else
    Validate();
}

int CDeviceOptionsPresenter::GetDeviceTypeId() { return m_view->GetDeviceTypeId(); }
bool CDeviceOptionsPresenter::SelectDeviceType(int id) { return m_view->SelectDeviceType(id); }
bool CDeviceOptionsPresenter::SelectManufacturer(const wxString& name) { return m_view->SelectManufacturer(name); }
wxString CDeviceOptionsPresenter::GetDescription() { return m_view->GetDescription(); }
wxString CDeviceOptionsPresenter::GetDeviceName() { return m_view->GetDeviceName(); }
void CDeviceOptionsPresenter::SetDeviceName(const wxString& name) { m_view->SetDeviceName(name); }
void CDeviceOptionsPresenter::SetDescription(const wxString& text) { m_view->SetDescription(text); }

bool CDeviceOptionsPresenter::CheckDeviceSelection() {
  if (!m_model || !m_view) return false;
  const bool valid = m_view->GetDeviceTypeId() >= 0 && m_view->GetManufacturerId() >= 0;
  m_view->EnableOk(valid);
  m_view->ShowError(!valid, valid ? wxString() : TranslateKey("Please select a valid device"));
  return valid;
}

bool CDeviceOptionsPresenter::CheckDeviceName() {
  if (!m_view) return false;
  wxString name = m_view->GetDeviceName();
  // Cuts trailing blanks from a copy, so a name of nothing but spaces is invalid while the field
  // keeps what was typed.
  name.Trim(true);
  const bool valid = !name.empty();
  m_view->EnableOk(valid);
  m_view->ShowError(!valid, TranslateKey("kPrinterNameInvalid"));
  return valid;
}

bool CDeviceOptionsPresenter::CreatePrinter() {
  // Without this feature nothing is created and the caller still gets true.
  if (!SupportedFeatureAdapter().IsFeature12Supported()) return true;
  // A status of an earlier creation must not pass for this one's.
  m_model->SetCreatePrinterStatus(kStatusPending);
  m_model->CreatePrinter(m_view->GetDeviceTypeId());
  CIndefiniteMessageDlg* dialog = m_waitPresenter ? m_waitPresenter->GetDialog() : nullptr;
  if (dialog) {
    StatusWatch watch(m_model, dialog);
    // Started before SetMessage, because these ticks, 20 ms apart, are what closes the window once
    // a status is stored.
    watch.Start(20);
    // A creation that has already finished needs no window. The time limit is not used in this
    // branch.
    if (m_model->GetCreatePrinterStatus() == kStatusPending) m_waitPresenter->SetMessage("Device Creation in Progress");
    watch.Stop();
  } else {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(g_waitLimitMs.load());
    while (m_model->GetCreatePrinterStatus() == kStatusPending && std::chrono::steady_clock::now() < end) {
      // Keeps events flowing while this loop blocks the caller; the argument true makes a nested
      // Yield return quietly. The short sleep keeps the loop from using a full core.
      if (wxTheApp) wxTheApp->Yield(true);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  // Just the status 1 is success. Any other value, including one still pending when the limit ran
  // out, shows the error.
  if (m_model->GetCreatePrinterStatus() == 1) return true;
  m_view->ShowError(true, TranslateKey("kPrinterInfoError"));
  return false;
}

// The lookup goes by name, and the id is not used. An empty name leaves both lists empty, which
// clears the type choice. Otherwise the first type's name is the base for the proposed device
// name, provided both lists have the same length.
void CDeviceOptionsPresenter::LoadDeviceTypes(int /*manufacturerId*/, const wxString& manufacturerName) {
  std::vector<int> ids;
  std::vector<wxString> names;
  if (!manufacturerName.empty()) m_manufacturers.GetPrinters(manufacturerName, ids, names);
  m_view->SetDeviceTypes(ids, names);
  if (!ids.empty() && ids.size() == names.size()) m_view->SetDeviceName(m_model->GetUniqueDeviceName(names.front()));
  Validate();
}

void CDeviceOptionsPresenter::OnManufacturerChoice() {
  LoadDeviceTypes(m_view->GetManufacturerId(), m_view->GetManufacturerName());
}

void CDeviceOptionsPresenter::OnDeviceTypeChoice() {
  // Replaces whatever is in the name field, typed text included. It comes before Validate so that
  // the new name is the one checked.
  m_view->SetDeviceName(m_model->GetUniqueDeviceName(m_view->GetDeviceTypeName()));
  Validate();
}

void CDeviceOptionsPresenter::OnNameText() { Validate(); }

bool CDeviceOptionsPresenter::Validate() {
  CheckDeviceSelection();
  return CheckDeviceName();
}

CDeviceOptionsPresenterEx::CDeviceOptionsPresenterEx(CDeviceOptionsView* view, IModel* model,
                                                     CAddDeviceSettings* settings)
    : CDeviceOptionsPresenter(view, model), m_settings(settings) {}

void CDeviceOptionsPresenterEx::InitalizeView() {
  const int id = m_settings->GetDeviceTypeId();
  // A negative id means that no device type has been stored yet, so the panel starts as in the
  // base class.
  if (id < 0) {
    CDeviceOptionsPresenter::InitalizeView();
    return;
  }
  wxString manufacturer;
  int manufacturerId = -1;
  m_manufacturers.FindPrinter(id, manufacturer, manufacturerId);
  SelectManufacturer(manufacturer);
  LoadDeviceTypes(manufacturerId, manufacturer);
  // The stored values go in after LoadDeviceTypes, which refills the types and may write a
  // proposed name; the other way round, the stored name could be overwritten.
  SelectDeviceType(m_settings->GetDeviceTypeId());
  SetDeviceName(m_settings->GetDeviceName());
  SetDescription(m_settings->GetDescription());
}

void CDeviceOptionsPresenterEx::StoreToSettings() {
  const int id = m_view->GetDeviceTypeId();
  m_settings->SetDeviceTypeId(id);
  m_settings->SetDeviceName(m_view->GetDeviceName());
  m_settings->SetDescription(m_view->GetDescription());
  // Works on the settings' own ticket, for the same type id that was stored above.
  m_model->GetPrinterPortTicket(id, m_settings->GetTicket());
}
