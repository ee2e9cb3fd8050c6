// The media-preset inspector: its two tabs, their sections, and Save and Cancel over the
// pending changes of every ticket, on a logged-in model over the seeded simulated server.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <wx/sizer.h>

#include "Adapter/PropertyAdapter.h"
#include "Adapter/TicketTypes.h"
#include "CustomControl/CaptionBar.h"
#include "CustomControl/FoldPanelBar.h"
#include "CustomControl/FoldPanelItem.h"
#include "CustomControl/ListBook.h"
#include "DeliveredEnglish.h"
#include "Dialogs/InfoPopup.h"
#include "MediaPresetPrinter/DeviceSpecialProperties.h"
#include "MediaPropertyPages/MediaPresetPages.h"
#include "MediaPropertyPages/MediaPresetsPropertyManager.h"
#include "ModelFixture.h"
#include "PropertiesBase/PropertyManager.h"
#include "PropertiesBase/SubPropertiesPanelBase.h"
#include "ServerControl.h"
#include "UiTestSupport.h"
#include "MediaPagesSeed.h"

namespace {

constexpr int kWorkflow = 1;

class MediaPagesTest : public ModelFixture {
 protected:
  // The model is already running when a case begins, so server values set by a case reach a
  // logged-in client.
  void SetUp() override {
    ModelFixture::SetUp();
    StartModel();
  }
  // The manager with its pages, built under the texts the test has set by then.
  void Create() {
    m_frame = std::make_unique<uitest::TestFrame>(wxSize(760, 900));
    m_manager = new CMediaPresetsPropertyManager(m_frame->Panel());
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_manager, 1, wxEXPAND);
    m_frame->Panel()->SetSizer(sizer);
    m_manager->CreateCtrls();
    m_frame->Show();
  }
  // The edits go first, so none is left for the next case; the frame goes before the base
  // tear-down because the manager holds a plain pointer to the model.
  void TearDown() override {
    BasePropertyAdapter().DiscardAllChanges();
    m_frame.reset();
    ModelFixture::TearDown();
  }
  // The model has to be set before the ticket is loaded. The pump then lets the events raised by
  // loading run before a case looks at the pages.
  void Open() {
    Create();
    m_manager->SetModel(m_Model.get());
    m_manager->LoadTicket(TT_MEDIAPRESET, kPreset);
    m_frame->Frame()->Layout();
    uitest::Pump();
  }
  // wx normally refreshes button states through update events in idle time, so they are forced
  // here before the state is read. A missing button also gives false; the cases therefore expect
  // true at some point as well.
  bool Enabled(int id) {
    m_manager->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    wxWindow* const button = m_manager->FindWindow(id);
    return button != nullptr && button->IsEnabled();
  }
  // GetFoldPanel returns the inner panel, and its parent is the item that owns the caption bar.
  static wxString Caption(CPropertyPage* page, size_t index) {
    return page->GetFoldPanelBar()->GetFoldPanel(index).GetParent()->GetCaptionBar()->GetCaptionText();
  }

  std::unique_ptr<uitest::TestFrame> m_frame;
  CMediaPresetsPropertyManager* m_manager = nullptr;
};

