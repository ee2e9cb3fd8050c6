/*
 * Collects one user's device and workflow choices and shows them over the server's state. Handlers
 * write each click into one of two pending maps, then read flags back through those maps to
 * refresh lists and boxes, so a map must be updated before any refresh. Granting a device also
 * grants its default workflow. Workflow choices are keyed by workflow id alone and survive a
 * change of the selected device. SaveChanges sends both maps to the model.
 */
#include "DeviceManagementDlg/DeviceandPresetManagementPresenter.h"

#include "DeviceManagementDlg/DeviceandPresetManagementSubscriber.h"
#include "DeviceManagementDlg/DeviceandPresetManagementView.h"
#include "Localization/TranslationDictionary.h"
#include "Model/IModel.h"

namespace {

// Keeps the order and length of the ids, so names and ids stay parallel as the view requires.
template <class NameOf>
std::vector<wxString> NamesOf(const std::vector<int>& ids, NameOf nameOf) {
  std::vector<wxString> names;
  for (const int id : ids) names.push_back(nameOf(id));
  return names;
}

}  // namespace

CDeviceandPresetManagementPresenter::CDeviceandPresetManagementPresenter(IModel* model,
                                                                         CDeviceandPresetManagementView* view,
                                                                         int userTicketId)
    : m_model(model),
      m_view(view),
      m_subscriber(std::make_unique<CDeviceandPresetManagementSubscriber>(this)),
      m_userTicketId(userTicketId) {
  // Pushed on top, the subscriber sees the view's events first. The view does not own it.
  m_view->PushEventHandler(m_subscriber.get());
}

// Has to run while the view still exists: a window must not be destroyed with a foreign handler on
// its chain. Removing does not delete the subscriber; the unique_ptr does that afterwards.
CDeviceandPresetManagementPresenter::~CDeviceandPresetManagementPresenter() {
  m_view->RemoveEventHandler(m_subscriber.get());
}

int CDeviceandPresetManagementPresenter::UserId() { return m_model->GetUserIdOfTicket(m_userTicketId); }

// Ids {3, 5} with server flags {1, 0} and a pending grant for 5 come out as {1, 1}.
void CDeviceandPresetManagementPresenter::DeviceFlags(std::vector<int>& ids, std::vector<int>& flags) {
  m_model->GetDeviceIDs(ids);
  m_model->GetDeviceConnectionFlags(UserId(), ids, flags);
  OverrideWithPending(ids, flags, m_pendingDevices);
}

void CDeviceandPresetManagementPresenter::WorkflowFlags(int deviceId, std::vector<int>& ids, std::vector<int>& flags) {
  m_model->GetWorkflowIDsOfPrinter(deviceId, ids);
  m_model->GetWorkflowConnectionFlags(UserId(), ids, flags);
  OverrideWithPending(ids, flags, m_pendingWorkflows);
}

void CDeviceandPresetManagementPresenter::InitalizeView() {
  std::vector<int> ids, flags;
  m_model->GetDeviceIDs(ids);
  m_model->GetDeviceConnectionFlags(UserId(), ids, flags);
  m_view->SetDevices(ids, NamesOf(ids, [this](int id) { return m_model->GetDeviceName(id); }), flags);
  UpdateDeviceAccessCheck();
  // Guards both front() calls below: with no device, or without a flag for each, no workflows are
  // shown and no row is selected.
  if (!ids.empty() && ids.size() == flags.size()) {
    ShowWorkflowsOfDevice(ids.front(), flags.front() == 1);
    m_view->SelectDevice(ids.front());
  }
  m_view->ShowMessage(wxEmptyString);
}

void CDeviceandPresetManagementPresenter::ShowWorkflowsOfDevice(int deviceId, bool enable) {
  const int defaultWorkflow = m_model->GetDefaultWorkflow(deviceId);
  std::vector<int> ids, flags;
  WorkflowFlags(deviceId, ids, flags);
  // Clearing first keeps the previous device's workflows from staying when the new device has
  // none.
  m_view->ClearWorkflows();
  m_view->SetWorkflows(ids, NamesOf(ids, [this](int id) { return m_model->GetWorkflowName(id); }), flags,
                       defaultWorkflow);
  m_view->EnableWorkflows(enable);
  // A device without workflows counts as granting them all.
  m_view->SetWorkflowAccess(AllFlagsSet(flags));
}

// A pending choice wins over the server: a device the server reports as 0 but ticked in this
// dialog counts as granted.
bool CDeviceandPresetManagementPresenter::IsDeviceGranted(int deviceId) {
  std::vector<int> ids, flags;
  m_model->GetDeviceIDs(ids);
  m_model->GetDeviceConnectionFlags(UserId(), ids, flags);
  return FlagOf(deviceId, ids, flags, m_pendingDevices) == 1;
}

void CDeviceandPresetManagementPresenter::UpdateDeviceAccessCheck() {
  std::vector<int> ids, flags;
  DeviceFlags(ids, flags);
  m_view->SetDeviceAccess(AllFlagsSet(flags));
}

