#pragma once
// The information panel of an output device: its printer name, description and unique id as
// pending changes of the device ticket, an inline warning while the unique id is empty or taken
// by another device, and the printer name kept in step with the server.
#include "PropertiesBase/SubPropertiesPanelBase.h"

class wxStaticText;
class wxTextCtrl;

inline constexpr int kDeviceInformationPanelId = 2812;

class DeviceInformationProperties : public SubPropertiesPanelBase {
 public:
  DeviceInformationProperties(wxWindow* parent, wxWindowID id = wxID_ANY);
  ~DeviceInformationProperties() override;

  // Fills the three fields from the ticket without writing anything.
  void UpdateProperties() override;
  int GetPanelId() override { return kDeviceInformationPanelId; }

  void UpdateUniqueIdMessage();

  wxTextCtrl* GetPrinterNameText() const { return m_printerNameText; }
  wxTextCtrl* GetDescriptionText() const { return m_descriptionText; }
  wxTextCtrl* GetUniqueIdText() const { return m_uniqueIdText; }
  wxStaticText* GetUniqueIdMessage() const { return m_uniqueIdMessage; }
  wxWindow* GetUniqueIdMessageCompanion() const { return m_uniqueIdMessageCompanion; }

 private:
  void OnPrinterNameChanged(wxCommandEvent& event);
  void OnDescriptionChanged(wxCommandEvent& event);
  void OnUniqueIdChanged(wxCommandEvent& event);
  void OnKeyChanged(wxCommandEvent& event);

  wxTextCtrl* m_printerNameText = nullptr;
  wxTextCtrl* m_descriptionText = nullptr;
  wxTextCtrl* m_uniqueIdText = nullptr;
  // The warning pair belongs to this panel: a class-wide pair would outlive the panel's windows.
  wxStaticText* m_uniqueIdMessage = nullptr;
  wxWindow* m_uniqueIdMessageCompanion = nullptr;

  wxDECLARE_EVENT_TABLE();
};
