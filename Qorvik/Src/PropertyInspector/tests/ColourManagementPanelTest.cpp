// The colour-management section of a seeded workflow's colour page: who may switch colour
// management, what loading and the two switches write, which key changes reload it, and the
// two dialogs it opens.
#include <algorithm>
#include <functional>
#include <string>

#include <custom_control/ModalSeam.h>
#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>

#include "Color/QorvikColorManagementProperties.h"
#include "Color/Qorvik_ColorManagement_5_0.h"
#include "ColorDlg/ColorMgmAdvancedSettingDlg.h"
#include "ColorDlg/ColorMgmSourceProfileViewDlg.h"
#include "ColorDlg/ColorMgmSourceProfileViewPresenter.h"
#include "DeliveredEnglish.h"
#include "Event/Broadcaster.h"
#include "Localization/TranslationDictionary.h"
#include "PageLayoutColourFixture.h"
#include "PropertiesBase/PropertyPage.h"
#include "Preset/Preset_UI.h"

namespace layout_test {
namespace {

// One number ties the section together: the fold panel is added under it, the properties panel is
// told it through SetFoldPanelId, and ClickCaption hands it to SetPanelActive.
constexpr int kSection = 1;

// A page with a single fold section, just enough to host the colour-management panel. CreateCtrls
// has to run before the accessors are of use: until then Panel returns null.
class ColourPage : public CPropertyPage {
 public:
  explicit ColourPage(wxWindow* parent) : CPropertyPage(parent, wxID_ANY) {}
  int GetPageId() override { return kWorkSpacePresetColourPageId; }
  void CreateCtrls() override {
    // The caption is translated at this moment, so the texts have to be registered before
    // CreateCtrls runs.
    m_section = AddFoldPanel(TranslateKey("kColorManagement").Upper(), kSection, true);
    m_panel = new QorvikColorManagementProperties(m_section.GetParent(), wxID_ANY, wxDefaultPosition, wxDefaultSize, 0);
    m_panel->SetFoldPanelId(kSection);
    AddPropertiesPanel(m_section, m_panel);
  }
  QorvikColorManagementProperties* Panel() const { return m_panel; }
  CFoldPanelItem* Caption() const { return m_section.GetParent(); }

 private:
  CFoldPanel m_section;
  QorvikColorManagementProperties* m_panel = nullptr;
};

class ColourManagementPanel : public PageLayoutColourFixture {
 protected:
  // The texts go in before Open builds the page. "No preset selected" has to match exactly,
  // because one test later announces that very text as a preset name.
  void SetUp() override {
    PageLayoutColourFixture::SetUp();
    for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
             {"kColorManagement", "Colour management"}, {"kEmbededProIfAvailable", "Use embedded profile"},
             {"k_Client_UseDynamicRendering", "Dynamic rendering intent"},
             {"Manage Source Profiles", "Manage source profiles"}, {"Advanced Settings", "Advanced settings"},
             {"kNoPresetSelected", "No preset selected"}, {"kPresets", "Presets"}, {"kOk", "OK"}})
      Translate(key, text);
    // Colour management starts switched on, so a plain Open shows five enabled controls.
    SetInt(TT_WORKFLOW, kWorkflow, "CMM/Active", 1);
  }
  // The handlers that tests install capture local variables by reference, and those are gone once
  // the test body has returned. The handler is therefore dropped first, before the base fixture
  // cleans up.
  void TearDown() override {
    SetModalHandler({});
    PageLayoutColourFixture::TearDown();
  }

