#pragma once
// The media catalogue: the server's linearisation profiles with their file name, creation time
// and media white point, filtered by a search field; the user picks one profile.
#include <wx/dialog.h>

#include "Adapter/MediaCatalogBaseAdapter.h"

class wxSearchCtrl;
class wxTreeEvent;
class wxButton;
namespace ADVCTRLS {
class wxTreeListCtrl2;
}

// A dialog whose Cancel button (5101) ends it with 5101.
class CMediaCatalogCancelDialog : public wxDialog {
 public:
  using wxDialog::wxDialog;

 protected:
  void OnCancel(wxCommandEvent& event);
  // Ends a modal loop, or hides the dialog when it runs without one.
  void EndWith(int returnCode);

 private:
  wxDECLARE_EVENT_TABLE();
};

class CMediaCatalogBase : public CMediaCatalogCancelDialog {
 public:
  static constexpr int kSearchId = 1000;
  static constexpr int kListId = 1001;
  static constexpr int kChooseId = 1003;

  CMediaCatalogBase(wxWindow* parent, wxWindowID id, const wxString& title);

  // The cell texts of the columns; the dialog may be null.
  static wxString GetProfileText(CMediaCatalogBase* dialog, int profileId);
  static wxString GetEPL(CMediaCatalogBase* dialog, int profileId);
  static wxString GetCreationText(CMediaCatalogBase* dialog, int profileId);
  static wxString GetWhitePointText(CMediaCatalogBase* dialog, int profileId);

  // Through the modal seam: 5100 when a profile was chosen, else 5101.
  int ShowCatalogue();
  // -1 while none is selected.
  int GetSelectedProfileId() const { return m_selectedProfileId; }
  bool IsFilterChanged() const { return m_filterChanged; }
  wxSearchCtrl* GetSearchCtrl() const { return m_search; }
  ADVCTRLS::wxTreeListCtrl2* GetProfileList() const { return m_list; }

 private:
  void CreateControls();
  // Lists, by id, the profiles whose file name holds the search text, ignoring case; the selected
  // profile stays selected while it is listed.
  void RefreshList();
  // Button 1003 can choose only while a listed profile is selected.
  void UpdateAfterSelectionChange();
  void OnChoose(wxCommandEvent& event);
  void OnSearchText(wxCommandEvent& event);
  void OnSearchCancel(wxCommandEvent& event);
  void OnTreeKeyDown(wxTreeEvent& event);
  void OnTreeSelChanged(wxTreeEvent& event);
  void OnTreeSelChanging(wxTreeEvent& event);

  wxSearchCtrl* m_search = nullptr;
  ADVCTRLS::wxTreeListCtrl2* m_list = nullptr;
  wxButton* m_choose = nullptr;
  wxWindow* m_tabTarget = nullptr;
  int m_selectedProfileId = -1;
  bool m_filterChanged = false;
  CMediaCatalogBaseAdapter m_adapter;

  wxDECLARE_EVENT_TABLE();
};
