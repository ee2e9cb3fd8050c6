// The external-media and media-mapping lists over the simulated server's external media and
// linearisations, as their owning views set them up.
#include <algorithm>
#include <memory>

#include <gtest/gtest.h>
#include <wx/choice.h>

#include "../../../Adapter/tests/SeededServerFixture.h"
#include "MediaListsSupport.h"
#include "custom_control/ModalSeam.h"

namespace {

using namespace medialists;

constexpr int kLinearisation = 10;
const wxColour kDimmed(156, 156, 156);

// What the seam saw of the drop-down list when it opened.
struct OpenedList {
  // Points at the live control, so a test can pick from it or ask whether it is still shown. The
  // other fields are copies taken at opening time and don't change when the list closes.
  wxChoice* choice = nullptr;
  std::vector<std::string> entries;
  int selection = -1;
  wxRect rect;
  bool shown = false;
};

// Records each opening of a drop-down list while it lives. It must be created before the click
// that opens the list, and it puts the previous handler back at the end, so seams have to be taken
// down in reverse order of creation. The handler holds this object's address, which is why copying
// is ruled out.
class ChoiceSeam {
 public:
  ChoiceSeam() {
    m_previous = SetChoiceListHandler([this](wxChoice& choice) {
      OpenedList list;
      list.choice = &choice;
      for (const wxString& entry : choice.GetStrings()) list.entries.push_back(entry.utf8_string());
      list.selection = choice.GetSelection();
      list.rect = choice.GetRect();
      list.shown = choice.IsShown();
      opened.push_back(list);
    });
  }
  ~ChoiceSeam() { SetChoiceListHandler(m_previous); }
  ChoiceSeam(const ChoiceSeam&) = delete;
  ChoiceSeam& operator=(const ChoiceSeam&) = delete;
  std::vector<OpenedList> opened;

 private:
  ChoiceListHandler m_previous;
};

// The user picks an entry of the opened list.
void Pick(wxChoice* choice, int index) {
  // Setting the selection in code sends no wxEVT_CHOICE, so the event a user's pick would cause is
  // built and sent by hand. The selection is set first, so that a handler reading either the
  // control or the event sees the same index.
  choice->SetSelection(index);
  wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
  event.SetEventObject(choice);
  event.SetInt(index);
  choice->ProcessWindowEvent(event);
}

// Holds the server data, the providers and the mapping list that the tests share. ShowMappingList
// must run before anything that uses the list or its two row ids.
class MediaListsTest : public SeededServerFixture {
 protected:
  // Linearisation 3 gets the resolution of 1, and a fourth one joins them under 1's medium,
  // so that the rows of 1, 3 and 4 merge.
  void TearDown() override {
    // The windows go before the simulated server does, so nothing they do while closing or
    // painting can reach a server that is already gone.
    m_frame.reset();
    SeededServerFixture::TearDown();
  }

  void SetUp() override {
    SeededServerFixture::SetUp();
    // The resolution is part of the row key, so these four values are what lets 3 and 4 fall into
    // the row of 1. Linearisation 2 is left alone and keeps a row of its own.
    SetInt(kLinearisation, 3, "Output/Prn/Printer/ResolutionX", 720);
    SetInt(kLinearisation, 3, "Output/Prn/Printer/ResolutionY", 720);
    SetInt(kLinearisation, 4, "Output/Prn/Printer/ResolutionX", 720);
    SetInt(kLinearisation, 4, "Output/Prn/Printer/ResolutionY", 720);
    SetText(kLinearisation, 4, "Output/Prn/Media/Name", "Proof gloss");
    SetText(kLinearisation, 4, "Output/Prn/Linearization/BPLPath", "$(PAPERPROFILES)/Roll44/Gloss2.bpl");
    // Comes after the changes above, so the session starts with the data already in its final
    // form.
    LogIn();
  }

