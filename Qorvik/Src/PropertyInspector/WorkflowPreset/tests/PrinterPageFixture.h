#pragma once
// One section of a workflow's printer page over a logged-in model on the seeded simulated
// server: a property page holding the panel a test builds, a dictionary whose texts differ
// from their keys, and readers of the workflow's values as the pending-change list holds them.
#include <functional>
#include <memory>
#include <string>

#include <wx/string.h>

#include "Adapter/TicketTypes.h"
#include "ModelFixture.h"
#include "PropertiesBase/PropertyPage.h"
#include "UiTestSupport.h"

class SubPropertiesPanelBase;
class wxCheckBox;
class wxChoice;

namespace printer_page_test {

constexpr int kSection = 0;

class PrinterPage : public CPropertyPage {
 public:
  using PanelMaker = std::function<SubPropertiesPanelBase*(wxWindow* parent)>;
  PrinterPage(wxWindow* parent, PanelMaker maker, const char* captionKey)
      : CPropertyPage(parent, wxID_ANY), m_maker(std::move(maker)), m_captionKey(captionKey) {}
  int GetPageId() override { return 1551; }
  void CreateCtrls() override;
  SubPropertiesPanelBase* Panel() const { return m_panel; }

 private:
  PanelMaker m_maker;
  const char* m_captionKey;
  SubPropertiesPanelBase* m_panel = nullptr;
};

class PrinterPageFixture : public ModelFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Logs in unless already logged in, builds the page around the panel in a section of that
  // caption and loads the workflow.
  void Open(const PrinterPage::PanelMaker& maker, int workflow, wxSize frameSize = wxSize(420, 260),
            const char* captionKey = "Print Settings");
  // Loads another workflow into the open page.
  void Load(int workflow);
  template <class Panel>
  Panel* PanelAs() const {
    return dynamic_cast<Panel*>(m_page->Panel());
  }

  // As the user would: the box toggles, the entry is picked (false when missing).
  static void Click(wxCheckBox* box);
  static bool Pick(wxChoice* choice, const wxString& text);

  // The workflow's value as the pending-change list holds it (the server's when none).
  static int ValueOf(const char* key, int workflow);
  static std::string TextOf(const char* key, int workflow);
  static bool IsPending(const char* key, int workflow);
  // Pending changes of the workflow: one that nobody is told of, and a text.
  static void ChangeQuietly(const char* key, int workflow, int value);
  static void Change(const char* key, int workflow, const char* text);

  std::unique_ptr<uitest::TestFrame> m_frame;
  PrinterPage* m_page = nullptr;
};

}  // namespace printer_page_test
