/*
 * Shows the workflows of one device as rows of a tree and turns clicks and menu choices into
 * events or commands. New, Remove, the menu's Delete and selection changes go out as events that
 * carry the device id, for a parent to act on. The other menu entries become commands that pass
 * through Hand to the command handler. Changes to the rows or the selection set
 * m_selectionChanged, and the next idle pass updates the Remove button from it.
 */
#include "PropertyInspector/WorkflowPresetListCtrl.h"

#include <wx/button.h>

#include "Dialogs/ServerFailurePopup.h"
#include "Localization/TranslationDictionary.h"
#include "MenuCommands/Copy2PrinterPresetCommand.h"
#include "MenuCommands/DeviceListCommand.h"
#include "MenuCommands/DuplicatePresetCommand.h"
#include "MenuCommands/RenamePresetCommand.h"
#include "MenuCommands/SaveAsTemplatePresetCommand.h"
#include "MenuCommands/WorkFlowPresetMenu_Factory.h"
#include "Model/IModel.h"
#include "PresetPrompts.h"
#include "PropertyInspector/PresetListShared.h"
#include "Quillet/Quillet.h"
#include "SaveAsTemplateDlg/SaveAsTemplateDlg.h"
#include "TreeListView/MainWindow.h"
#include "TreeListView/MediaPresetLists.h"
#include "TreeListView/wxNewTreelistctrl2.h"
#include "custom_control/ModalSeam.h"

namespace {

// A workflow row: the workflow's id beside what every preset row carries.
class WorkflowPresetItem : public ADVCTRLSNEW::PresetData {
 public:
  explicit WorkflowPresetItem(int id) : m_presetId(id) {}
  int m_presetId;
};

}  // namespace

// Uses up the command: after Release the caller must not touch it, so results have to come back
// through pointers given to the command when it was built. The model is set before Execute runs.
void CModelPresetCommandHandler::HandleCommand(IPresetCommand* command) {
  if (!command) return;
  command->SetModel(m_model);
  command->Execute();
  command->Release();
}

// The menu entry takes any id because the copy-to-printer ids run upward from
// kWorkflowCopyToPrinterBase with no fixed end.
wxBEGIN_EVENT_TABLE(CWorkflowPresetListCtrl, wxPanel)
  EVT_IDLE(CWorkflowPresetListCtrl::OnIdle)
  EVT_TREE_SEL_CHANGED(kWorkflowPresetTreeId, CWorkflowPresetListCtrl::OnSelectionChanged)
  EVT_TREE_SEL_CHANGING(kWorkflowPresetTreeId, CWorkflowPresetListCtrl::OnSelectionChanging)
  EVT_BUTTON(kWorkflowPresetNewButtonId, CWorkflowPresetListCtrl::OnNewButton)
  EVT_BUTTON(kWorkflowPresetRemoveButtonId, CWorkflowPresetListCtrl::OnRemoveButton)
  EVT_TREE_ITEM_MENU(kWorkflowPresetTreeId, CWorkflowPresetListCtrl::OnItemMenu)
  EVT_MENU(wxID_ANY, CWorkflowPresetListCtrl::OnPresetMenu)
wxEND_EVENT_TABLE()

CWorkflowPresetListCtrl::CWorkflowPresetListCtrl(wxWindow* parent, wxWindowID id, int deviceId, IModel* model,
                                                 IPresetCommandHandler* commandHandler)
    : wxPanel(parent, id), m_commandHandler(commandHandler), m_deviceId(deviceId), m_model(model) {
  const PresetListControls controls = BuildPresetList(*this, wxSize(260, 110), 240);
  m_tree = controls.tree;
  m_newButton = controls.newButton;
  m_removeButton = controls.removeButton;
}

// Adds to the rows already there without clearing them. It stops at the shorter list, so 3 ids
// with 2 names give 2 rows.
void CWorkflowPresetListCtrl::ShowPresets(const std::vector<int>& ids, const std::vector<wxString>& names) {
  const wxTreeItemId root = m_tree->GetRootItem();
  for (size_t i = 0; i < ids.size() && i < names.size(); ++i)
    m_tree->AppendItem(root, names[i], -1, -1, new WorkflowPresetItem(ids[i]));
  m_selectionChanged = true;
}

// Rows without a WorkflowPresetItem are skipped; dynamic_cast gives null for missing data as well.
std::vector<int> CWorkflowPresetListCtrl::GetSelectedPresetIds() const {
  wxArrayTreeItemIds selections;
  m_tree->GetSelections(selections);
  std::vector<int> ids;
  for (const wxTreeItemId item : selections)
    if (auto* const data = dynamic_cast<WorkflowPresetItem*>(m_tree->GetItemData(item)))
      ids.push_back(data->m_presetId);
  return ids;
}

void CWorkflowPresetListCtrl::UnselectAll() {
  m_tree->UnselectAll();
  m_selectionChanged = true;
}

// Synchronously, up the parent chain.
void CWorkflowPresetListCtrl::Send(wxPresetListCtrlEvent& event) {
  event.SetDeviceId(m_deviceId);
  event.SetEventObject(this);
  // The handlers have run when this returns, so the caller can read their answer from the event,
  // as OnSelectionChanging does.
  GetEventHandler()->ProcessEvent(event);
}

// Only announces the wish to remove; the rows stay until someone else acts. With no ids the event
// is still sent.
void CWorkflowPresetListCtrl::SendRemove(const std::vector<int>& ids) {
  wxRemovePresetEvent remove(wxEVT_PRESET_REMOVE, 0);
  remove.SetPresetIds(ids);
  Send(remove);
}

void CWorkflowPresetListCtrl::OnNewButton(wxCommandEvent&) {
  wxPresetListCtrlEvent event(wxEVT_PRESET_NEW, -1);
  Send(event);
}