TEST_F(MediaPagesTest, TheTabsAreMediaThenDeviceSettings) {
  Translate("Media", "Medien");
  Translate("Device Settings", "Geraeteeinstellungen");
  Translate("Special Settings", "Sonderoptionen");
  Translate("k_Client_MenuMediaConfigrationTile", "Medienkonfiguration");
  Create();
  const auto& pages = m_manager->GetPages();
  ASSERT_EQ(pages.size(), 2u);
  struct Row {
    const char* name;
    const char* title;
    int id;
    size_t sections;
  };
  // The Media tab holds the print configuration, media settings and media correction sections.
  const Row rows[] = {{"CMediaPresetSettingsPage", "MEDIEN", 1557, 3},
                      {"CMediaPresetPrinterPage", "GERAETEEINSTELLUNGEN", 1558, 1}};
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(rows[i].name);
    EXPECT_EQ(pages[i]->GetName(), rows[i].name);
    EXPECT_EQ(pages[i]->GetTitle(), rows[i].title);
    EXPECT_EQ(pages[i]->GetPageId(), rows[i].id);
    EXPECT_EQ(pages[i]->GetParent(), m_manager->GetBook());
    // The mask keeps only the tab traversal flag and the border bits, so other style bits set by
    // wx or the base class do not matter.
    EXPECT_EQ(pages[i]->GetWindowStyleFlag() & (wxTAB_TRAVERSAL | wxBORDER_MASK), wxTAB_TRAVERSAL | wxBORDER_NONE);
    EXPECT_TRUE(pages[i]->GetTabBitmap().IsOk());
    EXPECT_TRUE(pages[i]->GetTabBitmapSelected().IsOk());
    EXPECT_TRUE(pages[i]->GetTabBitmapHover().IsOk());
    EXPECT_EQ(pages[i]->GetFoldPanelBar()->GetCount(), rows[i].sections);
  }
  EXPECT_EQ(m_manager->GetListBook()->GetSelection(), 0) << "the Media tab opens first";

  // The Media tab's first section is the print configuration.
  EXPECT_EQ(Caption(pages[0], 0), "MEDIENKONFIGURATION");
  // The cast skips children such as the caption bar that are not section panels. Comparing the
  // whole vector also proves that a section holds exactly one panel, so a section built twice
  // would fail.
  const auto panelIds = [](CPropertyPage* page, size_t section) {
    std::vector<int> ids;
    for (wxWindow* child : page->GetFoldPanelBar()->GetFoldPanel(section).GetParent()->GetChildren())
      if (auto* panel = dynamic_cast<SubPropertiesPanelBase*>(child)) ids.push_back(panel->GetPanelId());
    return ids;
  };
  EXPECT_EQ(panelIds(pages[0], 0), std::vector<int>{2601});
  EXPECT_EQ(panelIds(pages[0], 1), std::vector<int>{2602});
  EXPECT_EQ(panelIds(pages[0], 2), std::vector<int>{2603});

  // The Device Settings section holds the special settings panel.
  EXPECT_EQ(Caption(pages[1], 0), "SONDEROPTIONEN");
  DeviceSpecialProperties* special = nullptr;
  for (wxWindow* child : pages[1]->GetFoldPanelBar()->GetFoldPanel(0).GetParent()->GetChildren())
    if (auto* panel = dynamic_cast<DeviceSpecialProperties*>(child)) special = panel;
  ASSERT_NE(special, nullptr);
  EXPECT_EQ(special->GetPanelId(), 2701);
  EXPECT_EQ(special->GetFoldPanelId(), 0);

  // Titles follow the language at the moment they are asked for.
  Translate("Media", "Support");
  EXPECT_EQ(pages[0]->GetTitle(), "SUPPORT");
  GetTranslationDictionary()->current.erase("Media");
  GetTranslationDictionary()->current.erase("Device Settings");
  EXPECT_EQ(pages[0]->GetTitle(), "MEDIA");
  EXPECT_EQ(pages[1]->GetTitle(), "DEVICE SETTINGS");
}

TEST_F(MediaPagesTest, SaveAndCancelFollowThePendingChangesOfEveryTicket) {
  SetText(TT_WORKFLOW, kWorkflow, "Workflow/Description", "server text");
  Open();
  EXPECT_FALSE(m_manager->IsModified());
  EXPECT_FALSE(Enabled(kPropertyManagerSaveId));
  EXPECT_FALSE(Enabled(kPropertyManagerCancelId));

  // A change of another ticket than the preset counts too.
  BasePropertyAdapter().SetStringValue(TT_WORKFLOW, kWorkflow, "Workflow/Description", "edited", -1);
  EXPECT_TRUE(m_manager->IsModified());
  EXPECT_TRUE(Enabled(kPropertyManagerSaveId));
  EXPECT_TRUE(Enabled(kPropertyManagerCancelId));

  // Cancel drops the changes of every ticket.
  BasePropertyAdapter().SetStringValue(TT_MEDIAPRESET, kPreset, "MediaPreset/Name", "Renamed", -1);
  uitest::SendButtonClick(m_manager->FindWindow(kPropertyManagerCancelId));
  uitest::Pump();
  EXPECT_FALSE(m_manager->IsModified());
  EXPECT_FALSE(Enabled(kPropertyManagerSaveId));
  EXPECT_EQ(BasePropertyAdapter().GetStringValue(TT_WORKFLOW, kWorkflow, "Workflow/Description", ""),
            "server text");
  EXPECT_EQ(BasePropertyAdapter().GetStringValue(TT_MEDIAPRESET, kPreset, "MediaPreset/Name", ""),
            "Proof gloss 250");

  // Save sends both tickets' changes to the server.
  BasePropertyAdapter().SetStringValue(TT_WORKFLOW, kWorkflow, "Workflow/Description", "saved", -1);
  BasePropertyAdapter().SetStringValue(TT_MEDIAPRESET, kPreset, "MediaPreset/Name", "Proof gloss 260", -1);
  uitest::SendButtonClick(m_manager->FindWindow(kPropertyManagerSaveId));
  uitest::Pump();
  EXPECT_FALSE(m_manager->IsModified());
  // ServerKey returns the type in front of the value, hence "string saved".
  EXPECT_EQ(ServerKey(Server(), TT_WORKFLOW, kWorkflow, "Workflow/Description"), "string saved");
  EXPECT_EQ(ServerKey(Server(), TT_MEDIAPRESET, kPreset, "MediaPreset/Name"), "string Proof gloss 260");
}

