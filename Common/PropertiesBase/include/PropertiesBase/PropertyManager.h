#pragma once
// The base of the preset inspectors: the pages as tabs of a list-book above a bottom bar with
// Cancel and Save. It loads one ticket into every page, saves it once every panel agreed and
// validated, throws the changes away, and shows or hides tabs by the user's workspace layout.
// A derived inspector creates its pages and answers IsModified, Save and Revert.
#include <memory>
#include <utility>
#include <vector>

#include <wx/panel.h>

#include "custom_control/Automation.h"

class CListBook;
class CListBookEvent;
class CPropertyPage;
class EditingWindow;
class IModel;
class wxBoxSizer;
class wxFlatButton;
class wxPropertyManagerApplySaveEvent;
class wxPropertyManagerApplyWorkspaceSettingsEvent;
class wxUpdateUIEvent;

// The bottom bar's buttons; Ctrl+S is the Save button's click.
constexpr int kPropertyManagerSaveId = 5100;
constexpr int kPropertyManagerCancelId = 5101;

class CPropertyManager : public AUTLLabelledT<CPropertyManager, wxPanel> {
 public:
  CPropertyManager(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                   const wxString& name = wxPanelNameStr);
  ~CPropertyManager() override;

  // Creates the pages (AddNewPage for each), then SelectPage(0).
  virtual void CreateCtrls() {}
  // Whether there are unsaved changes; Save and Cancel are enabled while it holds.
  virtual bool IsModified() { return true; }
  virtual void Save() {}
  virtual void Revert() {}
  // Loads the stored ticket into every page.
  virtual void InitializePages();
  // The tickets this inspector edits, as (type, id): its Save commits, IsModified tests and
  // Cancel drops only these. The loaded ticket and what was written while it was the editing
  // window (its pages' input, its load and save), never a ticket another open window loaded;
  // nothing while it is hidden.
  std::vector<std::pair<int, int>> GetEditedTickets() const;

  void AddPage(CPropertyPage* page);
  // The one way a manager adds a page: made in the book with its own defaults, its sections
  // built, then added as the last tab.
  template <class Page>
  void AddNewPage() {
    auto* const page = new Page(GetBook());
    page->CreateCtrls();
    AddPage(page);
  }
  wxWindow* GetBook() const;
  CListBook* GetListBook() const { return m_book; }
  int GetTicketType() const { return m_ticketType; }
  int GetTicketId() const { return m_ticketId; }
  const std::vector<CPropertyPage*>& GetPages() const { return m_pages; }
  void SelectPage(int index);
  void SetModel(IModel* model);
  IModel* GetModel() const { return m_model; }
  // Once after the model is set, before the first ticket is loaded.
  void ApplyWorkspaceLayout();
  void RefreshPanelLayouts();
  void LoadTicket(int type, int id);
  bool CanApplyPages();
  bool ValidatePages();
  // Validates every page and saves when all agree; false when a page refused or the save left
  // changes unsaved (a derived Save that could not save keeps them and says why).
  bool ValidateAndSave();
  // Revert, then reload every page.
  bool Discard();

 protected:
  // The popup of a save that did not go through; reasonKey names its text in the dictionary.
  void ShowSaveFailure(const char* reasonKey);
  // The popup of a save the server did not take, saying why (the changes stay pending).
  void ShowServerSaveFailure();
  // Save of an inspector whose tickets are the server's: every change goes there. When not all
  // got through, the user is told which tickets were stored, which were not and why; those
  // stay pending for another Save.
  void SaveOnServer();

 private:
  bool IsGroupVisible(CPropertyPage* page);
  void OnBookPageChanged(CListBookEvent& event);
  void OnApplyWorkSpaceRestrictions(wxPropertyManagerApplyWorkspaceSettingsEvent& event);
  void OnApplySave(wxPropertyManagerApplySaveEvent& event);
  void OnSaveClicked(wxCommandEvent& event);
  void OnCancelClicked(wxCommandEvent& event);
  void OnUpdateButtons(wxUpdateUIEvent& event);
  void KeepFocusOffTheButtons();
  void OnSaveShortcut(wxCommandEvent& event);

  wxBoxSizer* m_buttonSizer = nullptr;
  wxBoxSizer* m_mainSizer = nullptr;
  CListBook* m_book = nullptr;
  wxFlatButton* m_cancelButton = nullptr;
  wxFlatButton* m_saveButton = nullptr;
  std::vector<CPropertyPage*> m_pages;
  int m_ticketType = -1;
  int m_ticketId = -1;
  std::unique_ptr<EditingWindow> m_editing;
  IModel* m_model = nullptr;

  wxDECLARE_EVENT_TABLE();
};
