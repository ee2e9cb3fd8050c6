#pragma once
// A driver preset inspector with the "Use local settings" box: Save writes the configuration
// flag from the box before the pending changes are committed; Revert sets the box back after
// they are dropped.
#include <wx/event.h>

#include "Adapter/SaveAdapter.h"
#include "Adapter/TicketUpdateList.h"
#include "CustomTicketFolder.h"
#include "PropertyInspector/LocalSettingsBox.h"

template <class Base>
class CLocalSettingsManager : public Base {
 public:
  CLocalSettingsManager(int ticketType, wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                        long style, const wxString& name)
      : Base(parent, id, pos, size, style, name), m_localType(ticketType), m_localSettings(*this, ticketType) {
    this->Bind(wxEVT_CHECKBOX, &CLocalSettingsManager::OnUseLocalSettings, this, CLocalSettingsBox::kCheckBoxId);
  }

  // The driver's commit, whatever the base inspector's Save does: into the working copy and
  // the shown preset's custom ticket file, not to the server. A file that cannot be written
  // keeps the changes pending.
  void Save() override {
    m_localSettings.Save();
    CustomTicketFolder::GetInstance().SetTicketId(this->GetTicketType(), this->GetTicketId());
    if (CSaveAdapter(this->GetEditedTickets()).AcceptChanges() != 0)
      this->ShowSaveFailure("kLocalChangesNotSaved");
  }
  void Revert() override {
    Base::Revert();
    m_localSettings.Revert();
  }

  // Sets the box when it shows the other state; raises no check-box event.
  void SetUseLocalSettingsCheckBox(bool value) { m_localSettings.SetValue(value); }
  void OnUseLocalSettings(wxCommandEvent&) { m_localSettings.OnToggled(); }

 private:
  // The presets of the type this inspector edits are the driver's local ones while it lives.
  LocalTicketTypeHold m_localType;
  CLocalSettingsBox m_localSettings;
};
