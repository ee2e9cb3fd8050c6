// The media catalogue over the seeded server's linearisation profiles: its columns, the cell
// texts, the search filter, the selection, the keyboard and the two buttons.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/srchctrl.h>
#include <wx/treebase.h>

#include "Adapter/MediaCatalogBaseAdapter.h"
#include "Adapter/TicketTypes.h"
#include "DeliveredEnglish.h"
#include "MediaCatalogDlg/MediaCatalogBase.h"
#include "MediaCatalogDlg/MediaCatalogColumn.h"
#include "ModelFixture.h"
#include "TreeListView/ADVCTRLS/wxTreelistctrl2.h"
#include "TreeListView/MainWindow.h"
#include "UiTestSupport.h"

namespace {

constexpr const char* kPath = "Output/Prn/Linearization/BPLPath";
constexpr const char* kWhite = "CMM/ChromaticAdaptation/OutputMediaWhitePoint";
constexpr const char* kCreation = "Output/Prn/BPL/Creationtime";
// Profiles 17 and 18 are added to the seeded 1, 2 and 3, so an unfiltered list holds five rows.
constexpr int kGlossy = 17;
constexpr int kBackslashed = 18;

class MediaCatalog : public ModelFixture {
 protected:
  // The profiles and translations are stored here, before Open() starts the model and builds the
  // dialog. Profile 18 is deliberately awkward: its path has no forward slash, its white point has
  // two numbers instead of three, and it has no creation time.
  void SetUp() override {
    ModelFixture::SetUp();
    for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
             {"Profile", "Profile"}, {"Linearization (EPL) Name", "Linearisation (EPL) name"},
             {"Creation", "Created"}, {"Whitepoint (L*a*b*)", "White point (L*a*b*)"},
             {"kOk", "OK"}, {"Cancel", "Cancel"}})
      Translate(key, text);
    SetText(TT_LINEARIZATION, kGlossy, kPath, "C:/Profiles/Media/Glossy.epl");
    // The numbers are 8-bit encoded L*a*b*: 242.25 * 100 / 255 gives 95.0, 130 - 128 gives 2.0 and
    // 120 - 128 gives -8.0, which is the text CellTexts expects.
    SetNumbers<double>(TT_LINEARIZATION, kGlossy, kWhite, {242.25, 130, 120});
    SetNumbers<int>(TT_LINEARIZATION, kGlossy, kCreation, FileTimeHalves(1767520800));
    SetText(TT_LINEARIZATION, kBackslashed, kPath, "C:\\Profiles\\Media\\Matte.epl");
    SetNumbers<double>(TT_LINEARIZATION, kBackslashed, kWhite, {242.25, 130});
  }
  // The dialog is a child of the frame, and a wxWidgets parent deletes its children. The dialog
  // therefore goes first, or m_dialog could be left owning a window that is already deleted.
  // Pumping then lets pending window events finish before the base fixture is torn down.
  void TearDown() override {
    m_dialog.reset();
    m_frame.reset();
    uitest::Pump();
    ModelFixture::TearDown();
  }

  // A FILETIME of the Unix time as its high and low halves.
  static std::vector<int> FileTimeHalves(std::int64_t unixSeconds) {
    // A FILETIME counts 100-nanosecond ticks from 1601, which is 11644473600 seconds before the
    // Unix epoch. For 1767520800 the high half is 31227232 and the low half is 3815395328; the
    // latter exceeds the int range and is stored as -479571968, so a reader must treat it as
    // unsigned again.
    const std::uint64_t ticks = static_cast<std::uint64_t>(unixSeconds + 11644473600LL) * 10000000ULL;
    return {static_cast<int>(ticks >> 32), static_cast<int>(ticks & 0xffffffffu)};
  }

  // Anything a test wants in the initial list must be stored before this call. The helpers below
  // dereference m_dialog without a check, so they may be used only after it.
  void Open() {
    StartModel();
    m_frame = std::make_unique<uitest::TestFrame>(wxSize(300, 200));
    m_frame->Show();
    m_dialog = std::make_unique<CMediaCatalogBase>(m_frame->Frame(), wxID_ANY, "Media catalogue");
    m_dialog->Show();
    uitest::Pump();
  }
  ADVCTRLS::wxTreeListCtrl2* List() const { return m_dialog->GetProfileList(); }
  // The rows' texts of one column, in list order.
  std::vector<std::string> Column(int column) const {
    std::vector<std::string> texts;
    wxTreeItemIdValue cookie;
    const wxTreeItemId root = List()->GetRootItem();
    for (wxTreeItemId row = List()->GetFirstChild(root, cookie); row.IsOk(); row = List()->GetNextChild(root, cookie))
      texts.push_back(List()->GetItemText(row, column).utf8_string());
    return texts;
  }
  // Rows are matched by the text of column 0, which stays filled although that column is hidden. A
  // profile that the search has filtered out gives an invalid item.
  wxTreeItemId RowOf(int profileId) const {
    wxTreeItemIdValue cookie;
    const wxTreeItemId root = List()->GetRootItem();
    for (wxTreeItemId row = List()->GetFirstChild(root, cookie); row.IsOk(); row = List()->GetNextChild(root, cookie))
      if (List()->GetItemText(row, 0) == wxString::Format("%d", profileId)) return row;
    return wxTreeItemId();
  }
  // The result of SelectItem is not reported, so selecting a profile that is not listed leaves the
  // selection as it was.
  void Select(int profileId) {
    List()->GetMainWindow()->SelectItem(RowOf(profileId));
    uitest::Pump();
  }
  // SetValue sends a text event as typing does, which lets the dialog filter its rows without a
  // further call.
  void Search(const wxString& text) {
    m_dialog->GetSearchCtrl()->SetValue(text);
    uitest::Pump();
  }
  // Setting an empty text would not exercise the cancel button, so its event is built by hand and
  // sent through the search control's own handler.
  void CancelSearch() {
    wxCommandEvent event(wxEVT_SEARCH_CANCEL, CMediaCatalogBase::kSearchId);
    event.SetEventObject(m_dialog->GetSearchCtrl());
    m_dialog->GetSearchCtrl()->GetEventHandler()->ProcessEvent(event);
    uitest::Pump();
  }
  wxButton* Choose() const { return static_cast<wxButton*>(m_dialog->FindWindow(CMediaCatalogBase::kChooseId)); }
  // A key typed into the rows, as the toolkit delivers it.
  bool TypeIntoList(int keyCode, bool shift) {
    wxKeyEvent key(wxEVT_CHAR);
    key.m_keyCode = keyCode;
    key.m_shiftDown = shift;
    key.SetEventObject(List()->GetMainWindow());
    const bool consumed = List()->GetMainWindow()->GetEventHandler()->ProcessEvent(key);
    uitest::Pump();
    return consumed;
  }

  // Members are destroyed in reverse order, so the dialog must stay declared after the frame that
  // is its parent.
  std::unique_ptr<uitest::TestFrame> m_frame;
  std::unique_ptr<CMediaCatalogBase> m_dialog;
};

