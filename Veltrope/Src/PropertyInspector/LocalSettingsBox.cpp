#include "LocalSettingsBox.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>

#include "Adapter/TicketTypes.h"
#include "Event/Subscriber.h"
#include "Localization/TranslationDictionary.h"
#include "PropertiesBase/PropertyManager.h"
#include "VeltropeAdapter.h"
#include "settara/ISettara.h"
#include "Quillet/Quillet.h"

// Ticks the box when a preset of its kind gets its use-local-settings key set.
class CLocalSettingsSubscriber : public CSubscriber {
 public:
  CLocalSettingsSubscriber(CLocalSettingsBox& box, int ticketType)
      : m_box(box), m_ticketType(ticketType), m_keys{CLocalSettingsBox::PresetKey(ticketType), nullptr} {
    SubscribeToKeys(m_keys);
  }
  ~CLocalSettingsSubscriber() override { UnsubscribeFromKeys(m_keys); }

  // Only ever ticks the box; the preset named by the event need not be the one shown.
  void OnUpdateEvt(const UpdateViewEvent* event) override {
    QTRACE_SCOPE();
    if (event == nullptr || !IsNotificationForTicketType(event, m_ticketType) || !IsNotificationForKey(event, m_keys[0]))
      return;
    if (CLocalSettingsBox::GetPresetFlag(m_ticketType, event->GetTicketId())) m_box.SetValue(true);
  }
  void OnServerNotificationEvt(const ServerNotificationEvent*) override {}
  void OnDiscardEvt(const DiscardEvent*) override {}

 private:
  CLocalSettingsBox& m_box;
  const int m_ticketType;
  const char* const m_keys[2];
};

CLocalSettingsBox::CLocalSettingsBox(CPropertyManager& manager, int ticketType)
    : m_manager(manager), m_ticketType(ticketType) {
  // The bar is the window that holds Cancel and Save; the box goes ahead of the spacer that
  // pushes them to the right.
  wxWindow* const cancel = manager.FindWindow(kPropertyManagerCancelId);
  wxWindow* const bar = cancel != nullptr ? cancel->GetParent() : &manager;
  m_checkBox = new wxCheckBox(bar, kCheckBoxId, TranslateKey("Use local settings"), wxDefaultPosition, wxDefaultSize, 0);
  if (wxSizer* const sizer = bar->GetSizer()) {
    sizer->Insert(0, m_checkBox, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 25);
    bar->Layout();
  }
  m_subscriber = std::make_unique<CLocalSettingsSubscriber>(*this, ticketType);
}

CLocalSettingsBox::~CLocalSettingsBox() = default;

void CLocalSettingsBox::SetValue(bool value) {
  if (m_checkBox->GetValue() != value) m_checkBox->SetValue(value);
}

bool CLocalSettingsBox::GetValue() const { return m_checkBox->GetValue(); }

bool CLocalSettingsBox::IsWorkflow() const { return m_ticketType == TT_WORKFLOW; }

const char* CLocalSettingsBox::PresetKey(int ticketType) {
  return ticketType == TT_WORKFLOW ? "Veltrope/Workflow/UseLocalSettings" : "Veltrope/Media/UseLocalSettings";
}

bool CLocalSettingsBox::GetPresetFlag(int ticketType, int ticketId) {
  CVeltropeAdapter adapter(ticketType, ticketId);
  return ticketType == TT_WORKFLOW ? adapter.GetWorkflowUseLocalSettings() : adapter.GetMediaUseLocalSettings();
}

void CLocalSettingsBox::Save() {
  if (ISettara* const config = GetSettara()) config->SetUseLocalSettings(IsWorkflow(), GetValue());
}

void CLocalSettingsBox::LoadPreset(bool use) {
  if (use) {
    ApplyCustomTicket(m_manager.GetTicketType(), m_manager.GetTicketId());
  } else {
    CVeltropeAdapter(m_manager.GetTicketType(), m_manager.GetTicketId())
        .RevertAndSync(m_ticketType, m_manager.GetEditedTickets());
  }
}

bool CLocalSettingsBox::ConfigurationFlag() const {
  ISettara* const config = GetSettara();
  return config != nullptr && config->GetUseLocalSettings(IsWorkflow());
}

void CLocalSettingsBox::Revert() {
  SetValue(ConfigurationFlag());
  LoadPreset(GetValue());
  m_manager.InitializePages();
}

// Clicked back to what the configuration holds, the window is as it opened: the key the click
// before wrote goes (clearing already dropped every other edit), and nothing is left to save.
void CLocalSettingsBox::OnToggled() {
  const bool value = GetValue();
  const bool asOpened = value == ConfigurationFlag();
  CVeltropeAdapter adapter(m_manager.GetTicketType(), m_manager.GetTicketId());
  if (asOpened && value) adapter.DiscardChanges(m_manager.GetEditedTickets());
  LoadPreset(value);
  m_manager.InitializePages();
  if (asOpened) return;
  if (IsWorkflow()) {
    adapter.SetWorkflowUseLocalSettings(value);
  } else {
    adapter.SetMediaUseLocalSettings(value);
  }
}