  // Rows of the mapping list: the merged 720 x 720 row mapped to linearisation 4, the
  // 1440 x 720 row unmapped.
  CMediaMapperlistctrl* ShowMappingList(uitest::TestFrame& frame, wxSize size = wxSize(1250, 260),
                                        wxPoint at = wxPoint(0, 0)) {
    mapping = MakeMappingList(frame.Panel(), mapProvider, at, size);
    auto rows = MappingRows({1, 2, 3, 4});
    // Rows come in the order their keys first appear, so rows[0] is the one started by id 1 and
    // rows[1] is that of id 2.
    rows[0]->m_mapped = true;
    rows[0]->m_chosenCalibration = 4;
    // The tree takes the data object over with the item, hence release(). Keeping the unique_ptr
    // as owner would delete the data twice.
    first = mapping->AppendItem(mapping->GetRootItem(), "0", -1, -1, rows[0].release());
    second = mapping->AppendItem(mapping->GetRootItem(), "0", -1, -1, rows[1].release());
    return mapping;
  }
  // The mapping list alone in a shown frame.
  void ShowMapping() {
    m_frame = std::make_unique<uitest::TestFrame>(wxSize(1260, 280));
    ShowMappingList(*m_frame);
    m_frame->Show();
    Settle(mapping);
  }
  CMediaMapperlistMainWindow* MapRows() const {
    return dynamic_cast<CMediaMapperlistMainWindow*>(mapping->GetMainWindow());
  }
  CMediaMapData* MapData(const wxTreeItemId& item) const {
    return dynamic_cast<CMediaMapData*>(mapping->GetItemData(item));
  }
  // A click into a column of the row, 20 pixels into it.
  void ClickCell(treelist::MainWindow* rows, const wxTreeItemId& item, int columnLeft) {
    // The item's position counts from the top of the whole content, while a mouse event needs
    // window coordinates, so the scroll offset is taken off. Twenty pixels down is the middle of a
    // 40-pixel row.
    const wxPoint at = rows->CalcScrolledPosition(wxPoint(columnLeft + 20, treelist::ItemOf(item)->GetY() + 20));
    uitest::Click(rows, at);
  }
  // Opens the drop-down list of a column the way the slow click does.
  void OpenDropDown(const wxTreeItemId& item, int columnLeft) {
    ClickCell(MapRows(), item, columnLeft);
    // The click leaves the rename timer to open the list. Stopping it and calling Notify() runs
    // the same code at once, without waiting, and keeps the timer from firing a second time later.
    MapRows()->GetRenameTimer()->Stop();
    MapRows()->GetRenameTimer()->Notify();
  }
  static void Settle(wxWindow* list) {
    auto* const control = dynamic_cast<treelist::TreeListCtrl*>(list);
    // Layout is put off while the window is dirty, so item positions and captures are reliable
    // only after this wait. The repaint that follows makes the captured pixels show the final
    // layout.
    uitest::PumpUntil([control] { return !control->GetMainWindow()->IsDirty(); });
    list->Refresh();
    uitest::PumpPaints(list);
  }

