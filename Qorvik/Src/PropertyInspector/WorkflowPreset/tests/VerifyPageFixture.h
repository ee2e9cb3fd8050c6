#pragma once
// The Verify page of a workflow over a logged-in model on the seeded simulated server: the
// control strips in section 0 and, where a test asks, the verification of each strip in
// sections 1 and 2. The server holds control-strip charts with their control-strip jobs and a
// dictionary whose texts differ from their keys.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/string.h>

#include "Adapter/TicketTypes.h"
#include "ModelFixture.h"
#include "PropertiesBase/PropertyPage.h"
#include "UiTestSupport.h"

class SubPropertiesPanelBase;
class wxCheckBox;
class wxChoice;
class wxDialog;

namespace verify_page_test {

// Workflow 1 prints on device 1 (printer 101, printer options 1) with media preset 1.
constexpr int kWorkflow = 1;
constexpr int kOtherWorkflow = 2;
constexpr int kPrinter = 101;
constexpr int kPrinterOptions = 1;
constexpr int kMediaPreset = 1;

// The charts the server lists, as the strip choices show them.
extern const char* const kDtp70;
extern const char* const kFogra;
extern const char* const kHpZ;
extern const char* const kEpsonInline;

// The sections' panels: the control strips, and the verification of strip 1 and of strip 2.
SubPropertiesPanelBase* MakeStrips(wxWindow* parent);
SubPropertiesPanelBase* MakeStrip1(wxWindow* parent);
SubPropertiesPanelBase* MakeStrip2(wxWindow* parent);

class VerifyPage : public CPropertyPage {
 public:
  using PanelMaker = std::function<SubPropertiesPanelBase*(wxWindow* parent)>;
  VerifyPage(wxWindow* parent, std::vector<PanelMaker> makers)
      : CPropertyPage(parent, wxID_ANY), m_makers(std::move(makers)) {}
  int GetPageId() override { return 1556; }
  void CreateCtrls() override;
  SubPropertiesPanelBase* Panel(size_t section) const { return m_panels.at(section); }
  // The check box of a section's caption; null for a caption without one.
  wxCheckBox* CaptionBox(size_t section) const;

 private:
  std::vector<CFoldPanel> m_sections;
  std::vector<PanelMaker> m_makers;
  std::vector<SubPropertiesPanelBase*> m_panels;
};

class VerifyPageFixture : public ModelFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Logs in unless already logged in, builds the page with the sections asked for and loads
  // the workflow.
  void Open(std::vector<VerifyPage::PanelMaker> makers, int workflow = kWorkflow, wxSize frameSize = wxSize(460, 640));
  void Load(int workflow);
  template <class Panel>
  Panel* PanelAs(size_t section = 0) const {
    return dynamic_cast<Panel*>(m_page->Panel(section));
  }

  // As the user would: the box toggles, the entry is picked (false when missing).
  static void Click(wxCheckBox* box);
  static bool Pick(wxChoice* choice, const wxString& text);
  static std::vector<std::string> Entries(const wxChoice* choice);
  static int DataOf(const wxChoice* choice, int index);

  // The workflow's value as the pending-change list holds it (the server's when none);
  // -12345 and "<none>" when absent or removed.
  static int ValueOf(const char* key, int workflow = kWorkflow);
  static double NumberOf(const char* key, int workflow = kWorkflow);
  static std::string TextOf(const char* key, int workflow = kWorkflow);
  static bool IsPending(const char* key, int workflow = kWorkflow);
  // A pending change of the workflow that its listeners are told of.
  static void Change(const char* key, int value, int workflow = kWorkflow);
  // Every static text of a dialog, joined by "|".
  static std::string TextsOf(wxDialog& dialog);

  // The calibration application's version (empty: none configured).
  static void SetCalibrationVersion(const char* version);

  std::unique_ptr<uitest::TestFrame> m_frame;
  VerifyPage* m_page = nullptr;
};

}  // namespace verify_page_test
