/*
 * Builds the devices view and keeps the bar on the left in step with the pages on the right. A
 * selection first arrives as a changing event, which the prompt for unsaved changes can veto, then
 * as a changed event, which swaps the shown manager, clears competing selections and loads a
 * ticket. Creations and deletions are handed to the model, and the bar is rebuilt when their
 * notification comes in. A rebuild replaces the whole bar with its lists, so it is put off while a
 * menu or dialog runs a loop of its own.
 */
#include "PropertyInspector/DevicePresetsPanel.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/dir.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/wupdlock.h>

#include "Adapter/MediaPresetHelper.h"
#include "Adapter/QorvikWorkflowDetailsAdapter.h"
#include "Adapter/TicketTypes.h"
#include "Adapter/ToUpperLocaleAware.h"
#include "CustomControl/AnalyticControls.h"
#include "CustomControl/CaptionBar.h"
#include "CustomControl/CaptionBarEvent.h"
#include "CustomControl/CaptionBarStyle.h"
#include "CustomControl/FoldPanelBar.h"
#include "CustomControl/WaitDialog.h"
#include "Dialogs/IndefiniteMessageDlgPresenter.h"
#include "Dialogs/InfoPopup.h"
#include "Dialogs/SaveConfirmationPopup.h"
#include "Dialogs/ServerFailurePopup.h"
#include "Event/Broadcaster.h"
#include "Event/ServerNotification.h"
#include "Event/ViewEvents.h"
#include "HelperClass/UiResources.h"
#include "Localization/TranslationDictionary.h"
#include "MediaPropertyPages/MediaPresetsPropertyManager.h"
#include "MenuCommands/MediaPresetCommand.h"
#include "Model/IModel.h"
#include "PresetPrompts.h"
#include "PropertiesBase/PropertyPage.h"
#include "PropertyInspector/DeviceMenu.h"
#include "PropertyInspector/DevicePropertyManager.h"
#include "PropertyInspector/MediaPresetListCtrl.h"
#include "PropertyInspector/PresetListShared.h"
#include "PropertyInspector/WorkflowPresetListCtrl.h"
#include "PropertyPages/WorkspacePresetsPropertyManager.h"
#include "Quillet/Quillet.h"
#include "RestoreEnvironmentDlg/RestoreEnvironmentDlg.h"
#include "SaveEnvironmentDlg/SaveAsEnvironmentDlg.h"
#include "WorkflowPresetTemplateDlg/WorkflowPresetTemplateDlg.h"
#include "Wizards/AddDeviceWizard.h"
#include "custom_control/ModalSeam.h"

using preset_prompts::Confirm;
using preset_prompts::ShowMessage;

wxDEFINE_EVENT(wxEVT_DEVICE_BAR_RELAYOUT, wxCommandEvent);

// A table entry of any id for a handler taking the event's own class.
#define DEVICES_VIEW_EVT(type, eventClass, func) \
  wx__DECLARE_EVT0(type, wxEVENT_HANDLER_CAST(void (wxEvtHandler::*)(eventClass&), func))

namespace {

constexpr int kWorkflowListId = 1411;
constexpr int kMediaListId = 1412;
constexpr int kBarWidth = 300;
// Printer types whose devices take no new media presets.
constexpr int kNoMediaPrinterTypes[] = {5, 8, 15};

const char kDeviceNameKey[] = "Output/Prn/Info/Manufacturer/PrnName";
// With the names, the model's word on the queued deletions.
const char kDeleteStatusKey[] = "Delete/Status";
// The constructor registers this null-terminated array and the destructor unregisters the same
// one, so the two cannot drift apart.
const char* const kNameKeys[] = {kDeviceNameKey, "Workflow/Name", "MediaPreset/Name", kDeleteStatusKey, nullptr};

// Reads back the id that FillDeviceBar attached to the caption as user data. The result is -1 for
// a panel that is not valid or whose data is of another type.
int DeviceIdOf(const CFoldPanel& panel) {
  const auto* const data =
      panel.IsOk() ? dynamic_cast<const CFoldPanelItemData*>(panel.GetParent()->GetUserData()) : nullptr;
  return data ? data->GetId() : -1;
}

wxStaticText* ListHeading(wxWindow* parent, const char* key) {
  auto* const heading = new wxStaticText(parent, wxID_ANY, TranslateKey(key));
  heading->SetForegroundColour(wxColour(90, 93, 103));
  return heading;
}

// The pages are created before the model and the layout are applied to them. The manager ends up
// hidden, so GetShownManager finds none until ShowManager is first called.
template <class Manager>
Manager* MakeManager(wxWindow* parent, IModel* model) {
  auto* const manager = new Manager(parent);
  manager->CreateCtrls();
  manager->SetModel(model);
  manager->ApplyWorkspaceLayout();
  manager->Hide();
  return manager;
}

}  // namespace

// ---- one device's lists