  // The lists are given the addresses of these providers, which therefore belong to the fixture
  // and not to a single helper: they outlive the frames and the lists in them.
  MediaMapProvider mapProvider;
  ExternalMediaProvider externalProvider;
  std::unique_ptr<uitest::TestFrame> m_frame;
  CMediaMapperlistctrl* mapping = nullptr;
  wxTreeItemId first;
  wxTreeItemId second;
};

// Sum of the widths of columns 0 to 6 in MakeMappingList, which gives 950. The calibration column
// then starts at 1250. Both must follow any change of the widths there.
constexpr int kMediaNameLeft = 50 + 300 + 100 + 100 + 100 + 150 + 150;
constexpr int kCalibrationLeft = kMediaNameLeft + 300;

// Reads the ids in the order of the rows, which makes it the check for sorting. It asks the
// provider, because the item's own text is only the mark and not the product id.
std::vector<std::string> ProductIds(CExternalMedialistctrl& list, IDataProvider& provider) {
  std::vector<std::string> ids;
  wxTreeItemIdValue cookie;
  for (wxTreeItemId item = list.GetFirstChild(list.GetRootItem(), cookie); item.IsOk();
       item = list.GetNextChild(list.GetRootItem(), cookie))
    ids.push_back(provider.GetCellText(list.GetItemData(item), 0).utf8_string());
  return ids;
}

// Gives an invalid id when no row is mapped, so callers should check it before use. Every row must
// carry CEMTData, as the cast is not tested.
wxTreeItemId MappedRow(CExternalMedialistctrl& list) {
  wxTreeItemIdValue cookie;
  for (wxTreeItemId item = list.GetFirstChild(list.GetRootItem(), cookie); item.IsOk();
       item = list.GetNextChild(list.GetRootItem(), cookie))
    if (dynamic_cast<CEMTData*>(list.GetItemData(item))->m_mapped) return item;
  return wxTreeItemId();
}

// The text pixels of each of the four cells of a row: grey and never black for a mapped medium.
void ExpectRowColours(CExternalMedialistctrl& list, const wxTreeItemId& item, bool grey) {
  const wxImage image = uitest::Capture(list.GetMainWindow());
  const int y = treelist::ItemOf(item)->GetY();
  // Must match the column widths in MakeExternalList, as the cell borders are worked out from
  // them.
  const int widths[] = {300, 300, 100, 200};
  int x = 0;
  for (const int width : widths) {
    // Two pixels are left out on each side, so cell borders and the selection's frame don't count
    // as text. The last cell is also cut to the image: it starts at 700, so a 850-pixel image
    // would give min(196, 147) = 147.
    const wxRect cell(x + 2, y + 2, std::min(width - 4, image.GetWidth() - x - 3), 36);
    // Checks both ways at once: a grey row must have no black pixel, and a plain row must have at
    // least one. The second check below makes sure that a grey row has text at all, as an empty
    // cell has no black either.
    EXPECT_EQ(CountColour(image, cell, *wxBLACK) == 0, grey) << "cell at " << x;
    if (grey) {
      EXPECT_GT(CountColour(image, cell, kDimmed), 0) << "cell at " << x;
    }
    x += width;
  }
}

TEST_F(MediaListsTest, ExternalMediaGreyWhenMappedAndSortedByArea) {
  uitest::TestFrame frame(wxSize(920, 300));
  auto* const list = MakeExternalList(frame.Panel(), externalProvider, wxPoint(0, 0), wxSize(910, 290));
  FillExternalList(*list);
  frame.Show();
  Settle(list);
  EXPECT_EQ(ProductIds(*list, externalProvider), (std::vector<std::string>{"MIS-4711", "MIS-0815", "MIS-0816"}));
  const wxTreeItemId mapped = MappedRow(*list);
  ASSERT_TRUE(mapped.IsOk());
  EXPECT_EQ(externalProvider.GetCellText(list->GetItemData(mapped), 0), "MIS-4711");

  wxTreeItemIdValue cookie;
  // The first row that is not the mapped one, whichever of the two comes first after sorting.
  const wxTreeItemId plain = list->GetFirstChild(list->GetRootItem(), cookie) == mapped
                                 ? list->GetNextChild(list->GetRootItem(), cookie)
                                 : list->GetFirstChild(list->GetRootItem(), cookie);
  ExpectRowColours(*list, mapped, true);
  ExpectRowColours(*list, plain, false);
  // Selecting changes the row's background and could change its text colour, so the same check is
  // repeated on the selected row.
  list->SelectItem(mapped);
  Settle(list);
  ExpectRowColours(*list, mapped, true);
  EXPECT_EQ(treelist::ItemOf(mapped)->GetText(0), "1");  // the mark, behind the provider's text

  // "Width and Height": 914.4 (width only), 1000 X 50000 and 42.5, by area, descending first.
  auto* const header = list->GetHeaderWindow();
  // A click is a press and a release at the same spot. The button state is set only for the press,
  // as it would be in a real click.
  const auto titleClick = [header](int x) {
    for (const wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
      wxMouseEvent event(type);
      event.SetEventObject(header);
      event.SetPosition(wxPoint(x, 5));
      event.SetLeftDown(type == wxEVT_LEFT_DOWN);
      header->ProcessWindowEvent(event);
    }
  };
  // The first three columns take 700 pixels, so 800 falls into "Width and Height", which spans 700
  // to 899. A second click on the same title turns the order round.
  titleClick(800);
  EXPECT_EQ(ProductIds(*list, externalProvider), (std::vector<std::string>{"MIS-0815", "MIS-4711", "MIS-0816"}));
  titleClick(800);
  EXPECT_EQ(ProductIds(*list, externalProvider), (std::vector<std::string>{"MIS-0816", "MIS-4711", "MIS-0815"}));
}

TEST_F(MediaListsTest, ExternalMediaClickBelowTheRowsDoesNothing) {
  uitest::TestFrame frame(wxSize(920, 300));
  auto* const list = MakeExternalList(frame.Panel(), externalProvider, wxPoint(0, 0), wxSize(910, 290));
  FillExternalList(*list);
  frame.Show();
  Settle(list);
  const wxTreeItemId mapped = MappedRow(*list);
  list->SelectItem(mapped);
  // Listens only from here on, so the selection made above leaves no record and the list must stay
  // empty.
  ListEvents events(list);
  for (const wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK})
    uitest::SendMouse(list->GetMainWindow(), type, wxPoint(100, 200));
  EXPECT_EQ(list->GetSelection(), mapped);
  EXPECT_TRUE(events.records.empty());
}

