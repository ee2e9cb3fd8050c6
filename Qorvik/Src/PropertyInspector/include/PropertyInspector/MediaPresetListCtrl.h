#pragma once
// The list of one device's media presets: selection changes and its New and Remove buttons
// become media-preset events for the page around it, and its item menu runs media-preset
// commands through the command handler it is given.
#include <vector>

#include <wx/panel.h>
#include <wx/treebase.h>

#include "PropertyInspector/MediaPresetListEvents.h"
#include "PropertyInspector/PresetListShared.h"

class IMediaPresetCommand;
class IMediaPresetCommandHandler;
class IModel;
class wxButton;
class wxTreeEvent;
namespace ADVCTRLSNEW {
class wxNewTreeListCtrl2;
}

constexpr int kMediaPresetTreeId = kPresetListTreeId;
constexpr int kMediaPresetNewButtonId = kPresetListNewButtonId;
constexpr int kMediaPresetRemoveButtonId = kPresetListRemoveButtonId;

class CMediaPresetListCtrl : public wxPanel {
 public:
  // The handler and the model must outlive the list.
  CMediaPresetListCtrl(wxWindow* parent, wxWindowID id, int deviceId, IModel* model,
                       IMediaPresetCommandHandler* commandHandler);

  // Shows the device's presets, by name, in the server's order.
  void ShowPresets(const std::vector<int>& ids, const std::vector<wxString>& names);
  void GetSelectedMediaPresets(std::vector<int>& ids) const;
  void UnselectAll();

  ADVCTRLSNEW::wxNewTreeListCtrl2* GetTree() const { return m_tree; }
  wxButton* GetNewButton() const { return m_newButton; }
  wxButton* GetRemoveButton() const { return m_removeButton; }
  int GetDeviceId() const { return m_deviceId; }

 private:
  void SendListEvent(wxMediaPresetListCtrlEvent& event);
  void Hand(IMediaPresetCommand* command);
  // Hands a command that changes the server; a refusal is shown.
  void HandAndTellRefusal(IMediaPresetCommand* command);
  IMediaPresetCommand* RenameCommand(const std::vector<int>& ids);

  void OnIdle(wxIdleEvent& event);
  void OnSelectionChanged(wxTreeEvent& event);
  void OnSelectionChanging(wxTreeEvent& event);
  void OnNewButton(wxCommandEvent& event);
  void OnRemoveButton(wxCommandEvent& event);
  void OnItemMenu(wxTreeEvent& event);
  void OnItemMenuClicked(wxCommandEvent& event);
  void CloneMediaMapping(int mediaPresetId);

  ADVCTRLSNEW::wxNewTreeListCtrl2* m_tree = nullptr;
  wxButton* m_newButton = nullptr;
  wxButton* m_removeButton = nullptr;
  // Enabled only while a preset is selected: the remove button.
  wxWindow* m_selectionButton = nullptr;
  bool m_selectionChanged = false;
  int m_deviceId;
  IMediaPresetCommandHandler* m_commandHandler;
  IModel* m_model;

  wxDECLARE_EVENT_TABLE();
};

// A panel with a left, bottom and right border line and an open top.
class COpenTopBorderPanel : public wxPanel {
 public:
  COpenTopBorderPanel(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

 private:
  void OnPaint(wxPaintEvent& event);
  // The property panel two levels up handles wheel and click.
  void ForwardToPanel(wxMouseEvent& event);

  wxDECLARE_EVENT_TABLE();
};
