#pragma once
// A test inspector over the seeded simulated server: a logged-in model, a test dictionary, the
// user's workspace layout written to the user ticket first, and a manager with two pages whose
// panels record every call the framework makes.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "Adapter/TicketTypes.h"
#include "ModelFixture.h"
#include "PropertiesBase/PropertyManager.h"
#include "PropertiesBase/PropertyPage.h"
#include "PropertiesBase/SubPropertiesPanelBase.h"
#include "UiTestSupport.h"

namespace framework_test {

constexpr int kOperator = 7;
constexpr int kOwnTicket = 2;  // the logged-in user's ticket
constexpr int kWorkflow = 1;
constexpr int kOtherWorkflow = 2;
// The key the panels show and edit.
constexpr const char* kEditedKey = "Workflow/Description";

// Page 1 (group 1552) holds sections 3 (panel 2101) and 1 (panel 2104, with a caption check
// box), added in that order; page 2 (group 1554) holds section 1 (panel 2302).
constexpr int kLayoutPage = 1552;
constexpr int kColourPage = 1554;
constexpr int kLayoutPanel = 2101;
constexpr int kTilingPanel = 2104;
constexpr int kColourPanel = 2302;

// Every call, as "panel:Operation".
using CallLog = std::vector<std::string>;

struct PanelAnswers {
  bool applicable = true;
  bool canApply = true;
  bool valid = true;
};

class RecordingPanel : public SubPropertiesPanelBase {
 public:
  RecordingPanel(wxWindow* parent, int panelId, std::string name, CallLog& log);

  void RefreshFoldPanelState() override { Record("RefreshFoldPanelState"); }
  bool IsApplicable() override;
  void UpdateProperties() override;
  void LockPanel() override;
  void UnlockPanel() override;
  int GetPanelId() override { return m_panelId; }
  void OnTicketChanged(int type, int id) override;
  void OnTicketIdListChanged(const std::vector<int>& ids) override;
  void SetActive(bool active) override;
  bool ValidateInput() override;
  bool CanApply() override;
  void OnModelSet(IModel* model) override;
  void RelayoutPanel() override { Record("RelayoutPanel"); }

  // An edit of the panel's field, written as a pending change of its ticket.
  void Edit(const wxString& text);
  wxTextCtrl* Field() const { return m_field; }
  wxStaticText* Label() const { return m_label; }
  PanelAnswers answers;

 private:
  void Record(const std::string& call);

  int m_panelId;
  std::string m_name;
  CallLog& m_log;
  wxStaticText* m_label;
  wxTextCtrl* m_field;
};

struct SectionSpec {
  int sectionId;
  const char* captionKey;
  bool withCheckBox;
  int panelId;
  const char* name;
};

class TestPage : public CPropertyPage {
 public:
  TestPage(wxWindow* parent, int pageId, const char* titleKey, std::vector<SectionSpec> sections, CallLog& log);

  wxString GetTitle() override;
  wxBitmap GetTabBitmap() override { return TabBitmap(wxColour(160, 164, 172)); }
  wxBitmap GetTabBitmapSelected() override { return TabBitmap(*wxWHITE); }
  wxBitmap GetTabBitmapHover() override { return TabBitmap(wxColour(108, 173, 239)); }
  void CreateCtrls() override;
  int GetPageId() override { return m_pageId; }

  RecordingPanel* Panel(const std::string& name) const { return m_byName.at(name); }
  CFoldPanel Section(int sectionId) const;

 private:
  wxBitmap TabBitmap(const wxColour& colour) const;

  int m_pageId;
  const char* m_titleKey;
  std::vector<SectionSpec> m_sections;
  CallLog& m_log;
  std::map<std::string, RecordingPanel*> m_byName;
};

// Commits or drops the pending changes through a save adapter, as the preset inspectors do.
class TestManager : public CPropertyManager {
 public:
  TestManager(wxWindow* parent, CallLog& log);

  void CreateCtrls() override;
  bool IsModified() override;
  void Save() override;
  void Revert() override;

  TestPage* LayoutPage() const { return m_layout; }
  TestPage* ColourPage() const { return m_colour; }
  RecordingPanel* Panel(const std::string& name) const;

 private:
  CallLog& m_log;
  TestPage* m_layout = nullptr;
  TestPage* m_colour = nullptr;
};

struct GroupLayout {
  int id;
  int visible;
};
struct SubgroupLayout {
  int id;
  int visible;
  int expanded;
};

class FrameworkFixture : public ModelFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The user's layout on the server, before the login.
  void SetLayout(const std::vector<GroupLayout>& groups, const std::vector<SubgroupLayout>& subgroups);
  // Every group and subgroup visible and expanded.
  void SetDefaultLayout();
  // Logs in and builds the manager through its lifecycle up to loading the workflow.
  void Open(bool withModel = true);
  void Load(int type = TT_WORKFLOW, int id = kWorkflow);
  // The calls recorded since the last Take, optionally only those of one panel.
  std::vector<std::string> Take(const std::string& panel = "");
  std::vector<double> Expanded() { return ServerNumbers(TT_USER, kOwnTicket, "workspace/subgroup/expanded"); }
  bool SectionShown(TestPage* page, int sectionId);

  CallLog m_calls;
  std::unique_ptr<uitest::TestFrame> m_frame;
  TestManager* m_manager = nullptr;
};

}  // namespace framework_test
