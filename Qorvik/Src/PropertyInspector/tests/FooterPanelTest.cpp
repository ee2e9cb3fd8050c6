// The job-label section of a seeded workflow's layout page: switching the label, its two tabs'
// check boxes, the preset merge, tiling, the display unit, the font size and the footer editor.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/stdpaths.h>
#include <wx/textctrl.h>
#include <wx/validate.h>
#include <wx/valtext.h>

#include "Adapter/SaveAdapter.h"
#include "Adapter/TicketTypes.h"
#include "Adapter/TicketUpdateList.h"
#include "CustomControl/CaptionBar.h"
#include "CustomControl/SubPropertiesBrowserNotebook.h"
#include "Dialogs/SaveCancelDlg.h"
#include "Dialogs/SaveConfirmationPopup.h"
#include "Event/Broadcaster.h"
#include "Event/ViewEvents.h"
#include "HelperClass/DataFolders.h"
#include "HelperClass/UnitConverter.h"
#include "JobTicketDlg/FooterJobTicket.h"
#include "Layout/FooterTabForm.h"
#include "Layout/QorvikLayoutFooterProperty.h"
#include "Layout/QorvikLayoutFooterTab.h"
#include "Localization/ProgramFolder.h"
#include "Localization/TranslationDictionary.h"
#include "ModelFixture.h"
#include "PropertiesBase/PropertyEvents.h"
#include "PropertiesBase/PropertyManager.h"
#include "PropertiesBase/PropertyPage.h"
#include "SpinControl/SpinCtrlDbl.h"
#include "UiTestSupport.h"
#include "custom_control/ModalSeam.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWorkflow = 1;
// Returned as the page's ID and seeded as the workspace group ID in SetUp, so the two have to stay
// equal.
constexpr int kLayoutPage = 1552;
// Given to the fold panel and to the footer panel; Caption finds the section again by this number.
constexpr int kFooterSection = 7;
// Seeded as the workspace subgroup ID, and the same number that the footer panel returns from
// GetPanelId.
constexpr int kFooterPanel = 2105;
constexpr int kSmallPreset = 1;
constexpr int kLargePreset = 2;
// The ticket ID of a job, used by the test that moves the panel from the workflow to a job.
constexpr int kNestingJob = 60;

// The seven line switches of the page label. The list below holds the same seven for the
// collection label, so a line added to one belongs in the other too.
const char* const kPageLines[] = {"Footer/ImageLine", "Footer/Line1", "Footer/Line2", "Footer/Line3",
                                  "Footer/Line4",     "Footer/Line5", "Footer/Line6"};
const char* const kCollectionLines[] = {"Footer/Nesting/ImageLine", "Footer/Nesting/Line1", "Footer/Nesting/Line2",
                                        "Footer/Nesting/Line3",     "Footer/Nesting/Line4", "Footer/Nesting/Line5",
                                        "Footer/Nesting/Line6"};

// A page with the footer panel as its one section. The tab bitmaps are plain colour squares, so
// the page needs no image files.
class FooterPage : public CPropertyPage {
 public:
  explicit FooterPage(wxWindow* parent) : CPropertyPage(parent, wxID_ANY) {}
  wxString GetTitle() override { return "Layout"; }
  wxBitmap GetTabBitmap() override { return TabBitmap(wxColour(160, 164, 172)); }
  wxBitmap GetTabBitmapSelected() override { return TabBitmap(*wxWHITE); }
  wxBitmap GetTabBitmapHover() override { return TabBitmap(wxColour(108, 173, 239)); }
  int GetPageId() override { return kLayoutPage; }
  void CreateCtrls() override {
    // The caption is translated here, so the texts must be registered before the page is built.
    const CFoldPanel section = AddFoldPanel(TranslateKey("kJobTicket_Heading").Upper(), kFooterSection, true);
    footer = new QorvikLayoutFooterProperty(section.GetParent(), wxID_ANY);
    footer->SetFoldPanelId(kFooterSection);
    AddPropertiesPanel(section, footer);
  }

  QorvikLayoutFooterProperty* footer = nullptr;

 private:
  static wxBitmap TabBitmap(const wxColour& colour) {
    wxBitmap bitmap(32, 32);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(colour));
    dc.Clear();
    // Takes the bitmap out of the drawing context before it is returned, since a bitmap still
    // selected there must not be used elsewhere.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
  }
};