TEST_F(MediaCatalog, ColumnTable) {
  Open();
  const auto& columns = GetMediaCatalogColumns();
  // The loop below indexes expected[] by the table's size, so a wrong size has to end the test
  // here.
  ASSERT_EQ(columns.size(), 4u);
  const struct {
    int id;
    const char* title;
    bool shown;
    int width;
    int alignment;
    // The table codes alignment as 0 for left, 1 for right and 2 for centre; this field holds the
    // wxWidgets flag that the list should have made of it.
    int listAlignment;
  } expected[] = {{2000, "Profile", false, 5, 1, wxALIGN_RIGHT},
                  {2001, "Linearisation (EPL) name", true, 320, 0, wxALIGN_LEFT},
                  {2002, "Created", true, 150, 2, wxALIGN_CENTRE},
                  {2003, "White point (L*a*b*)", true, 150, 0, wxALIGN_LEFT}};
  for (size_t i = 0; i < columns.size(); ++i) {
    EXPECT_EQ(columns[i].columnId, expected[i].id);
    EXPECT_EQ(columns[i].title, expected[i].title);
    EXPECT_EQ(columns[i].shown, expected[i].shown);
    EXPECT_EQ(columns[i].width, expected[i].width);
    EXPECT_EQ(columns[i].alignment, expected[i].alignment);
    // The list takes the table as it stands.
    const auto& listed = static_cast<treelist::TreeListCtrl*>(List())->GetColumn(static_cast<int>(i));
    EXPECT_EQ(listed.GetText(), expected[i].title);
    EXPECT_EQ(listed.IsShown(), expected[i].shown);
    EXPECT_EQ(listed.GetWidth(), expected[i].width);
    EXPECT_EQ(listed.GetAlignment(), expected[i].listAlignment);
  }
}