TEST_F(MediaListsTest, EqualKeysMergeIntoOneRow) {
  const auto rows = MappingRows({1, 2, 3, 4});
  ASSERT_EQ(rows.size(), 2u);
  const auto& merged = rows[0]->m_media;
  ASSERT_EQ(merged.size(), 2u);
  // The ids and the file names of a medium are parallel lists: position 0 of "Proof gloss" is id 1
  // with Gloss.bpl, position 1 is id 4 with Gloss2.bpl.
  EXPECT_EQ(merged.at("Poster paper").first, std::vector<int>{3});
  EXPECT_EQ(merged.at("Proof gloss").first, (std::vector<int>{1, 4}));
  EXPECT_EQ(merged.at("Proof gloss").second, (std::vector<wxString>{"Gloss.bpl", "Gloss2.bpl"}));
  EXPECT_EQ(rows[1]->m_media.at("Photo matte").first, std::vector<int>{2});
  // Without a choice, the first id of the first medium in name order.
  EXPECT_EQ(rows[0]->GetEffectiveCalibration(), 3);
}

TEST_F(MediaListsTest, BoxClickOnAnUnselectedRowTogglesAndSelects) {
  ShowMapping();
  ListEvents events(mapping);
  const auto boxes = MapRows()->CellBoxes(treelist::ItemOf(second));
  ASSERT_FALSE(boxes.empty());
  // The box is 16 pixels wide, so 8 is its middle. The click further down, at 30, is past its
  // right edge but still in the 50-pixel column.
  uitest::Click(MapRows(), MapRows()->CalcScrolledPosition(wxPoint(boxes[0].left + 8, boxes[0].top + 8)));
  const auto toggled = events.Of(wxEVT_TREELIST_ITEM_TOGGLED);
  ASSERT_EQ(toggled.size(), 1u);
  // The event carries the new state, and the row's own flag has changed as well, so listeners need
  // not set it.
  EXPECT_EQ(toggled[0].integer, 1);
  EXPECT_EQ(toggled[0].item, second);
  EXPECT_TRUE(MapData(second)->m_mapped);
  EXPECT_EQ(mapping->GetSelection(), second);
  // Beside the box the flag stays.
  uitest::Click(MapRows(), MapRows()->CalcScrolledPosition(wxPoint(boxes[0].left + 30, boxes[0].top + 8)));
  // The record runs from the start of the test, so 1 means the second click added nothing.
  EXPECT_EQ(events.Of(wxEVT_TREELIST_ITEM_TOGGLED).size(), 1u);
}