// Holds the one page and gives the property window its save, revert and modified answers, each
// through a save adapter made for the ticket that is loaded at the time of the call.
class FooterManager : public CPropertyManager {
 public:
  explicit FooterManager(wxWindow* parent) : CPropertyManager(parent, wxID_ANY) {}
  void CreateCtrls() override {
    // The page belongs to the book, and its controls are created before it is added and selected.
    page = new FooterPage(GetBook());
    page->CreateCtrls();
    AddPage(page);
    SelectPage(0);
  }
  bool IsModified() override { return CSaveAdapter(GetTicketType(), GetTicketId()).HasChanges(); }
  void Save() override { CSaveAdapter(GetTicketType(), GetTicketId()).AcceptChanges(); }
  void Revert() override { CSaveAdapter(GetTicketType(), GetTicketId()).DiscardChanges(); }

  FooterPage* page = nullptr;
};

class FooterPanel : public ModelFixture {
 protected:
  // Seeds what the property window needs before a model is started: the program folder, a user
  // ticket with the workspace lists, the texts and a logo preview. The tests add their own
  // workflow values afterwards and then call Open.
  void SetUp() override {
    ModelFixture::SetUp();
    // The separator flag leaves a trailing slash on the folder, so file names can be appended
    // directly.
    SetProgramFolder(wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath(wxPATH_GET_SEPARATOR));
    constexpr int kOwnTicket = 2;
    SetInt(TT_USER, kOwnTicket, "User/ID", 7);
    // The workspace lists are parallel with one entry each. They name the page 1552 and the panel
    // 2105 and mark both as visible for admin and user.
    SetNumbers<int>(TT_USER, kOwnTicket, "workspace/group/id", {kLayoutPage});
    SetNumbers<int>(TT_USER, kOwnTicket, "workspace/group/visible/admin", {1});
    SetNumbers<int>(TT_USER, kOwnTicket, "workspace/group/visible/user", {1});
    SetNumbers<int>(TT_USER, kOwnTicket, "workspace/subgroup/id", {kFooterPanel});
    SetNumbers<int>(TT_USER, kOwnTicket, "workspace/subgroup/visible/admin", {1});
    SetNumbers<int>(TT_USER, kOwnTicket, "workspace/subgroup/visible/user", {1});
    SetNumbers<int>(TT_USER, kOwnTicket, "workspace/subgroup/expanded", {1});
    // Several tests compare with these texts, and "No preset selected" and "No presets available"
    // are even written into the ticket as preset names.
    for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
             {"kJobTicket_Heading", "Job label"}, {"Page", "Page"}, {"Collection", "Collection"},
             {"kJobTicketPreset", "Label preset"}, {"kEditWithDot", "Edit..."},
             {"k_Client_MustNotExceedPageSize", "Must not exceed the page size"}, {"kTicketWidth", "Maximum width"},
             {"kTicketHeight", "Maximum height"}, {"k_Client_VerticalDistance", "Distance to the job"},
             {"kFontSize", "Font size"}, {"kPoint", "pt"}, {"kmm", "mm"}, {"kInch", "inch"},
             {"kNoPresetSelected", "No preset selected"}, {"kTilingNoPresetsAvailable", "No presets available"},
             {"k_Client_JobTicketEditor", "Job ticket editor"}, {"kOk", "OK"}, {"Cancel", "Cancel"},
             {"kNone", "None"}})
      Translate(key, text);
    // The server's preview of the default logo.
    const std::string preview = *Server().localPath("$(PREVIEW)/Logos/Zantrel_Logo.jpg");
    // The folder has to exist before the image is saved, as saving does not create it.
    fs::create_directories(fs::path(preview).parent_path());
    wxImage(8, 8).SaveFile(wxString::FromUTF8(preview), wxBITMAP_TYPE_JPEG);
  }
  void TearDown() override {
    // The handler captures variables of the test body, which no longer exist here. The window goes
    // next, while the model is still there, and the pump lets pending events run out before the
    // base fixture cleans up.
    SetModalHandler({});
    m_frame.reset();
    uitest::Pump();
    std::error_code ignored;
    // The overload with an error code does not throw, so a test that never fetched a logo can
    // still be torn down.
    fs::remove_all(GetLogosFolder().ToStdString(), ignored);
    // Converter and program folder are shared by the whole process, so neither may keep this
    // test's setting.
    GetUnitConverter().SetUnit(UNIT_INCH);
    GetUnitConverter().SetUnit(UNIT_INCH);
    SetProgramFolder("");
    ModelFixture::TearDown();
  }

  void SeedPresets() {
    // The job ID switch is 1 in the small preset and 0 in the large one, and the comment contains
    // the preset's name, so a test can tell from the merged values which preset they came from.
    // File name switch and logo are the same in both.
    const struct {
      int id;
      const char* name;
      int jobId;
    } presets[] = {{kSmallPreset, "Small label", 1}, {kLargePreset, "Large label", 0}};
    for (const auto& p : presets) {
      SetInt(TT_JOBTICKETPRESET, p.id, "Edit/JobTicket/PresetId", p.id);
      SetText(TT_JOBTICKETPRESET, p.id, "Edit/JobTicket/PresetName", p.name);
      SetInt(TT_JOBTICKETPRESET, p.id, "Footer/Show/JobID", p.jobId);
      SetInt(TT_JOBTICKETPRESET, p.id, "Footer/Show/Filename", 1);
      SetText(TT_JOBTICKETPRESET, p.id, "Logo/LogoFile", "$(LOGO)/Brand.jpg");
      SetText(TT_JOBTICKETPRESET, p.id, "Footer/UserDefComment", std::string(p.name) + " comment");
    }
  }
  // Tests that need a workflow without a stored state leave this call out; see
  // AMissingStateCountsAsOn.
  void SeedFooter(int state) { SetInt(TT_WORKFLOW, kWorkflow, "Footer/State", state); }

  void Open(int32_t unit = UNIT_MM) {
    // The unit is set before any control exists, so the fields are created and filled in that
    // unit.
    GetUnitConverter().SetUnit(unit);
    GetUnitConverter().SetUnit(unit);
    StartModel();
    m_frame = std::make_unique<uitest::TestFrame>(wxSize(520, 480));
    m_manager = new FooterManager(m_frame->Panel());
    auto* const sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_manager, 1, wxEXPAND);
    m_frame->Panel()->SetSizer(sizer);
    m_manager->CreateCtrls();
    m_frame->Show();
    m_frame->Panel()->Layout();
    // The workspace layout is applied before the ticket is loaded, so the panel is in its final
    // place when the values arrive. LoadTicket comes last and fills the form.
    m_manager->SetModel(m_Model.get());
    m_manager->ApplyWorkspaceLayout();
    m_manager->RefreshPanelLayouts();
    uitest::Pump();
    m_manager->LoadTicket(TT_WORKFLOW, kWorkflow);
    uitest::Pump();
  }

  QorvikLayoutFooterProperty* Footer() const { return m_manager->page->footer; }
  // Kind 0 is the page label's tab; any other value gives the collection's.
  QorvikLayoutFooterTab* Tab(int kind) const {
    return kind == 0 ? Footer()->GetPageTab() : Footer()->GetCollectionTab();
  }
  CQorvikFooterTab& Form(int kind) const { return *Tab(kind)->GetForm(); }
  // Searches the fold panels for the one whose item data carries the footer section's number and
  // returns the check box in its caption. The result is null when there is no such section or no
  // box in it, so callers that act on it check first.
  wxCheckBox* Caption() const {
    CFoldPanelBar* const bar = m_manager->page->GetFoldPanelBar();
    for (size_t i = 0; i < bar->GetCount(); ++i) {
      const CFoldPanel section = bar->GetFoldPanel(i);
      const auto* data = dynamic_cast<const CFoldPanelItemData*>(section.GetParent()->GetUserData());
      if (data && data->GetId() == kFooterSection)
        return wxDynamicCast(section.GetParent()->GetCaptionBar()->FindWindow(kCaptionCheckBoxId), wxCheckBox);
    }
    return nullptr;
  }
  void ClickCaption(bool checked) {
    wxCheckBox* const box = Caption();
    // A failed ASSERT leaves this helper and not the test that called it, so the test goes on with
    // its next check.
    ASSERT_NE(box, nullptr);
    // SetValue changes the mark without sending an event; the click has to be built and processed
    // by hand.
    box->SetValue(checked);
    wxCommandEvent click(wxEVT_CHECKBOX, kCaptionCheckBoxId);
    click.SetInt(checked ? 1 : 0);
    click.SetEventObject(box);
    box->GetEventHandler()->ProcessEvent(click);
    uitest::Pump();
  }
  // A click on a tab's own check box, as the strip reports it.
  void ClickTabBox(int page, bool checked) {
    wxCheckBox* const box = Footer()->GetTabCheckBox(page);
    ASSERT_NE(box, nullptr);
    box->SetValue(checked);
    // The event carries the tab box's own ID, whereas a caption click uses the fixed caption ID.
    wxCommandEvent click(wxEVT_CHECKBOX, box->GetId());
    click.SetInt(checked ? 1 : 0);
    click.SetEventObject(box);
    box->GetEventHandler()->ProcessEvent(click);
    uitest::Pump();
  }
  static void Pick(wxChoice* choice, int index) {
    // SetSelection sends no event either. The event repeats the index and the entry's text, as a
    // real choice would.
    choice->SetSelection(index);
    wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
    event.SetEventObject(choice);
    event.SetInt(index);
    event.SetString(choice->GetString(static_cast<unsigned>(index)));
    choice->GetEventHandler()->ProcessEvent(event);
    uitest::Pump();
  }
  static std::vector<std::string> Entries(const wxChoice* choice) {
    std::vector<std::string> entries;
    for (unsigned i = 0; i < choice->GetCount(); ++i) entries.push_back(choice->GetString(i).utf8_string());
    return entries;
  }
  // A tiling switch of the workflow as the pending-change list announces it.
  void SwitchTiling(int value) {
    // The value is stored before it is announced, so a panel that reads the ticket when the
    // announcement comes finds the new one.
    BasePropertyAdapter adapter;
    adapter.SetTicket(TT_WORKFLOW, kWorkflow);
    adapter.SetIntValue("Workflow/Tiling/Active", value, -1, false);
    Broadcaster::GetInstance()->NotifyKeyChanged("Workflow/Tiling/Active", TT_WORKFLOW, kWorkflow, 2, &value, 1);
    uitest::Pump();
  }

  // The default -12345 shows that the key has no value at all. A value seeded on the server is
  // returned even when nothing is pending, so this call cannot prove a write; use IsPending or
  // HasPendingChanges for that.
  static int PendingInt(const char* key, int type = TT_WORKFLOW, int id = kWorkflow) {
    return BasePropertyAdapter().GetIntValue(type, id, key, -12345);
  }
  static double PendingNumber(const char* key) {
    return BasePropertyAdapter().GetDoubleValue(TT_WORKFLOW, kWorkflow, key, -12345);
  }
  static std::string PendingText(const char* key) {
    return BasePropertyAdapter().GetStringValue(TT_WORKFLOW, kWorkflow, key, "<none>").utf8_string();
  }
  static bool IsPending(const char* key) { return GetTicketUpdateList()->IsKeyPending(TT_WORKFLOW, kWorkflow, key); }
  static bool HasPendingChanges() { return BasePropertyAdapter().HasChanges(TT_WORKFLOW, kWorkflow); }

  // The page scroll requests the footer panel raised: sender and wheel rotation.
  std::vector<std::pair<wxObject*, int>> m_scrolls;
  std::unique_ptr<uitest::TestFrame> m_frame;
  // Owned by the frame's panel, so it becomes invalid as soon as m_frame is reset.
  FooterManager* m_manager = nullptr;
};

