// The overlap and glue-area view: ranges and unit texts in the display unit, the typed access
// to its controls, the enabling groups, and how it looks.
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/stdpaths.h>
#include <wx/textctrl.h>

#include "DeliveredEnglish.h"
#include "HelperClass/UnitConverter.h"
#include "Localization/ProgramFolder.h"
#include "Localization/TranslationDictionary.h"
#include "SpinControl/SpinCtrlDbl.h"
#include "TilingOverlapDlg/TilingOverlapView.h"
#include "UiTestSupport.h"

namespace {

// Each test builds its view through Open, after SetUp has put the label texts into the translation
// dictionary. The dictionary, the unit converter and the program folder are reached through global
// functions, so TearDown has to undo all three for the tests that run later in the same process.
class OverlapView : public ::testing::Test {
 protected:
  void SetUp() override {
    SetProgramFolder(wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath(wxPATH_GET_SEPARATOR));
    for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
             {"kmm", "mm"},
             {"kInch", "inch"},
             {"Overlapping", "Overlapping"},
             {"Glue Area", "Glue Area"},
             {"k_Client_Apply_glue_area_to_overlapping_only", "Apply glue area to overlapping only"},
             {"k_Client_Overlapping_Marks", "Overlapping marks"},
             {"kLineLength", "Length"},
             {"kLineThickness", "Line thickness"},
             {"Standard", "Standard"},
             {"k_CLient_Dashed_line", "Dashed line"}}) {
      // The texts go straight into the current dictionary, and each key is remembered so that
      // TearDown can erase exactly these entries.
      GetTranslationDictionary()->current[key] = text;
      m_keys.push_back(key);
    }
  }
  void TearDown() override {
    // The frame goes first, and the pump runs what its destruction may have queued while the unit
    // and the texts are still in place.
    m_frame.reset();
    uitest::Pump();
    GetUnitConverter().SetUnit(UNIT_INCH);
    GetUnitConverter().SetUnit(UNIT_INCH);
    for (const auto& key : m_keys) GetTranslationDictionary()->current.erase(key);
    SetProgramFolder("");
  }
  // The unit is set before the view is built, because the tests read ranges and unit labels
  // without sending a unit change. The returned view belongs to the panel and is valid until
  // m_frame is reset.
  CTilingOverlapView* Open(int32_t unit) {
    GetUnitConverter().SetUnit(unit);
    GetUnitConverter().SetUnit(unit);
    m_frame = std::make_unique<uitest::TestFrame>(wxSize(360, 440));
    auto* const view = new CTilingOverlapView(m_frame->Panel());
    auto* const sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(view, 1, wxEXPAND);
    m_frame->Panel()->SetSizer(sizer);
    // The view gets just its best size, which the screenshot test relies on when it checks that no
    // control sticks out.
    m_frame->Frame()->SetClientSize(view->GetBestSize());
    m_frame->Show();
    m_frame->Panel()->Layout();
    uitest::Pump();
    return view;
  }
  template <class T>
  T* Control(wxWindow* view, int id) {
    // The result is null when the id is missing or the control is of another class; the tests use
    // it unchecked, so a wrong id crashes instead of failing an expectation.
    return dynamic_cast<T*>(view->FindWindow(id));
  }

  std::unique_ptr<uitest::TestFrame> m_frame;
  std::vector<std::string> m_keys;
};

TEST_F(OverlapView, RangesFollowTheDisplayUnit) {
  CTilingOverlapView* const view = Open(UNIT_INCH);
  // The overlap sides reach 10000 mm, which is 10000 / 25.4 = 393.701 inch.
  for (const int id : {16241, 16242, 16244, 16245, 16248})
    EXPECT_NEAR(Control<wxSpinCtrlDbl>(view, id)->GetMax(), 393.701, 0.001) << id;
  // These fields stop at 100 mm, which is 100 / 25.4 = 3.937 inch.
  for (const int id : {16249, 16251, 16252, 16258, 16260})
    EXPECT_NEAR(Control<wxSpinCtrlDbl>(view, id)->GetMax(), 3.937, 0.001) << id;
  EXPECT_DOUBLE_EQ(Control<wxSpinCtrlDbl>(view, 16258)->GetIncrement(), 0.1);
  for (const int id : {16243, 16246, 16250, 16253, 1003, 1005})
    EXPECT_EQ(view->FindWindow(id)->GetLabel(), GetUnitConverter().GetUnitName()) << id;
  // The headings are relabelled, the line styles filled.
  EXPECT_EQ(view->FindWindow(16240)->GetLabel(), "Overlapping");
  EXPECT_EQ(view->FindWindow(1000)->GetLabel(), "Apply glue area to overlapping only");
  EXPECT_EQ(Control<wxChoice>(view, 1002)->GetString(1), "Dashed line");
}

