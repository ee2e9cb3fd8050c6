/*
 * Lists a device's media presets in a tree and turns what the user does there into events or
 * commands. Buttons and selection changes send events carrying the device id, while the context
 * menu first queries the selection's state to decide which entries to enable. Rename, duplicate,
 * set-as-default and copy then become command objects for the handler given at construction;
 * delete sends an event and cloning a mapping calls the model. A separate panel class draws a
 * three-sided border and forwards mouse events to the properties panel two levels up.
 */
#include "PropertyInspector/MediaPresetListCtrl.h"

#include <memory>

#include <wx/button.h>
#include <wx/dcbuffer.h>
#include <wx/sizer.h>
#include <wx/valtext.h>

#include "Adapter/BlankName.h"
#include "Adapter/ToUpperLocaleAware.h"
#include "Dialogs/InfoPopup.h"
#include "Dialogs/ServerFailurePopup.h"
#include "Dialogs/UserInputWithErrorDisplayStringDlg.h"
#include "ExternalMediaDisplayDlg/EMTDlg.h"
#include "Localization/TranslationDictionary.h"
#include "MenuCommands/MediaPresetCommand.h"
#include "Model/IModel.h"
#include "Preset/MediaPresetMenu.h"
#include "PropertiesBase/SubPropertiesPanelBase.h"
#include "PropertyInspector/PresetListShared.h"
#include "Quillet/Quillet.h"
#include "TreeListView/MainWindow.h"
#include "TreeListView/MediaPresetLists.h"
#include "TreeListView/wxNewTreelistctrl2.h"
#include "custom_control/ModalSeam.h"

namespace {

// A preset row: the preset's id beside what every preset row carries.
class MediaPresetItem : public ADVCTRLSNEW::MediaPresetData {
 public:
  explicit MediaPresetItem(int id) : m_mediaPresetId(id) {}
  int m_mediaPresetId;
};

}  // namespace

// The menu entry takes wxID_ANY because copy targets have ids counted up from kCopyToPrinterBase;
// OnItemMenuClicked tells the ids apart.
wxBEGIN_EVENT_TABLE(CMediaPresetListCtrl, wxPanel)
  EVT_IDLE(CMediaPresetListCtrl::OnIdle)
  EVT_TREE_SEL_CHANGED(kMediaPresetTreeId, CMediaPresetListCtrl::OnSelectionChanged)
  EVT_TREE_SEL_CHANGING(kMediaPresetTreeId, CMediaPresetListCtrl::OnSelectionChanging)
  EVT_BUTTON(kMediaPresetNewButtonId, CMediaPresetListCtrl::OnNewButton)
  EVT_BUTTON(kMediaPresetRemoveButtonId, CMediaPresetListCtrl::OnRemoveButton)
  EVT_TREE_ITEM_MENU(kMediaPresetTreeId, CMediaPresetListCtrl::OnItemMenu)
  EVT_MENU(wxID_ANY, CMediaPresetListCtrl::OnItemMenuClicked)
wxEND_EVENT_TABLE()

CMediaPresetListCtrl::CMediaPresetListCtrl(wxWindow* parent, wxWindowID id, int deviceId, IModel* model,
                                           IMediaPresetCommandHandler* commandHandler)
    : wxPanel(parent, id), m_deviceId(deviceId), m_commandHandler(commandHandler), m_model(model) {
  const PresetListControls controls = BuildPresetList(*this, wxSize(300, 160), 280);
  m_tree = controls.tree;
  m_newButton = controls.newButton;
  m_removeButton = controls.removeButton;
  // OnIdle enables or disables this button to follow the selection.
  m_selectionButton = m_removeButton;
}