TEST_F(FooterPanel, LoadsTheWorkflowWithoutWriting) {
  SeedPresets();
  SeedFooter(1);
  SetInt(TT_WORKFLOW, kWorkflow, "Footer/UseFooter", 1);
  // The stored name differs from the preset in case only. The choice still has to find "Large
  // label", and loading must not write the preset's spelling back.
  SetText(TT_WORKFLOW, kWorkflow, "Edit/JobTicket/PresetName", "LARGE label");
  SetDouble(TT_WORKFLOW, kWorkflow, "Footer/Ticket/Rect/WidthMM", 120);
  SetInt(TT_WORKFLOW, kWorkflow, "Footer/Nesting/FontSize", 20);
  Open();
  EXPECT_EQ(Footer()->GetPanelId(), 2105);
  EXPECT_EQ(Footer()->GetLabel(), "QorvikLayoutFooterProperties");
  EXPECT_EQ(Tab(0)->GetPanelId(), -1);
  EXPECT_EQ(Footer()->GetNotebook()->GetId(), QorvikLayoutFooterProperty::kNotebookId);
  EXPECT_EQ(Footer()->GetNotebook()->GetPageText(0), "Page");
  EXPECT_EQ(Footer()->GetNotebook()->GetPageText(1), "Collection");
  EXPECT_EQ(Footer()->GetNotebook()->GetSelection(), 0);
  EXPECT_TRUE(Caption()->GetValue());
  EXPECT_TRUE(Footer()->GetTabCheckBox(0)->GetValue());
  // No switch was seeded for the collection label, and a missing one counts as off here.
  EXPECT_FALSE(Footer()->GetTabCheckBox(1)->GetValue());
  EXPECT_EQ(Entries(Form(0).m_preset), (std::vector<std::string>{"No preset selected", "Small label", "Large label"}));
  EXPECT_EQ(Form(0).m_preset->GetStringSelection(), "Large label");
  // Without a stored preset name the first entry is selected.
  EXPECT_EQ(Form(1).m_preset->GetSelection(), 0);
  EXPECT_EQ(Form(0).m_width->GetTextCtrl()->GetValue(), "120.00");
  // No width was seeded for the collection label, so the field shows its default of 250 mm. The
  // page's font size of 6 further down is a default in the same way.
  EXPECT_EQ(Form(1).m_width->GetTextCtrl()->GetValue(), "250.00");
  EXPECT_EQ(Form(0).m_widthUnit->GetLabel(), "mm") << "the unit shown from the start";
  EXPECT_EQ(Form(1).m_distanceUnit->GetLabel(), "mm");
  EXPECT_EQ(Form(0).m_fontSize->GetValue(), "6");
  EXPECT_EQ(Form(1).m_fontSize->GetValue(), "20");
  EXPECT_TRUE(Form(0).m_width->IsEnabled());
  EXPECT_FALSE(Form(1).m_width->IsEnabled()) << "the collection label is off";
  EXPECT_EQ(Form(0).m_pageSize->GetLabel(), "Must not exceed the page size");
  EXPECT_EQ(Form(0).m_edit->GetLabel(), "Edit...");
  EXPECT_FALSE(HasPendingChanges());
  // The default logo's preview is fetched into the local logos folder; the transfer runs on the
  // communication library's thread.
  EXPECT_TRUE(uitest::PumpUntil([] { return wxFileExists(GetLogosFolder() + "Zantrel_Logo.tif"); }, 10000));
}