  // Logs in, lets the test adjust the server, then loads the workflow into the page.
  void Open(const std::function<void()>& beforeLoad = {}) {
    // The model has to run before beforeLoad is called, because DenyColourManagement asks it for
    // the current user's ticket. The callback in turn comes before InitializePanels, so the panel
    // already loads with the adjusted values.
    StartModel();
    // Calling an empty std::function throws, so the default argument needs this check.
    if (beforeLoad) beforeLoad();
    m_frame = std::make_unique<uitest::TestFrame>(wxSize(460, 360));
    // The parent window owns the page and deletes it, which is why m_page is a plain pointer that
    // must not be deleted here.
    m_page = new ColourPage(m_frame->Panel());
    auto* const sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_page, 1, wxEXPAND);
    m_frame->Panel()->SetSizer(sizer);
    m_page->CreateCtrls();
    m_frame->Show();
    m_frame->Panel()->Layout();
    // The controls and the model have to be in place before InitializePanels, which loads the
    // workflow into them.
    m_page->SetModel(m_Model.get());
    m_page->InitializePanels(TT_WORKFLOW, kWorkflow);
    uitest::Pump();
  }
  // Works only on a running model, so it is passed to Open as beforeLoad and not called ahead of
  // it.
  void DenyColourManagement() {
    SetInt(TT_USER, m_Model->GetCurrentUserTicketId(), "User/Edit/DenyColorManagement", 1);
  }
  QorvikColorManagementProperties* Panel() const { return m_page->Panel(); }
  CQorvik_ColorManagement_5_0& Form() const { return *Panel()->GetForm(); }
  // The order is fixed: embedded profile, rendering intent, source profiles, advanced settings,
  // preset bar. IsEnabled also takes the parent windows into account, so a control inside a
  // disabled parent counts as disabled too.
  std::vector<bool> Enabled() const {
    return {Form().m_useEmbeddedProfile->IsEnabled(), Form().m_dynamicRenderingIntent->IsEnabled(),
            Form().m_sourceProfiles->IsEnabled(), Form().m_advancedSettings->IsEnabled(),
            Form().m_presetUI->IsEnabled()};
  }
  // Performs the two halves of a caption click by hand: the mark in the box, then the page's
  // switch for the section. The tests read the outcome from CMM/Active and from Enabled.
  void ClickCaption(bool checked) {
    m_page->Caption()->SetCheckBoxChecked(checked);
    m_page->SetPanelActive(kSection, checked);
    uitest::Pump();
  }
  // SetValue sends no event, so one is built and processed by hand. The box is toggled first, so
  // that the box and the event's integer agree by the time the handler runs.
  void Click(wxCheckBox* box) {
    box->SetValue(!box->GetValue());
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetEventObject(box);
    event.SetInt(box->GetValue());
    box->GetEventHandler()->ProcessEvent(event);
    uitest::Pump();
  }
  // A pending change of the workflow that nobody is told of.
  static void ChangeQuietly(const char* key, int value) {
    // No Broadcaster call follows the write, so the panel keeps showing the old value until
    // something else makes it reload. This turns the changed key into a probe: when its check box
    // follows, a reload has taken place.
    BasePropertyAdapter adapter;
    adapter.SetTicket(TT_WORKFLOW, kWorkflow);
    adapter.SetIntValue(key, value, -1, false);
  }
  // The fourth argument goes with the kind of pointer: 4 with wide text here, 2 with an integer in
  // the other overload.
  static void Announce(const char* key, int id, const wxString& text) {
    // The broadcaster gets a bare pointer, so the wide copy needs a name to stay alive during the
    // call.
    const std::wstring wide = text.ToStdWstring();
    Broadcaster::GetInstance()->NotifyKeyChanged(key, TT_WORKFLOW, id, 4, wide.c_str(), 1);
    uitest::Pump();
  }
  static void Announce(const char* key, int id, int value) {
    Broadcaster::GetInstance()->NotifyKeyChanged(key, TT_WORKFLOW, id, 2, &value, 1);
    uitest::Pump();
  }

  ColourPage* m_page = nullptr;
};

// The refusal shows in the controls and not in the caption: the box stays ticked because
// CMM/Active is 1, while the five controls are disabled from the start.
TEST_F(ColourManagementPanel, DenyingUserSeesEverythingDisabled) {
  Open([&] { DenyColourManagement(); });
  EXPECT_EQ(Panel()->GetPanelId(), 2302);
  EXPECT_TRUE(m_page->Caption()->IsCheckBoxChecked());
  EXPECT_EQ(Enabled(), std::vector<bool>(5, false));
  ClickCaption(false);
  // For other users this step enables the controls again, as CaptionSwitchesColourManagement
  // shows. Here they have to stay disabled.
  ClickCaption(true);
  EXPECT_EQ(PendingInt("CMM/Active"), 1);
  EXPECT_EQ(Enabled(), std::vector<bool>(5, false));
}

