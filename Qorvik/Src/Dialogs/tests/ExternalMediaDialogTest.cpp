// The external media table over the seeded media: the check of the selected medium against
// the device's limits and its message order, the search on every keystroke, what Load writes
// in each context, and the deletion variant.
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "DeliveredEnglish.h"
#include "ExternalMediaDisplayDlg/EMTDlg.h"
#include "ExternalMediaDisplayDlg/EMTView.h"
#include "MgmtDialogFixture.h"
#include "ShippedTextsOnly.h"
#include "TreeListView/CExternalMedialistctrl.h"
#include "TreeListView/HeaderWindow.h"
#include "TreeListView/MainWindow.h"
#include "TreeListView/MediaListData.h"

namespace mgmt_test {
namespace {

const char kSizeMessage[] = "Size not supported";
const char kMappedMessage[] = "Already mapped";
const char kTypeMessage[] = "Type not supported";

class ExternalMediaDialog : public MgmtDialogFixture {
 protected:
  void SetUp() override {
    MgmtDialogFixture::SetUp();
    Translate("The selected media dimensions are not supported by the device", kSizeMessage);
    Translate("The selected media is mapped", kMappedMessage);
    Translate("The selected media type is not supported by the device", kTypeMessage);
    Translate("Media ID", "Media ID");
    Translate("Load", "Load");
    // Device 1's printer takes sheets up to 1000 x 50000 mm, no rolls.
    SetInt(TT_OUTPUTDEVICE, kDevice, "Output/Prn/Info/Parent/ID", kPrinter);
    // Width and height limits are the largest values of their own lists, 1000 and 50000, although
    // they stand at different positions. A medium of 1000 x 50000 therefore fits, while pairing by
    // position would allow only 600 x 50000 and 1000 x 900.
    SetNumbers<double>(TT_PRINTER, kPrinter, "Output/Prn/Info/Media/Size/Width", {600, 1000});
    SetNumbers<double>(TT_PRINTER, kPrinter, "Output/Prn/Info/Media/Size/Height", {50000, 900});
    SetNumbers<int>(TT_PRINTER, kPrinter, "Output/Prn/Info/Media/FormType", {5});
    // Seeded: 1 "MIS-4711" 914.4 x 0, 2 "MIS-0815" 1000 x 50000, 3 "MIS-0816" 42.5 without a height.
    AddMedium(4, "MIS-WIDE", 1200, 100);
    AddMedium(5, "MIS-MAPPED", 500, 100);
    AddMedium(6, "MIS-MAPPED", 1001, 100);  // a wider one of the same product
    // The preset refers to a medium by product id, so media 5 and 6, which share this one, both
    // count as mapped.
    SetText(TT_MEDIAPRESET, kPreset, "External/Media/ProductID", "MIS-MAPPED");
  }
  void AddMedium(int id, const std::string& product, double width, double height) {
    SetText(TT_EXTERNALMEDIA, id, "External/Media/ProductID", product);
    SetText(TT_EXTERNALMEDIA, id, "External/Media/Name", "Medium " + product);
    SetText(TT_EXTERNALMEDIA, id, "External/Media/Type", "Sheet");
    SetDouble(TT_EXTERNALMEDIA, id, "External/Media/Width", width);
    SetDouble(TT_EXTERNALMEDIA, id, "External/Media/Height", height);
  }
  void TearDown() override {
    // The dialog holds a raw pointer to the model and is a child of the frame, so it must be gone
    // before the base fixture is torn down.
    m_dialog.reset();
    MgmtDialogFixture::TearDown();
  }
  void Init(EMTCONTEXT context, int ticketId) {
    StartModel();
    m_frame = std::make_unique<uitest::TestFrame>();
    m_dialog = std::make_unique<CEMTDlg>(m_frame->Frame(), m_Model.get(), ticketId, context, wxID_ANY,
                                         "LOAD MEDIA FROM MIS");
    // Fills the list without showing the dialog. Tests that run the dialog modally or show it
    // create it themselves and do not use this.
    m_dialog->InitDialog();
    uitest::Pump();
  }
  ADVCTRLSNEW::CExternalMedialistctrl* List() const { return m_dialog->GetView()->GetList(); }
  // The rows' product ids, in list order.
  std::vector<std::string> Products() const {
    std::vector<std::string> rows;
    wxTreeItemIdValue cookie;
    const wxTreeItemId root = List()->GetRootItem();
    // Visits only the root's direct children, which are the media rows; an empty list gives an
    // empty vector. Column 0 holds the product id.
    for (wxTreeItemId row = List()->GetFirstChild(root, cookie); row.IsOk(); row = List()->GetNextChild(root, cookie))
      rows.push_back(List()->GetItemText(row, 0).utf8_string());
    return rows;
  }
  // Selects by media id, because product ids can repeat, as with 5 and 6. Returns false when no
  // row carries the id, for instance because the search has filtered it out.
  bool SelectMedium(int mediaId) {
    wxTreeItemIdValue cookie;
    const wxTreeItemId root = List()->GetRootItem();
    for (wxTreeItemId row = List()->GetFirstChild(root, cookie); row.IsOk(); row = List()->GetNextChild(root, cookie)) {
      const auto* data = dynamic_cast<ADVCTRLSNEW::CEMTData*>(List()->GetItemData(row));
      if (!data || data->m_mediaId != mediaId) continue;
      List()->SelectItem(row);
      // The selection event is also sent by hand, so that the check of the medium has run by the
      // time this returns.
      wxTreeEvent event(wxEVT_TREE_SEL_CHANGED, List()->GetId());
      event.SetItem(row);
      event.SetEventObject(List());
      List()->GetEventHandler()->ProcessEvent(event);
      uitest::Pump();
      return true;
    }
    return false;
  }
  wxString Message() const {
    // A hidden label counts as no message, so a text left over from an earlier selection is not
    // mistaken for a current one.
    return m_dialog->GetView()->IsMessageShown() ? m_dialog->GetView()->GetMessageLabel()->GetLabel() : wxString();
  }
  // IsThisEnabled asks for the button's own state; IsEnabled would also be false whenever a parent
  // window is disabled.
  bool LoadEnabled() const { return m_dialog->GetView()->GetLoadButton()->IsThisEnabled(); }

