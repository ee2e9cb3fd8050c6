#pragma once
// The external media table: a search field, the list of the media a print MIS sent, a message
// line and Cancel and Load.
#include <vector>

#include <wx/panel.h>
#include <wx/treebase.h>

#include "TreeListView/IDataProvider.h"

namespace ADVCTRLSNEW {
class CExternalMedialistctrl;
}
class wxButton;
class wxStaticText;
class wxBoxSizer;
class wxTextCtrl;

// The texts of a medium's cells, one operation per column.
class IMediaDataProvider {
 public:
  virtual ~IMediaDataProvider() = default;
  virtual wxString GetMediaProductId(int mediaId) = 0;
  virtual wxString GetMediaName(int mediaId) = 0;
  virtual wxString GetMediaType(int mediaId) = 0;
  virtual wxString GetMediaSizeText(int mediaId) = 0;
};

class CEMTView : public wxPanel, public ADVCTRLSNEW::IDataProvider {
 public:
  CEMTView(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
           const wxString& name);

  // Nothing when the two lists differ in length; the rows keep the list's sort order.
  void FillMediaList(const std::vector<int>& ids, const std::vector<bool>& mapped);
  void ClearMediaList();
  // -1 when no row is selected.
  int GetSelectedMediaId() const;
  void GetSelectedMediaIds(std::vector<int>& ids) const;
  bool IsSelectedMediaMapped() const;
  wxString GetSearchText() const;
  void EnableLoadButton(bool enable);
  // The message area shows only while the text is not empty.
  void SetMessage(const wxString& text);
  void SetMediaDataProvider(IMediaDataProvider* provider) { m_provider = provider; }
  wxString GetCellText(wxTreeItemData* data, int column) override;

  ADVCTRLSNEW::CExternalMedialistctrl* GetList() const { return m_list; }
  // The width that shows every column whole: the columns, the list's frame and a vertical
  // scroll bar.
  int GetTableWidth() const;
  wxTextCtrl* GetSearchField() const { return m_search; }
  wxButton* GetLoadButton() const { return m_load; }
  wxStaticText* GetMessageLabel() const { return m_message; }
  bool IsMessageShown() const;

 private:
  void SetupColumns();

  wxButton* m_load;
  wxTextCtrl* m_search;
  wxBoxSizer* m_messageArea;
  wxStaticText* m_message;
  ADVCTRLSNEW::CExternalMedialistctrl* m_list;
  wxTreeItemId m_root;
  IMediaDataProvider* m_provider = nullptr;
};