TEST_F(ColourManagementPanel, CaptionSwitchesColourManagement) {
  Open();
  EXPECT_EQ(Enabled(), std::vector<bool>(5, true));
  ClickCaption(false);
  EXPECT_EQ(PendingInt("CMM/Active"), 0);
  EXPECT_EQ(Enabled(), std::vector<bool>(5, false));
  ClickCaption(true);
  EXPECT_EQ(PendingInt("CMM/Active"), 1);
  EXPECT_EQ(Enabled(), std::vector<bool>(5, true));
}

TEST_F(ColourManagementPanel, LoadingShowsTheSwitchesAndWritesNothing) {
  // The value 2 tells the two switches apart: it leaves the rendering intent box unticked but
  // ticks the embedded profile box.
  SetInt(TT_WORKFLOW, kWorkflow, "CMM/UseFullGamut", 2);
  SetInt(TT_WORKFLOW, kWorkflow, "CMM/UseEmbeddedProfileSource", 2);
  Open();
  EXPECT_FALSE(Form().m_dynamicRenderingIntent->GetValue());
  EXPECT_TRUE(Form().m_useEmbeddedProfile->GetValue());
  // Neither box can show a 2, so a load that wrote the boxes back would leave a change pending
  // here.
  EXPECT_FALSE(Pending(TT_WORKFLOW, kWorkflow));
  // The box was ticked by the stored 2, so one click unticks it and writes 0. The other box was
  // unticked, so its click writes 1.
  Click(Form().m_useEmbeddedProfile);
  EXPECT_EQ(PendingInt("CMM/UseEmbeddedProfileSource"), 0);
  Click(Form().m_dynamicRenderingIntent);
  EXPECT_EQ(PendingInt("CMM/UseFullGamut"), 1);
}

TEST_F(ColourManagementPanel, PresetIdOfItsOwnWorkflowReloads) {
  Open();
  ASSERT_FALSE(Form().m_dynamicRenderingIntent->GetValue());
  // The stored value is now 1 while the box still shows 0, so from here on the box tells whether
  // the panel has reloaded.
  ChangeQuietly("CMM/UseFullGamut", 1);
  uitest::Pump();
  EXPECT_FALSE(Form().m_dynamicRenderingIntent->GetValue()) << "a change nobody announced";
  Announce("CMM/PresetID", kOtherWorkflow, 2);
  EXPECT_FALSE(Form().m_dynamicRenderingIntent->GetValue());
  Announce("CMM/PresetID", kWorkflow, 2);
  EXPECT_TRUE(Form().m_dynamicRenderingIntent->GetValue());
}

TEST_F(ColourManagementPanel, PresetNameReloadsOnceAndRemembersNoPreset) {
  Open();
  // The name is announced for the other workflow throughout, yet the last announcement still
  // reloads this panel: unlike the preset ID, the name is not matched against the panel's own
  // workflow. This first call makes "Vivid" the remembered name before the probe is set.
  Announce("CMM/PresetName", kOtherWorkflow, "Vivid");
  ChangeQuietly("CMM/UseFullGamut", 1);
  Announce("CMM/PresetName", kOtherWorkflow, "Vivid");
  EXPECT_FALSE(Form().m_dynamicRenderingIntent->GetValue());  // the same name again
  Announce("CMM/PresetName", kOtherWorkflow, "No preset selected");
  EXPECT_FALSE(Form().m_dynamicRenderingIntent->GetValue());  // never reloads
  Announce("CMM/PresetName", kOtherWorkflow, "Vivid");
  EXPECT_TRUE(Form().m_dynamicRenderingIntent->GetValue());  // differs from the remembered one
  // The reload refreshes the boxes without writing them back.
  EXPECT_FALSE(IsPending("CMM/UseEmbeddedProfileSource"));
}