// Adds to the rows already in the tree. Ids and names pair up by index and the shorter list sets
// the limit: three ids with two names give two rows.
void CMediaPresetListCtrl::ShowPresets(const std::vector<int>& ids, const std::vector<wxString>& names) {
  const wxTreeItemId root = m_tree->GetRootItem();
  for (size_t i = 0; i < ids.size() && i < names.size(); ++i)
    m_tree->AppendItem(root, names[i], -1, -1, new MediaPresetItem(ids[i]));
  // Makes the next idle pass set the button's state even if no row has been selected yet.
  m_selectionChanged = true;
}

// Appends to ids without clearing it, so callers wanting just the selection pass an empty vector.
// Rows without MediaPresetItem data are skipped.
void CMediaPresetListCtrl::GetSelectedMediaPresets(std::vector<int>& ids) const {
  wxArrayTreeItemIds selections;
  m_tree->GetSelections(selections);
  ids.reserve(ids.size() + selections.size());
  for (const wxTreeItemId item : selections)
    if (auto* const data = dynamic_cast<MediaPresetItem*>(m_tree->GetItemData(item)))
      ids.push_back(data->m_mediaPresetId);
}

void CMediaPresetListCtrl::UnselectAll() { m_tree->UnselectAll(); }

// ProcessEvent runs the handlers before it returns, so callers may pass an event on their own
// stack.
void CMediaPresetListCtrl::SendListEvent(wxMediaPresetListCtrlEvent& event) {
  event.SetDeviceId(m_deviceId);
  event.SetEventObject(this);
  GetEventHandler()->ProcessEvent(event);
}

void CMediaPresetListCtrl::OnNewButton(wxCommandEvent&) {
  wxMediaPresetListCtrlEvent event(wxEVT_MEDIA_PRESET_NEW, -1);
  SendListEvent(event);
}

void CMediaPresetListCtrl::OnRemoveButton(wxCommandEvent&) {
  wxRemoveMediaPresetEvent event(wxEVT_MEDIA_PRESET_REMOVE, 0);
  std::vector<int> ids;
  GetSelectedMediaPresets(ids);
  event.SetMediaPresetIds(ids);
  SendListEvent(event);
}

void CMediaPresetListCtrl::OnSelectionChanged(wxTreeEvent&) {
  m_selectionChanged = true;
  wxMediaPresetEvent event(wxEVT_MEDIA_PRESET_SEL_CHANGED, GetId());
  std::vector<int> ids;
  GetSelectedMediaPresets(ids);
  event.SetMediaPresetIds(ids);
  SendListEvent(event);
}

// Asks listeners before the selection moves. The tree's event is vetoed only if a handler both
// processed the question and disallowed it; with no listener the change goes ahead. SendListEvent
// won't do here, as it drops ProcessEvent's result.
void CMediaPresetListCtrl::OnSelectionChanging(wxTreeEvent& event) {
  wxMediaPresetEvent changing(wxEVT_MEDIA_PRESET_SEL_CHANGING, GetId());
  changing.SetDeviceId(m_deviceId);
  changing.SetEventObject(this);
  if (GetEventHandler()->ProcessEvent(changing) && !changing.IsAllowed()) event.Veto();
}

void CMediaPresetListCtrl::OnIdle(wxIdleEvent& event) {
  event.Skip();
  if (!m_selectionChanged) return;
  // Cleared once taken, so several changes between two idle passes cost a single update.
  m_selectionChanged = false;
  wxArrayTreeItemIds selections;
  m_selectionButton->Enable(m_tree->GetSelections(selections) > 0);
}

// Gives the command away: the handler gets it, or it is released here when there is no handler.
// Callers must not use the pointer afterwards.
void CMediaPresetListCtrl::Hand(IMediaPresetCommand* command) {
  if (m_commandHandler) {
    m_commandHandler->HandleCommand(command);
  } else if (command) {
    command->Release();
  }
}

void CMediaPresetListCtrl::HandAndTellRefusal(IMediaPresetCommand* command) {
  if (!command) return;
  RunTellingRefusal(*this, [&](bool* refused) {
    // The flag has to be set before Hand, which gives the command away.
    command->SetRefusalFlag(refused);
    Hand(command);
  });
}