TEST_F(MediaListsTest, CalibrationDropDownOpensOnTheCellAndStoresThePick) {
  ShowMapping();
  ChoiceSeam seam;
  ListEvents events(mapping);
  OpenDropDown(first, kCalibrationLeft);
  ASSERT_EQ(seam.opened.size(), 1u);
  const OpenedList& opened = seam.opened[0];
  EXPECT_TRUE(opened.shown);
  // Only the files of the current medium are offered. The row's choice is 4, which belongs to
  // "Proof gloss", so the files of ids 1 and 4 appear and the second is preselected.
  EXPECT_EQ(opened.entries, (std::vector<std::string>{"Gloss.bpl", "Gloss2.bpl"}));
  EXPECT_EQ(opened.selection, 1);
  const int rowY = treelist::ItemOf(first)->GetY();
  // Centred in the 40-pixel row.
  const int choiceHeight = opened.choice->GetBestSize().y;
  // The list starts one pixel left of the cell and is centred by its best height: one of 30 pixels
  // would sit (40 - 30) / 2 = 5 pixels below the row's top.
  EXPECT_EQ(opened.rect.GetPosition(),
            MapRows()->CalcScrolledPosition(wxPoint(kCalibrationLeft - 1, rowY + (40 - choiceHeight) / 2)));
  EXPECT_EQ(opened.rect.width, 400);

  Pick(opened.choice, 0);
  // Entry 0 is turned back into the id at the same position, which is 1. The row stores the id and
  // not the index.
  EXPECT_EQ(MapData(first)->m_chosenCalibration, 1);
  const auto edited = events.Of(wxEVT_TREELIST_CHOICE_EDITED);
  ASSERT_EQ(edited.size(), 1u);
  // The number is the edited column, 8 for calibration. The event names no item, so a listener
  // can't learn the row from it.
  EXPECT_EQ(edited[0].integer, 8);
  EXPECT_FALSE(edited[0].item.IsOk());
  EXPECT_FALSE(opened.choice->IsShown());
}

// The open drop-down as the screen shows it: whole, inside its own row, and the row under it
// as it was before the drop-down opened.
TEST_F(MediaListsTest, OpenDropDownFitsItsRowAndTheNextRowStaysVisible) {
  ShowMapping();
  ChoiceSeam seam;
  const treelist::Item* const row = treelist::ItemOf(first);
  const int rowHeight = MapRows()->GetLineHeight(row);
  // Has to be taken before the drop-down opens, as it is the reference for the next row's pixels.
  const wxImage before = uitest::Capture(MapRows());
  OpenDropDown(first, kMediaNameLeft);
  ASSERT_EQ(seam.opened.size(), 1u);
  wxChoice* const choice = seam.opened[0].choice;
  uitest::PumpPaints(mapping);
  uitest::SaveCapture(mapping, "media_mapping_drop_down");
  const wxImage after = uitest::Capture(MapRows());

  const wxRect shown = choice->GetRect();
  const wxPoint top = MapRows()->CalcScrolledPosition(wxPoint(0, row->GetY()));
  EXPECT_GE(shown.height, choice->GetBestSize().y) << "the drop-down keeps its own height";
  EXPECT_GE(shown.y, top.y) << "inside its row";
  // GetBottom() is the last row of pixels inside the rectangle, hence the - 1: a row at 0 with
  // height 40 ends at 39.
  EXPECT_LE(shown.GetBottom(), top.y + rowHeight - 1) << "inside its row";
  const wxPoint nextTop = MapRows()->CalcScrolledPosition(wxPoint(0, treelist::ItemOf(second)->GetY()));
  const wxRect nextRow(0, nextTop.y, std::min(after.GetWidth(), 1240), rowHeight);
  // Stops the test here if the next row is not wholly in the capture, since the loop below would
  // otherwise read pixels outside the image.
  ASSERT_LE(nextRow.GetBottom(), after.GetHeight() - 1);
  int changed = 0;
  for (int y = nextRow.GetTop(); y <= nextRow.GetBottom(); ++y)
    for (int x = nextRow.GetLeft(); x <= nextRow.GetRight(); ++x)
      if (layertest::PixelAt(before, x, y) != layertest::PixelAt(after, x, y)) ++changed;
  EXPECT_EQ(changed, 0) << "the next row is not covered";
}