TEST_F(OverlapView, GettersReadWhatTheSettersWrote) {
  CTilingOverlapView* const view = Open(UNIT_MM);
  EXPECT_DOUBLE_EQ(Control<wxSpinCtrlDbl>(view, 16241)->GetMax(), 10000);
  view->SetOverlapTop(12.5);
  view->SetOverlapRight(3);
  view->SetGlueLeft(7);
  view->SetGlueLeft(150);  // outside the 100 mm of the glue sides: ignored
  view->SetMarkDistance(4);
  EXPECT_DOUBLE_EQ(view->GetOverlapTop(), 12.5);
  EXPECT_DOUBLE_EQ(view->GetOverlapRight(), 3);
  EXPECT_DOUBLE_EQ(view->GetGlueLeft(), 7);
  EXPECT_DOUBLE_EQ(view->GetMarkDistance(), 4);

  view->SetMarkType(1);
  // The valid indexes are 0 and 1, so 2 leaves the selection and its tooltip on the second entry.
  view->SetMarkType(2);  // there are two entries
  EXPECT_EQ(view->GetMarkType(), 1);
  EXPECT_EQ(Control<wxChoice>(view, 1002)->GetToolTipText(), "Dashed line");

  // The unit list has to be filled before a unit is chosen by its text.
  view->SetMarkWidthUnits(wxArrayString(2, std::array<wxString, 2>{"pt", "mm"}.data()));
  view->SetMarkWidthUnitText("mm");
  EXPECT_EQ(view->GetMarkWidthUnitText(), "mm");
  view->SetMarkWidth(0.5);
  // The width is a plain text field written with two decimals, so 0.5 shows as 0.50 and is parsed
  // back to 0.5.
  EXPECT_EQ(Control<wxTextCtrl>(view, 16256)->GetValue(), "0.50");
  EXPECT_DOUBLE_EQ(view->GetMarkWidth(), 0.5);
  for (const char* text : {"", "x"}) {
    Control<wxTextCtrl>(view, 16256)->ChangeValue(text);
    EXPECT_EQ(view->GetMarkWidth(), 0) << '"' << text << '"';
  }
  view->SetGlueOnOverlapOnly(true);
  view->SetOverlapLinked(true);
  EXPECT_TRUE(view->IsGlueOnOverlapOnly());
  EXPECT_TRUE(view->IsOverlapLinked());
  // The two link switches are independent: linking the overlap sides leaves the glue sides
  // unlinked.
  EXPECT_FALSE(view->IsGlueLinked());
}

TEST_F(OverlapView, EnablingGroupsKeepTheTopFields) {
  CTilingOverlapView* const view = Open(UNIT_MM);
  // Disabling a group of sides spares its top field, so 16241 and 16248 stay usable while the
  // other three sides of each group are greyed out.
  view->EnableOverlapSides(false);
  view->EnableGlueSides(false);
  for (const int id : {16241, 16248}) EXPECT_TRUE(view->FindWindow(id)->IsEnabled()) << id;
  for (const int id : {16242, 16244, 16245, 16249, 16251, 16252}) EXPECT_FALSE(view->FindWindow(id)->IsEnabled()) << id;
  view->EnableOverlappingMarks(false);
  for (const int id : {16254, 1002, 16255, 16256, 1004, 16257, 16258, 16259, 16260, 1001, 1003, 1005})
    EXPECT_FALSE(view->FindWindow(id)->IsEnabled()) << id;
  // The switch for glue on the overlap only is not part of the marks group.
  EXPECT_TRUE(view->FindWindow(1000)->IsEnabled());
  view->EnableOverlappingMarks(true);
  // The distance can be disabled alone after the whole group was enabled; the neighbouring 16258
  // shows that nothing else follows it.
  view->EnableMarkDistance(false);
  EXPECT_FALSE(view->FindWindow(16260)->IsEnabled());
  EXPECT_TRUE(view->FindWindow(16258)->IsEnabled());
}

TEST_F(OverlapView, TilingOverlapViewScreenshot) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  CTilingOverlapView* const view = Open(UNIT_INCH);
  view->SetOverlapTop(0.5);
  view->SetMarkType(0);
  view->SetMarkColour(wxColour(200, 30, 30));
  view->SetMarkWidthUnits(wxArrayString(2, std::array<wxString, 2>{"pt", "mm"}.data()));
  view->SetMarkWidthUnitText("pt");
  view->SetMarkWidth(0.5);
  ASSERT_TRUE(uitest::PumpPaints(view));
  const std::string path = uitest::SaveCapture(view, "TilingOverlapViewScreenshot");
  EXPECT_TRUE(wxFileName::FileExists(path));
  // Every control lies inside the view, and the view inside the frame.
  const wxRect inside(wxPoint(0, 0), view->GetClientSize());
  // The view's rectangle is in the panel's coordinates and the children's are in the view's, so
  // each is compared with the client area of its own parent.
  EXPECT_TRUE(wxRect(m_frame->Panel()->GetClientSize()).Contains(view->GetRect()));
  for (wxWindow* child : view->GetChildren())
    EXPECT_TRUE(inside.Contains(child->GetRect())) << child->GetId() << " " << child->GetLabel();
}

}  // namespace
