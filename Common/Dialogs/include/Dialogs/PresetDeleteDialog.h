#pragma once
// Lists the presets of one family, asks for confirmation and hands back the ids the user chose
// for deletion; it deletes nothing itself.
#include <vector>

#include <wx/dialog.h>
#include <wx/dynarray.h>
#include <wx/treebase.h>

class wxButton;
class wxTreeEvent;
namespace ADVCTRLSNEW {
class CTreelistctrl;
}

class PresetDeleteDialog : public wxDialog {
 public:
  // Attached to every row; the list owns it.
  class CPresetData : public wxTreeItemData {
   public:
    CPresetData(int presetId, bool deletable) : m_presetId(presetId), m_deletable(deletable) {}
    int GetPresetId() const { return m_presetId; }
    bool IsDeletable() const { return m_deletable; }

   private:
    int m_presetId;
    bool m_deletable;
  };

  // The three lists are parallel; lists of unequal length list nothing.
  PresetDeleteDialog(wxWindow* parent, wxWindowID id, const std::vector<int>& presetIds,
                     const std::vector<wxString>& presetNames, const std::vector<bool>& factoryShipped,
                     const wxString& title, const wxPoint& position = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE,
                     const wxString& name = "dialogBox");

  // Empty unless the user confirmed a deletion.
  wxArrayInt GetSelectedPresetIds() const { return m_selectedIds; }

  ADVCTRLSNEW::CTreelistctrl* GetPresetList() const { return m_presetList; }
  wxButton* GetDeleteButton() const { return m_deleteButton; }

 private:
  void FillList();
  void OnSelectionChanged(wxTreeEvent& event);
  void OnDelete(wxCommandEvent& event);
  void OnClose(wxCommandEvent& event);
  void EndWith(int code);

  ADVCTRLSNEW::CTreelistctrl* m_presetList = nullptr;
  wxButton* m_deleteButton = nullptr;
  wxButton* m_closeButton = nullptr;
  std::vector<int> m_presetIds;
  std::vector<wxString> m_presetNames;
  std::vector<bool> m_factoryShipped;
  wxTreeItemId m_root;
  wxArrayInt m_selectedIds;

  wxDECLARE_EVENT_TABLE();
};
