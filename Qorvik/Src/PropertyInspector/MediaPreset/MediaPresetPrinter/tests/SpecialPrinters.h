#pragma once
// Printers of our own on the seeded server, each with a device, a printer-options ticket and a
// media preset of the same id: one without any option, a roll printer of manufacturer 19 with
// most optional rows, and an L25500 model.
#include <memory>
#include <string>
#include <vector>

#include <wx/scrolwin.h>
#include <wx/sizer.h>

#include "Adapter/PrinterOptionsKeys.h"
#include "Adapter/TicketTypes.h"
#include "HelperClass/UnitConverter.h"
#include "MediaPresetPrinter/DeviceSpecialProperties.h"
#include "SpecialSettingsFixture.h"

namespace special_test {

// Raises the event a user's change raises, from the control itself.
static inline void Raise(wxWindow* control, wxEventType type) {
  wxCommandEvent event(type, control->GetId());
  event.SetEventObject(control);
  control->GetEventHandler()->ProcessEvent(event);
}

constexpr int kBarePrinter = 201;
constexpr int kRollPrinter = 202;
constexpr int kL25500Printer = 203;

// One printer option and its supported entries.
struct OptionEntry {
  const char* name;
  int value1;
  int value2 = 0;
  int factor = 0;
};
struct PrinterOption {
  int id;
  const char* name;
  int defaultValue;
  std::vector<OptionEntry> entries;
};

class SpecialPrinters : public SpecialSettingsFixture {
 protected:
  void SetUp() override {
    SpecialSettingsFixture::SetUp();
    m_unitBefore = GetUnitConverter().GetUnit();
    GetUnitConverter().SetUnit(UNIT_MM);
    AddPrinter(kBarePrinter, 100, 1, {});
    AddPrinter(kRollPrinter, 500, 19,
               {{500, "Cutting", 2, {{"Off", 1}, {"On", 2}}},
                {502, "Paper suction", 4, {{"Low", 3}, {"High", 4}}},
                {503, "Duplex", 1, {{"Simplex", 1}, {"Both sides", 2}}},
                {504, "Horizontal Duplex Adjustment", 9, {{"h", -50, 50, 10}}},
                {505, "Dryer control", 1, {{"Dry off", 1}, {"Dry on", 2}}},
                {138, "Roll and tape", 0, {}},
                {506, "RollTapeMediatype", 6, {{"Tape A", 5}, {"Tape B", 6}}},
                {86, "Contour cutting", 0, {}},
                {92, "Return after print", 0, {}},
                {90, "Output optimisation", 0, {}},
                {117, "Warm up", 0, {}},
                {15, "Borderless", 1, {}},
                {507, "Printing Speed", 1, {{"speed", 1, 10}}},
                {508, "Output Tray", 2, {{"Tray 1", 1}, {"Tray 2", 2}}}});
    SetNumbers<int>(TT_PRINTEROPTIONS, kRollPrinter, PrinterOptionsKey::kHeaterType, {0x12});
    AddPrinter(kL25500Printer, 282, 1, {{103, "Cutter", 0, {}}});
    SetNumbers<int>(TT_PRINTEROPTIONS, kL25500Printer, PrinterOptionsKey::kMediaTypeId, {1});
  }
  void TearDown() override {
    GetUnitConverter().SetUnit(m_unitBefore);
    SpecialSettingsFixture::TearDown();
  }

  void AddPrinter(int id, int model, int manufacturer, const std::vector<PrinterOption>& options) {
    namespace K = PrinterOptionsKey;
    SetInt(TT_MEDIAPRESET, id, "MediaPreset/ConnectedPrinter/ID", id);
    SetInt(TT_OUTPUTDEVICE, id, "Output/Prn/SpecialSettings/ID", id);
    SetInt(TT_PRINTEROPTIONS, id, K::kModelId, model);
    SetInt(TT_PRINTEROPTIONS, id, K::kManufacturerId, manufacturer);
    if (options.empty()) return;
    std::vector<int> ids, counts, defaults, value1, value2, factors;
    std::vector<std::string> names, entryNames;
    for (const PrinterOption& option : options) {
      ids.push_back(option.id);
      names.push_back(option.name);
      defaults.push_back(option.defaultValue);
      counts.push_back(static_cast<int>(option.entries.size()));
      for (const OptionEntry& entry : option.entries) {
        entryNames.push_back(entry.name);
        value1.push_back(entry.value1);
        value2.push_back(entry.value2);
        factors.push_back(entry.factor);
      }
    }
    SetNumbers<int>(TT_PRINTEROPTIONS, id, K::kOptionId, ids);
    SetTexts(TT_PRINTEROPTIONS, id, K::kOptionName, names);
    SetNumbers<int>(TT_PRINTEROPTIONS, id, K::kOptionCount, counts);
    SetNumbers<int>(TT_PRINTEROPTIONS, id, K::kOptionDefault, defaults);
    if (entryNames.empty()) return;
    SetTexts(TT_PRINTEROPTIONS, id, K::kOptionSupName, entryNames);
    SetNumbers<int>(TT_PRINTEROPTIONS, id, K::kOptionValue1, value1);
    SetNumbers<int>(TT_PRINTEROPTIONS, id, K::kOptionValue2, value2);
    SetNumbers<int>(TT_PRINTEROPTIONS, id, K::kOptionFactor, factors);
  }

  // The page of a preset at its full height in a scrolled window, refreshed once before it is
  // shown, as the properties dialog loads a preset before it shows it: the rows the refresh
  // hides never go on the screen.
  DeviceSpecialProperties* ShowPage(int presetId, wxSize frameSize = wxSize(700, 600)) {
    m_frame = std::make_unique<uitest::TestFrame>(frameSize);
    m_scrolled = new wxScrolledWindow(m_frame->Panel(), wxID_ANY);
    m_scrolled->SetBackgroundColour(*wxWHITE);
    auto* const page = new DeviceSpecialProperties(m_scrolled, wxID_ANY);
    page->SetTicket(TT_MEDIAPRESET, presetId);
    auto* const inner = new wxBoxSizer(wxVERTICAL);
    inner->Add(page, 0, wxEXPAND);
    m_scrolled->SetSizer(inner);
    m_scrolled->SetScrollRate(0, 10);
    auto* const outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(m_scrolled, 1, wxEXPAND);
    m_frame->Panel()->SetSizer(outer);
    page->UpdateProperties();
    m_frame->Show();
    m_frame->Panel()->Layout();
    m_scrolled->FitInside();
    uitest::Pump();
    return page;
  }

  wxScrolledWindow* m_scrolled = nullptr;
  int m_unitBefore = UNIT_INCH;
};

}  // namespace special_test
