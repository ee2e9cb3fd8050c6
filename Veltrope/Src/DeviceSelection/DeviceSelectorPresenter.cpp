/*
 * Moves the choice of device, workflow and media preset between the model, the stored settings and
 * the view. InitalizeView fills and selects the device first, because RefreshWorkflowsAndMedia
 * reads the device back from the view and builds the two dependent lists from it. The view is
 * given names to select and returns ids; the settings keep unique ids, so a stored choice is
 * turned into a name on the way. The process-wide CustomTicketFolder is told the device and the
 * preset before a property dialog loads.
 */
#include "DeviceSelectorPresenter.h"

#include <memory>
#include <string>
#include <vector>

#include <wx/busyinfo.h>

#include "Adapter/MediaPresetHelper.h"

#include "CustomTicketFolder.h"
#include "DeviceSelection/PropertiesDialogs.h"
#include "custom_control/ModalSeam.h"
#include "DeviceSelectorSubscriber.h"
#include "DeviceSelectorView.h"
#include "DriverMessage.h"
#include "HelperClass/DriverLogger.h"
#include "Localization/TranslationDictionary.h"
#include "Model/IModel.h"
#include "platform/net.h"
#include "settara/ISettara.h"

namespace {

// The settings hold unique ids as byte strings, the model gives wxString: both are compared as
// UTF-8.
std::string Utf8Text(const wxString& text) { return std::string(text.utf8_str()); }

// The names of the entries, and which of them is the stored one and which the default.
struct NamedList {
  // Runs parallel to names: names[i] belongs to ids[i].
  std::vector<int> ids;
  std::vector<wxString> names;
  // Stays empty when nothing is stored or the stored entry is not in this list.
  wxString storedName;
  wxString defaultName;

  // With "Gloss" stored and "Plain" the default, true gives "Gloss" and false "Plain"; if "Gloss"
  // is not in the list, true gives "Plain" too. With neither, the name is empty and the view takes
  // its first entry.
  const wxString& Choice(bool useStored) const { return useStored && !storedName.empty() ? storedName : defaultName; }
};

// The three callables each take an id, so one pass serves workflows and media presets alike.
template <class Name, class UniqueId, class IsDefault>
NamedList Collect(const std::vector<int>& ids, const std::string& stored, Name name, UniqueId uniqueId,
                  IsDefault isDefault) {
  NamedList list;
  list.ids = ids;
  for (const int id : ids) {
    const wxString entry = name(id);
    list.names.push_back(entry);
    // An empty stored id means no stored choice and must not match an entry whose own unique id is
    // empty.
    if (!stored.empty() && Utf8Text(uniqueId(id)) == stored) list.storedName = entry;
    if (isDefault(id)) list.defaultName = entry;
  }
  return list;
}

}  // namespace

CDeviceSelectorPresenter::CDeviceSelectorPresenter(CDeviceSelectorView* view, IModel* model)
    : m_view(view), m_model(model), m_subscriber(new CDeviceSelectorSubscriber(this)) {
  // On top of the view's handlers the subscriber sees the control events before the view does.
  m_view->PushEventHandler(m_subscriber);
}

CDeviceSelectorPresenter::~CDeviceSelectorPresenter() {
  // The subscriber has to leave the handler chain before it is deleted, and while the view still
  // lives; false leaves the deletion to the next line.
  m_view->PopEventHandler(false);
  delete m_subscriber;
  // The dialogs have no parent to delete them. Destroy puts the deletion off until their pending
  // events are handled; a dialog that was not opened is null.
  if (m_workflowDialog != nullptr) m_workflowDialog->Destroy();
  if (m_mediaDialog != nullptr) m_mediaDialog->Destroy();
}