CDevicePresetPanel::CDevicePresetPanel(wxWindow* parent, int deviceId, IModel* model,
                                       CModelPresetCommandHandler* workflowHandler,
                                       CModelMediaPresetCommandHandler* mediaHandler)
    : wxPanel(parent, wxID_ANY) {
  SetBackgroundColour(*wxWHITE);
  m_workflows = new CWorkflowPresetListCtrl(this, kWorkflowListId, deviceId, model, workflowHandler);
  m_media = new CMediaPresetListCtrl(this, kMediaListId, deviceId, model, mediaHandler);
  std::vector<int> workflows, media;
  std::vector<wxString> workflowNames, mediaNames;
  // Ids and names are filled in step, so names[i] belongs to ids[i]. Without a model both lists
  // are shown empty.
  if (model) {
    model->GetWorkflowIDsOfPrinter(deviceId, workflows);
    for (const int id : workflows) workflowNames.push_back(model->GetWorkflowName(id));
    CMediaPresetHelper().GetMediaPresetIDsOfPrinter(deviceId, media);
    for (const int id : media) mediaNames.push_back(model->GetMediaPresetName(id));
  }
  m_workflows->ShowPresets(workflows, workflowNames);
  m_media->ShowPresets(media, mediaNames);
  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(ListHeading(this, "Workflows"), 0, wxLEFT | wxTOP, 5);
  sizer->Add(m_workflows, 0, wxEXPAND);
  sizer->Add(ListHeading(this, "Media"), 0, wxLEFT, 5);
  sizer->Add(m_media, 0, wxEXPAND);
  SetSizer(sizer);
  // The bar sizes its sections once the lists are filled.
  QueueEvent(new wxCommandEvent(wxEVT_DEVICE_BAR_RELAYOUT, GetId()));
}

// ---- the view

wxBEGIN_EVENT_TABLE(CDevicePresetsPanel, wxPanel)
  EVT_BUTTON(kAddDeviceButtonId, CDevicePresetsPanel::OnAddDevice)
  EVT_BUTTON(kDeleteDevicesButtonId, CDevicePresetsPanel::OnDeleteDevices)
  EVT_BUTTON(kImportEnvironmentButtonId, CDevicePresetsPanel::OnImportEnvironment)
  wx__DECLARE_EVT1(EVT_CAPTIONBAR_SELECTION_CHANGED, kDeviceBarId,
                   FBCaptionBarEventHandler(CDevicePresetsPanel::OnDeviceSelected))
  wx__DECLARE_EVT1(EVT_CAPTIONBAR_SELECTION_CHANGING, kDeviceBarId,
                   FBCaptionBarEventHandler(CDevicePresetsPanel::OnVetoCaptionIfPendingChanges))
  wx__DECLARE_EVT1(EVT_CAPTIONBAR_CONTEXT_MENU, kDeviceBarId,
                   FBCaptionBarEventHandler(CDevicePresetsPanel::OnDeviceContextMenu))
  DEVICES_VIEW_EVT(wxEVT_PRESET_SEL_CHANGED, wxPresetEvent, CDevicePresetsPanel::OnWorkflowSelected)
  DEVICES_VIEW_EVT(wxEVT_PRESET_SEL_CHANGING, wxNotifyEvent, CDevicePresetsPanel::OnVetoIfPendingChanges)
  DEVICES_VIEW_EVT(wxEVT_MEDIA_PRESET_SEL_CHANGED, wxMediaPresetEvent, CDevicePresetsPanel::OnMediaSelected)
  DEVICES_VIEW_EVT(wxEVT_MEDIA_PRESET_SEL_CHANGING, wxNotifyEvent, CDevicePresetsPanel::OnVetoIfPendingChanges)
  DEVICES_VIEW_EVT(wxEVT_PRESET_NEW, wxPresetListCtrlEvent, CDevicePresetsPanel::OnNewWorkflow)
  DEVICES_VIEW_EVT(wxEVT_PRESET_REMOVE, wxRemovePresetEvent, CDevicePresetsPanel::OnRemoveWorkflows)
  DEVICES_VIEW_EVT(wxEVT_MEDIA_PRESET_NEW, wxMediaPresetListCtrlEvent, CDevicePresetsPanel::OnNewMedia)
  DEVICES_VIEW_EVT(wxEVT_MEDIA_PRESET_REMOVE, wxRemoveMediaPresetEvent, CDevicePresetsPanel::OnRemoveMedia)
  EVT_COMMAND(wxID_ANY, wxEVT_DEVICE_BAR_RELAYOUT, CDevicePresetsPanel::OnRelayoutDeviceBar)
  EVT_MENU(wxID_ANY, CDevicePresetsPanel::OnDeviceMenu)
  EVT_BUTTON(kAddFirstDeviceButtonId, CDevicePresetsPanel::OnAddDevice)
  EVT_SIZE(CDevicePresetsPanel::OnSize)
  EVT_IDLE(CDevicePresetsPanel::OnIdle)
  EVT_COMMAND(wxID_ANY, VT_EVT_SERVER_NOTIFICATION, CDevicePresetsPanel::OnServerNotification)
  EVT_COMMAND(wxID_ANY, VT_EVT_UPDATE_VIEW, CDevicePresetsPanel::OnNameChanged)
wxEND_EVENT_TABLE()

