// The whole-number fields of a media preset's Device Settings page typed with real keys in the
// media-preset inspector: the ink rows, the print speed and the fixed option tabs. Judged by the
// server's ticket after Save and by the page opened again.
#include <functional>
#include <string>
#include <vector>

#include <gtk/gtk.h>
#include <wx/sizer.h>

#include "Adapter/PropertyAdapter.h"
#include "CustomControl/FoldPanelBar.h"
#include "DeliveredEnglish.h"
#include "Dialogs/InfoPopup.h"
#include "MediaPresetPrinter/SpecialPageForm.h"
#include "MediaPropertyPages/MediaPresetsPropertyManager.h"
#include "PrinterSpecial/FixedOptionTabs.h"
#include "PrinterSpecial/PrinterSpecialForms.h"
#include "PropertiesBase/PropertyManager.h"
#include "PropertiesBase/PropertyPage.h"
#include "RealTyping.h"
#include "ServerControl.h"
#include "DeviceSettingsInspector.h"
#include "WindowManager.h"

namespace special_test {
namespace typing {
namespace {

constexpr const char* kSpecific = "Output/Prn/Specific/";

// A person typing into the page with the keyboard, through the X server under a window manager.
class SpecialTyping : public vtwm::UnderWindowManager<DeviceSettingsInspector> {
 protected:
  void SetUp() override {
    DeviceSettingsInspector::SetUp();
    // The ink-layer printer offers the cutter, page spacing and head speed, all set at the RIP.
    const std::vector<std::pair<const char*, double>> limits = {
        {"CutterParameters/ForceMin", 10},        {"CutterParameters/ForceMax", 400},
        {"CutterParameters/ForceDefault", 80},    {"CutterParameters/VelocityMin", 1},
        {"CutterParameters/VelocityMax", 60},     {"CutterParameters/VelocityDefault", 30},
        {"CutterParameters/OffsetMin", 0},        {"CutterParameters/OffsetMax", 2},
        {"CutterParameters/OffsetDefault", 0.5},  {"CutterParameters/RepetitionsMin", 1},
        {"CutterParameters/RepetitionsMax", 5},   {"CutterParameters/RepetitionsDefault", 1},
        {"Pagespacing/PagespaceMin", 0},          {"Pagespacing/PagespaceMax", 500},
        {"Pagespacing/Pagespace", 20},            {"Printheadspeed/PrintheadspeedMin", 100},
        {"Printheadspeed/PrintheadspeedMax", 900}, {"Printheadspeed/PrintheadspeedDefault", 400}};
    for (const auto& [key, value] : limits)
      SetDouble(TT_PRINTEROPTIONS, kInkLayerPrinter, std::string("Output/Prn/Info/") + key, value);
    // A preset without a name is not saved.
    SetText(TT_MEDIAPRESET, kInkLayerPrinter, "MediaPreset/Name", "Ink layers");
    SetText(TT_MEDIAPRESET, kRollPrinter, "MediaPreset/Name", "Roll");
    for (const char* mode : {"CutterParameters/UsePrinterDefaults", "Pagespacing/UsePrinterDefaults",
                             "Printheadspeed/UsePrinterDefaults"})
      SetInt(TT_MEDIAPRESET, kInkLayerPrinter, std::string(kSpecific) + mode, 0);
  }
  void PressSave() { Press(kPropertyManagerSaveId); }