TEST_F(FooterPanel, WithoutPresetsTheOneEntryMergesTheOwnTicket) {
  SeedFooter(1);
  SetInt(TT_WORKFLOW, kWorkflow, "Footer/UseFooter", 1);
  SetInt(TT_WORKFLOW, kWorkflow, "Footer/Show/JobID", 1);
  SetInt(TT_WORKFLOW, kWorkflow, "Footer/Show/Filename", 0);
  SetText(TT_WORKFLOW, kWorkflow, "Footer/UserDefComment", "Own comment");
  Open();
  ASSERT_EQ(Entries(Form(0).m_preset), (std::vector<std::string>{"No presets available"}));
  // Even the single entry that stands for no preset runs the merge, with the workflow's own values
  // as the source.
  Pick(Form(0).m_preset, 0);
  EXPECT_EQ(PendingText("Edit/JobTicket/PresetName"), "No presets available");
  // The ID written whenever no real preset is behind the chosen entry.
  EXPECT_EQ(PendingInt("Edit/JobTicket/PresetId"), -999);
  EXPECT_EQ(PendingInt("Footer/Show/JobID"), 1);
  EXPECT_EQ(PendingInt("Footer/Show/Filename"), 0);
  EXPECT_TRUE(IsPending("Footer/Show/JobID")) << "merged from the workflow itself";
  EXPECT_EQ(PendingText("Footer/UserDefComment"), "Own comment");
  // No logo was seeded on the workflow, so the merged path consists of the folder part alone.
  EXPECT_EQ(PendingText("Logo/LogoFile"), "$(LOGO)/");
}