CDevicePresetsPanel::CDevicePresetsPanel(wxWindow* parent, IModel* model, wxWindowID id, const wxPoint& position,
                                         const wxSize& size, long style, const wxString& name)
    : wxPanel(parent, id, position, size, style, name),
      m_busyPresenter(std::make_unique<CIndefiniteMessageDlgPresenter>()),
      m_model(model),
      m_workflowHandler(std::make_unique<CModelPresetCommandHandler>(model)),
      m_mediaHandler(std::make_unique<CModelMediaPresetCommandHandler>(model)),
      m_ownLoop(wxEventLoopBase::GetActive()) {
  SetBackgroundColour(*wxWHITE);
  auto* const factory = GetAnalyticControlFactory();
  m_barSizer = new wxBoxSizer(wxVERTICAL);
  m_addFirstDeviceButton = factory->CreateFlatButton(this, kAddFirstDeviceButtonId, TranslateKey("New Output Device"),
                                                     wxDefaultPosition, wxDefaultSize, "New Output Device|Tab:Devices");
  m_barSizer->Add(m_addFirstDeviceButton, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 10);
  auto* const buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(factory->CreateFlatButton(this, kAddDeviceButtonId, TranslateKey("Add"), wxDefaultPosition,
                                         wxDefaultSize, "Add Device|Tab:Devices"),
               0, wxALL, 5);
  buttons->Add(factory->CreateFlatButton(this, kDeleteDevicesButtonId, TranslateKey("Delete"), wxDefaultPosition,
                                         wxDefaultSize, "Delete Device|Tab:Devices"),
               0, wxALL, 5);
  buttons->Add(factory->CreateFlatButton(this, kImportEnvironmentButtonId, TranslateKey("Import Environment"),
                                         wxDefaultPosition, wxDefaultSize, "Import Environment|Tab:Devices"),
               0, wxALL, 5);
  auto* const left = new wxBoxSizer(wxVERTICAL);
  left->Add(m_barSizer, 1, wxEXPAND);
  left->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL);

  // Null up to here, which is why OnSize tests it: a size event may come in while the view is
  // still being built.
  m_rightWindow = new wxPanel(this, wxID_ANY);
  m_rightWindow->SetBackgroundColour(*wxWHITE);
  m_deviceManager = MakeManager<CDevicePropertyManager>(m_rightWindow, m_model);
  m_workflowManager = MakeManager<CWorkspacePresetsPropertyManager>(m_rightWindow, m_model);
  m_mediaManager = MakeManager<CMediaPresetsPropertyManager>(m_rightWindow, m_model);
  // Starts empty; ShowManager puts the one visible manager into it.
  m_rightSizer = new wxBoxSizer(wxVERTICAL);
  m_rightWindow->SetSizer(m_rightSizer);

  auto* const top = new wxBoxSizer(wxHORIZONTAL);
  top->Add(left, 0, wxEXPAND | wxALL, 5);
  top->Add(m_rightWindow, 1, wxEXPAND);
  SetSizer(top);

  // Comes before the registrations below because the handlers they bring into play work on
  // m_deviceBar.
  FillDeviceBar({});
  // The event type is made when the library loads: read here, not in a static initialiser.
  const int notifications[] = {VT_EVT_SERVER_NOTIFICATION, -1};
  Broadcaster::GetInstance()->RegisterEvents(notifications, this);
  Broadcaster::GetInstance()->RegisterKeyListeners(kNameKeys, this);
  // Off until now, so ConfirmPendingChanges lets everything through while the view is being set
  // up.
  m_trackChanges = true;
  Layout();
}

// Takes back both registrations, so that the broadcaster does not go on sending to a view that is
// gone.
CDevicePresetsPanel::~CDevicePresetsPanel() {
  Broadcaster::GetInstance()->UnregisterKeyListeners(kNameKeys, this);
  const int notifications[] = {VT_EVT_SERVER_NOTIFICATION, -1};
  Broadcaster::GetInstance()->UnregisterEvents(notifications, this);
}

// ---- the bar

