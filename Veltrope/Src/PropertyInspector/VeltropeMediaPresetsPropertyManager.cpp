#include "PropertyInspector/VeltropeMediaPresetsPropertyManager.h"

#include <Quillet/Quillet.h>

#include "Adapter/TicketTypes.h"
#include "PropertyInspector/VeltropeMediaPresetPages.h"

namespace {
const char* const kPresetKeys[] = {"Veltrope/Media/UseLocalSettings", nullptr};
}  // namespace

wxBEGIN_EVENT_TABLE(CVeltropeMediaPresetsPropertyManager, CMediaPresetsPropertyManager)
  EVT_CHECKBOX(CLocalSettingsBox::kCheckBoxId, CVeltropeMediaPresetsPropertyManager::OnUseLocalSettings)
wxEND_EVENT_TABLE()

CVeltropeMediaPresetsPropertySubscriber::CVeltropeMediaPresetsPropertySubscriber(
    CVeltropeMediaPresetsPropertyManager* manager)
    : m_manager(manager) {
  SubscribeToKeys(kPresetKeys);
}

CVeltropeMediaPresetsPropertySubscriber::~CVeltropeMediaPresetsPropertySubscriber() { UnsubscribeFromKeys(kPresetKeys); }

// Only ever ticks the box; the preset named by the event need not be the one shown.
void CVeltropeMediaPresetsPropertySubscriber::OnUpdateEvt(const UpdateViewEvent* event) {
  if (event == nullptr || !IsNotificationForTicketType(event, TT_MEDIAPRESET) ||
      !IsNotificationForKey(event, kPresetKeys[0]))
    return;
  if (CLocalSettingsBox::GetPresetFlag(TT_MEDIAPRESET, event->GetTicketId())) m_manager->SetUseLocalSettingsCheckBox(true);
}

CVeltropeMediaPresetsPropertyManager::CVeltropeMediaPresetsPropertyManager(wxWindow* parent, wxWindowID id,
                                                                           const wxPoint& pos, const wxSize& size,
                                                                           long style, const wxString& name)
    : CMediaPresetsPropertyManager(parent, id, pos, size, style, name), m_localSettings(*this, TT_MEDIAPRESET) {
  m_subscriber = std::make_unique<CVeltropeMediaPresetsPropertySubscriber>(this);
}

CVeltropeMediaPresetsPropertyManager::~CVeltropeMediaPresetsPropertyManager() { m_subscriber.reset(); }

namespace {

template <class Page>
void AddNewPage(CPropertyManager& manager, const char* name) {
  auto* const page = new Page(manager.GetBook(), wxID_ANY, wxDefaultPosition, wxDefaultSize,
                              wxTAB_TRAVERSAL | wxNO_BORDER, name);
  page->CreateCtrls();
  manager.AddPage(page);
}

}  // namespace

void CVeltropeMediaPresetsPropertyManager::CreateCtrls() {
  QTRACE_SCOPE();
  AddNewPage<CVeltropeMediaPresetSettingsPage>(*this, "CVeltropeMediaPresetSettingsPage");
  AddNewPage<CVeltropeMediaPresetPrinterPage>(*this, "CVeltropeMediaPresetPrinterPage");
  SelectPage(0);
}

void CVeltropeMediaPresetsPropertyManager::Save() {
  m_localSettings.Save();
  CMediaPresetsPropertyManager::Save();
}

void CVeltropeMediaPresetsPropertyManager::Revert() {
  CMediaPresetsPropertyManager::Revert();
  m_localSettings.Revert();
}

void CVeltropeMediaPresetsPropertyManager::SetUseLocalSettingsCheckBox(bool value) { m_localSettings.SetValue(value); }

bool CVeltropeMediaPresetsPropertyManager::GetUseLocalSettingsCheckBox() const { return m_localSettings.GetValue(); }

void CVeltropeMediaPresetsPropertyManager::OnUseLocalSettings(wxCommandEvent&) { m_localSettings.OnToggled(); }
