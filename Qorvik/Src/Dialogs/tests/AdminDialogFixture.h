#pragma once
// The management dialogs with the model logged in as the administrator, in a shown frame, with
// the configuration and the per-user data folder in the test's temporary folder: the answers to
// the windows a dialog opens, and the file dialogs a path chooser opens.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <wx/string.h>

#include "MgmtDialogFixture.h"

class CSelectFileCtrl;
class wxDialog;

namespace mgmt_test {

// Answers the windows opened while it lives: each gets its init-dialog event first, as a real
// modal loop sends it; a progress window is answered once the outcome popup that ends it was
// answered; a popup with `popupAnswer`; a file dialog with `file` (empty: cancelled); any
// other window by `other`.
struct Answers {
  int popupAnswer = 5100;
  wxString file;
  std::function<int(wxDialog&)> other;
  std::vector<wxString> titles;
  std::vector<wxString> messages;  // of the popups, in order
  std::vector<wxString> fileDialogFolders;
  std::vector<wxString> fileDialogNames;  // the names the file dialogs proposed
};
// Restores the answers it replaced when it goes, so that answers can nest.
class Answering {
 public:
  explicit Answering(Answers& answers);
  ~Answering();
  Answering(const Answering&) = delete;
  Answering& operator=(const Answering&) = delete;

 private:
  std::function<int(wxDialog&)> m_replaced;
};
// Clicks the picker's browse button, the file dialog answering with the file.
void Browse(CSelectFileCtrl* picker, Answers& answers, const wxString& file);

class AdminDialogFixture : public MgmtDialogFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  void StartModelAsAdmin();

  // A folder of the test's own under the local temporary folder.
  wxString LocalFolder(const std::string& name) const;

 private:
  std::optional<std::string> m_cacheHome;
};

}  // namespace mgmt_test