TEST_F(MediaListsTest, MediaNameDropDownTakesTheMediumsFirstId) {
  ShowMapping();
  ChoiceSeam seam;
  ListEvents events(mapping);
  OpenDropDown(first, kMediaNameLeft);
  ASSERT_EQ(seam.opened.size(), 1u);
  EXPECT_EQ(seam.opened[0].entries, (std::vector<std::string>{"Poster paper", "Proof gloss"}));
  EXPECT_EQ(seam.opened[0].selection, 0);
  Pick(seam.opened[0].choice, 0);
  // Picking a medium stores the first id listed under it. "Poster paper" has only id 3, so 3
  // replaces the earlier choice of 4.
  EXPECT_EQ(MapData(first)->m_chosenCalibration, 3);
  ASSERT_EQ(events.Of(wxEVT_TREELIST_CHOICE_EDITED).size(), 1u);
  EXPECT_EQ(events.Of(wxEVT_TREELIST_CHOICE_EDITED)[0].integer, 7);
}

TEST_F(MediaListsTest, NoChosenCalibrationShowsAndEditsTheEffectiveOne) {
  ShowMapping();
  // With -1 the row falls back to the effective calibration, 3, so both the texts and the
  // drop-down belong to "Poster paper".
  MapData(first)->m_chosenCalibration = -1;
  EXPECT_EQ(mapProvider.GetCellText(MapData(first), 7), "Poster paper");
  EXPECT_EQ(mapProvider.GetCellText(MapData(first), 8), "Poster.bpl");
  EXPECT_EQ(mapProvider.GetCellText(MapData(second), 8), "Matte.bpl");
  ChoiceSeam seam;
  OpenDropDown(first, kCalibrationLeft);
  ASSERT_EQ(seam.opened.size(), 1u);
  // The choice of -1 was never replaced by a real id, yet the list offers the effective medium's
  // single file and marks it as current.
  EXPECT_EQ(seam.opened[0].entries, std::vector<std::string>{"Poster.bpl"});
  EXPECT_EQ(seam.opened[0].selection, 0);
}

TEST_F(MediaListsTest, DeletingTheEditedRowDropsTheEdit) {
  ShowMapping();
  ChoiceSeam seam;
  ListEvents events(mapping);
  OpenDropDown(first, kCalibrationLeft);
  ASSERT_EQ(seam.opened.size(), 1u);
  DeleteRow(*MapRows(), first);
  EXPECT_FALSE(seam.opened[0].choice->IsShown());
  // The edit data belongs to the row that was just deleted, so keeping the pointer would leave it
  // dangling.
  EXPECT_EQ(MapRows()->m_editData, nullptr);
  // A late event from the hidden control must find no edit to finish: it may neither write to the
  // deleted row nor report an edit.
  Pick(seam.opened[0].choice, 0);
  EXPECT_TRUE(events.Of(wxEVT_TREELIST_CHOICE_EDITED).empty());
}