// The cell functions are static and take the dialog and an id, so they can be asked about profiles
// the list does not hold, such as 99. A file name is what follows the last '/', and a white point
// without three numbers becomes "--".
TEST_F(MediaCatalog, CellTexts) {
  Open();
  CMediaCatalogBase* const d = m_dialog.get();
  const struct {
    int id;
    const char* profile;
    const char* epl;
    const char* whitePoint;
  } cases[] = {
      {kGlossy, "17", "Glossy.epl", "95.0  2.0  -8.0"},
      {kBackslashed, "18", "C:\\Profiles\\Media\\Matte.epl", "--"},  // no '/'; two values only
      {1, "1", "Gloss.bpl", "95.0  2.0  -8.0"},
      {2, "2", "Matte.bpl", "93.0  0.4  -1.0"},
      {99, "99", "", "--"},  // no such profile
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CMediaCatalogBase::GetProfileText(d, c.id), c.profile) << c.id;
    EXPECT_EQ(CMediaCatalogBase::GetEPL(d, c.id), c.epl) << c.id;
    EXPECT_EQ(CMediaCatalogBase::GetWhitePointText(d, c.id), c.whitePoint) << c.id;
  }
  // The time is compared with the adapter's answer rather than a fixed text. The check for a
  // non-empty text comes first because two empty strings would also be equal.
  EXPECT_FALSE(CMediaCatalogBase::GetCreationText(d, kGlossy).empty());
  EXPECT_EQ(CMediaCatalogBase::GetCreationText(d, kGlossy), CMediaCatalogBaseAdapter().GetEPLCreationTime(kGlossy));
  // Without a dialog only the profile id has a text.
  EXPECT_EQ(CMediaCatalogBase::GetProfileText(nullptr, kGlossy), "17");
  EXPECT_EQ(CMediaCatalogBase::GetEPL(nullptr, kGlossy), "");
  EXPECT_EQ(CMediaCatalogBase::GetCreationText(nullptr, kGlossy), "");
  EXPECT_EQ(CMediaCatalogBase::GetWhitePointText(nullptr, kGlossy), "--");
}

TEST_F(MediaCatalog, ListsEveryProfileAndSelectsById) {
  Open();
  EXPECT_EQ(Column(0), (std::vector<std::string>{"1", "2", "3", "17", "18"}));
  EXPECT_EQ(Column(1), (std::vector<std::string>{"Gloss.bpl", "Matte.bpl", "Poster.bpl", "Glossy.epl",
                                                 "C:\\Profiles\\Media\\Matte.epl"}));
  // Index 3 is the fourth row, which is profile 17.
  EXPECT_EQ(Column(3)[3], "95.0  2.0  -8.0");
  // With no row selected the id is -1 and the choose button is disabled.
  EXPECT_EQ(m_dialog->GetSelectedProfileId(), -1);
  EXPECT_FALSE(Choose()->IsEnabled());
  Select(kGlossy);
  EXPECT_EQ(m_dialog->GetSelectedProfileId(), kGlossy);
  EXPECT_TRUE(Choose()->IsEnabled());
  // The list never moves to an empty selection.
  EXPECT_FALSE(List()->GetMainWindow()->SelectItem(wxTreeItemId()));
  EXPECT_EQ(List()->GetMainWindow()->GetSelection(), RowOf(kGlossy));
  EXPECT_EQ(m_dialog->GetSelectedProfileId(), kGlossy);
}