void CDevicePresetsPanel::FillDeviceBar(const std::vector<int>& selected) {
  // Makes a complete new bar next to the old one, swaps it in and then restores the selection. The
  // lock holds back painting until the method returns, so the steps in between are not seen.
  wxWindowUpdateLocker freeze(this);
  auto* const bar = new CFoldPanelBar(this, kDeviceBarId, LoadIcon("arrow-collapsed.png", wxBITMAP_TYPE_PNG),
                                      LoadIcon("arrow-expanded.png", wxBITMAP_TYPE_PNG), wxDefaultPosition,
                                      wxSize(kBarWidth, -1), wxTAB_TRAVERSAL | wxNO_BORDER | wxVERTICAL,
                                      kFoldBarControlSelect);
  bar->SetBackgroundColour(*wxWHITE);
  std::vector<int> devices;
  // Without a model the list stays empty, the loop below does not run and the bar is left without
  // captions.
  if (m_model) m_model->GetDeviceIDs(devices);
  std::map<int, CDevicePresetPanel*> panels;
  for (const int device : devices) {
    // The item data ties the caption to its device; DeviceIdOf and DeviceOf depend on it.
    const CFoldPanel fold = bar->AddFoldPanel(m_model->GetDeviceName(device), new CFoldPanelItemData(device), false,
                                              ListCaptionStyle());
    // The lists of all devices share the view's two command handlers, which stay the same from one
    // refill to the next.
    auto* const presets = new CDevicePresetPanel(fold.GetParent(), device, m_model, m_workflowHandler.get(),
                                                 m_mediaHandler.get());
    bar->AddFoldPanelWindow(fold, presets);
    panels[device] = presets;
  }
  if (m_deviceBar) {
    // The sizer must let go of the old bar before that is destroyed. The old preset panels go with
    // it, so pointers from GetPresetPanel do not survive a refill.
    m_barSizer->Replace(m_deviceBar, bar);
    m_deviceBar->Destroy();
  } else {
    m_barSizer->Add(bar, 1, wxEXPAND);
  }
  m_deviceBar = bar;
  m_presetPanels = std::move(panels);
  // Visible just while there is no device: the refill after the first one is created hides it
  // again.
  m_barSizer->Show(m_addFirstDeviceButton, devices.empty());
  // Through the bar's own selection, so that it knows what is selected.
  m_refilling = true;
  bool first = true;
  for (size_t i = 0; i < bar->GetCount(); ++i) {
    const CFoldPanel fold = bar->GetFoldPanel(i);
    // A selected device that has been deleted has no caption in the new bar and so drops out of
    // the selection.
    if (std::find(selected.begin(), selected.end(), DeviceIdOf(fold)) == selected.end()) continue;
    // With {4, 9} selected and captions 2, 4, 9, caption 2 is skipped, 4 is selected with false as
    // the last argument and 9 with true. That sets the first selected caption apart from those
    // that join it.
    fold.GetParent()->GetCaptionBar()->Select(true, true, !first);
    first = false;
  }
  m_refilling = false;
  Layout();
}

// A dialog or menu opened by a list's handler runs a loop of its own while the list's handler
// waits on the stack: the lists are rebuilt once that loop has ended.
bool CDevicePresetsPanel::InNestedLoop() const {
  // m_ownLoop is the loop that was active when the view was constructed; another active one means
  // that a dialog or menu is running on top of it.
  if (wxEventLoopBase::GetActive() != m_ownLoop) return true;
  // The view's own top-level window is left out of the search, since it may itself be a modal
  // dialog and would then block reloads for good.
  const wxWindow* const own = wxGetTopLevelParent(const_cast<CDevicePresetsPanel*>(this));
  for (const wxWindow* window : wxTopLevelWindows)
    if (const auto* dialog = wxDynamicCast(window, wxDialog); dialog && dialog != own && dialog->IsModal()) return true;
  return false;
}

// Requests made inside a nested loop collapse into one flag: three notifications arriving while a
// dialog is open lead to a single refill afterwards.
void CDevicePresetsPanel::ReloadDevices() {
  if (InNestedLoop()) {
    m_reloadPending = true;
    return;
  }
  m_reloadPending = false;
  // The argument is worked out first, so the selection is read from the old bar before
  // FillDeviceBar replaces it.
  FillDeviceBar(GetSelectedDevices());
}

// Idle events also come while a nested loop runs. ReloadDevices then finds itself nested again and
// leaves the flag set for a later idle event.
void CDevicePresetsPanel::OnIdle(wxIdleEvent& event) {
  event.Skip();
  if (m_reloadPending) ReloadDevices();
}

// Null for a device that had no caption at the last refill.
CDevicePresetPanel* CDevicePresetsPanel::GetPresetPanel(int deviceId) const {
  const auto found = m_presetPanels.find(deviceId);
  return found == m_presetPanels.end() ? nullptr : found->second;
}

// The selection of a caption is kept by its caption bar.
std::vector<int> CDevicePresetsPanel::GetSelectedDevices() const {
  std::vector<int> devices;
  for (size_t i = 0; i < m_deviceBar->GetCount(); ++i) {
    const CFoldPanel fold = m_deviceBar->GetFoldPanel(i);
    if (fold.IsOk() && fold.GetParent()->IsSelected()) devices.push_back(DeviceIdOf(fold));
  }
  return devices;
}

// -1 for a caption that is not one of the devices'.
int CDevicePresetsPanel::DeviceOf(const FBCaptionBarEvent& event) const {
  // The tag is cast without a check, so the bar's events must carry a fold item there. An item
  // under another parent than this bar's inner panel is not taken for a device.
  const auto* const item = static_cast<const CFoldPanelItem*>(event.GetTag());
  if (!item || item->GetParent() != m_deviceBar->GetInnerPanel()) return -1;
  const auto* const data = dynamic_cast<const CFoldPanelItemData*>(item->GetUserData());
  return data ? data->GetId() : -1;
}

// IsShown tells a window's own state, not whether its parents are visible, so the answer also
// holds while the whole view is hidden.
CPropertyManager* CDevicePresetsPanel::GetShownManager() const {
  for (CPropertyManager* manager : {static_cast<CPropertyManager*>(m_deviceManager),
                                    static_cast<CPropertyManager*>(m_workflowManager),
                                    static_cast<CPropertyManager*>(m_mediaManager)})
    if (manager->IsShown()) return manager;
  return nullptr;
}

