#pragma once
// The workflow layout page as the driver's inspector builds it, over a logged-in model on the
// seeded simulated server: one section captioned with the upper-cased "kLayoutOptions" holding
// the page layout panel; the workflow's device carries media margins.
#include <memory>
#include <string>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/string.h>

#include "Adapter/TicketTypes.h"
#include "Layout/LayoutPropertiesPanel.h"
#include "Layout/LayoutPropertiesView.h"
#include "ModelFixture.h"
#include "PropertiesBase/PropertyManager.h"
#include "PropertiesBase/PropertyPage.h"
#include "UiTestSupport.h"

class wxChoice;
class wxSpinCtrlDbl;

namespace layout_test {

constexpr int kWorkflow = 1;
constexpr int kOtherWorkflow = 2;
constexpr int kDevice = 1;
constexpr double kMediaLeftMm = 12.5;
constexpr double kMediaTopMm = 7.5;

class LayoutPage : public CPropertyPage {
 public:
  explicit LayoutPage(wxWindow* parent) : CPropertyPage(parent) {}
  wxString GetTitle() override;
  wxBitmap GetTabBitmap() override { return TabBitmap(wxColour(160, 164, 172)); }
  wxBitmap GetTabBitmapSelected() override { return TabBitmap(*wxWHITE); }
  wxBitmap GetTabBitmapHover() override { return TabBitmap(wxColour(108, 173, 239)); }
  void CreateCtrls() override;
  int GetPageId() override { return kWorkSpacePresetLayoutPageId; }
  CQorvikLayoutPropertiesPanel* Panel() const { return m_panel; }

 private:
  static wxBitmap TabBitmap(const wxColour& colour);
  CQorvikLayoutPropertiesPanel* m_panel = nullptr;
};

class Inspector : public CPropertyManager {
 public:
  explicit Inspector(wxWindow* parent) : CPropertyManager(parent, wxID_ANY) {}
  void CreateCtrls() override;
  bool IsModified() override;
  void Save() override;
  void Revert() override;
  LayoutPage* Page() const { return m_page; }

 private:
  LayoutPage* m_page = nullptr;
};

class PageLayoutColourFixture : public ModelFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Logs in, builds the inspector in the given display unit and loads the workflow.
  void Open(int unit = 0);
  CQorvikLayoutPropertiesPanel* Panel() const { return m_inspector->Page()->Panel(); }
  CQorvikLayoutPropertiesView* View() const { return Panel()->GetView(); }
  wxSpinCtrlDbl* Field(CQorvikLayoutPropertiesView::Field field) const { return View()->Spin(field); }
  wxString Shown(CQorvikLayoutPropertiesView::Field field) const;
  // Types the text into the field, as the user would.
  void Type(CQorvikLayoutPropertiesView::Field field, const wxString& text);
  void Click(CQorvikLayoutPropertiesView::Toggle toggle);
  bool Toggled(CQorvikLayoutPropertiesView::Toggle toggle) const { return View()->IsToggled(toggle); }
  bool Enabled(CQorvikLayoutPropertiesView::Toggle toggle) const;
  bool Enabled(CQorvikLayoutPropertiesView::Field field) const { return View()->IsFieldEnabled(field); }
  // Picks the entry as the user would; false when the choice lacks it.
  static bool Pick(wxChoice* choice, const wxString& text);

  // The workflow's values as the pending-change list holds them (the server's when none).
  static bool IsPending(const char* key, int id = kWorkflow);
  static double PendingNumber(const char* key, int id = kWorkflow);
  static int PendingInt(const char* key, int id = kWorkflow);
  static std::string PendingText(const char* key, int id = kWorkflow);

  std::unique_ptr<uitest::TestFrame> m_frame;
  Inspector* m_inspector = nullptr;
};

}  // namespace layout_test
