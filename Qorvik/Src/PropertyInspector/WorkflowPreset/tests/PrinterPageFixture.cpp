/*
 * Builds a property page around one panel supplied by a test and connects it to a model, so that
 * the panel can be driven through its controls. SetUp prepares the program folder and the
 * translations, which have to be in place before Open creates the controls. Open then builds and
 * shows the page, hands it the model and loads a workflow; Load can repeat that last step on the
 * same page. The static helpers go past the panel to the ticket data, so a test can compare what a
 * control shows with what is stored or pending.
 */
#include "PrinterPageFixture.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>

#include "Adapter/TicketUpdateList.h"
#include "Localization/ProgramFolder.h"
#include "Localization/TranslationDictionary.h"
#include "PageControls.h"
#include "PropertiesBase/SubPropertiesPanelBase.h"

namespace printer_page_test {

// The caption is translated before it is put in capitals, because the dictionary is keyed by the
// original spelling. The panel is created on the section's parent window and only then added to
// the section.
void PrinterPage::CreateCtrls() {
  const CFoldPanel section = AddFoldPanel(TranslateKey(m_captionKey).Upper(), kSection, false);
  m_panel = m_maker(section.GetParent());
  m_panel->SetFoldPanelId(kSection);
  AddPropertiesPanel(section, m_panel);
}

void PrinterPageFixture::SetUp() {
  ModelFixture::SetUp();
  // Pictures lie beside the test program, as they do beside the driver library.
  SetProgramFolder(wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath(wxPATH_GET_SEPARATOR));
  for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
           {"Print Settings", "Print settings"},
           {"Media Associated", "Associated media"},
           {"k_Client_Copies", "Number of copies"},
           {"kPages", "Page selection"},
           {"All", "All pages"},
           {"k_Client_EvenPages", "Even pages"},
           {"k_Client_OddPages", "Odd pages"},
           {"Print jobs that exceed the Printable Area", "Print jobs larger than the printable area"},
           {"kMarquillO_SortCopies", "Collate copies"},
           {"k_Client_MarquillO_Print_Inverse", "Reverse order"},
           {"Advanced Settings", "Advanced print settings"},
           {"Other Settings", "Other print settings"},
           {"Select a Media for the workflow", "Choose the workflow's media preset"},
           {"If the Medias available is not suitable for your needs, you can create more medias from the MEDIA "
            "tab and can be selected here.",
            "Create further media presets on the MEDIA tab when none of these suits the job."}})
    Translate(key, text);
}

void PrinterPageFixture::TearDown() {
  // The frame goes first and its remaining events are pumped, so no window is still handling
  // events when the base fixture takes its own state down.
  m_frame.reset();
  uitest::Pump();
  SetProgramFolder("");
  ModelFixture::TearDown();
}

void PrinterPageFixture::Open(const PrinterPage::PanelMaker& maker, int workflow, wxSize frameSize,
                              const char* captionKey) {
  // A test may have started the model already, to work with it before the page exists; that model
  // is kept.
  if (!m_Model) StartModel();
  m_frame = std::make_unique<uitest::TestFrame>(frameSize);
  // The page is a child of the frame's panel, so wxWidgets deletes it with the frame and m_page
  // does not own it.
  m_page = new PrinterPage(m_frame->Panel(), maker, captionKey);
  page_test::ShowPage(*m_frame, *m_page);
  m_page->SetModel(m_Model.get());
  Load(workflow);
}

void PrinterPageFixture::Load(int workflow) {
  m_page->InitializePanels(TT_WORKFLOW, workflow);
  uitest::Pump();
}

void PrinterPageFixture::Click(wxCheckBox* box) { page_test::Click(box); }

bool PrinterPageFixture::Pick(wxChoice* choice, const wxString& text) { return page_test::Pick(choice, text); }

int PrinterPageFixture::ValueOf(const char* key, int workflow) {
  // The odd fallback makes a missing key stand out from a stored 0 or -1.
  return BasePropertyAdapter().GetIntValue(TT_WORKFLOW, workflow, key, -12345);
}
std::string PrinterPageFixture::TextOf(const char* key, int workflow) {
  return BasePropertyAdapter().GetStringValue(TT_WORKFLOW, workflow, key, "<none>").utf8_string();
}
bool PrinterPageFixture::IsPending(const char* key, int workflow) {
  return GetTicketUpdateList()->IsKeyPending(TT_WORKFLOW, workflow, key);
}
void PrinterPageFixture::ChangeQuietly(const char* key, int workflow, int value) {
  BasePropertyAdapter adapter;
  adapter.SetTicket(TT_WORKFLOW, workflow);
  adapter.SetIntValue(key, value, -1, false);
}
void PrinterPageFixture::Change(const char* key, int workflow, const char* text) {
  BasePropertyAdapter adapter;
  adapter.SetTicket(TT_WORKFLOW, workflow);
  adapter.SetStringValue(key, text);
}

}  // namespace printer_page_test
