#pragma once
// The view both access dialogs of a user are built on: two check-box lists side by side, each
// under a box that stands for all of its rows, a message row under them (shown only while it
// holds a text) and Cancel and OK. A row's first column holds its state: "0" off, "1" on, "2"
// and "3" the same but fixed.
#include <functional>
#include <vector>

#include <wx/bitmap.h>
#include <wx/panel.h>
#include <wx/treebase.h>

class wxBoxSizer;
class wxCheckBox;
class wxFlatButton;
class wxStaticText;

namespace ADVCTRLSNEW {
class CCheckBoxOptionslistctrl;
}

// The item data of every row: the id of what the row stands for, and whether it is fixed.
class CAccessRowData : public wxTreeItemData {
 public:
  explicit CAccessRowData(int id, bool locked = false) : m_id(id), m_locked(locked) {}
  int GetId() const { return m_id; }
  bool IsLocked() const { return m_locked; }

 private:
  int m_id;
  bool m_locked;
};

class CAccessListsView : public wxPanel {
 public:
  using List = ADVCTRLSNEW::CCheckBoxOptionslistctrl;
  struct Side {
    int boxId;
    const char* boxLabelKey;
    int listId;
    const char* checkColumn;
    const char* nameColumn;
  };

  // A valid icon stands before the message.
  CAccessListsView(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                   const wxString& name, const Side& left, const Side& right, const wxBitmap& messageIcon);

  List* GetLeftList() const { return m_leftList; }
  List* GetRightList() const { return m_rightList; }
  wxCheckBox* GetLeftBox() const { return m_leftBox; }
  wxCheckBox* GetRightBox() const { return m_rightBox; }
  wxStaticText* GetMessageLabel() const { return m_messageLabel; }
  wxFlatButton* GetOkButton() const { return m_okButton; }
  wxFlatButton* GetCancelButton() const { return m_cancelButton; }
  bool IsMessageShown() const;

  // The state text of a row.
  static wxString StateText(bool on, bool locked);
  static bool IsOnState(const wxString& state);
  // The message row says why the server did not take the choices (the reason noted last).
  void ShowServerFailure();

 protected:
  // The item data of a row for the id, fixed or not.
  using RowDataMaker = std::function<CAccessRowData*(int id, bool fixed)>;
  // One row per entry when ids, names and flags are as many (and, when nonEmpty, some); the
  // side's box then shows whether every flag is set. fixed may be empty: nothing fixed.
  void FillRows(List* list, wxCheckBox* box, const std::vector<int>& ids, const std::vector<wxString>& names,
                const std::vector<int>& flags, const std::vector<bool>& fixed, bool nonEmpty,
                const RowDataMaker& makeData);
  void ClearRows(List* list);
  // Every row takes the box's state; fixed rows stay fixed.
  void ApplyBoxToRows(List* list, const wxCheckBox* box);
  // The rows with these ids are switched on.
  void SwitchRowsOn(List* list, const std::vector<int>& ids);
  std::vector<int> OnRowIds(List* list) const;
  static const CAccessRowData* DataOf(const List* list, const wxTreeItemId& item);
  int SelectedRowId(const List* list) const;
  // Through the list's vetoable selection, as a click would.
  void SelectRowWithId(List* list, int id);
  void EnableRightSide(bool enable);
  void SetMessage(const wxString& text);
  void EnableOk(bool enable);

 private:
  List* MakeList(const Side& side);
  wxBoxSizer* MakeColumn(wxCheckBox* box, List* list);
  wxWindow* MakeSeparator();

  // In the order the dialogs' views keep their parts.
  List* m_leftList = nullptr;
  List* m_rightList = nullptr;
  wxCheckBox* m_leftBox = nullptr;
  wxCheckBox* m_rightBox = nullptr;
  wxStaticText* m_messageLabel = nullptr;
  wxBoxSizer* m_messageRow = nullptr;
  wxFlatButton* m_okButton = nullptr;
  wxFlatButton* m_cancelButton = nullptr;
  wxBoxSizer* m_outer = nullptr;
};

// The frame of the access dialogs: a white dialog holding the view alone, half the display's
// client area in each direction.
void PlaceAccessView(wxWindow* dialog, wxWindow* view);