// The focused selection's top edge: black in the external list, the fill colour here.
TEST_F(MediaListsTest, OnlyTheExternalListFramesTheSelectedRow) {
  uitest::TestFrame frame(wxSize(1260, 600));
  ShowMappingList(frame, wxSize(1250, 260));
  auto* const external = MakeExternalList(frame.Panel(), externalProvider, wxPoint(0, 300), wxSize(910, 290));
  FillExternalList(*external);
  frame.Show();
  mapping->SelectItem(second);
  external->SelectItem(MappedRow(*external));
  for (treelist::TreeListCtrl* list : {static_cast<treelist::TreeListCtrl*>(mapping),
                                       static_cast<treelist::TreeListCtrl*>(external)}) {
    // Both lists are told that they have the focus, since the real focus can be in only one window
    // at a time and the frame belongs to the focused look.
    uitest::SendFocus(list->GetMainWindow(), true);
    Settle(list);
  }
  const auto topEdgeBlack = [](treelist::TreeListCtrl* list, const wxTreeItemId& item) {
    const wxImage image = uitest::Capture(list->GetMainWindow());
    // A strip one pixel high and 280 wide along the row's top. It starts at 60, which is past the
    // mapping list's 50-pixel box column. A full frame line colours nearly all of it, text none.
    return CountColour(image, wxRect(60, treelist::ItemOf(item)->GetY() + 1, 280, 1), *wxBLACK);
  };
  EXPECT_EQ(topEdgeBlack(mapping, second), 0);
  EXPECT_GT(topEdgeBlack(external, MappedRow(*external)), 200);
}

TEST_F(MediaListsTest, MediaListsScreenshot) {
  uitest::TestFrame frame(wxSize(1700, 620), wxPoint(0, 0));
  // Wider than in the other tests, because the calibration column ends at 1250 + 400 = 1650 and
  // its button has to be in the capture.
  ShowMappingList(frame, wxSize(1690, 260));
  auto* const external = MakeExternalList(frame.Panel(), externalProvider, wxPoint(0, 300), wxSize(910, 300));
  FillExternalList(*external);
  frame.Show();
  Settle(mapping);
  Settle(external);
  uitest::SaveCapture(frame.Frame(), "media_lists");
  const wxImage image = uitest::Capture(MapRows());
  // The boxes where the row painting puts them: ticked on the mapped row only.
  for (const auto& [item, flags] : {std::pair{first, static_cast<int>(wxCONTROL_CHECKED)}, std::pair{second, 0}}) {
    const treelist::Item* const row = treelist::ItemOf(item);
    wxClientDC measure(MapRows());
    measure.SetFont(MapRows()->GetFont());
    // The box is aligned with the text line and not with the row: for text 16 pixels high it
    // starts (40 - 16) / 2 = 12 pixels below the row's top.
    const int textY = row->GetY() + (40 - measure.GetTextExtent(" ").y) / 2;
    const auto box = MapRows()->CellBoxes(row)[0];
    // Nearly the renderer's box of the row's state (edges blend), far from the other state's.
    const wxRect cell(box.left, textY, 16, 16);
    const int right = PixelsUnlike(image, cell, RendererBox(MapRows(), flags, *wxWHITE));
    // Flipping the checked flag gives the box of the opposite state. The limit grows with the
    // right box's count: if 4 pixels differ there, more than 3 * 4 + 20 = 32 must differ here, so
    // the check fails when both boxes look alike.
    const int wrong = PixelsUnlike(image, cell, RendererBox(MapRows(), flags ^ wxCONTROL_CHECKED, *wxWHITE));
    EXPECT_LE(right, 10) << "row at " << row->GetY();
    EXPECT_GT(wrong, 3 * right + 20) << "row at " << row->GetY();
    // A closed drop-down over the media name and calibration cells: its button at the right end.
    for (const auto& [left, width] : {std::pair{kMediaNameLeft, 300}, std::pair{kCalibrationLeft, 400}})
      EXPECT_GT(uitest::CountPixelsUnlike(image, wxRect(left + width - 26, textY, 24, 20), *wxWHITE), 40);
  }
  const wxImage externalImage = uitest::Capture(external->GetMainWindow());
  const int mappedY = treelist::ItemOf(MappedRow(*external))->GetY();
  EXPECT_GT(CountColour(externalImage, wxRect(2, mappedY + 2, 296, 36), kDimmed), 20);
}

}  // namespace
