// The wait window's presenter: nothing without a window; otherwise the translated message and
// a modal wait that the window's owner ends.
#include <gtest/gtest.h>
#include <wx/stattext.h>

#include "CustomControl/WaitDialog.h"
#include "Dialogs/IndefiniteMessageDlgPresenter.h"
#include "Localization/TranslationDictionary.h"
#include "UiTestSupport.h"

namespace {

TEST(IndefiniteMessageDlgPresenter, ShowsTheTranslatedMessageModally) {
  uitest::TestFrame frame;
  GetTranslationDictionary()->current["kCreatingDevice"] = "Creating the device...";
  CIndefiniteMessageDlgPresenter presenter;
  {
    uitest::ModalAnswer answer(wxID_OK);
    presenter.SetMessage("kCreatingDevice");  // no window: nothing
    EXPECT_EQ(answer.Count(), 0);
  }
  CIndefiniteMessageDlg dialog(frame.Frame(), wxID_ANY, "WAIT", "progress_bar.gif");
  presenter.SetDialog(&dialog);
  wxString shown;
  {
    uitest::ModalAnswer answer([&](wxDialog& d) {
      shown = dynamic_cast<CIndefiniteMessageDlg&>(d).GetMessageLabel()->GetLabel();
      return wxID_OK;
    });
    presenter.SetMessage("kCreatingDevice");
    EXPECT_EQ(answer.Count(), 1);
  }
  EXPECT_EQ(shown, "Creating the device...");
  GetTranslationDictionary()->current.erase("kCreatingDevice");
}

}  // namespace