  vtwm::RealInput m_input;
};

using FieldOf = std::function<wxSpinCtrlDbl*(DeviceSpecialProperties*)>;

// The window's pixels as the screen shows them.
std::string ScreenPixels(wxWindow* window) {
  const wxRect rect = window->GetScreenRect();
  GdkPixbuf* const shot = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), rect.x, rect.y, rect.width,
                                                     rect.height);
  if (shot == nullptr) return std::string();
  const std::string pixels(reinterpret_cast<const char*>(gdk_pixbuf_read_pixels(shot)), gdk_pixbuf_get_byte_length(shot));
  g_object_unref(shot);
  return pixels;
}

template <class Tab>
Tab* TabOf(DeviceSpecialProperties* page) {
  return uitest::FindDescendant<Tab>(page);
}

// A decimal mark typed into a field whose key holds an int: neither the mark nor the digits typed
// after it are taken, so the whole part stays as typed; the field shows no decimal places and
// Save stores what it shows.
TEST_F(SpecialTyping, ADecimalCommaTypedIntoAWholeNumberFieldIsNotTaken) {
  ASSERT_TRUE(s_windowManager->Running());
  ASSERT_TRUE(m_input.Available());
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  struct Row {
    const char* what;
    FieldOf field;
    const char* typed;
    const char* shown;  // once committed, and after the page is opened again
    const char* key;
    const char* stored;
  };
  const struct {
    int preset;
    std::vector<Row> rows;
  } presets[] = {
      {kInkLayerPrinter,
       {{"CMYK coverage", [](DeviceSpecialProperties* p) { return p->GetForm()->m_cmykCoverageSpin; }, "12,5", "12",
         "CMYK/Coverage", "double 12"},
        {"CMYK passes", [](DeviceSpecialProperties* p) { return p->GetForm()->m_cmykPassesSpin; }, "3,5", "3",
         "CMYK/Passes", "double 3"},
        {"page spacing", [](DeviceSpecialProperties* p) { return TabOf<CQorvikPageSpacing>(p)->GetForm()->m_spacing; },
         "12.5", "12", "Pagespacing/Pagespace", "double 12"},
        {"cutter force", [](DeviceSpecialProperties* p) { return TabOf<CQorvikCutterSettings>(p)->GetForm()->m_force; },
         "120,75", "120", "CutterParameters/Force", "double 120"}}},
      {kRollPrinter,
       {{"print speed", [](DeviceSpecialProperties* p) { return p->GetForm()->m_printSpeedSpin; }, "5,5", "5",
         "PrintSpeed", "double 5"}}},
  };
  // Saving asks nothing; a question would be recorded and answered with Cancel.
  std::vector<std::string> asked;
  const uitest::ModalAnswer answer([&](wxDialog& dialog) {
    auto* const popup = dynamic_cast<CInfoPopup*>(&dialog);
    asked.push_back(dialog.GetTitle().utf8_string() + "/" + (popup ? popup->GetMessage()->GetLabel().utf8_string() : ""));
    return static_cast<int>(wxID_CANCEL);
  });
  for (const auto& preset : presets) {
    SCOPED_TRACE(preset.preset);
    DeviceSpecialProperties* page = OpenDeviceSettings(preset.preset);
    ASSERT_NE(page, nullptr);
    for (const Row& row : preset.rows) {
      SCOPED_TRACE(row.what);
      wxSpinCtrlDbl* const field = row.field(page);
      ASSERT_TRUE(field->IsShownOnScreen() && field->IsEnabled());
      ASSERT_TRUE(vtwm::Retype(m_input, field, row.typed));
      uitest::PumpFor(1600);  // past the commit timer
      EXPECT_EQ(vtwm::Shown(field), row.shown);
      m_input.Press(vtwm::Key::Tab);
      EXPECT_TRUE(uitest::PumpUntil([&] { return !field->GetTextCtrl()->HasFocus(); })) << "Tab left the field";
      EXPECT_EQ(vtwm::Shown(field), row.shown);
    }
    uitest::PumpPaints(m_frame->Frame(), 2);
    EXPECT_FALSE(
        uitest::SaveCapture(m_frame->Frame(), "special_settings_whole_typed_" + std::to_string(preset.preset)).empty());
    PressSave();
    page = OpenDeviceSettings(preset.preset);
    ASSERT_NE(page, nullptr);
    for (const Row& row : preset.rows) {
      SCOPED_TRACE(row.what);
      EXPECT_EQ(ServerKey(Server(), TT_MEDIAPRESET, preset.preset, std::string(kSpecific) + row.key), row.stored);
      EXPECT_EQ(vtwm::Shown(row.field(page)), row.shown) << "shown again as stored";
    }
  }
  EXPECT_TRUE(asked.empty()) << asked.front();
}

// Tab through the Media and Device Settings pages of the inspector, in a window lower than the
// pages: every control the keyboard reaches in a page lies inside the page's visible area once
// it has the focus, the page scrolls to show it, and it looks otherwise while it has the focus.
TEST_F(SpecialTyping, TabBringsEveryControlItReachesIntoView) {
  ASSERT_TRUE(s_windowManager->Running());
  ASSERT_TRUE(m_input.Available());
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  ASSERT_NE(OpenDeviceSettings(kInkLayerPrinter), nullptr);
  m_frame->Frame()->SetSize(wxSize(760, 560));
  uitest::PumpPaints(m_frame->Frame(), 2);
  for (const int page : {0, kDeviceSettingsTab}) {
    SCOPED_TRACE(page);
    m_manager->SelectPage(page);
    uitest::PumpPaints(m_frame->Frame(), 2);
    CFoldPanelBar* const bar = m_manager->GetPages()[page]->GetFoldPanelBar();
    ASSERT_NE(bar, nullptr);
    bar->Scroll(0, 0);
    // The first control of the page that takes the keyboard.
    wxWindow* first = nullptr;
    const std::function<void(wxWindow*)> find = [&](wxWindow* window) {
      for (wxWindow* child : window->GetChildren()) {
        if (first != nullptr) return;
        if (child->IsShownOnScreen() && child->IsEnabled() && child->AcceptsFocus() && child->GetChildren().empty())
          first = child;
        else
          find(child);
      }
    };
    find(bar);
    ASSERT_NE(first, nullptr);
    first->SetFocus();
    uitest::PumpPaints(m_frame->Frame(), 1);
    int reached = 0;
    bool scrolled = false;
    // The stop the focus left, with its pixels while it had the focus.
    wxWindow* left = nullptr;
    std::string leftFocused;
    for (int press = 0; press < 40; ++press) {
      m_input.Press(vtwm::Key::Tab);
      uitest::PumpFor(50);
      wxWindow* const focused = wxWindow::FindFocus();
      if (left != nullptr) {
        uitest::PumpPaints(left, 1);
        EXPECT_NE(ScreenPixels(left), leftFocused)
            << wxString(left->GetClassInfo()->GetClassName()).utf8_string() << " " << left->GetId()
            << " looks the same with and without the focus";
        left = nullptr;
      }
      if (focused == nullptr || !bar->IsDescendant(focused)) continue;
      ++reached;
      const wxRect view = bar->GetClientRect();
      const wxRect shown(bar->ScreenToClient(focused->GetScreenPosition()), focused->GetSize());
      EXPECT_TRUE(view.Contains(shown)) << "Tab " << press + 1 << ": "
                                        << wxString(focused->GetClassInfo()->GetClassName()).utf8_string() << " "
                                        << focused->GetId() << " at " << shown.y << ".." << shown.GetBottom()
                                        << " outside 0.." << view.GetBottom();
      scrolled |= bar->GetViewStart().y > 0;
      uitest::PumpPaints(focused, 1);
      uitest::PumpFor(100);
      left = focused;
      leftFocused = ScreenPixels(focused);
      if (focused->GetId() == 1451) {
        EXPECT_FALSE(uitest::SaveCapture(m_frame->Frame(), "tabbed_onto_media_format_button").empty());
      }
    }
    EXPECT_GT(reached, 5);
    EXPECT_TRUE(scrolled) << "the page never had to scroll: the case shows nothing";
    uitest::SaveCapture(m_frame->Frame(), "tabbed_into_view_media_" + std::to_string(page));
  }
}

}  // namespace
}  // namespace typing
}  // namespace special_test
