/*
 * Builds a small property inspector whose panels log the calls made on them, so that tests can
 * compare sequences. SetUp prepares the dictionary and the user ticket, a layout is then written
 * to that ticket, and Open logs in, creates the manager with its two pages and applies the layout.
 * Load then points the manager at a ticket. Panels and manager append to one shared log, which
 * Take reads and empties. Edits go through the property adapter as pending changes, which the
 * manager detects, accepts or discards through a save adapter for its current ticket.
 */
#include "PropertyFrameworkFixture.h"

#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/stdpaths.h>

#include "Adapter/SaveAdapter.h"
#include "Localization/ProgramFolder.h"
#include "PropertiesBase/PropertyEvents.h"

namespace framework_test {

// ---- RecordingPanel

RecordingPanel::RecordingPanel(wxWindow* parent, int panelId, std::string name, CallLog& log)
    : SubPropertiesPanelBase(parent, wxID_ANY), m_panelId(panelId), m_name(std::move(name)), m_log(log) {
  auto* const sizer = new wxBoxSizer(wxHORIZONTAL);
  m_label = new wxStaticText(this, wxID_ANY, "Description:");
  m_field = new wxTextCtrl(this, wxID_ANY);
  sizer->Add(m_label, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
  sizer->Add(m_field, 1, wxEXPAND);
  SetSizer(sizer);
}

// The owner's name goes in front, so a call on the tiling panel reads "tiling:CanApply". The log
// is held by reference and must outlive the panel.
void RecordingPanel::Record(const std::string& call) { m_log.push_back(m_name + ":" + call); }

// Logs the question before answering from the public answers member, so a test sees that the panel
// was asked even when the answer is no. ValidateInput and CanApply work the same way.
bool RecordingPanel::IsApplicable() {
  Record("IsApplicable");
  return answers.applicable;
}

void RecordingPanel::UpdateProperties() {
  Record("UpdateProperties");
  // ChangeValue sends no text event, unlike SetValue, so a refresh cannot be mistaken for typing.
  m_field->ChangeValue(BasePropertyAdapter().GetStringValue(GetTicketType(), GetTicketId(), kEditedKey, ""));
}

void RecordingPanel::LockPanel() {
  Record("LockPanel");
  SubPropertiesPanelBase::LockPanel();
}

void RecordingPanel::UnlockPanel() {
  Record("UnlockPanel");
  SubPropertiesPanelBase::UnlockPanel();
}

// Logged under the name SetTicket: workflow 1 appears as "SetTicket 2/1", type before id.
void RecordingPanel::OnTicketChanged(int type, int id) {
  Record("SetTicket " + std::to_string(type) + "/" + std::to_string(id));
}

// Keeps just the length: the ids 4 and 9 give "SetTicketIdList 2", so the log cannot tell two
// lists of equal length apart.
void RecordingPanel::OnTicketIdListChanged(const std::vector<int>& ids) {
  Record("SetTicketIdList " + std::to_string(ids.size()));
}

void RecordingPanel::SetActive(bool active) { Record(active ? "SetActive on" : "SetActive off"); }

bool RecordingPanel::ValidateInput() {
  Record("ValidateInput");
  return answers.valid;
}

bool RecordingPanel::CanApply() {
  Record("CanApply");
  return answers.canApply;
}

void RecordingPanel::OnModelSet(IModel* model) { Record(model ? "SetModel" : "SetModel null"); }

// Since ChangeValue is silent, the adapter write below is what makes the change pending and turns
// the manager's IsModified true. Edit itself leaves no entry in the log.
void RecordingPanel::Edit(const wxString& text) {
  m_field->ChangeValue(text);
  BasePropertyAdapter().SetStringValue(GetTicketType(), GetTicketId(), kEditedKey, text, -1);
}

// ---- TestPage

TestPage::TestPage(wxWindow* parent, int pageId, const char* titleKey, std::vector<SectionSpec> sections,
                   CallLog& log)
    : CPropertyPage(parent, wxID_ANY), m_pageId(pageId), m_titleKey(titleKey), m_sections(std::move(sections)),
      m_log(log) {}

wxString TestPage::GetTitle() { return TranslateKey(m_titleKey); }

// Must run before Panel or Section is used. The window tree owns the panels; m_byName merely
// borrows them, and a repeated spec name would replace the earlier entry.
void TestPage::CreateCtrls() {
  for (const SectionSpec& spec : m_sections) {
    const CFoldPanel section = AddFoldPanel(spec.captionKey, spec.sectionId, spec.withCheckBox);
    auto* const panel = new RecordingPanel(section.GetParent(), spec.panelId, spec.name, m_log);
    panel->SetFoldPanelId(spec.sectionId);
    AddPropertiesPanel(section, panel);
    m_byName[spec.name] = panel;
  }
}

// Section ids are unique within a page only, as both pages have a section 1, so the search stays
// in this page's bar. Items whose user data is absent or of another type are passed over, and an
// unknown id yields a default-constructed CFoldPanel.
CFoldPanel TestPage::Section(int sectionId) const {
  CFoldPanelBar* const bar = GetFoldPanelBar();
  for (size_t i = 0; i < bar->GetCount(); ++i) {
    const CFoldPanel section = bar->GetFoldPanel(i);
    const auto* data = dynamic_cast<const CFoldPanelItemData*>(section.GetParent()->GetUserData());
    if (data && data->GetId() == sectionId) return section;
  }
  return CFoldPanel();
}

// A tab image of our own: a rounded square with the tab title's first letter.
wxBitmap TestPage::TabBitmap(const wxColour& colour) const {
  wxBitmap bitmap(32, 32);
  wxMemoryDC dc(bitmap);
  dc.SetBackground(*wxBLACK_BRUSH);
  dc.Clear();
  dc.SetBrush(wxBrush(colour));
  dc.SetPen(wxPen(colour));
  dc.DrawRoundedRectangle(2, 2, 28, 28, 5);
  dc.SetTextForeground(wxColour(90, 93, 103));
  // Skips the key's leading k: "kLayout" gives "L" and "kColor" gives "C".
  const wxString letter = wxString(m_titleKey).Mid(1, 1);
  const wxSize extent = dc.GetTextExtent(letter);
  // Centres the letter in the 32 pixel square: a letter 10 wide starts at x = 11.
  dc.DrawText(letter, (32 - extent.x) / 2, (32 - extent.y) / 2);
  // The bitmap has to leave the device context before it is changed or used elsewhere. The mask
  // then makes the pixels still black transparent, which are those outside the rounded square.
  dc.SelectObject(wxNullBitmap);
  bitmap.SetMask(new wxMask(bitmap, *wxBLACK));
  return bitmap;
}

// ---- TestManager

TestManager::TestManager(wxWindow* parent, CallLog& log) : CPropertyManager(parent, wxID_ANY), m_log(log) {}

void TestManager::CreateCtrls() {
  m_layout = new TestPage(GetBook(), kLayoutPage, "kLayout",
                          {{3, "kLayoutOptions", false, kLayoutPanel, "layout"},
                           {1, "kMenuTiling", true, kTilingPanel, "tiling"}},
                          m_log);
  m_layout->CreateCtrls();
  AddPage(m_layout);
  m_colour = new TestPage(GetBook(), kColourPage, "kColor", {{1, "kColorManagement", true, kColourPanel, "colour"}},
                          m_log);
  m_colour->CreateCtrls();
  AddPage(m_colour);
  // Comes last because the page must exist to be selected. Index 0 is the layout page and index 1
  // the colour page.
  SelectPage(0);
}

bool TestManager::IsModified() { return CSaveAdapter(GetTicketType(), GetTicketId()).HasChanges(); }

// The entry is written before the adapter runs, so it proves an attempt and not a success;
// IsModified tells whether changes remain.
void TestManager::Save() {
  m_log.push_back("manager:Save");
  CSaveAdapter(GetTicketType(), GetTicketId()).AcceptChanges();
}

void TestManager::Revert() {
  m_log.push_back("manager:Revert");
  CSaveAdapter(GetTicketType(), GetTicketId()).DiscardChanges();
}

// Any name but "colour" is looked up on the layout page, where an unknown one throws
// std::out_of_range. Needs CreateCtrls to have run, as both page pointers are null until then.
RecordingPanel* TestManager::Panel(const std::string& name) const {
  return name == "colour" ? m_colour->Panel(name) : m_layout->Panel(name);
}

// ---- FrameworkFixture

void FrameworkFixture::SetUp() {
  ModelFixture::SetUp();
  // The icons lie beside the test program, as they do beside the driver library.
  SetProgramFolder(wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath(wxPATH_GET_SEPARATOR));
  SetInt(TT_USER, kOwnTicket, "User/ID", kOperator);
  for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
           {"kLayout", "Layout"},
           {"kColor", "Color"},
           {"kLayoutOptions", "LAYOUT OPTIONS"},
           {"kMenuTiling", "TILING"},
           {"kColorManagement", "COLOR MANAGEMENT"},
           {"Save", "Save"},
           {"Cancel", "Cancel"}})
    Translate(key, text);
}