void CWorkflowPresetListCtrl::OnRemoveButton(wxCommandEvent&) { SendRemove(GetSelectedPresetIds()); }

void CWorkflowPresetListCtrl::OnSelectionChanged(wxTreeEvent&) {
  // The button is left to OnIdle, so a run of changes costs one update.
  m_selectionChanged = true;
  wxPresetEvent event(wxEVT_PRESET_SEL_CHANGED, GetId());
  event.SetPresetIds(GetSelectedPresetIds());
  Send(event);
}

void CWorkflowPresetListCtrl::OnSelectionChanging(wxTreeEvent& event) {
  wxPresetEvent changing(wxEVT_PRESET_SEL_CHANGING, GetId());
  Send(changing);
  // A veto by a handler of the outgoing event is passed on to the tree, which then keeps its old
  // selection.
  if (!changing.IsAllowed()) event.Veto();
}

void CWorkflowPresetListCtrl::OnIdle(wxIdleEvent& event) {
  // Skipped even when nothing changed, so that other idle handling goes on.
  event.Skip();
  if (!m_selectionChanged) return;
  m_selectionChanged = false;
  wxArrayTreeItemIds selections;
  m_removeButton->Enable(m_tree->GetSelections(selections) > 0);
}

// Takes over the command on both paths. The handler has to release it, as
// CModelPresetCommandHandler does; without a handler it is released here without being run, and
// its output variables keep their initial values.
void CWorkflowPresetListCtrl::Hand(IPresetCommand* command) {
  if (m_commandHandler) {
    m_commandHandler->HandleCommand(command);
  } else if (command) {
    command->Release();
  }
}

// Null is ignored; it stands for a cancelled prompt or a menu choice that needs no command. The
// flag has to be set before Hand, because the command may be gone afterwards.
void CWorkflowPresetListCtrl::HandAndTellRefusal(IPresetCommand* command) {
  if (!command) return;
  RunTellingRefusal(*this, [&](bool* refused) {
    command->SetRefusalFlag(refused);
    Hand(command);
  });
}

void CWorkflowPresetListCtrl::OnItemMenu(wxTreeEvent& event) {
  // The event's point is relative to the tree's inner window but the popup is placed relative to
  // this panel, so it is converted through screen coordinates.
  const wxPoint at = ScreenToClient(m_tree->GetMainWindow()->ClientToScreen(event.GetPoint()));
  CWorkFlowPresetMenu menu;
  std::vector<int> devices;
  std::vector<wxString> names;
  // The command fills both vectors through these pointers while Hand runs, so they can be read
  // right after. Without a handler they stay empty.
  Hand(new CDeviceListCommand(&devices, &names));
  const std::vector<int> selected = GetSelectedPresetIds();
  bool hasDefault = false;
  Hand(new CWorkflowPresetListHasDefaultCommand(selected, &hasDefault));
  DropOwnDevice(devices, names, m_deviceId);
  menu.SetCopyToPrinterItems(devices, names);
  // The four entries that depend on this are also disabled when there is no model.
  const bool unchanged = m_model && !m_model->IsValueChanged();
  menu.EnableDelete(!hasDefault);
  // Needs exactly one row: with 3 and 5 selected it is disabled even if neither is the default.
  menu.EnableSetAsDefault(!hasDefault && selected.size() == 1);
  menu.EnableCopyToPrinter(unchanged);
  menu.EnableRename(unchanged);
  menu.EnableDuplicate(unchanged);
  menu.EnableSaveAsTemplate(unchanged);
  ShowPopupMenu(*this, menu, at);
}

// The dialog opens with the name of the first selected workflow, while the command gets all the
// ids. Null means nothing was selected or the user cancelled.
IPresetCommand* CWorkflowPresetListCtrl::RenameCommand(const std::vector<int>& ids) {
  if (ids.empty()) return nullptr;
  wxString name;
  Hand(new CGetPresetNameCommand(ids.front(), &name));
  if (!preset_prompts::AskName(this, "Rename Workflow", name)) return nullptr;
  return new CRenamePresetCommand(ids, name);
}

IPresetCommand* CWorkflowPresetListCtrl::SaveAsTemplateCommand(const std::vector<int>& ids) {
  wxString name, description;
  if (!AskNewWorkflowTemplate(this, name, description)) return nullptr;
  return new CSaveAsTemplatePresetCommand(ids, name, description);
}

void CWorkflowPresetListCtrl::OnPresetMenu(wxCommandEvent& event) {
  QTRACE_SCOPE();
  const std::vector<int> ids = GetSelectedPresetIds();
  const int id = event.GetId();
  IPresetCommand* command = nullptr;
  switch (id) {
    case kWorkflowPresetRename:
      command = RenameCommand(ids);
      break;
    case kWorkflowPresetDelete:
      // Delete leaves command null, so HandAndTellRefusal does nothing for it.
      SendRemove(ids);
      break;
    case kWorkflowPresetDuplicate:
      command = new CDuplicatePresetCommand(ids);
      break;
    case kWorkflowPresetSaveAsTemplate:
      command = SaveAsTemplateCommand(ids);
      break;
    case kWorkflowPresetSetAsDefault:
      if (!ids.empty()) command = new CSetAsDefaultPresetCommand(m_deviceId, ids.front());
      break;
    default:
      // The offset from the base tells the command the target: base + 2 passes 2. Other unknown
      // ids produce no command.
      if (id >= kWorkflowCopyToPrinterBase)
        command = new CCopy2PrinterPresetCommand(wxEmptyString, ids, id - kWorkflowCopyToPrinterBase);
      break;
  }
  HandAndTellRefusal(command);
}