// Runs again after another login, so the user id and the devices are asked for anew.
bool CDeviceSelectorPresenter::InitalizeView() {
  ISettara* config = GetSettara();
  const int userId = m_model->GetLoggedInUserId();
  const std::string stored = config->GetOutputDeviceUniqueId();
  std::vector<int> devices;
  m_model->GetDeviceIDsOfUser(userId, devices);
  // The view keeps what it showed before; whether its controls stay usable is left to the caller.
  // The whole stored choice is dropped, since a workflow or media preset means nothing without its
  // device.
  if (devices.empty()) {
    CLogger::GetInstance()->Log(0, "CDeviceSelectorPresenter::InitalizeView(): No devices configured. Exiting... ");
    ShowErrorMessage(TranslateKey("No Devices configured yet"), "ZANTREL TARVO UNIVERSAL DRIVER");
    config->SetOutputDeviceUniqueId("");
    config->SetWorkflowUniqueId("");
    config->SetMediaUniqueId("");
    return false;
  }
  std::vector<wxString> names;
  wxString storedName;
  for (const int id : devices) {
    names.push_back(m_model->GetDeviceName(id));
    if (!stored.empty() && Utf8Text(m_model->GetDeviceUniqueID(id)) == stored) storedName = names.back();
  }
  m_view->FillDevices(names, devices);
  // An empty name selects the first device, so one is selected before the workflows and media are
  // looked up.
  m_view->SelectDevice(storedName);
  m_view->SetServerLabel(GetServerDisplayName());
  // Must come before the refresh: this enables both lists, and the refresh then disables one that
  // has no entries.
  m_view->EnableControls(true);
  RefreshWorkflowsAndMedia(true);
  return true;
}

wxString CDeviceSelectorPresenter::GetServerDisplayName() {
  wxString address = m_model->GetServerConnectionName();
  if (address.Freq('.') != 3) {
    // A name that cannot be resolved is shown as it is.
    if (const auto resolved = plat::resolveIPv4(Utf8Text(address))) address = wxString::FromUTF8(*resolved);
  }
  return m_model->GetServerName() + "(" + address + ")";
}

void CDeviceSelectorPresenter::RefreshWorkflowsAndMedia(bool useStored) {
  ISettara* config = GetSettara();
  const int userId = m_model->GetLoggedInUserId();
  const int deviceId = m_view->GetSelectedDeviceId();
  const wxString deviceName = m_model->GetDeviceName(deviceId);
  if (!deviceName.empty()) m_view->SetDeviceToolTip(deviceName);
  // SaveCustomTicket throws without a device GUID, so the record follows the selected device here,
  // before a property dialog can be opened for it.
  CustomTicketFolder::GetInstance().SetDeviceGUID(m_model->GetDeviceUniqueID(deviceId));

  std::vector<int> workflowIds;
  m_model->GetWorkflowIDsOfPrinterForUser(userId, deviceId, workflowIds);
  const NamedList workflows = Collect(
      workflowIds, config->GetWorkflowUniqueId(), [&](int id) { return m_model->GetWorkflowName(id); },
      [&](int id) { return m_model->GetWorkflowUniqueID(id); }, [&](int id) { return m_model->IsDefaultWorkflow(id); });
  m_view->FillWorkflows(workflows.ids, workflows.names);
  m_view->SelectWorkflow(workflows.Choice(useStored));

  std::vector<int> mediaIds;
  // Media presets depend on the device alone, workflows on the user as well.
  CMediaPresetHelper().GetMediaPresetIDsOfPrinter(deviceId, mediaIds);
  const NamedList media = Collect(
      mediaIds, config->GetMediaUniqueId(), [&](int id) { return m_model->GetMediaPresetName(id); },
      [&](int id) { return m_model->GetMediaPresetUniqueID(id); },
      [&](int id) { return m_model->IsDefaultMediaPreset(id); });
  m_view->FillMedia(media.ids, media.names);
  // Selecting from code sends no choice event, so OnWorkflowChanged does not run and the stored
  // media preset is not replaced by the one the workflow links to.
  m_view->SelectMedia(media.Choice(useStored));
}