void FrameworkFixture::TearDown() {
  // The windows go first and the event queue is drained while the model fixture still stands.
  // m_manager belongs to the frame's window tree and must not be used after this.
  m_frame.reset();
  uitest::Pump();
  SetProgramFolder("");
  ModelFixture::TearDown();
}

void FrameworkFixture::SetLayout(const std::vector<GroupLayout>& groups,
                                 const std::vector<SubgroupLayout>& subgroups) {
  // These become parallel lists: position i in each describes the same group or subgroup, so they
  // must be filled in step.
  std::vector<int> groupIds, groupVisible, subgroupIds, subgroupVisible, expanded;
  for (const GroupLayout& g : groups) {
    groupIds.push_back(g.id);
    groupVisible.push_back(g.visible);
  }
  for (const SubgroupLayout& s : subgroups) {
    subgroupIds.push_back(s.id);
    subgroupVisible.push_back(s.visible);
    expanded.push_back(s.expanded);
  }
  // The admin flags are all 1, leaving the user flags as the ones a test varies.
  std::vector<int> ones(groups.size(), 1);
  SetNumbers<int>(TT_USER, kOwnTicket, "workspace/group/id", groupIds);
  SetNumbers<int>(TT_USER, kOwnTicket, "workspace/group/visible/admin", ones);
  SetNumbers<int>(TT_USER, kOwnTicket, "workspace/group/visible/user", groupVisible);
  std::vector<int> subOnes(subgroups.size(), 1);
  SetNumbers<int>(TT_USER, kOwnTicket, "workspace/subgroup/id", subgroupIds);
  SetNumbers<int>(TT_USER, kOwnTicket, "workspace/subgroup/visible/admin", subOnes);
  SetNumbers<int>(TT_USER, kOwnTicket, "workspace/subgroup/visible/user", subgroupVisible);
  SetNumbers<int>(TT_USER, kOwnTicket, "workspace/subgroup/expanded", expanded);
}