  std::unique_ptr<CEMTDlg> m_dialog;
};

TEST_F(ExternalMediaDialog, ChecksTheSelectedMediumAgainstTheDevice) {
  struct Case {
    int medium;
    bool loadable;
    const char* message;
  };
  Init(EMT_CONTEXT_DEVICE, kDevice);
  EXPECT_FALSE(LoadEnabled());  // nothing selected yet
  EXPECT_EQ(Message(), "");
  // One dialog serves all cases, so each selection must also replace the previous verdict. Medium
  // 2 lies exactly on both limits and passes, while 1001 is already too wide.
  for (const Case c : {Case{2, true, ""},                // the largest size fits
                       Case{3, false, kTypeMessage},     // no height: a roll, which the device lacks
                       Case{1, false, kTypeMessage},     // height 0
                       Case{4, false, kSizeMessage},     // too wide
                       Case{5, false, kMappedMessage},   // fits, mapped
                       Case{6, false, kSizeMessage}}) {  // too wide and mapped: the size wins
    ASSERT_TRUE(SelectMedium(c.medium)) << c.medium;
    EXPECT_EQ(LoadEnabled(), c.loadable) << c.medium;
    EXPECT_EQ(Message(), c.message) << c.medium;
    // The selection is reported for media that cannot be loaded as well, so callers must not read
    // it as a permission.
    EXPECT_EQ(m_dialog->GetSelectedMediaId(), c.medium);
  }
}

TEST_F(ExternalMediaDialog, RowsShowTheProvidersTexts) {
  Init(EMT_CONTEXT_DEVICE, kDevice);
  EXPECT_EQ(Products().size(), 6u);
  wxTreeItemIdValue cookie;
  const wxTreeItemId root = List()->GetRootItem();
  for (wxTreeItemId row = List()->GetFirstChild(root, cookie); row.IsOk(); row = List()->GetNextChild(root, cookie)) {
    if (List()->GetItemText(row, 0) != "MIS-0815") continue;
    EXPECT_EQ(List()->GetItemText(row, 1), "Banner PVC 510");
    // Column 3 combines width and height, written without decimals for whole numbers.
    EXPECT_EQ(List()->GetItemText(row, 3), "1000 X 50000");
  }
}

TEST_F(ExternalMediaDialog, TheSearchRefillsTheListOnEveryKeystroke) {
  Init(EMT_CONTEXT_DEVICE, kDevice);
  // The search ignores case and looks inside the text: "mapped" finds both MIS-MAPPED rows, and
  // "MIS-W" leaves only MIS-WIDE. The empty text brings all six rows back after a narrower search.
  std::vector<std::pair<std::string, size_t>> steps{{"M", 6}, {"MIS-", 6}, {"MIS-W", 1}, {"mapped", 2}, {"", 6}, {"zzz", 0}};
  for (const auto& [text, rows] : steps) {
    Type(m_dialog->GetView()->GetSearchField(), text);
    EXPECT_EQ(Products().size(), rows) << text;
    // No row is selected in this test, so a refill must not enable Load by itself.
    EXPECT_FALSE(LoadEnabled()) << text;
  }
}

TEST_F(ExternalMediaDialog, TheDeviceContextWritesNothing) {
  StartModel();
  m_frame = std::make_unique<uitest::TestFrame>();
  m_dialog = std::make_unique<CEMTDlg>(m_frame->Frame(), m_Model.get(), kDevice, EMT_CONTEXT_DEVICE);
  // Starts at a value that is neither a media id nor the -1 used for no selection, so a callback
  // that stops early cannot look like a result.
  int chosen = -2;
  const int result = uitest::ShowModalAndThen(*m_dialog, [&](wxDialog& d) {
    // The list has to be filled before a medium can be selected. A failing ASSERT in here leaves
    // only the lambda, not the test.
    d.InitDialog();
    ASSERT_TRUE(SelectMedium(2));
    uitest::SendButtonClick(m_dialog->GetView()->GetLoadButton());
    // Read after Load was clicked: the choice must outlast the closing, since a caller asks for it
    // then.
    chosen = m_dialog->GetSelectedExternalMediaId();
  });
  EXPECT_EQ(result, wxID_OK);
  EXPECT_EQ(chosen, 2);
  EXPECT_FALSE(Pending(TT_MEDIAPRESET, kPreset));
  // Besides no pending change on the preset, no write of any kind may have reached the server; the
  // caller has to act on the chosen id.
  EXPECT_EQ(m_Sim.Records(dravix::SimRecord::Kind::Write).size(), 0u);
}

TEST_F(ExternalMediaDialog, LoadMapsTheMediumToThePreset) {
  StartModel();
  m_frame = std::make_unique<uitest::TestFrame>();
  // In this context the ticket id names a preset, and the limits come from that preset's printer.
  m_dialog = std::make_unique<CEMTDlg>(m_frame->Frame(), m_Model.get(), kPreset, EMT_CONTEXT_MEDIA_PRESET);
  const int result = uitest::ShowModalAndThen(*m_dialog, [&](wxDialog& d) {
    d.InitDialog();
    // The same medium is refused with the type message in the device context, whose printer takes
    // no rolls.
    ASSERT_TRUE(SelectMedium(3));  // the preset's printer takes rolls
    ASSERT_TRUE(LoadEnabled()) << Message();
    uitest::SendButtonClick(m_dialog->GetView()->GetLoadButton());
  });
  EXPECT_EQ(result, wxID_OK);
  EXPECT_EQ(m_Model->GetExternalMediaIdOfPreset(kPreset), 3);
}

// The server refuses the mapping: the dialog stays open and says so, the preset and the custom
// papers stay as the server held them.
TEST_F(ExternalMediaDialog, AMappingTheServerRefusesKeepsTheDialogOpenAndSaysSo) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  StartModel();
  m_frame = std::make_unique<uitest::TestFrame>();
  m_dialog = std::make_unique<CEMTDlg>(m_frame->Frame(), m_Model.get(), kPreset, EMT_CONTEXT_MEDIA_PRESET);
  // The preset and every custom paper are copied before the failure is set up, to be compared key
  // by key afterwards.
  const auto preset = Server().keys(TT_MEDIAPRESET, kPreset);
  std::vector<std::vector<dravix::KeyValue>> papers;
  for (const int id : Server().ticketIds(TT_CUSTOMPAPER)) papers.push_back(Server().keys(TT_CUSTOMPAPER, id));
  // Makes the server refuse writes to media presets only. Custom papers can still be written, so
  // one created for the mapping would show in the comparison below.
  Server().failCommand("write:" + std::to_string(TT_MEDIAPRESET), COMERR_ACCESS_DENIED);
  m_dialog->Show();  // showing fills the list, as the modal loop does
  uitest::Pump();
  ASSERT_TRUE(SelectMedium(3));
  // The dialog was shown without a modal loop, so whether it stays open can be read from IsShown
  // after the click.
  uitest::SendButtonClick(m_dialog->GetView()->GetLoadButton());
  uitest::Pump();
  EXPECT_TRUE(m_dialog->IsShown()) << "the dialog stays open";
  EXPECT_EQ(Message(), "The server refused the change: access denied. It was not made.");
  Capture(m_dialog.get(), "external_media_refusedScreenshot");
  m_dialog->Hide();
  EXPECT_TRUE(Server().keys(TT_MEDIAPRESET, kPreset) == preset);
  std::vector<std::vector<dravix::KeyValue>> after;
  for (const int id : Server().ticketIds(TT_CUSTOMPAPER)) after.push_back(Server().keys(TT_CUSTOMPAPER, id));
  EXPECT_TRUE(after == papers) << "no custom paper stays behind";
  EXPECT_FALSE(Pending(TT_MEDIAPRESET, kPreset));
}

TEST_F(ExternalMediaDialog, CancelReturnsCancel) {
  StartModel();
  m_frame = std::make_unique<uitest::TestFrame>();
  m_dialog = std::make_unique<CEMTDlg>(m_frame->Frame(), m_Model.get(), kPreset, EMT_CONTEXT_MEDIA_PRESET);
  const int result = uitest::ShowModalAndThen(*m_dialog, [&](wxDialog& d) {
    d.InitDialog();
    // A medium is selected first, to prove that Cancel drops a choice already made.
    SelectMedium(2);
    // 5101 is the value of wxID_CANCEL, so this finds the Cancel button by its standard id.
    uitest::SendButtonClick(d.FindWindow(5101));
  });
  EXPECT_EQ(result, wxID_CANCEL);
  EXPECT_FALSE(Pending(TT_MEDIAPRESET, kPreset));
}

// A caller's dialog around the table driven by the deletion presenter.
class DeleteExternalMediaDialog : public wxDialog {
 public:
  DeleteExternalMediaDialog(wxWindow* parent, IModel* model) : wxDialog(parent, wxID_ANY, "DELETE MIS MEDIA") {
    auto* const top = new wxBoxSizer(wxVERTICAL);
    // The view must exist before the presenter, which is built on it. As a child window it belongs
    // to the dialog and is deleted with it.
    view = new CEMTView(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, "CEMTView");
    top->Add(view, 1, wxEXPAND);
    SetSizerAndFit(top);
    presenter = std::make_unique<CExternalMediaDeletePresenter>(model, view);
    view->SetMediaDataProvider(presenter.get());
  }
  ~DeleteExternalMediaDialog() override {
    // The presenter is a member and would be destroyed before the wxDialog base deletes its child
    // windows. Detaching it first keeps the view from holding a pointer to a provider that no
    // longer exists.
    view->SetMediaDataProvider(nullptr);
    presenter.reset();
  }
  CEMTView* view;
  std::unique_ptr<CExternalMediaDeletePresenter> presenter;
};

TEST_F(ExternalMediaDialog, TheDeletionVariantDeletesOnTheServerAfterYesOnly) {
  StartModel();
  m_frame = std::make_unique<uitest::TestFrame>();
  DeleteExternalMediaDialog dialog(m_frame->Frame(), m_Model.get());
  dialog.presenter->InitalizeView();
  // Load is enabled here with nothing selected, unlike in the loading dialog, so the presenter
  // itself has to cope with a click without a selection.
  EXPECT_TRUE(dialog.view->GetLoadButton()->IsThisEnabled());
  std::vector<std::string> messages;
  auto press = [&](int answer) {
    // Answers popups only for the duration of one press and records each by its window name, so
    // messages counts the questions asked so far.
    uitest::ModalAnswer popups([&](wxDialog& popup) {
      messages.push_back(popup.GetName().utf8_string());
      return answer;
    });
    uitest::SendButtonClick(dialog.view->GetLoadButton());
  };
  press(5100);  // nothing selected: no popup
  EXPECT_TRUE(messages.empty());
  // SelectMedium works on m_dialog, which this test does not create, so the row is looked up in
  // this dialog's own list. The cast relies on each row carrying CEMTData.
  auto select = [&](int mediaId) {
    wxTreeItemIdValue cookie;
    auto* list = dialog.view->GetList();
    for (wxTreeItemId row = list->GetFirstChild(list->GetRootItem(), cookie); row.IsOk();
         row = list->GetNextChild(list->GetRootItem(), cookie))
      if (static_cast<ADVCTRLSNEW::CEMTData*>(list->GetItemData(row))->m_mediaId == mediaId) list->SelectItem(row);
  };
  select(4);
  press(5101);  // "No"
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_TRUE(Server().hasTicket(TT_EXTERNALMEDIA, 4));
  // The row is not selected again: the selection has to survive the "No".
  press(5100);  // "Yes"
  EXPECT_FALSE(Server().hasTicket(TT_EXTERNALMEDIA, 4));
  // Medium 5 is the neighbour that must remain, so the deletion hits only the selected medium.
  EXPECT_TRUE(Server().hasTicket(TT_EXTERNALMEDIA, 5));
  // With its row gone, the selection falls back to -1, and a further press would have nothing to
  // delete.
  EXPECT_EQ(dialog.view->GetSelectedMediaId(), -1);
}

TEST_F(ExternalMediaDialog, Screenshot) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  StartModel();
  m_frame = std::make_unique<uitest::TestFrame>();
  m_dialog = std::make_unique<CEMTDlg>(m_frame->Frame(), m_Model.get(), kDevice, EMT_CONTEXT_DEVICE);
  m_dialog->Show();  // showing fills the list, as the modal loop does
  uitest::Pump();
  EXPECT_EQ(Products().size(), 6u);
  SelectMedium(5);
  // Taken after the selection, so the picture includes the message about the mapped medium.
  Capture(m_dialog.get(), "ExternalMediaDialogScreenshot");
  // The full delivered sentence is expected, not kMappedMessage, because the delivered English has
  // replaced the short text from SetUp.
  EXPECT_EQ(Message(), "The selected media is mapped");
  m_dialog->Hide();
}

