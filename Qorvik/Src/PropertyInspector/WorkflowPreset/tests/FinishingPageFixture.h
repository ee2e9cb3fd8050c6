#pragma once
// The finishing page of a workflow over a logged-in model on the seeded simulated server (the
// model seed and the finishing seed: cutter makers and models, one preset of each family): a
// property page holding the marks and grommet sections with their caption check boxes as the
// workflow inspector builds them, a dictionary whose texts differ from their keys, and readers
// of the workflow's values as the pending-change list holds them. Lengths are shown in
// millimetres unless a test changes the unit.
#include <memory>
#include <string>
#include <vector>

#include <wx/string.h>

#include "Adapter/TicketTypes.h"
#include "ModelFixture.h"
#include "PropertiesBase/PropertyPage.h"
#include "UiTestSupport.h"

class CQorvikFinishingMarksProperties;
class QorvikFinishingCropMarksProperties;
class QorvikFinishingCuttingProperties;
class QorvikFinishingGrommetMarksProperties;
class wxCheckBox;
class wxRadioButton;
class wxChoice;
class wxWindow;

namespace finishing_page_test {

constexpr int kWorkflow = 1;
constexpr int kGrommetSection = 1;
constexpr int kMarksSection = 3;
// The print states of the crop marks, the contour cutting and the grommet marks.
constexpr const char* kCropState = "Edit/CropMark/PrintState";
constexpr const char* kCutState = "ContourCutting/PrintState";
constexpr const char* kGrommetState = "Edit/GrommetMark/PrintState";

class FinishingPage : public CPropertyPage {
 public:
  explicit FinishingPage(wxWindow* parent) : CPropertyPage(parent, wxID_ANY) {}
  int GetPageId() override { return 1553; }
  void CreateCtrls() override;
  CQorvikFinishingMarksProperties* Marks() const { return m_marks; }
  QorvikFinishingGrommetMarksProperties* Grommet() const { return m_grommet; }

 private:
  CQorvikFinishingMarksProperties* m_marks = nullptr;
  QorvikFinishingGrommetMarksProperties* m_grommet = nullptr;
};

class FinishingPageFixture : public ModelFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Logs in unless already logged in, builds the page and loads the workflow.
  void Open(int workflow = kWorkflow, wxSize frameSize = wxSize(460, 520));
  void Load(int workflow = kWorkflow);
  // Waits until what the test changed on the server has reached this client's copy of its
  // tickets (the server pushes changes in order; a mark written last tells when).
  void AwaitServer();

  CQorvikFinishingMarksProperties* Marks() const { return m_page->Marks(); }
  wxCheckBox* Caption(int sectionId) const;
  bool CaptionChecked(int sectionId) const;
  // As the user would tick or untick the caption.
  void ClickCaption(int sectionId, bool checked);
  static void Click(wxCheckBox* box);
  // As the user would select the radio button.
  static void Select(wxRadioButton* radio);
  static bool Pick(wxChoice* choice, const wxString& text);
  static void Type(wxWindow* spin, const wxString& text);
  // Makes the display unit the given one and tells the views.
  static void ChangeUnit(int32_t unit);
  // The server lists feature 7 (grommet and cut marks together) and feature 20 as asked.
  void SetFeatures(bool feature7, bool feature20 = true);
  // The workflow's device gets the printer maker; its printer information the spot colours.
  void SetDevice(int printerMaker, const std::vector<std::string>& spotColours);
  // Captures the frame with the other section folded away.
  void Screenshot(const std::string& name, int foldedSection);

  // The workflow's value as the pending-change list holds it (the server's when none).
  static double DoubleOf(const char* key, int workflow = kWorkflow, double missing = -12345);
  static int IntOf(const char* key, int workflow = kWorkflow, int missing = -12345);
  static bool AnyPending(int workflow = kWorkflow);
  static wxString TextOf(const char* key, int workflow = kWorkflow);
  // The server's own value, pending changes aside.
  int ServerInt(const char* key, int workflow = kWorkflow);

  std::unique_ptr<uitest::TestFrame> m_frame;
  FinishingPage* m_page = nullptr;

 private:
  gatekin::test::TempFolder m_finishingSeed;
  int m_syncMark = 0;
};

}  // namespace finishing_page_test