void CMediaPresetListCtrl::OnItemMenu(wxTreeEvent& event) {
  // The event's point is relative to the tree's inner window, so it passes through screen
  // coordinates to become relative to this panel.
  const wxPoint at = ScreenToClient(m_tree->GetMainWindow()->ClientToScreen(event.GetPoint()));
  CMediaPresetMenu menu;
  int printer = -1;
  // The query commands write their answers into these locals, and the next one already needs
  // printer. Without a handler the starting values stand: -1, empty lists and false.
  Hand(new CFetchModelCommand(m_deviceId, &printer));
  std::vector<int> devices;
  std::vector<wxString> names;
  Hand(new CModelBasedDeviceListCommand(printer, &devices, &names));
  std::vector<int> selected;
  GetSelectedMediaPresets(selected);
  const bool one = selected.size() == 1;
  // The tests run left to right, so front() is reached only with exactly one preset selected and a
  // model present.
  const bool mapped = one && m_model && m_model->IsExternalMediaMapped(selected.front());
  bool hasDefault = false, referenced = false;
  Hand(new CMediaPresetListHasDefaultCommand(selected, &hasDefault));
  Hand(new CIsMediaPresetReferencedCommand(m_deviceId, selected, &referenced));
  DropOwnDevice(devices, names, m_deviceId);
  menu.SetCopyToPrinterItems(devices, names);
  // Without a model this is false, which turns off rename, copy and duplicate. With two presets
  // selected, one is false, so set-as-default and clone are off whatever the other flags say.
  const bool unchanged = m_model && !m_model->IsValueChanged();
  menu.EnableRename(unchanged);
  menu.EnableCopyToPrinter(unchanged);
  menu.EnableDelete(!hasDefault && !referenced);
  menu.EnableDuplicate(unchanged);
  menu.EnableSetAsDefault(one && !hasDefault);
  menu.EnableCloneMediaMapping(one && mapped);
  ShowPopupMenu(*this, menu, at);
}

// Asks for a name until one is entered or the user cancels; the rename command, or none.
IMediaPresetCommand* CMediaPresetListCtrl::RenameCommand(const std::vector<int>& ids) {
  wxString current;
  // Needs at least one id; OnItemMenuClicked returns early on an empty selection. The first preset
  // supplies the name shown.
  Hand(new CGetMediaPresetNameCommand(ids.front(), &current));
  wxString error;
  for (;;) {
    // Each round builds a new dialog that starts from the current name again, not from the blank
    // entry; error is empty the first time.
    CUserInputWithErrorDisplayStringDlg dialog(this, 0, wxID_ANY, ToUpperLocaleAware(TranslateKey("Rename Media")),
                                               current, error, wxDefaultPosition, wxDefaultSize,
                                               wxDEFAULT_DIALOG_STYLE, "CUserInputWithErrorDisplayStringDlg");
    wxTextValidator validator(wxFILTER_EXCLUDE_CHAR_LIST);
    // Keeps out backslash, carriage return, line feed and tab. Blank names are caught after the
    // dialog closes.
    validator.SetCharExcludes("\\\r\n\t");
    dialog.SetValidator(validator);
    if (ShowModalDialog(dialog) != kPopupOk) return nullptr;
    const wxString name = dialog.GetValue();
    if (!IsBlankName(name)) return new CRenameMediaPresetCommand(ids, name);
    error = TranslateKey("Name cannot be empty.");
  }
}