void CDeviceandPresetManagementPresenter::UpdateWorkflowAccessCheck() {
  std::vector<int> ids, flags;
  WorkflowFlags(m_view->GetSelectedDeviceId(), ids, flags);
  m_view->SetWorkflowAccess(AllFlagsSet(flags));
}

// A device without a default workflow has none to grant.
void CDeviceandPresetManagementPresenter::GrantDefaultWorkflow(int deviceId) {
  const int workflow = m_model->GetDefaultWorkflow(deviceId);
  if (workflow >= 0) m_pendingWorkflows[workflow] = 1;
}

// Reads the rows, not the pending map, so the rows must already show the latest click when this
// runs.
void CDeviceandPresetManagementPresenter::UpdateOkAndMessage() {
  const bool anyGranted = !m_view->GetGrantedDeviceIds().empty();
  m_view->EnableOkButton(anyGranted);
  m_view->ShowMessage(anyGranted ? wxString()
                                 : TranslateKey("You need to grant access to at least one output device."));
}

void CDeviceandPresetManagementPresenter::OnDeviceSelected() {
  const int device = m_view->GetSelectedDeviceId();
  ShowWorkflowsOfDevice(device, IsDeviceGranted(device));
}

void CDeviceandPresetManagementPresenter::OnDeviceAccessChecked() {
  m_view->ApplyDeviceAccessToAll();
  const bool granted = m_view->GetDeviceAccess();
  std::vector<int> ids;
  m_model->GetDeviceIDs(ids);
  // Every device gets a pending entry, even one whose state does not change, so saving sends them
  // all. Taking access away leaves the workflow choices as they are.
  for (const int id : ids) {
    m_pendingDevices[id] = granted ? 1 : 0;
    if (granted) GrantDefaultWorkflow(id);
  }
  const int selected = m_view->GetSelectedDeviceId();
  ShowWorkflowsOfDevice(selected, IsDeviceGranted(selected));
  UpdateOkAndMessage();
}

// Clearing the box over workflows 10, 11 and 12 with default 11 sets all three to 0 and then 11
// back to 1, so the re-grant must follow the loop. If the default is the only workflow, the
// refresh ticks the box again.
void CDeviceandPresetManagementPresenter::OnWorkflowAccessChecked() {
  const int selected = m_view->GetSelectedDeviceId();
  const bool granted = m_view->GetWorkflowAccess();
  std::vector<int> ids;
  m_model->GetWorkflowIDsOfPrinter(selected, ids);
  for (const int id : ids) m_pendingWorkflows[id] = granted ? 1 : 0;
  // The default workflow keeps its access.
  if (!granted) GrantDefaultWorkflow(selected);
  ShowWorkflowsOfDevice(selected, IsDeviceGranted(selected));
}

// Items without a device id are ignored. The choice is stored before anything else because
// IsDeviceGranted and the box update read it back.
void CDeviceandPresetManagementPresenter::OnDeviceItemChecked(bool checked, const wxTreeItemId& item) {
  const int device = m_view->GetDeviceIdOfItem(item);
  if (device < 0) return;
  m_pendingDevices[device] = checked ? 1 : 0;
  if (checked) {
    // Comes before the list is refilled, so that the default workflow already shows as granted.
    GrantDefaultWorkflow(device);
    ShowWorkflowsOfDevice(device, IsDeviceGranted(device));
  }
  m_view->EnableWorkflows(IsDeviceGranted(device));
  UpdateDeviceAccessCheck();
  UpdateOkAndMessage();
}

// Only the box is recomputed; the workflow rows are not refilled.
void CDeviceandPresetManagementPresenter::OnWorkflowItemChecked(bool checked, const wxTreeItemId& item) {
  const int workflow = m_view->GetWorkflowIdOfItem(item);
  if (workflow < 0) return;
  m_pendingWorkflows[workflow] = checked ? 1 : 0;
  UpdateWorkflowAccessCheck();
}

// Nothing is removed from the maps, so another OK after a refusal sends the same choices again.
bool CDeviceandPresetManagementPresenter::SaveChanges() {
  const int userId = UserId();
  std::vector<int> deviceIds, deviceFlags, workflowIds, workflowFlags;
  SplitPending(m_pendingDevices, deviceIds, deviceFlags);
  bool saved = m_model->SetDeviceConnectedUsers(userId, deviceIds, deviceFlags);
  SplitPending(m_pendingWorkflows, workflowIds, workflowFlags);
  // The call stands before "&& saved" so that it runs even if the devices were refused; the other
  // order would skip it.
  saved = m_model->SetWorkflowConnectedUsers(userId, workflowIds, workflowFlags) && saved;
  // The user is marked as modified only when there was a choice to write, even if one of the
  // writes failed.
  if (!m_pendingDevices.empty() || !m_pendingWorkflows.empty())
    saved = m_model->SetUserDevicePermissionsModified(m_userTicketId) && saved;
  if (!saved) m_view->ShowServerFailure();
  return saved;
}