// The others are hidden and the sizer emptied; no window is destroyed.
void CDevicePresetsPanel::ShowManager(CPropertyManager* manager) {
  // Going from one device to another keeps the manager in place; just its ticket changes.
  if (GetShownManager() == manager) return;
  for (CPropertyManager* other : {static_cast<CPropertyManager*>(m_deviceManager),
                                  static_cast<CPropertyManager*>(m_workflowManager),
                                  static_cast<CPropertyManager*>(m_mediaManager)})
    if (other != manager) other->Hide();
  // Passing true would delete the managers, which the view keeps and shows again later.
  m_rightSizer->Clear(false);
  m_rightSizer->Add(manager, 1, wxEXPAND);
  manager->Show();
  // The sizer's content has changed without a resize, so the new manager gets its size here.
  m_rightWindow->Layout();
}

// Clears the lists of all devices but the given one. With devices 2 and 5, passing 5 clears the
// list of 2, while -1 matches neither and clears both.
void CDevicePresetsPanel::UnselectWorkflowLists(int deviceId) {
  for (const auto& [device, panel] : m_presetPanels)
    if (device != deviceId) panel->GetWorkflowList()->UnselectAll();
}

// Works as UnselectWorkflowLists does, -1 included.
void CDevicePresetsPanel::UnselectMediaLists(int deviceId) {
  for (const auto& [device, panel] : m_presetPanels)
    if (device != deviceId) panel->GetMediaList()->UnselectAll();
}

// ---- pending changes

bool CDevicePresetsPanel::ConfirmPendingChanges() {
  if (!m_trackChanges) return false;
  if (!m_workflowManager->IsModified() && !m_deviceManager->IsModified() && !m_mediaManager->IsModified())
    return false;
  CSaveConfirmationPopup popup(this, wxID_ANY, ToUpperLocaleAware(TranslateKey("kConfirm")),
                               TranslateKey("SaveChangesConfirm"), TranslateKey("Cancel"), TranslateKey("Yes"),
                               TranslateKey("No"), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
                               "CSaveConfirmationPopup");
  // Checks, saves and discards all go through the managers in this order.
  CPropertyManager* const managers[] = {m_workflowManager, m_deviceManager, m_mediaManager};
  switch (ShowModalDialog(popup)) {
    case kPopupCancel:
      return true;
    case kConfirmSave:
      // Validation and the apply check run over all three managers before the first one saves, so
      // a page that fails either of them stops the action with nothing saved yet.
      for (CPropertyManager* manager : managers)
        if (!manager->ValidatePages()) return true;
      for (CPropertyManager* manager : managers)
        if (!manager->CanApplyPages()) return true;
      // A failure at this stage also abandons the action, but managers earlier in the order have
      // saved by then. If the device manager fails, the workflow changes are already stored and
      // the media manager has not been asked.
      for (CPropertyManager* manager : managers)
        if (!manager->ValidateAndSave()) return true;
      return false;
    case kConfirmDiscard:
      for (CPropertyManager* manager : managers) manager->Discard();
      return false;
    default:
      return false;
  }
}

// Serves the workflow and the media lists alike, as both changing events are wxNotifyEvents. The
// veto tells the sender to leave the selection as it was.
void CDevicePresetsPanel::OnVetoIfPendingChanges(wxNotifyEvent& event) {
  if (ConfirmPendingChanges()) event.Veto();
}

void CDevicePresetsPanel::OnVetoCaptionIfPendingChanges(FBCaptionBarEvent& event) {
  // A refill selects captions by itself; without this test a server notification could bring up
  // the prompt for unsaved changes.
  if (m_refilling) return;
  OnVetoIfPendingChanges(event);
}

bool CDevicePresetsPanel::DeviceManagerModified() { return m_deviceManager->IsModified(); }

// ---- devices

void CDevicePresetsPanel::OnAddDevice(wxCommandEvent&) {
  if (!m_model || ConfirmPendingChanges()) return;
  // Set before the wizard starts, because the notification that clears it may arrive while the
  // wizard is still open.
  m_deviceCreationPending = true;
  CIndefiniteMessageDlg wait(this, wxID_ANY, ToUpperLocaleAware(TranslateKey("kWait")), "progress_bar.gif");
  // The presenter gets a pointer to a dialog on the stack. The inner block ends the wizard, which
  // uses the presenter, and the pointer is taken back before the dialog goes out of scope.
  m_busyPresenter->SetDialog(&wait);
  {
    CAddDeviceWizard wizard(this, m_model, m_busyPresenter.get(), -1,
                            ToUpperLocaleAware(TranslateKey("New Output Device")), wxNullBitmap, wxDefaultPosition,
                            wxDEFAULT_DIALOG_STYLE);
    // If a creation did start, the flag is left for OnServerNotification to clear.
    if (!wizard.WasDeviceCreationStarted()) m_deviceCreationPending = false;
  }
  m_busyPresenter->SetDialog(nullptr);
}

void CDevicePresetsPanel::OnDeleteDevices(wxCommandEvent&) { DeleteSelectedDevices(); }