TEST_F(MediaCatalog, SearchKeepsMatchingNamesIgnoringCase) {
  Open();
  Select(kGlossy);
  Search("GLOSS");
  EXPECT_TRUE(m_dialog->IsFilterChanged());
  EXPECT_EQ(Column(1), (std::vector<std::string>{"Gloss.bpl", "Glossy.epl"}));
  EXPECT_EQ(m_dialog->GetSelectedProfileId(), kGlossy) << "a listed profile stays selected";
  // "matte" keeps profiles 2 and 18 but drops the selected 17, so the selection is lost and the
  // button is disabled again.
  Search("matte");
  EXPECT_EQ(Column(0), (std::vector<std::string>{"2", "18"}));
  EXPECT_EQ(m_dialog->GetSelectedProfileId(), -1);
  EXPECT_FALSE(Choose()->IsEnabled());
  Search("nothing like it");
  EXPECT_TRUE(Column(0).empty());
  CancelSearch();
  EXPECT_EQ(m_dialog->GetSearchCtrl()->GetValue(), "");
  EXPECT_EQ(Column(0).size(), 5u);
}

// With the search box already empty, cancelling must not count as a filter change, since a
// needless refill could lose the selection.
TEST_F(MediaCatalog, CancellingAnEmptySearchChangesNothing) {
  Open();
  Select(kGlossy);
  CancelSearch();
  EXPECT_FALSE(m_dialog->IsFilterChanged());
  EXPECT_EQ(Column(0).size(), 5u);
  EXPECT_EQ(List()->GetMainWindow()->GetSelection(), RowOf(kGlossy)) << "the selection stays";
  EXPECT_EQ(m_dialog->GetSelectedProfileId(), kGlossy);
}

TEST_F(MediaCatalog, TabLeavesTheListShiftTabGoesToTheSearch) {
  Open();
  // A profile has to be selected first: it enables the choose button, and a disabled button could
  // not take the focus from Tab.
  Select(kGlossy);
  List()->SetFocus();
  uitest::Pump();
  EXPECT_TRUE(TypeIntoList(WXK_TAB, false));
  EXPECT_EQ(wxWindow::FindFocus(), Choose());
  EXPECT_EQ(List()->GetMainWindow()->GetSelection(), RowOf(kGlossy)) << "Tab does not move to the next row";
  List()->SetFocus();
  uitest::Pump();
  EXPECT_TRUE(TypeIntoList(WXK_TAB, true));
  wxWindow* const focus = wxWindow::FindFocus();
  ASSERT_NE(focus, nullptr);
  // wxSearchCtrl may be a composite whose inner text field takes the focus, so a direct child of
  // it counts too.
  EXPECT_TRUE(focus == m_dialog->GetSearchCtrl() || focus->GetParent() == m_dialog->GetSearchCtrl());
  // Other keys reach the list, which moves its selection.
  List()->SetFocus();
  uitest::Pump();
  EXPECT_TRUE(TypeIntoList(WXK_DOWN, false));
  EXPECT_NE(m_dialog->GetSelectedProfileId(), kGlossy);
  EXPECT_NE(m_dialog->GetSelectedProfileId(), -1);
}

TEST_F(MediaCatalog, ButtonsEndTheModalLoop) {
  Open();
  // Open() has shown the dialog modelessly, so it is hidden before being run modally. Ending a
  // modal loop hides the dialog without destroying it, which is why the same object can run twice.
  m_dialog->Hide();
  EXPECT_EQ(uitest::ShowModalAndThen(*m_dialog,
                                     [](wxDialog& dialog) { uitest::SendButtonClick(dialog.FindWindow(5101)); }),
            5101);
  // The first run ends with 5101 while nothing is selected. The choose button needs a selection
  // before it can be clicked, and its run returns 5100 with the selected id still readable.
  Select(kGlossy);
  EXPECT_EQ(uitest::ShowModalAndThen(*m_dialog,
                                     [](wxDialog& dialog) {
                                       uitest::SendButtonClick(dialog.FindWindow(CMediaCatalogBase::kChooseId));
                                     }),
            5100);
  EXPECT_EQ(m_dialog->GetSelectedProfileId(), kGlossy);
}

TEST_F(MediaCatalog, MediaCatalogScreenshot) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  Open();
  Select(kGlossy);
  m_dialog->Raise();
  uitest::PumpPaints(m_dialog.get(), 2);
  // Only a non-empty result of the capture is checked; the picture is not compared with a
  // reference.
  EXPECT_FALSE(uitest::SaveCapture(m_dialog.get(), "MediaCatalog").empty());
}

}  // namespace