TEST_F(ColourManagementPanel, ButtonsOpenTheirDialogsOnTheWorkflow) {
  SetInt(TT_WORKFLOW, kWorkflow, "CMM/UseEmbeddedProfileSource", 1);
  Open();
  std::string opened;
  // The handler stands in for showing the dialogs. It tells them apart by type, works them as a
  // user would and records the order in which they came.
  SetModalHandler([&](wxDialog& dialog) {
    if (auto* const source = dynamic_cast<CQorvikColorMgmSourceProfileViewDlg*>(&dialog)) {
      opened += "source:" + dialog.GetTitle().utf8_string() + ";";
      // The dialog is not really shown here, so its initialisation, which normally comes with
      // showing it, has to be started by hand before a button is clicked.
      dialog.InitDialog();
      uitest::SendButtonClick(dialog.FindWindow(16523));
      EXPECT_EQ(source->GetPresenter()->Changes().Count(), 0u);
    } else if (dynamic_cast<CQorvikColorMgmAdvancedSettingDlg*>(&dialog)) {
      opened += "advanced:" + dialog.GetTitle().utf8_string() + ";";
      dialog.InitDialog();
      uitest::SendButtonClick(dialog.FindWindow(16290));
    }
    // Hands back the code the dialog holds after its button was clicked.
    return dialog.GetReturnCode();
  });
  uitest::SendButtonClick(Form().m_sourceProfiles);
  uitest::SendButtonClick(Form().m_advancedSettings);
  EXPECT_EQ(opened, "source:MANAGE SOURCE PROFILES;advanced:ADVANCED SETTINGS;");
  // The source dialog's OK leaves its switch pending on the panel's workflow.
  EXPECT_TRUE(IsPending("CMM/UseEmbeddedProfileDestination"));
  // The same key on the other workflow stays untouched, which shows that the dialog was given the
  // panel's ticket.
  EXPECT_FALSE(IsPending("CMM/UseEmbeddedProfileDestination", kOtherWorkflow));
  EXPECT_TRUE(Form().m_useEmbeddedProfile->GetValue());
  EXPECT_FALSE(IsPending("CMM/UseEmbeddedProfileSource"));
}

// The darkest grey level of the control's text as its window draws it, a frame of a few
// pixels left out for borders: 0 for black.
int TextLevel(wxWindow* control) {
  // The capture covers the whole top-level window, so the control's corner has to be translated
  // into that window's coordinates before pixels are read.
  wxWindow* const top = wxGetTopLevelParent(control);
  const wxImage image = uitest::Capture(top);
  gint left = 0;
  gint upper = 0;
  gtk_widget_translate_coordinates(control->GetHandle(), top->GetHandle(), 0, 0, &left, &upper);
  const wxSize size = control->GetSize();
  // Starts at white, so a control too small to have an inner area yields 255.
  int darkest = 255;
  // A control of 80 by 24 pixels at (10, 50) is read from x 14 to 85 and from y 53 to 70. Each
  // pixel counts as the mean of its three channels, so (30, 60, 90) gives 60.
  for (int y = upper + 3; y < upper + size.y - 3; ++y)
    for (int x = left + 4; x < left + size.x - 4; ++x)
      darkest = std::min(darkest, (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y)) / 3);
  return darkest;
}

TEST_F(ColourManagementPanel, SwitchedOffTheControlsReadLighter) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  Open();
  // The last entry is the first child of the preset bar, not the bar itself.
  wxWindow* const controls[] = {Form().m_useEmbeddedProfile, Form().m_dynamicRenderingIntent,
                                Form().m_sourceProfiles, Form().m_advancedSettings,
                                Form().m_presetUI->GetChildren().GetFirst()->GetData()};
  uitest::PumpPaints(m_frame->Frame(), 2);
  uitest::SaveCapture(m_frame->Frame(), "ColourManagementPanel_on");
  // The levels have to be taken before the caption is switched off, because TextLevel reads the
  // window as it looks at the time of the call.
  std::vector<int> on;
  for (wxWindow* control : controls) on.push_back(TextLevel(control));
  ClickCaption(false);
  ASSERT_EQ(Enabled(), std::vector<bool>(5, false));
  uitest::PumpPaints(m_frame->Frame(), 2);
  uitest::SaveCapture(m_frame->Frame(), "ColourManagementPanel_off");
  for (size_t i = 0; i < std::size(controls); ++i) {
    SCOPED_TRACE(controls[i]->GetLabel().utf8_string());
    EXPECT_LE(on[i], 40) << "on: black text";
    // The limit is relative to the same control when on: a level of 0 needs at least 80 when off,
    // and 40 needs at least 120.
    EXPECT_GE(TextLevel(controls[i]), on[i] + 80) << "off: the theme's insensitive colour";
  }
}