// If workflow 12 links to preset 7 named "Matte", "Matte" is looked up in the media list. A name
// not in the list leaves the selection as it was; an empty name selects the first entry.
void CDeviceSelectorPresenter::OnWorkflowChanged() {
  const int mediaId = m_model->GetWorkflowMediaPresetId(m_view->GetSelectedWorkflowId());
  m_view->SelectMedia(m_model->GetMediaPresetName(mediaId));
}

namespace {

// Without a parent the toolkit knows no window to open it over: it opens centred on the window
// the user opened it from.
void CentreOnOpener(wxDialog& dialog, wxWindow* opener) {
  wxWindow* const top = opener != nullptr ? wxGetTopLevelParent(opener) : nullptr;
  if (top == nullptr || !top->IsShown()) return;
  const wxRect over = top->GetScreenRect();
  const wxSize size = dialog.GetSize();
  // An opener at x 100 and 800 wide puts a dialog 500 wide at 100 + 300 / 2 = 250. A wider dialog
  // starts left of its opener, as the difference is negative.
  dialog.Move(over.x + (over.width - size.x) / 2, over.y + (over.height - size.y) / 2);
}

// Made with no parent on first use; kept for the presenter's life.
template <class Dialog>
Dialog* MakeDialog(const char* titleKey) {
  auto* const dialog = new Dialog();
  dialog->Create(nullptr, wxID_ANY, TranslateKey(titleKey), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
                 "CMediaPropertiesDlg");
  return dialog;
}

}  // namespace

int CDeviceSelectorPresenter::OpenMediaProperties() {
  CDeviceDetails details;
  auto busy = std::make_unique<wxBusyInfo>(TranslateKey("Working, please wait..."));
  details.m_iDeviceId = m_view->GetSelectedDeviceId();
  details.m_iMediaId = m_view->GetSelectedMediaId();
  // The custom ticket functions take the unique id from this record, so it is set before the
  // dialog loads.
  CustomTicketFolder::GetInstance().SetMediaUniqueId(GetMediaUniqueId(details.m_iMediaId));
  if (m_mediaDialog == nullptr) m_mediaDialog = MakeDialog<CMediaPropertiesDlg>("Media");
  // The kept dialog still holds the preset of its last opening, so it is loaded on each call.
  m_mediaDialog->Init(details, m_model);
  // The busy window must be gone before the modal loop starts, or it would stay up until the
  // dialog is closed.
  busy.reset();
  CentreOnOpener(*m_mediaDialog, m_view);
  return ShowModalDialog(*m_mediaDialog);
}

// Same order as for media: record, load, end the busy window, centre, show. The media id in the
// details stays -1.
int CDeviceSelectorPresenter::OpenWorkflowProperties() {
  CDeviceDetails details;
  auto busy = std::make_unique<wxBusyInfo>(TranslateKey("Working, please wait..."));
  details.m_iDeviceId = m_view->GetSelectedDeviceId();
  details.m_iWorkflowId = m_view->GetSelectedWorkflowId();
  CustomTicketFolder::GetInstance().SetWorkflowUniqueId(GetWorkflowUniqueId(details.m_iWorkflowId));
  if (m_workflowDialog == nullptr) m_workflowDialog = MakeDialog<CWorkflowPropertiesDlg>("Workflow");
  m_workflowDialog->Init(details, m_model);
  busy.reset();
  CentreOnOpener(*m_workflowDialog, m_view);
  return ShowModalDialog(*m_workflowDialog);
}

// A negative id is the view's "nothing selected"; the model is not asked about it.
wxString CDeviceSelectorPresenter::GetDeviceUniqueId(int id) { return id < 0 ? wxString() : m_model->GetDeviceUniqueID(id); }
wxString CDeviceSelectorPresenter::GetWorkflowUniqueId(int id) {
  return id < 0 ? wxString() : m_model->GetWorkflowUniqueID(id);
}
wxString CDeviceSelectorPresenter::GetMediaUniqueId(int id) {
  return id < 0 ? wxString() : m_model->GetMediaPresetUniqueID(id);
}
