#pragma once
// The finishing page of a workflow over a logged-in model on the seeded simulated server: a
// property page holding the finishing sections with their caption check boxes, a dictionary
// whose texts differ from their keys, and readers of the workflow's values as the pending-change
// list holds them. Lengths are shown in millimetres unless a test changes the unit.
#include <memory>
#include <string>

#include <wx/string.h>

#include "Adapter/TicketTypes.h"
#include "ModelFixture.h"
#include "PropertiesBase/PropertyPage.h"
#include "UiTestSupport.h"

class QorvikFinishingGrommetMarksProperties;
class wxCheckBox;
class wxChoice;
class wxWindow;

namespace finishing_page_test {

constexpr int kWorkflow = 1;
constexpr int kGrommetSection = 1;

class FinishingPage : public CPropertyPage {
 public:
  explicit FinishingPage(wxWindow* parent) : CPropertyPage(parent, wxID_ANY) {}
  int GetPageId() override { return 1553; }
  void CreateCtrls() override;
  QorvikFinishingGrommetMarksProperties* Grommet() const { return m_grommet; }

 private:
  QorvikFinishingGrommetMarksProperties* m_grommet = nullptr;
};

class FinishingPageFixture : public ModelFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Logs in unless already logged in, builds the page and loads the workflow.
  void Open(int workflow = kWorkflow, wxSize frameSize = wxSize(460, 520));
  void Load(int workflow = kWorkflow);

  wxCheckBox* Caption(int sectionId) const;
  bool CaptionChecked(int sectionId) const;
  // As the user would tick or untick the caption.
  void ClickCaption(int sectionId, bool checked);
  static void Click(wxCheckBox* box);
  static bool Pick(wxChoice* choice, const wxString& text);
  static void Type(wxWindow* spin, const wxString& text);
  // Makes the display unit the given one and tells the views.
  static void ChangeUnit(int32_t unit);

  // The workflow's value as the pending-change list holds it (the server's when none).
  static double DoubleOf(const char* key, int workflow = kWorkflow, double missing = -12345);
  static int IntOf(const char* key, int workflow = kWorkflow, int missing = -12345);
  static bool AnyPending(int workflow = kWorkflow);

  std::unique_ptr<uitest::TestFrame> m_frame;
  FinishingPage* m_page = nullptr;
};

}  // namespace finishing_page_test
