#include "PropertyInspector/VeltropeWorkspacePresetsPropertyManager.h"

#include <wx/checkbox.h>

#include "Adapter/TicketTypes.h"
#include "PropertyInspector/WorkSpacePreset/VeltropeWorkSpacePresetColourPage.h"
#include "PropertyInspector/WorkSpacePreset/VeltropeWorkSpacePresetLayoutPage.h"
#include "PropertyInspector/WorkSpacePreset/VeltropeWorkSpacePresetPrinter_MediaPage.h"
#include "Quillet/Quillet.h"

namespace {
const char* const kPresetKeys[] = {"Veltrope/Workflow/UseLocalSettings", nullptr};
}  // namespace

wxBEGIN_EVENT_TABLE(CVeltropeWorkspacePresetsPropertyManager, CWorkspacePresetsPropertyManager)
  EVT_CHECKBOX(CLocalSettingsBox::kCheckBoxId, CVeltropeWorkspacePresetsPropertyManager::OnUseLocalSettings)
wxEND_EVENT_TABLE()

CVeltropeWorkspacePresetsPropertySubscriber::CVeltropeWorkspacePresetsPropertySubscriber(
    CVeltropeWorkspacePresetsPropertyManager* manager)
    : m_manager(manager) {
  SubscribeToKeys(kPresetKeys);
}

CVeltropeWorkspacePresetsPropertySubscriber::~CVeltropeWorkspacePresetsPropertySubscriber() {
  UnsubscribeFromKeys(kPresetKeys);
}

// Only ever ticks the box; the preset named by the event need not be the one shown.
void CVeltropeWorkspacePresetsPropertySubscriber::OnUpdateEvt(const UpdateViewEvent* event) {
  QTRACE_SCOPE();
  if (event == nullptr || !IsNotificationForTicketType(event, TT_WORKFLOW) ||
      !IsNotificationForKey(event, kPresetKeys[0]))
    return;
  if (CLocalSettingsBox::GetPresetFlag(TT_WORKFLOW, event->GetTicketId())) m_manager->SetUseLocalSettingsCheckBox(true);
}

CVeltropeWorkspacePresetsPropertyManager::CVeltropeWorkspacePresetsPropertyManager(wxWindow* parent, wxWindowID id,
                                                                                   const wxPoint& pos,
                                                                                   const wxSize& size, long style,
                                                                                   const wxString& name)
    : CWorkspacePresetsPropertyManager(parent, id, pos, size, style, name), m_localSettings(*this, TT_WORKFLOW) {
  QTRACE_SCOPE();
  Layout();
  m_subscriber = std::make_unique<CVeltropeWorkspacePresetsPropertySubscriber>(this);
}

CVeltropeWorkspacePresetsPropertyManager::~CVeltropeWorkspacePresetsPropertyManager() { m_subscriber.reset(); }

// The driver's pages of a workflow preset.
void CVeltropeWorkspacePresetsPropertyManager::CreateCtrls() {
  QTRACE_SCOPE();
  const auto add = [this](CPropertyPage* page) {
    page->CreateCtrls();
    AddPage(page);
  };
  add(new CVeltropeWorkSpacePresetLayoutPage(GetBook()));
  add(new CVeltropeWorkSpacePresetColourPage(GetBook()));
  add(new CVeltropeWorkSpacePresetPrinter_MediaPage(GetBook()));
  SelectPage(0);
}

void CVeltropeWorkspacePresetsPropertyManager::Save() {
  m_localSettings.Save();
  CWorkspacePresetsPropertyManager::Save();
}

void CVeltropeWorkspacePresetsPropertyManager::Revert() {
  CWorkspacePresetsPropertyManager::Revert();
  m_localSettings.Revert();
}

void CVeltropeWorkspacePresetsPropertyManager::SetUseLocalSettingsCheckBox(bool value) { m_localSettings.SetValue(value); }

bool CVeltropeWorkspacePresetsPropertyManager::GetUseLocalSettingsCheckBox() const { return m_localSettings.GetValue(); }

void CVeltropeWorkspacePresetsPropertyManager::OnUseLocalSettings(wxCommandEvent&) { m_localSettings.OnToggled(); }