TEST_F(FooterPanel, SwitchingTheSectionOnStartsWithThePageLabel) {
  SeedPresets();
  SeedFooter(0);
  SetText(TT_WORKFLOW, kWorkflow, "Edit/JobTicket/PresetName", "Small label");
  // Stored in another case than the preset's name; the merge writes the preset's own spelling.
  SetText(TT_WORKFLOW, kWorkflow, "Nesting/JobTicket/PresetName", "large LABEL");
  // A stored 0 that the merge has to overwrite, checked by the loops over the line keys.
  SetInt(TT_WORKFLOW, kWorkflow, "Footer/Line3", 0);
  Open();
  EXPECT_FALSE(Caption()->GetValue());
  EXPECT_FALSE(Footer()->GetNotebook()->IsEnabled());
  ClickCaption(true);
  // Starting from state 0, the caption switches on the state and the page label but leaves the
  // collection label off, although both labels are merged from their presets.
  EXPECT_EQ(PendingInt("Footer/State"), 1);
  EXPECT_EQ(PendingInt("Footer/UseFooter"), 1);
  EXPECT_EQ(PendingInt("Footer/Nesting/UseFooter"), 0);
  EXPECT_TRUE(Footer()->GetTabCheckBox(0)->GetValue());
  EXPECT_FALSE(Footer()->GetTabCheckBox(1)->GetValue());
  EXPECT_TRUE(Footer()->GetNotebook()->IsEnabled());
  // The page keys from the small preset, the nesting keys from the large one.
  EXPECT_EQ(PendingText("Edit/JobTicket/PresetName"), "Small label");
  EXPECT_EQ(PendingInt("Edit/JobTicket/PresetId"), kSmallPreset);
  EXPECT_EQ(PendingInt("Footer/Show/JobID"), 1);
  EXPECT_EQ(PendingText("Footer/UserDefComment"), "Small label comment");
  EXPECT_EQ(PendingText("Logo/LogoFile"), "$(LOGO)/Brand.jpg");
  EXPECT_EQ(PendingText("Nesting/JobTicket/PresetName"), "Large label");
  EXPECT_EQ(PendingInt("Nesting/JobTicket/PresetId"), kLargePreset);
  // The 0 comes from the large preset and the page's 1 from the small one, so each label was
  // merged from its own.
  EXPECT_EQ(PendingInt("Footer/Nesting/Show/JobID"), 0);
  EXPECT_EQ(PendingInt("Footer/Nesting/Show/Filename"), 1);
  EXPECT_EQ(PendingText("Footer/Nesting/UserDefComment"), "Large label comment");
  EXPECT_EQ(PendingText("Logo/Nesting/LogoFile"), "$(LOGO)/Brand.jpg");
  // Every merge switches all seven lines on, the stored 0 included.
  for (const char* key : kPageLines) EXPECT_EQ(PendingInt(key), 1) << key;
  for (const char* key : kCollectionLines) EXPECT_EQ(PendingInt(key), 1) << key;

  // Switching off clears the state and both label switches, whichever of them was on.
  ClickCaption(false);
  EXPECT_EQ(PendingInt("Footer/State"), 0);
  EXPECT_EQ(PendingInt("Footer/UseFooter"), 0);
  EXPECT_EQ(PendingInt("Footer/Nesting/UseFooter"), 0);
  EXPECT_FALSE(Footer()->GetNotebook()->IsEnabled());
}

