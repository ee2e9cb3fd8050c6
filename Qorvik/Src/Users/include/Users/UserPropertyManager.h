#pragma once
// The pages of one server user in the users view: the user page with its information panel.
// Save sends the pending changes of the user's tickets, which stay pending when the server
// refuses them; Cancel drops them.
#include "PropertiesBase/PropertyManager.h"
#include "PropertiesBase/PropertyPage.h"

class UserInformationProperties;

// The page's workspace group.
constexpr int kUserPageId = 1559;

class CUserPropertyPage : public CPropertyPage {
 public:
  CUserPropertyPage(wxWindow* parent, wxWindowID id = wxID_ANY);

  wxString GetTitle() override;
  wxBitmap GetTabBitmap() override;
  wxBitmap GetTabBitmapSelected() override;
  wxBitmap GetTabBitmapHover() override;
  void CreateCtrls() override;
  int GetPageId() override { return kUserPageId; }
  UserInformationProperties* GetInformation() const { return m_information; }

 private:
  UserInformationProperties* m_information = nullptr;
};

class CUserPropertyManager : public CPropertyManager {
 public:
  CUserPropertyManager(wxWindow* parent, wxWindowID id = wxID_ANY);

  void CreateCtrls() override;
  bool IsModified() override;
  void Save() override;
  void Revert() override;
  CUserPropertyPage* GetUserPage() const { return m_page; }

 private:
  CUserPropertyPage* m_page = nullptr;
};
