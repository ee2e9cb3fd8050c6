#pragma once
// The tiling and nesting sections on a test layout page over the seeded simulated server: a
// logged-in model, the user's layout showing and expanding both sections, the workflow loaded,
// and every key the pending-change list announces recorded in order.
#include <memory>
#include <string>
#include <vector>

#include <wx/event.h>

#include "Adapter/TicketTypes.h"
#include "HelperClass/UnitConverter.h"
#include "ModelFixture.h"
#include "PropertiesBase/PropertyManager.h"
#include "PropertiesBase/PropertyPage.h"
#include "UiTestSupport.h"

class QorvikNestingProperties;
class QorvikTilingProperties;
class UpdateViewEvent;
class wxCheckBox;

namespace tiling_nesting_test {

constexpr int kWorkflow = 1;
constexpr int kLayoutPage = 1552;
constexpr int kNestingSection = 4;
constexpr int kNestingPanel = 2102;
constexpr int kTilingSection = 6;
constexpr int kTilingPanel = 2104;

class LayoutPage : public CPropertyPage {
 public:
  explicit LayoutPage(wxWindow* parent) : CPropertyPage(parent, wxID_ANY) {}
  wxString GetTitle() override { return "Layout"; }
  wxBitmap GetTabBitmap() override { return TabBitmap(wxColour(160, 164, 172)); }
  wxBitmap GetTabBitmapSelected() override { return TabBitmap(*wxWHITE); }
  wxBitmap GetTabBitmapHover() override { return TabBitmap(wxColour(108, 173, 239)); }
  void CreateCtrls() override;
  int GetPageId() override { return kLayoutPage; }

  QorvikNestingProperties* nesting = nullptr;
  QorvikTilingProperties* tiling = nullptr;

 private:
  static wxBitmap TabBitmap(const wxColour& colour);
};

class LayoutManager : public CPropertyManager {
 public:
  explicit LayoutManager(wxWindow* parent) : CPropertyManager(parent, wxID_ANY) {}
  void CreateCtrls() override;
  bool IsModified() override;
  void Save() override;
  void Revert() override;

  LayoutPage* page = nullptr;
};

// The keys of the panel's ticket in the order the pending-change list announced their writes.
class WriteRecorder : public wxEvtHandler {
 public:
  WriteRecorder();
  ~WriteRecorder() override;
  std::vector<std::string> Take();

 private:
  void OnUpdate(UpdateViewEvent& event);
  std::vector<std::string> m_writes;
};

class LayoutFixture : public ModelFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Logs in, builds the page and loads the workflow.
  void Open(int32_t unit = UNIT_MM);
  void Reload();
  wxCheckBox* Caption(int sectionId) const;
  bool CaptionChecked(int sectionId) const;
  void ClickCaption(int sectionId, bool checked);
  // A value as the panel's ticket now reads (pending first); -12345 when there is none.
  double Pending(const char* key) const;
  bool HasPendingChanges() const;

  std::unique_ptr<uitest::TestFrame> m_frame;
  LayoutManager* m_manager = nullptr;
  std::unique_ptr<WriteRecorder> m_writes;
};

}  // namespace tiling_nesting_test