TEST_F(FooterPanel, TabBoxesSwitchTheStateAndTheirOwnLabel) {
  SeedPresets();
  SeedFooter(0);
  Open();
  // Ticking a tab's box while the section is off switches the section on as well, and the caption
  // follows. Only the clicked label is merged, and its tab comes to the front.
  ClickTabBox(1, true);
  EXPECT_EQ(PendingInt("Footer/State"), 1);
  EXPECT_TRUE(Caption()->GetValue());
  EXPECT_EQ(PendingInt("Footer/Nesting/UseFooter"), 1);
  // The collection has no stored preset name, so the merge records the text for no preset together
  // with -999.
  EXPECT_EQ(PendingText("Nesting/JobTicket/PresetName"), "No preset selected");
  EXPECT_EQ(PendingInt("Nesting/JobTicket/PresetId"), -999);
  EXPECT_EQ(PendingInt("Footer/Nesting/Line1"), 1);
  EXPECT_EQ(PendingInt("Footer/UseFooter"), -12345) << "the page label stays as it was";
  EXPECT_EQ(Footer()->GetNotebook()->GetSelection(), 1);
  // IsThisEnabled looks at the control's own flag and leaves its parents out, unlike IsEnabled.
  EXPECT_TRUE(Form(1).m_width->IsThisEnabled());
  // The last box off switches the section off.
  ClickTabBox(1, false);
  EXPECT_EQ(PendingInt("Footer/State"), 0);
  EXPECT_EQ(PendingInt("Footer/Nesting/UseFooter"), 0);
  EXPECT_FALSE(Caption()->GetValue());
}

TEST_F(FooterPanel, AMissingStateCountsAsOn) {
  Open();
  // SeedFooter was left out on purpose, so the key has no value when the test starts.
  ASSERT_EQ(PendingInt("Footer/State"), -12345);
  // The box rule: on already, so the state is not written.
  ClickTabBox(0, true);
  EXPECT_EQ(PendingInt("Footer/State"), -12345);
  EXPECT_EQ(PendingInt("Footer/UseFooter"), 1);
  // The tiling rule: switching tiling on switches the label off.
  SwitchTiling(1);
  EXPECT_EQ(PendingInt("Footer/State"), 0);
  EXPECT_EQ(PendingInt("Footer/UseFooter"), 0);
}

TEST_F(FooterPanel, TilingSwitchesTheLabelOffAndLocksTheSection) {
  SeedFooter(1);
  SetInt(TT_WORKFLOW, kWorkflow, "Footer/UseFooter", 1);
  Open();
  ASSERT_TRUE(Caption()->GetValue());
  SwitchTiling(1);
  // Three things follow from one announcement: the state is written as 0, the caption loses its
  // mark, and the caption and tab boxes are locked.
  EXPECT_EQ(PendingInt("Footer/State"), 0);
  EXPECT_FALSE(Caption()->GetValue());
  EXPECT_FALSE(Caption()->IsEnabled());
  EXPECT_FALSE(Footer()->GetTabCheckBox(0)->IsThisEnabled());
  EXPECT_FALSE(Footer()->GetTabCheckBox(1)->IsThisEnabled());
  // Switching tiling off removes the locks and nothing more. The label has to be switched on again
  // by the user.
  SwitchTiling(0);
  EXPECT_TRUE(Caption()->IsEnabled());
  EXPECT_TRUE(Footer()->GetTabCheckBox(0)->IsThisEnabled());
  EXPECT_TRUE(Footer()->GetTabCheckBox(1)->IsThisEnabled());
  EXPECT_EQ(PendingInt("Footer/State"), 0) << "tiling off leaves the label off";
}