void FrameworkFixture::SetDefaultLayout() {
  SetLayout({{kLayoutPage, 1}, {kColourPage, 1}},
            {{kLayoutPanel, 1, 1}, {kTilingPanel, 1, 1}, {kColourPanel, 1, 1}});
}

// Call SetLayout or SetDefaultLayout first, since the layout is meant to be on the server before
// the login. Without a model just SetModel is skipped; the layout calls still run. What the panels
// record after the clear stays in the log, so a test wanting a clean start calls Take.
void FrameworkFixture::Open(bool withModel) {
  StartModel();
  m_frame = std::make_unique<uitest::TestFrame>(wxSize(560, 520));
  m_manager = new TestManager(m_frame->Panel(), m_calls);
  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_manager, 1, wxEXPAND);
  m_frame->Panel()->SetSizer(sizer);
  m_manager->CreateCtrls();
  m_calls.clear();  // choosing the first tab refreshed it before anything was loaded
  m_frame->Show();
  m_frame->Panel()->Layout();
  if (withModel) m_manager->SetModel(m_Model.get());
  m_manager->ApplyWorkspaceLayout();
  m_manager->RefreshPanelLayouts();
  uitest::Pump();
}

void FrameworkFixture::Load(int type, int id) {
  m_manager->LoadTicket(type, id);
  uitest::Pump();
}

std::vector<std::string> FrameworkFixture::Take(const std::string& panel) {
  std::vector<std::string> out;
  // Matches at position 0 with the colon included, so "layout" cannot match a longer name. The
  // whole log is cleared even when filtered, so other panels' calls are lost to the next Take.
  for (const std::string& call : m_calls)
    if (panel.empty() || call.rfind(panel + ":", 0) == 0) out.push_back(call);
  m_calls.clear();
  return out;
}

bool FrameworkFixture::SectionShown(TestPage* page, int sectionId) {
  // The flag starts false, so a section nobody answers for counts as hidden. ProcessEvent runs
  // synchronously and the answer is read from this same object.
  wxPropertyPageEvent query(wxEVT_PROPERTY_PAGE_QUERY_SECTION_SHOWN, -1, sectionId, false);
  page->GetEventHandler()->ProcessEvent(query);
  return query.GetFlag();
}

}  // namespace framework_test
