#pragma once
// The step-and-repeat section on a real property page, logged in to the seeded simulated
// server: a workflow on a sheet medium, one on roll media, plain jobs, a job with a parent and
// a step-and-repeat job with an id list. Lengths are shown in millimetres unless a test changes
// the unit.
#include <memory>
#include <string>
#include <vector>

#include "Adapter/TicketTypes.h"
#include "Layout/StepAndRepeatForm.h"
#include "Layout/StepAndRepeatProperties.h"
#include "ModelFixture.h"
#include "PropertiesBase/PropertyPage.h"
#include "UiTestSupport.h"

namespace step_repeat_test {

constexpr int kSection = 7;
constexpr int kSheetWorkflow = 1;  // media preset 1: 1000 x 700 mm, 10 mm margins, shrinkage X 80 %
constexpr int kRollWorkflow = 2;   // media preset 3: 1600 mm wide roll
constexpr int kSheetPreset = 1;
constexpr int kRollPreset = 3;
constexpr int kJob = 1;            // a plain job of the sheet workflow
constexpr int kParentJob = 2;
constexpr int kChildJob = 3;       // its parent is kParentJob
constexpr int kRepeatJob = 5;      // a step-and-repeat job (kind 2)
constexpr int kListedJob = 4;      // the first id of its list
constexpr double kSheetFullWidth = 1000 / 0.8;
constexpr double kSheetPrintableWidth = 980;

class StepRepeatPage : public CPropertyPage {
 public:
  explicit StepRepeatPage(wxWindow* parent) : CPropertyPage(parent, wxID_ANY) {}
  int GetPageId() override { return kWorkSpacePresetLayoutPageId; }
  void CreateCtrls() override;

  QorvikStepAndRepeatProperties* Panel() const { return m_panel; }
  CFoldPanelItem* Caption() const { return m_section.GetParent(); }

 private:
  CFoldPanel m_section;
  QorvikStepAndRepeatProperties* m_panel = nullptr;
};

class StepRepeatFixture : public ModelFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Logs in and loads the ticket into the page; a non-empty list is handed to the panel too.
  void Open(int type, int id, const std::vector<int>& idList = {});
  QorvikStepAndRepeatProperties* Panel() const { return m_page->Panel(); }
  CQorvikStepAndRepeatTab_7_0& Form() const { return *Panel()->GetForm(); }
  bool CaptionChecked() const { return m_page->Caption()->IsCheckBoxChecked(); }
  // The caption's check box clicked by the user.
  void ClickCaption(bool checked);
  // A control's own event as the toolkit sends it after a user change.
  void Choose(wxWindow* choice, int selection);
  void ClickRadio(wxWindow* radio);
  void Type(wxWindow* spin, const wxString& text);
  // A value as the pending-change list (or else the server) holds it.
  int IntOf(int type, int id, const char* key, int missing = -12345);
  double DoubleOf(int type, int id, const char* key, double missing = -12345);
  void SetStepRepeat(int type, int id, const std::string& key, double value) {
    SetDouble(type, id, "Edit/StepAndRepeat/" + key, value);
  }
  void NotifyKey(int type, int id, const char* key, int value);

  std::unique_ptr<uitest::TestFrame> m_frame;
  StepRepeatPage* m_page = nullptr;
};

}  // namespace step_repeat_test