TEST_F(FooterPanel, ThePageTabOfANestingJobStaysWithinThePage) {
  SetInt(TT_JOB, kNestingJob, "Input/FileType", 4096);
  SetInt(TT_JOB, kNestingJob, "Footer/State", 1);
  SetInt(TT_JOB, kNestingJob, "Footer/UseFooter", 1);
  SetInt(TT_JOB, kNestingJob, "Footer/Nesting/UseFooter", 1);
  // A stored 0 that the page tab has to override in its display without changing the ticket.
  SetInt(TT_JOB, kNestingJob, "Footer/Placement", 0);
  Open();
  // Moves the panel itself to the job, past the manager, which stays on the workflow. The ticket
  // has to be set before UpdateProperties, which reads from it.
  Footer()->SetTicket(TT_JOB, kNestingJob);
  Footer()->UpdateProperties();
  uitest::Pump();
  // The page tab shows the box ticked and locked, while the collection tab leaves it unticked and
  // free to change.
  EXPECT_TRUE(Form(0).m_pageSize->GetValue());
  EXPECT_FALSE(Form(0).m_pageSize->IsEnabled());
  EXPECT_FALSE(Form(1).m_pageSize->GetValue());
  EXPECT_TRUE(Form(1).m_pageSize->IsEnabled());
  EXPECT_EQ(PendingInt("Footer/Placement", TT_JOB, kNestingJob), 0) << "shown, not written";
}

TEST_F(FooterPanel, AUnitChangeConvertsTheFieldsAndWritesNothing) {
  SeedFooter(1);
  SetInt(TT_WORKFLOW, kWorkflow, "Footer/UseFooter", 1);
  Open(UNIT_MM);
  EXPECT_EQ(Form(0).m_width->GetTextCtrl()->GetValue(), "250.00");
  // Changes the converter alone. The fields are told by the event sent next, and they convert what
  // they show at that point.
  GetUnitConverter().SetUnit(UNIT_INCH);
  wxCommandEvent changed(EVT_MEASUREMENT_UNIT_CHANGED, UNIT_INCH);
  Footer()->GetEventHandler()->ProcessEvent(changed);
  uitest::Pump();
  for (int kind : {0, 1}) {
    const CQorvikFooterTab& f = Form(kind);
    // 250 mm divided by 25.4 is 9.8425, shown with three decimals as 9.843. The limits convert in
    // the same way: 5 mm gives 0.197, 1000 mm gives 39.370 and 297 mm gives 11.693.
    EXPECT_EQ(f.m_width->GetTextCtrl()->GetValue(), "9.843") << kind;
    EXPECT_NEAR(f.m_width->GetMin(), 0.197, 0.0005);
    EXPECT_NEAR(f.m_width->GetMax(), 39.370, 0.0005);
    EXPECT_EQ(f.m_height->GetTextCtrl()->GetValue(), "3.937");
    EXPECT_NEAR(f.m_height->GetMax(), 11.693, 0.0005);
    EXPECT_EQ(f.m_distance->GetTextCtrl()->GetValue(), "0.197");
    EXPECT_NEAR(f.m_distance->GetMax(), 39.370, 0.0005);
    EXPECT_EQ(f.m_widthUnit->GetLabel(), "inch");
    EXPECT_EQ(f.m_distanceUnit->GetLabel(), "inch");
  }
  // Rounding to 9.843 must not reach the ticket, or changing the unit would slowly change the
  // stored lengths.
  EXPECT_FALSE(HasPendingChanges());
  // A typed length is stored in millimetres.
  Form(0).m_width->GetTextCtrl()->SetValue("10");
  uitest::Pump();
  // 10 inches times 25.4 gives 254 mm; the display unit never gets into the ticket.
  EXPECT_NEAR(PendingNumber("Footer/Ticket/Rect/WidthMM"), 254, 1e-9);
}

TEST_F(FooterPanel, TheFontSizeTakesDigitsOnly) {
  SeedFooter(1);
  SetInt(TT_WORKFLOW, kWorkflow, "Footer/Nesting/UseFooter", 1);
  Open();
  wxComboBox* const box = Form(1).m_fontSize;
  auto* const validator = dynamic_cast<wxTextValidator*>(box->GetValidator());
  ASSERT_NE(validator, nullptr);
  // IsValid returns the error message, so an empty text means that the input is accepted.
  EXPECT_TRUE(validator->IsValid("14").empty());
  EXPECT_FALSE(validator->IsValid("1a").empty());
  EXPECT_FALSE(validator->IsValid("-1").empty());
  const struct {
    const char* text;
    // An emptied field is written as 0 and does not keep the size typed before it.
    int written;
  } cases[] = {{"14", 14}, {"", 0}, {"72", 72}};
  for (const auto& c : cases) {
    // SetValue on a text entry sends a text event, so unlike the check boxes and choices this
    // needs no event built by hand.
    box->SetValue(c.text);
    uitest::Pump();
    EXPECT_EQ(PendingInt("Footer/Nesting/FontSize"), c.written) << c.text;
  }
  EXPECT_EQ(PendingInt("Process/FooterFontSize"), -12345) << "the page's key is untouched";
}