// With nothing but the shipped texts: the dialog is wide enough for every column of the table,
// and the table ends inside the dialog.
TEST_F(ExternalMediaDialog, TheTableFitsItsDialog) {
  const ShippedTextsOnly shipped;
  ASSERT_TRUE(shipped.Loaded());
  StartModel();
  m_frame = std::make_unique<uitest::TestFrame>();
  m_dialog = std::make_unique<CEMTDlg>(m_frame->Frame(), m_Model.get(), kDevice, EMT_CONTEXT_DEVICE);
  m_dialog->Show();
  // The widths compared below are read after painting, when the table has been laid out on screen.
  uitest::PumpPaints(m_dialog.get(), 2);
  Capture(m_dialog.get(), "ExternalMediaDialogShippedTexts");
  const ADVCTRLSNEW::CExternalMedialistctrl* const list = List();
  // The header is as wide as all columns together. If it exceeded the visible width of the rows,
  // the last columns could only be reached by scrolling.
  EXPECT_LE(list->GetHeaderWindow()->GetWidth(), list->GetMainWindow()->GetClientSize().x)
      << "columns hidden to the right";
  // Going through screen coordinates gives the list's place inside the dialog however deeply it is
  // nested; its plain position would be relative to its direct parent.
  const wxRect shown(m_dialog->ScreenToClient(list->GetScreenPosition()), list->GetSize());
  EXPECT_GE(shown.GetLeft(), 0);
  // GetRight is the last column of pixels inside the rectangle: a list at 10 with a width of 580
  // ends at 589.
  EXPECT_LE(shown.GetRight(), m_dialog->GetClientSize().x);
  m_dialog->Hide();
}

}  // namespace
}  // namespace mgmt_test