// Both dialogs have the toolkit's frame (title, close box, something to move them by) and
// open centred over the panel that opens them, wherever its window is.
TEST_F(ColourManagementPanel, TheDialogsHaveAFrameAndOpenCentredOnThePanel) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  Open();
  // Away from the screen's middle, with room for both dialogs around the panel's middle.
  m_frame->Frame()->Move(360, 320);
  uitest::PumpPaints(m_frame->Frame());
  // Where the display shows the window: its top-level window's origin on the screen.
  const auto screenRect = [](wxWindow* window) {
    // For a dialog the widget is its own top level, so the offset stays 0 and the origin alone
    // places it. For the panel the offset inside the frame is added. The window has to be realised
    // by then, as its GDK window is asked for the origin.
    GtkWidget* const widget = window->GetHandle();
    GtkWidget* const top = gtk_widget_get_toplevel(widget);
    gint x = 0;
    gint y = 0;
    gtk_widget_translate_coordinates(widget, top, 0, 0, &x, &y);
    gint originX = 0;
    gint originY = 0;
    gdk_window_get_origin(gtk_widget_get_window(top), &originX, &originY);
    return wxRect(originX + x, originY + y, gtk_widget_get_allocated_width(widget),
                  gtk_widget_get_allocated_height(widget));
  };
  std::vector<std::string> opened;
  SetModalHandler([&](wxDialog& dialog) {
    // Taken out while the dialog runs for real, so that showing it does not end up in this handler
    // again. The old handler is kept, because the second button needs it too.
    const ModalHandler kept = SetModalHandler({});
    const int result = uitest::ShowModalAndThen(dialog, [&](wxDialog& shown) {
      uitest::PumpPaints(&shown, 2);
      const std::string name =
          dynamic_cast<CQorvikColorMgmSourceProfileViewDlg*>(&shown) ? "source_profiles" : "advanced_settings";
      opened.push_back(name);
      uitest::SaveCapture(&shown, "colour_dialog_" + name);
      EXPECT_TRUE(gtk_window_get_decorated(GTK_WINDOW(shown.GetHandle()))) << name;
      EXPECT_TRUE(shown.HasFlag(wxCAPTION) && shown.HasFlag(wxSYSTEM_MENU) && shown.HasFlag(wxCLOSE_BOX)) << name;
      const wxRect panel = screenRect(Panel());
      const wxRect dialogRect = screenRect(&shown);
      const wxPoint panelMiddle(panel.x + panel.width / 2, panel.y + panel.height / 2);
      const wxPoint dialogMiddle(dialogRect.x + dialogRect.width / 2, dialogRect.y + dialogRect.height / 2);
      // Halving whole pixels rounds down, so the two middles may differ slightly even when the
      // dialog is centred; two pixels are allowed.
      EXPECT_NEAR(dialogMiddle.x, panelMiddle.x, 2) << name;
      EXPECT_NEAR(dialogMiddle.y, panelMiddle.y, 2) << name;
      // Without this the modal loop would go on and the click that opened the dialog would not
      // return.
      shown.EndModal(wxID_CANCEL);
    });
    SetModalHandler(kept);
    return result;
  });
  uitest::SendButtonClick(Form().m_sourceProfiles);
  uitest::SendButtonClick(Form().m_advancedSettings);
  EXPECT_EQ(opened, (std::vector<std::string>{"source_profiles", "advanced_settings"}));
}

TEST_F(ColourManagementPanel, PresetBarListsTheColourManagementPresets) {
  Open();
  // FindString ignores case by default, and neither the order nor further entries matter to this
  // check.
  const wxChoice* const choice = Form().m_presetUI->GetChoice();
  for (const char* name : {"Factory standard", "Vivid", "Proof"})
    EXPECT_NE(choice->FindString(name), wxNOT_FOUND) << name;
}

TEST_F(ColourManagementPanel, ColourManagementPanelScreenshot) {
  Open();
  uitest::PumpPaints(m_frame->Frame(), 2);
  EXPECT_FALSE(uitest::SaveCapture(m_frame->Frame(), "ColourManagementPanel").empty());
  const wxSize form = Form().GetClientSize();
  for (wxWindow* child : Form().GetChildren()) {
    // Hidden children may keep any position, so the visible ones alone have to fit. GetRight is x
    // plus width minus 1: a child at x 200 that is 100 wide ends at 299 and fits a form 300 wide.
    if (!child->IsShown()) continue;
    EXPECT_LE(child->GetRect().GetRight(), form.x) << child->GetId();
    EXPECT_LE(child->GetRect().GetBottom(), form.y) << child->GetId();
  }
}

}  // namespace
}  // namespace layout_test
