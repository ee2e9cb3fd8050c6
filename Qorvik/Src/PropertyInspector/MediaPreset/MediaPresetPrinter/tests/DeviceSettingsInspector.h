/*
 * Puts the media-preset property manager into a fresh test frame and hands a derived test the
 * device page found inside it. OpenDeviceSettings has to run before Press, because Press looks its
 * button up below m_manager. The frame owns the manager, so m_manager is cleared before a new
 * frame replaces the old one and before the base tear-down.
 */
#pragma once
// The media-preset inspector on a preset of the layer tests' printers, its Device Settings tab
// shown in front, and its buttons pressed as a click would.
#include <memory>

#include <wx/sizer.h>

#include "Adapter/PropertyAdapter.h"
#include "MediaPresetPrinter/SpecialPageForm.h"
#include "MediaPropertyPages/MediaPresetsPropertyManager.h"
#include "PropertiesBase/PropertyManager.h"
#include "SpecialLayerPrinters.h"

namespace special_test {

class DeviceSettingsInspector : public SpecialLayerPrinters {
 protected:
  static constexpr int kDeviceSettingsTab = 1;

  void TearDown() override {
    // Edits a test left pending are dropped here, so that they don't carry over into the next
    // test.
    BasePropertyAdapter().DiscardAllChanges();
    m_manager = nullptr;
    SpecialLayerPrinters::TearDown();
  }

  DeviceSpecialProperties* OpenDeviceSettings(int preset) {
    if (!m_Model) StartModel();
    m_manager = nullptr;
    m_frame = std::make_unique<uitest::TestFrame>(wxSize(760, 900));
    m_manager = new CMediaPresetsPropertyManager(m_frame->Panel());
    auto* const sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_manager, 1, wxEXPAND);
    m_frame->Panel()->SetSizer(sizer);
    m_manager->CreateCtrls();
    m_frame->Show();
    m_manager->SetModel(m_Model.get());
    m_manager->LoadTicket(TT_MEDIAPRESET, preset);
    m_manager->SelectPage(kDeviceSettingsTab);
    m_frame->Frame()->Layout();
    m_frame->Frame()->Raise();
    uitest::PumpPaints(m_frame->Frame(), 2);
    return uitest::FindDescendant<DeviceSpecialProperties>(m_manager);
  }

  void Press(int id) {
    // Update handlers otherwise run in idle time, so without this pass the enabled check could
    // read a stale state.
    m_manager->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    wxWindow* const button = m_manager->FindWindow(id);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->IsEnabled());
    uitest::SendButtonClick(button);
    uitest::Pump();
  }

  // Owned by the frame.
  CMediaPresetsPropertyManager* m_manager = nullptr;
};

}  // namespace special_test