// Save while the server does not answer: the edits stay, the user is told, Save and Cancel
// stay enabled; once the server answers again the next Save writes them.
TEST_F(MediaPagesTest, SaveWithTheServerStoppedKeepsTheEditsAndSaysSo) {
  const DeliveredEnglish english;
  // The message is compared word for word further down, so the delivered texts must be loaded
  // before anything else is worth checking.
  ASSERT_TRUE(english.Loaded());
  Open();
  BasePropertyAdapter().SetStringValue(TT_MEDIAPRESET, kPreset, "MediaPreset/Name", "Proof gloss 270", -1);
  // The list is declared before the answer that refers to it, so it is destroyed after it.
  std::vector<wxString> messages;
  // Answers the modal popup, which would otherwise wait for a user. The cast to a reference throws
  // if another kind of dialog appears, so an unexpected dialog is not silently accepted.
  const uitest::ModalAnswer answer([&](wxDialog& shown) {
    messages.push_back(dynamic_cast<CInfoPopup&>(shown).GetMessage()->GetLabel());
    return kPopupOk;
  });
  Server().stop();
  uitest::SendButtonClick(m_manager->FindWindow(kPropertyManagerSaveId));
  EXPECT_EQ(messages, std::vector<wxString>{"The changes could not be saved on the server. They are kept: save them "
                                            "again when the server answers."});
  EXPECT_TRUE(m_manager->IsModified());
  EXPECT_TRUE(Enabled(kPropertyManagerSaveId));
  EXPECT_TRUE(Enabled(kPropertyManagerCancelId));
  EXPECT_EQ(BasePropertyAdapter().GetStringValue(TT_MEDIAPRESET, kPreset, "MediaPreset/Name", ""), "Proof gloss 270");

  StartServerAgain();
  // The old name proves that the failed save left nothing on the server and that the restart alone
  // does not send the edit; only the second click does.
  EXPECT_EQ(ServerKey(Server(), TT_MEDIAPRESET, kPreset, "MediaPreset/Name"), "string Proof gloss 250");
  uitest::SendButtonClick(m_manager->FindWindow(kPropertyManagerSaveId));
  EXPECT_EQ(messages.size(), 1u) << "no second message";
  EXPECT_EQ(ServerKey(Server(), TT_MEDIAPRESET, kPreset, "MediaPreset/Name"), "string Proof gloss 270");
  EXPECT_FALSE(m_manager->IsModified());
  EXPECT_FALSE(Enabled(kPropertyManagerSaveId));
}

TEST_F(MediaPagesTest, MediaPagesScreenshot) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  Open();

  // Each tab is selected and painted before its picture is taken, and the selection is checked
  // again at the end of the round.
  for (size_t tab = 0; tab < m_manager->GetPages().size(); ++tab) {
    m_manager->SelectPage(static_cast<int>(tab));
    uitest::PumpPaints(m_frame->Frame(), 2);
    const std::string path = uitest::SaveCapture(m_frame->Frame(), "media_pages_" + std::to_string(tab));
    if (tab == 0) {
      // The Media tab's lower sections, the print configuration folded away.
      m_manager->GetPages()[0]->CollapseFoldPanel(0, true);
      uitest::PumpPaints(m_frame->Frame(), 2);
      EXPECT_FALSE(uitest::SaveCapture(m_frame->Frame(), "media_pages_0_lower").empty());
      m_manager->GetPages()[0]->CollapseFoldPanel(0, false);
    }
    EXPECT_FALSE(path.empty());
    EXPECT_EQ(m_manager->GetListBook()->GetSelection(), static_cast<int>(tab));
  }
}

}  // namespace