// Every check covers the whole selection before anything is deleted, so one device with jobs or
// with an active workflow keeps the others from being deleted too.
void CDevicePresetsPanel::DeleteSelectedDevices() {
  if (!m_model || ConfirmPendingChanges()) return;
  const std::vector<int> devices = GetSelectedDevices();
  if (devices.empty()) {
    // With no captions at all there is nothing to select, so the command ends without a message.
    if (m_deviceBar->GetCount() > 0) ShowMessage(this, "Please select a valid device.");
    return;
  }
  for (const int device : devices)
    if (m_model->DoesTarvoDeviceReferencesJobs(device))
      return ShowMessage(this, "The device you are trying to delete has jobs in it.");
  for (const int device : devices) {
    std::vector<int> workflows;
    m_model->GetWorkflowIDsOfPrinter(device, workflows);
    for (const int workflow : workflows)
      if (m_model->GetWorkflowInputState(workflow))
        return ShowMessage(this, "Please deactivate the workflow before deleting");
  }
  if (!Confirm(this, "Are you sure you want to delete selected device(s)?")) return;
  // Cleared before the deletion is queued, so that a status other than 0 found later by
  // TellRefusedDeletion belongs to this deletion and not to an earlier one.
  m_model->SetDeleteStatus(0);
  m_model->DeleteDevices(devices);
}

void CDevicePresetsPanel::OnDeviceSelected(FBCaptionBarEvent& event) {
  // Without this a refill would switch the right side to the device pages even while the user is
  // working on a workflow or a media preset.
  if (m_refilling) return;
  wxWindowUpdateLocker freeze(this);
  ShowManager(m_deviceManager);
  // No device has the id -1, so this and the next call clear the lists of all devices: the right
  // side now belongs to a device.
  UnselectWorkflowLists(-1);
  UnselectMediaLists(-1);
  const int device = DeviceOf(event);
  // With several captions selected, the pages show the device of the latest event. For a caption
  // that is no device's the ticket loaded before stays.
  if (device >= 0) m_deviceManager->LoadTicket(TT_OUTPUTDEVICE, device);
}

void CDevicePresetsPanel::OnDeviceContextMenu(FBCaptionBarEvent& event) {
  const int device = DeviceOf(event);
  if (!m_model || device < 0) return;
  // The device under the pointer decides about New Media and whether a menu appears; the commands
  // themselves are run by OnDeviceMenu on the selected captions.
  CDeviceMenu menu;
  const int printerType = m_model->GetDevicePrinterType(device);
  // Type 8 is found in the array, so the comparison gives false and the item is disabled; type 6
  // is not found and leaves it enabled.
  menu.EnableNewMedia(std::find(std::begin(kNoMediaPrinterTypes), std::end(kNoMediaPrinterTypes), printerType) ==
                      std::end(kNoMediaPrinterTypes));
  // Renaming and saving the environment are offered only while the device pages hold no unsaved
  // changes.
  const bool unchanged = !DeviceManagerModified();
  menu.EnableRename(unchanged);
  // Saving takes a single device, hence the count; deleting, renaming and creating work on
  // several.
  menu.EnableSaveEnvironment(GetSelectedDevices().size() == 1 && unchanged);
  // The bar gives the position in its own coordinates.
  ShowPopupMenu(*this, menu, ScreenToClient(m_deviceBar->ClientToScreen(event.GetPosition())));
}

void CDevicePresetsPanel::OnDeviceMenu(wxCommandEvent& event) {
  const int command = event.GetId();
  const std::vector<int> devices = GetSelectedDevices();
  switch (command) {
    case kDeviceMenuNewWorkflow: {
      if (!m_model) return;
      // Asked once and used for each selected device. A negative id means that no template was
      // chosen.
      const int templateId = ChooseWorkflowTemplate(this, m_model);
      if (templateId < 0) return;
      for (const int device : devices) CreateWorkflowFromTemplate(device, templateId);
      return;
    }
    case kDeviceMenuNewMedia:
      // Each device brings up its own name prompt, and cancelling one goes on to the next device.
      for (const int device : devices) CreateMediaForDevice(device);
      return;
    case kDeviceMenuRename:
      return RenameSelectedDevices();
    case kDeviceMenuDelete:
      return DeleteSelectedDevices();
    case kDeviceMenuSaveEnvironment:
      return SaveEnvironmentOfSelectedDevice();
    default:
      // The event table sends menu commands of any id here, so those that are not the device
      // menu's must be passed on.
      event.Skip();
  }
}

void CDevicePresetsPanel::RenameSelectedDevices() {
  const std::vector<int> devices = GetSelectedDevices();
  if (!m_model || devices.empty()) return;
  // The first selected device supplies the suggested name; the name entered then goes to all the
  // selected ones.
  wxString name = m_model->GetDeviceName(devices.front());
  if (!preset_prompts::AskName(this, "Rename Device", name)) return;
  // Once for the whole command; the captions keep the names the server holds.
  RunTellingRefusal(*this, [&](bool* refused) {
    // The model call stands left of || so that it runs for each device; the other way round, the
    // first refusal would skip the rest. Results of true, false, true give refused as false, true,
    // true, so one refusal is remembered to the end.
    for (const int device : devices) *refused = !m_model->ChangeDeviceName(device, name) || *refused;
  });
}