// The device's external media table; OK duplicates the preset with the chosen medium mapped.
void CMediaPresetListCtrl::CloneMediaMapping(int mediaPresetId) {
  if (!m_model) return;
  CEMTDlg dialog(this, m_model, m_deviceId, EMT_CONTEXT_DEVICE, wxID_ANY,
                 ToUpperLocaleAware(TranslateKey("LOAD MEDIA FROM MIS")));
  if (ShowModalDialog(dialog) != 5100) return;
  // The model is called directly, so its false result is turned into the refusal flag that a
  // command would otherwise set.
  RunTellingRefusal(*this, [&](bool* refused) {
    *refused = !m_model->DuplicateMediaPresetWithMapping(mediaPresetId, dialog.GetSelectedMediaId());
  });
}

void CMediaPresetListCtrl::OnItemMenuClicked(wxCommandEvent& event) {
  QTRACE_SCOPE();
  std::vector<int> selected;
  GetSelectedMediaPresets(selected);
  if (selected.empty()) return;
  const int id = event.GetId();
  // Stays null for delete, for clone and for a cancelled rename; HandAndTellRefusal then does
  // nothing.
  IMediaPresetCommand* command = nullptr;
  switch (id) {
    case kMediaPresetRename:
      command = RenameCommand(selected);
      break;
    case kMediaPresetDelete: {
      wxRemoveMediaPresetEvent remove(wxEVT_MEDIA_PRESET_REMOVE, 0);
      remove.SetMediaPresetIds(selected);
      SendListEvent(remove);
      break;
    }
    case kMediaPresetDuplicate:
      command = new CDuplicateMediaPresetCommand(selected);
      break;
    case kMediaPresetSetAsDefault:
      command = new CSetAsDefaultMediaPresetCommand(m_deviceId, selected.front());
      break;
    case kMediaPresetCloneMapping:
      CloneMediaMapping(selected.front());
      break;
    default:
      // The copy target is the offset from the base: kCopyToPrinterBase + 2 passes 2. Lower ids
      // not handled above are ignored.
      if (id >= kCopyToPrinterBase) command = new Copy2PrinterMediaPresetCommand("", selected, id - kCopyToPrinterBase);
      break;
  }
  HandAndTellRefusal(command);
}

wxBEGIN_EVENT_TABLE(COpenTopBorderPanel, wxPanel)
  EVT_PAINT(COpenTopBorderPanel::OnPaint)
  EVT_MOUSEWHEEL(COpenTopBorderPanel::ForwardToPanel)
  EVT_LEFT_DOWN(COpenTopBorderPanel::ForwardToPanel)
wxEND_EVENT_TABLE()

COpenTopBorderPanel::COpenTopBorderPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                         long style)
    : wxPanel(parent, id, pos, size, style) {
  // OnPaint clears the whole client area itself; a separate background erase before it could
  // flicker.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
}

void COpenTopBorderPanel::OnPaint(wxPaintEvent&) {
  wxBufferedPaintDC dc(this);
  dc.SetBackground(wxBrush(GetBackgroundColour()));
  dc.Clear();
  dc.SetPen(wxPen(wxColour(129, 131, 140), 1, wxPENSTYLE_SOLID));
  const wxRect r = GetClientRect();
  // Lines sit on the last pixels inside the client area: at 100 by 40, the bottom one is at y 39
  // and the right one at x 99. DrawLine leaves out its end point, so the ends lie one past the
  // edge.
  dc.DrawLine(r.x, r.y, r.x, r.y + r.height);
  dc.DrawLine(r.x, r.y + r.height - 1, r.x + r.width, r.y + r.height - 1);
  dc.DrawLine(r.x + r.width - 1, r.y - 2, r.x + r.width - 1, r.y + r.height);
}

void COpenTopBorderPanel::ForwardToPanel(wxMouseEvent& event) {
  // A missing parent or grandparent gives null, which fails the cast, so the event is skipped and
  // handled as usual. A forwarded event keeps positions relative to this panel.
  wxWindow* const panel = GetParent() ? GetParent()->GetParent() : nullptr;
  if (dynamic_cast<SubPropertiesPanelBase*>(panel)) panel->GetEventHandler()->ProcessEvent(event);
  else event.Skip();
}
