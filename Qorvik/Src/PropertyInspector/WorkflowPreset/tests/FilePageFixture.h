#pragma once
// One section of a workflow's File page over a logged-in model on the seeded simulated server,
// as the File page holds it (caption, section id, caption check box). The server holds a job
// folder, a running workflow that watches a hot folder, a second workflow on workflow 1's
// device, the job merge keyword lists, and a dictionary whose texts differ from their keys.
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
class wxWindow;

namespace file_page_test {

// Workflow 1 on device 1, stopped; workflow 3 on the same device; workflow 2 runs and watches
// the watched folder.
constexpr int kWorkflow = 1;
constexpr int kWatching = 2;
constexpr int kSibling = 3;

enum FileSection : int { kBasicInformation = 0, kJobDetection = 1, kPsEpsPdf = 2, kJobMerge = 5, kRipResolution = 6 };

class FilePage : public CPropertyPage {
 public:
  FilePage(wxWindow* parent, FileSection section) : CPropertyPage(parent, wxID_ANY), m_section(section) {}
  int GetPageId() override { return 1551; }
  void CreateCtrls() override;
  SubPropertiesPanelBase* Panel() const { return m_panel; }
  // The caption's check box; null for a section without one.
  wxCheckBox* CaptionBox() const;

 private:
  FileSection m_section;
  CFoldPanel m_fold;
  SubPropertiesPanelBase* m_panel = nullptr;
};

class FilePageFixture : public ModelFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Logs in unless already logged in (to this computer's server, or as a client on another
  // computer), builds the page around the section and loads the workflow.
  void Open(FileSection section, int workflow = kWorkflow, wxSize frameSize = wxSize(520, 560));
  void OpenOnRemoteServer(FileSection section, int workflow = kWorkflow);
  void Load(int workflow);
  template <class Panel>
  Panel* PanelAs() const {
    return dynamic_cast<Panel*>(m_page->Panel());
  }
  // The page in a frame sized to it, captured once drawn.
  void Screenshot(const std::string& name);

  // As the user would: the box toggles, the entry is picked (false when missing), the text is
  // typed, the caption's box is clicked.
  static void Click(wxCheckBox* box);
  static bool Pick(wxChoice* choice, const wxString& text);
  static void Type(wxWindow* field, const wxString& text);
  void ClickCaption(bool checked);
  bool CaptionChecked() const;
  // Whether the window's validator lets the character through.
  static bool Accepts(wxWindow* field, wxChar character);
  static std::vector<std::string> Entries(const wxChoice* choice);

  // The workflow's value as the pending-change list holds it (the server's when none);
  // -12345 and "<none>" when absent or removed.
  static int ValueOf(const char* key, int workflow = kWorkflow);
  static std::string TextOf(const char* key, int workflow = kWorkflow);
  // A pending value or a pending removal.
  static bool IsPending(const char* key, int workflow = kWorkflow);
  // A pending removal, no value.
  static bool IsRemoved(const char* key, int workflow = kWorkflow);
  static bool AnyPending(int workflow = kWorkflow);
  // A pending change of a ticket that its listeners are told of.
  static void Change(int type, int id, const char* key, const wxString& text);
  static void Change(int type, int id, const char* key, int value);
  // The message of a popup the modal seam answered.
  static wxString MessageOf(wxDialog& dialog);

  // The server's job folder and two folders below the temporary root: one only workflow 1 may
  // use, one the running workflow 2 watches.
  std::string m_jobFolder;
  std::string m_freeFolder;
  std::string m_watchedFolder;
  std::unique_ptr<uitest::TestFrame> m_frame;
  FilePage* m_page = nullptr;
};

}  // namespace file_page_test