// Shown again while it ends with 0: the save was refused and the user may choose again.
void CDevicePresetsPanel::SaveEnvironmentOfSelectedDevice() {
  const std::vector<int> devices = GetSelectedDevices();
  if (!m_model || devices.empty()) return;
  CSaveAsEnvironmentDlg dialog(this, m_model, wxID_ANY, ToUpperLocaleAware(TranslateKey("kSaveEnvironment")));
  dialog.UseDefaultPath();
  dialog.SetEnvironmentName(m_model->GetDeviceName(devices.front()));
  dialog.SetDeviceID(devices.front());
  while (ShowModalDialog(dialog) == 0) {
  }
  // Reached once the dialog has ended with anything but 0.
  dialog.StoreEnvironmentFolder();
}

void CDevicePresetsPanel::OnImportEnvironment(wxCommandEvent&) {
  if (!m_model || ConfirmPendingChanges()) return;
  ShowRestoreEnvironmentDialog(this, m_model);
}

// ---- workflows

void CDevicePresetsPanel::CreateWorkflowFromTemplate(int deviceId, int templateId) {
  // Serves just to derive a name from the template's that is unique on this device.
  QorvikWorkflowDetailsAdapter names;
  names.SetTicket(TT_WORKFLOW, -1);
  const wxString name = names.GetUniqueWorkflowName(deviceId, m_model->GetWorkflowTemplateName(templateId));
  const int mediaPreset = m_model->GetDefaultMediaPreset(deviceId);
  // One flag for the whole view, not a count: when workflows are made for several devices, the
  // first creation notification clears it.
  m_workflowCreationPending = true;
  m_model->CreateWorkflow(deviceId, mediaPreset, name, templateId);
}

void CDevicePresetsPanel::OnNewWorkflow(wxPresetListCtrlEvent& event) {
  if (!m_model || ConfirmPendingChanges()) return;
  const int templateId = ChooseWorkflowTemplate(this, m_model);
  // The workflow goes to the device whose list sent the event, whatever captions are selected.
  if (templateId >= 0) CreateWorkflowFromTemplate(event.GetDeviceId(), templateId);
}

void CDevicePresetsPanel::OnWorkflowSelected(wxPresetEvent& event) {
  wxWindowUpdateLocker freeze(this);
  ShowManager(m_workflowManager);
  m_deviceBar->ResetExclusiveState();
  UnselectMediaLists(-1);
  // The sending list keeps its selection while the other workflow lists and, through the call
  // above, all media lists lose theirs. The pages on the right thus match the one list that still
  // has a selection.
  UnselectWorkflowLists(event.GetDeviceId());
  if (event.GetPresetIds().empty())
    m_deviceBar->ResetExclusiveState();
  else
    m_workflowManager->LoadTicket(TT_WORKFLOW, event.GetPresetIds().front());
}

void CDevicePresetsPanel::OnRemoveWorkflows(wxRemovePresetEvent& event) {
  // Refers into the event, which stays alive until the handler returns and so also through the
  // prompts below.
  const std::vector<int>& ids = event.GetPresetIds();
  if (!m_model || ConfirmPendingChanges() || ids.empty()) return;
  if (m_model->IsTarvoWorkflowReferencedInJobs(ids))
    return ShowMessage(this, "The workflow you are trying to delete is referenced by job(s).");
  // One workflow that is default or active stops the whole request: with ids 3 and 7, where 7 is
  // the default, 3 is not deleted either.
  for (const int id : ids) {
    if (m_model->IsDefaultWorkflow(id))
      return ShowMessage(this, "The workflow you are trying to delete is set as default.");
    if (m_model->GetWorkflowInputState(id)) return ShowMessage(this, "Please deactivate the workflow before deleting");
  }
  if (!Confirm(this, "Are you sure you want to delete selected workflow(s)?")) return;
  m_model->SetDeleteStatus(0);
  m_model->DeleteWorkflows(ids);
}

// ---- media presets

void CDevicePresetsPanel::CreateMediaForDevice(int deviceId) {
  if (!m_model) return;
  // The suggestion is already unique on the device, so accepting it unchanged passes the check
  // below.
  wxString name = m_model->GetUniqueMediaPresetName(deviceId, TranslateKey("Media"));
  // A name is free if asking for a unique version of it gives the same name back. The empty string
  // then means no objection; otherwise the returned text is the reason for turning the name down.
  const auto taken = [this, deviceId](const wxString& entered) {
    return m_model->GetUniqueMediaPresetName(deviceId, entered) == entered ? wxString()
                                                                            : TranslateKey("Media name already exists.");
  };
  if (!preset_prompts::AskName(this, "Create Media", name, taken)) return;
  // Set after the prompt, so a cancelled one leaves no creation pending, and before the request,
  // so the notification cannot come first.
  m_mediaCreationPending = true;
  m_model->CreateMediaPreset(deviceId, name);
}

void CDevicePresetsPanel::OnNewMedia(wxMediaPresetListCtrlEvent& event) {
  if (!m_model || ConfirmPendingChanges()) return;
  CreateMediaForDevice(event.GetDeviceId());
}

void CDevicePresetsPanel::OnMediaSelected(wxMediaPresetEvent& event) {
  wxWindowUpdateLocker freeze(this);
  ShowManager(m_mediaManager);
  m_deviceBar->ResetExclusiveState();
  UnselectWorkflowLists(-1);
  // Mirrors OnWorkflowSelected: the sending list keeps its selection, the rest are cleared.
  UnselectMediaLists(event.GetDeviceId());
  if (event.GetMediaPresetIds().empty())
    m_deviceBar->ResetExclusiveState();
  else
    m_mediaManager->LoadTicket(TT_MEDIAPRESET, event.GetMediaPresetIds().front());
}

