#pragma once
// The Colour page of a workflow over a logged-in model on the seeded simulated server: colour
// adjustment in section 0, colour management in section 1 and spot colours in section 2, each
// where a test asks for it. The server holds colour-adjustment presets, spot colour tables and
// (unless a test says otherwise) feature 14; the dictionary's texts differ from their keys.
#include <memory>
#include <string>
#include <vector>

#include <wx/string.h>

#include "Adapter/TicketTypes.h"
#include "ModelFixture.h"
#include "PropertiesBase/PropertyPage.h"
#include "UiTestSupport.h"

class QorvikColorAdjustmentProperties;
class QorvikSpotColorProperties;
class SubPropertiesPanelBase;
class wxCheckBox;
class wxChoice;

namespace colour_page_test {

constexpr int kWorkflow = 1;
constexpr int kOtherWorkflow = 2;
// What the cases read for a key no ticket holds.
constexpr int kMissing = -12345;
constexpr int kAdjustmentSection = 0;
constexpr int kManagementSection = 1;
constexpr int kSpotSection = 2;

// The colour-adjustment presets of the seed (ticket type 16) and the spot colour tables the
// server lists, as the choices show them.
constexpr int kWarmPreset = 1;
constexpr int kCoolPreset = 2;
extern const char* const kTablePantone;
extern const char* const kTableHks;
extern const char* const kTableOwn;  // the name the table list's change looks for on workflow 1

class ColourPage : public CPropertyPage {
 public:
  ColourPage(wxWindow* parent, std::vector<int> sections)
      : CPropertyPage(parent, wxID_ANY), m_sections(std::move(sections)) {}
  int GetPageId() override { return 1554; }
  void CreateCtrls() override;
  SubPropertiesPanelBase* Panel(int section) const;
  wxCheckBox* CaptionBox(int section) const;

 private:
  std::vector<int> m_sections;
  std::vector<std::pair<int, CFoldPanel>> m_folds;
  std::vector<std::pair<int, SubPropertiesPanelBase*>> m_panels;
};

class ColourPageFixture : public ModelFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Logs in unless already logged in, builds the page with the sections asked for and loads the
  // ticket.
  void Open(std::vector<int> sections, int type = TT_WORKFLOW, int id = kWorkflow, wxSize frameSize = wxSize(470, 700));
  void Load(int type, int id);
  QorvikColorAdjustmentProperties* Adjustment() const;
  QorvikSpotColorProperties* Spot() const;

  bool CaptionChecked(int section) const;
  // As the user would tick or untick the caption.
  void ClickCaption(int section, bool checked);

  static std::vector<std::string> Entries(const wxChoice* choice);

  // The ticket's value as the pending-change list holds it (the server's when none); -12345 and
  // "<none>" when absent.
  static int IntOf(const char* key, int type = TT_WORKFLOW, int id = kWorkflow);
  static std::string TextOf(const char* key, int type = TT_WORKFLOW, int id = kWorkflow);
  static std::vector<int> IntsOf(const char* key, int type = TT_WORKFLOW, int id = kWorkflow);
  static bool IsPending(const char* key, int type = TT_WORKFLOW, int id = kWorkflow);
  // A change of the ticket as another part of the client makes it; listeners are told when
  // notify is set.
  static void Change(const char* key, int value, int type, int id, bool notify = true);

  std::unique_ptr<uitest::TestFrame> m_frame;
  ColourPage* m_page = nullptr;
};

}  // namespace colour_page_test