TEST_F(FooterPanel, EditOpensTheEditorAndTheOtherTabRefills) {
  SeedPresets();
  SeedFooter(1);
  SetInt(TT_WORKFLOW, kWorkflow, "Footer/UseFooter", 1);
  SetText(TT_WORKFLOW, kWorkflow, "Edit/JobTicket/PresetName", "Small label");
  Open();
  // Gives the collection tab a choice of its own, to see whether it survives the refill that the
  // page tab's editor causes.
  Pick(Form(1).m_preset, 2);  // the collection tab shows "Large label"
  std::vector<wxString> titles;
  bool normalFooter = false;
  // One handler serves the editor and the dialogs that open from it. The click inside the editor's
  // branch can open the name dialog, which calls the handler again before that branch has
  // returned.
  SetModalHandler([&](wxDialog& dialog) {
    if (auto* const name = dynamic_cast<SaveCancelDlg*>(&dialog)) {
      dynamic_cast<wxTextCtrl*>(name->FindWindow(SaveCancelDlg::kNameFieldId))->SetValue("Gloss label");
      // Copies the typed name from the field into the dialog's data, which has to happen by hand
      // because the dialog is not really run.
      name->TransferDataFromWindow();
      return 5100;
    }
    if (dynamic_cast<CSaveConfirmationPopup*>(&dialog)) return kConfirmDiscard;
    if (auto* const editor = dynamic_cast<FooterJobTicket*>(&dialog)) {
      titles.push_back(editor->GetTitle());
      // The editor's parent tells which tab opened it.
      normalFooter = editor->GetParent() == Tab(0);
      // The user saves the label as a new preset, which the editor stores on the server at once.
      uitest::SendButtonClick(editor->FindWindow(1011));
      return 5101;
    }
    return 5101;
  });
  uitest::SendButtonClick(Form(0).m_edit);
  uitest::Pump();
  EXPECT_EQ(titles, (std::vector<wxString>{"JOB TICKET EDITOR"}));
  EXPECT_TRUE(normalFooter);
  // The new preset comes last in both lists, so the entries before it keep their positions.
  const std::vector<std::string> refilled{"No preset selected", "Small label", "Large label", "Gloss label"};
  EXPECT_EQ(Entries(Form(0).m_preset), refilled);
  EXPECT_EQ(Entries(Form(1).m_preset), refilled);
  EXPECT_EQ(Form(1).m_preset->GetStringSelection(), "Large label") << "the other tab keeps its choice";
}

TEST_F(FooterPanel, TheWheelOverATabScrollsThePage) {
  Open();
  // The handler fills a member of the fixture and not a local variable, since it stays bound until
  // the frame is destroyed in TearDown.
  Footer()->Bind(wxEVT_PROPERTY_PAGE_SCROLL, [this](wxPropertyPageScrollEvent& event) {
    m_scrolls.emplace_back(event.GetEventObject(), event.GetWheelRotation());
    // Lets the request travel on to the page after it has been noted.
    event.Skip();
  });
  wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
  wheel.m_wheelRotation = -120;
  // The wheel event starts at the tab, while the request has to name the footer panel as its
  // sender: the panel passes the movement on under its own name and with the rotation unchanged.
  wheel.SetEventObject(Tab(1));
  Tab(1)->GetEventHandler()->ProcessEvent(wheel);
  uitest::Pump();
  ASSERT_EQ(m_scrolls.size(), 1u);
  EXPECT_EQ(m_scrolls[0].first, Footer()) << "the footer panel asks its page to scroll";
  EXPECT_EQ(m_scrolls[0].second, -120);
}

TEST_F(FooterPanel, FooterPanelScreenshot) {
  SeedPresets();
  SeedFooter(1);
  SetInt(TT_WORKFLOW, kWorkflow, "Footer/UseFooter", 1);
  SetText(TT_WORKFLOW, kWorkflow, "Edit/JobTicket/PresetName", "Small label");
  Open();
  // Brought to the front and painted before the capture, so that the image shows the finished
  // window.
  m_frame->Frame()->Raise();
  uitest::PumpPaints(m_frame->Frame(), 2);
  // Checks that a capture was saved and does not compare its contents; the picture is there to be
  // looked at.
  EXPECT_FALSE(uitest::SaveCapture(m_frame->Frame(), "FooterPanel").empty());
}

}  // namespace
