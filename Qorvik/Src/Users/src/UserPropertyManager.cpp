#include "Users/UserPropertyManager.h"

#include <string>

#include <Quillet/Quillet.h>
#include <settara/SetMultiParList.h>

#include "Adapter/SaveAdapter.h"
#include "Adapter/ServerFailure.h"
#include "Adapter/TicketTypes.h"
#include "Adapter/TicketUpdateList.h"
#include "Adapter/ToUpperLocaleAware.h"
#include "HelperClass/UiResources.h"
#include "Localization/TranslationDictionary.h"
#include "Users/UserInformationProperties.h"

CUserPropertyPage::CUserPropertyPage(wxWindow* parent, wxWindowID id)
    : CPropertyPage(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER, "CUserPropertyPage") {}

wxString CUserPropertyPage::GetTitle() { return ToUpperLocaleAware(TranslateKey("kUser")); }
wxBitmap CUserPropertyPage::GetTabBitmap() { return LoadQorvikIcon("qorvik_tbar_user.png", wxBITMAP_TYPE_PNG); }
wxBitmap CUserPropertyPage::GetTabBitmapSelected() {
  return LoadQorvikIcon("qorvik_tbar_user_selected.png", wxBITMAP_TYPE_PNG);
}
wxBitmap CUserPropertyPage::GetTabBitmapHover() {
  return LoadQorvikIcon("qorvik_tbar_user_over.png", wxBITMAP_TYPE_PNG);
}

void CUserPropertyPage::CreateCtrls() {
  const CFoldPanel section = AddFoldPanel("Information", kUserInformationPanelId, false);
  if (!section.IsOk()) return;
  m_information = new UserInformationProperties(section.GetParent(), wxID_ANY);
  m_information->SetFoldPanelId(kUserInformationPanelId);
  AddPropertiesPanel(section, m_information);
}

namespace {

// The keys the user pages edit.
constexpr struct {
  const char* key;
  bool text;
} kUserKeys[] = {
    {"User/Name", true}, {"User/Password", true}, {"User/AccessLevel", false}, {"User/Locked", false}};

// Users are the server's: their pending keys go to the user ticket there. False when the server
// refused them; it takes all of them or none.
bool SendUserChanges(int userTicketId) {
  BasePropertyAdapter user;
  SETMULTIPAR_LIST changes;
  for (const auto& k : kUserKeys) {
    if (!GetTicketUpdateList()->IsKeyPending(TT_USER, userTicketId, k.key)) continue;
    if (k.text) {
      const std::string text = user.GetStringValue(TT_USER, userTicketId, k.key, wxString()).utf8_string();
      changes.Add(k.key, STICKET_TYPE_STRING, text.c_str(), -1);
    } else {
      const int32_t value = user.GetIntValue(TT_USER, userTicketId, k.key, 0);
      changes.Add(k.key, STICKET_TYPE_INT, &value, -1);
    }
  }
  if (changes.Count() == 0) return true;
  if (!user.Merge(TT_USER, userTicketId, changes)) return false;
  // Each record carries the server's answer to it.
  for (const STICKET_MULTIPAR* r = changes.GetArray(); r && r->key && *r->key; ++r)
    if (!r->result) return false;
  return true;
}

}  // namespace

CUserPropertyManager::CUserPropertyManager(wxWindow* parent, wxWindowID id)
    : CPropertyManager(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER,
                       "CUserPropertyManager") {}

void CUserPropertyManager::CreateCtrls() {
  m_page = new CUserPropertyPage(GetBook());
  m_page->CreateCtrls();
  AddPage(m_page);
  SelectPage(0);
}

bool CUserPropertyManager::IsModified() { return CSaveAdapter(GetEditedTickets()).HasChanges(); }
// The accepted changes go on into the driver's copy of the server's tickets. What did not get
// through is told in the words of why, as the other inspectors tell it.
void CUserPropertyManager::Save() {
  TakeServerFailure();
  if (!SendUserChanges(GetTicketId())) {
    QLOG(1, "CUserPropertyManager::Save(): the changes of user ticket %d did not reach the server; they stay pending",
         GetTicketId());
    ShowServerSaveFailure();
    return;
  }
  if (CSaveAdapter(GetEditedTickets()).AcceptChanges() != 0) ShowServerSaveFailure();
}
void CUserPropertyManager::Revert() { CSaveAdapter(GetEditedTickets()).DiscardChanges(); }