void CDevicePresetsPanel::OnRemoveMedia(wxRemoveMediaPresetEvent& event) {
  const std::vector<int>& ids = event.GetMediaPresetIds();
  if (!m_model || ConfirmPendingChanges() || ids.empty()) return;
  const bool referencedByJobs = m_model->IsTarvoMediaReferencedInJobs(ids);
  // The default check is skipped for presets that jobs refer to. If the presets are used both by
  // jobs and by workflows, the message about workflows is shown, because the one about jobs comes
  // last.
  const bool isDefault = !referencedByJobs && std::any_of(ids.begin(), ids.end(), [this](int id) {
                           return m_model->IsDefaultMediaPreset(id);
                         });
  const bool usedByWorkflows = m_model->IsMediaPresetUsedByWorkflows(event.GetDeviceId(), ids);
  if (isDefault) return ShowMessage(this, "The media you are trying to delete is set as default.");
  if (usedByWorkflows)
    return ShowMessage(this, "The media you are trying to delete is referenced by printer workflow(s).");
  if (referencedByJobs) return ShowMessage(this, "The media you are trying to delete is referenced by job(s).");
  if (!Confirm(this, "Are you sure you want to delete selected media(s)?")) return;
  m_model->SetDeleteStatus(0);
  m_model->DeleteMediaPresets(ids);
}

// ---- layout and the server's news

// A deletion the server refused leaves the bar and the lists as they are (they show what the
// server holds); the user is told why, once for the whole deletion.
void CDevicePresetsPanel::TellRefusedDeletion() {
  // 0 stands for no refusal, the value that the delete handlers set before they queue a deletion.
  const int status = m_model->GetDeleteStatus();
  if (status == 0) return;
  // Reset before the message is shown, so a further status update for the same refusal finds 0 and
  // stays silent.
  m_model->SetDeleteStatus(0);
  // The cast requires the model's nonzero statuses to be ServerFailure values.
  NoteServerFailure(static_cast<ServerFailure>(status));
  ShowServerFailure(this, "kWarning", false);
}

// Each CDevicePresetPanel queues this event instead of sending it at once, so it runs after
// FillDeviceBar has stored the new bar in m_deviceBar.
void CDevicePresetsPanel::OnRelayoutDeviceBar(wxCommandEvent&) { m_deviceBar->RequestLayout(); }

void CDevicePresetsPanel::OnSize(wxSizeEvent& event) {
  if (m_rightWindow) m_rightWindow->Refresh(true);
  // Lets wxPanel go on with its own handling of the size event, which lays out the sizers.
  event.Skip();
}

void CDevicePresetsPanel::OnServerNotification(wxCommandEvent& event) {
  const auto* const notification = dynamic_cast<const ServerNotificationEvent*>(&event);
  if (!notification) return;
  const int type = notification->GetTicketType();
  if (type != TT_OUTPUTDEVICE && type != TT_WORKFLOW && type != TT_MEDIAPRESET) return;
  const int kind = notification->GetNotificationKind();
  // Other kinds of notification do not change which items exist; new names come through
  // OnNameChanged.
  if (kind != kNotificationTicketCreated && kind != kNotificationTicketDeleted) return;
  // A deletion leaves the flags alone, as a creation may still be under way.
  if (kind == kNotificationTicketCreated) {
    if (type == TT_OUTPUTDEVICE) m_deviceCreationPending = false;
    if (type == TT_WORKFLOW) m_workflowCreationPending = false;
    if (type == TT_MEDIAPRESET) m_mediaCreationPending = false;
  }
  ReloadDevices();
}

// Takes the updates of the keys in kNameKeys. A device's new name is written into its caption,
// while a preset's name reloads the bar, and that only when it comes from the server, so edits not
// yet saved do not cause a refill.
void CDevicePresetsPanel::OnNameChanged(wxCommandEvent& event) {
  const auto* const update = dynamic_cast<const UpdateViewEvent*>(&event);
  if (!update || !m_model) return;
  // Tested before the ticket type, since this key reports on a queued deletion and not on a name.
  if (update->GetKey() == kDeleteStatusKey) return TellRefusedDeletion();
  if (update->GetTicketType() == TT_OUTPUTDEVICE && update->GetKey() == kDeviceNameKey) {
    // Changing the text in place spares a refill, so the selection and the lists stay untouched.
    for (size_t i = 0; i < m_deviceBar->GetCount(); ++i) {
      const CFoldPanel fold = m_deviceBar->GetFoldPanel(i);
      if (DeviceIdOf(fold) == update->GetTicketId())
        fold.GetParent()->GetCaptionBar()->SetCaptionText(m_model->GetDeviceName(update->GetTicketId()));
    }
    return;
  }
  // A preset renamed on the server: the lists show it again.
  if (update->IsFromServer() && (update->GetTicketType() == TT_WORKFLOW || update->GetTicketType() == TT_MEDIAPRESET))
    ReloadDevices();
}
