/*
 * Runs the window helpers against real toolkit controls, so a started toolkit and a display are
 * needed. Icons are read from a temporary program folder, fonts are checked by weight and style,
 * and controls are converted between units through the process-wide converter. The final test
 * paints a bitmap in one colour and checks which children of a frame take it over. Controls are
 * created but their frames are never shown.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "HelperClass/UiResources.h"
#include "HelperClass/UnitControls.h"
#include "HelperClass/WindowHelpers.h"
#include "HelperClass/UnitConverter.h"
#include "Localization/ProgramFolder.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace fs = std::filesystem;

TEST(Icons, LoadFromTheirFoldersAndFailQuietly) {
  std::string pattern = (fs::temp_directory_path() / "vt-icons-XXXXXX").string();
  ASSERT_TRUE(mkdtemp(pattern.data()));
  // The loaders append "Resources/Icons/" to this folder, so it must end with a separator.
  SetProgramFolder(wxString::FromUTF8(pattern + "/"));
  fs::create_directories(pattern + "/Resources/Icons/Toolbar");
  wxImage image(4, 3);
  ASSERT_TRUE(image.SaveFile(pattern + "/Resources/Icons/Toolbar/print.png", wxBITMAP_TYPE_PNG));
  ASSERT_TRUE(image.SaveFile(pattern + "/Resources/Icons/logo.png", wxBITMAP_TYPE_PNG));

  const wxBitmap toolbar = LoadToolbarIcon("print.png", wxBITMAP_TYPE_PNG);
  ASSERT_TRUE(toolbar.IsOk());
  EXPECT_EQ(toolbar.GetWidth(), 4);
  EXPECT_TRUE(LoadIcon("logo.png", wxBITMAP_TYPE_PNG).IsOk());
  {
    // Silences the toolkit's log messages for the failed loads; logging returns when this scope
    // ends.
    wxLogNull quiet;
    EXPECT_FALSE(LoadIcon("print.png", wxBITMAP_TYPE_PNG).IsOk());  // wrong folder
    EXPECT_FALSE(LoadColorIcon("absent.png", wxBITMAP_TYPE_PNG).IsOk());
  }
  fs::remove_all(pattern);
}

TEST(Fonts, UiFontsAreSegoeUiOfTheirWeight) {
  EXPECT_TRUE(GetDefaultGuiFont().IsOk());
  const wxFont bold = GetBoldUiFont();
  const wxFont normal = GetNormalUiFont();
  ASSERT_TRUE(bold.IsOk() && normal.IsOk());
  EXPECT_EQ(bold.GetNumericWeight(), 700);
  EXPECT_EQ(normal.GetNumericWeight(), 400);
  EXPECT_EQ(normal.GetStyle(), wxFONTSTYLE_NORMAL);
  EXPECT_FALSE(normal.GetUnderlined());
  EXPECT_EQ(normal, GetDefaultUiFont());

  wxFrame frame(nullptr, wxID_ANY, "fonts");
  wxStaticText label(&frame, wxID_ANY, "x");
  SetUiFont(&label, 14, 700);
  EXPECT_EQ(label.GetFont().GetPointSize(), 14);
  EXPECT_EQ(label.GetFont().GetNumericWeight(), 700);
  // Undoes both parts of a custom look: the weight falls from 700 back to 400 and the text becomes
  // black.
  SetDefaultTextStyle(&label);
  EXPECT_EQ(label.GetFont().GetNumericWeight(), 400);
  EXPECT_EQ(label.GetForegroundColour(), *wxBLACK);
  SetUiFont(nullptr, 10, 400);  // nothing to do
}

TEST(UnitControls, ControlsFollowTheNewUnit) {
  UnitConverter& converter = GetUnitConverter();
  converter.SetUnit(UNIT_INCH);
  // SetUnit remembers the unit it replaces, and the controls are converted from that unit to the
  // new one. Two calls are therefore needed to fix both ends, whatever was set before.
  converter.SetUnit(UNIT_MM);  // from inches to millimetres

  // The frame is declared before its controls, so they are destroyed first and detach themselves;
  // the other order would delete stack objects through their parent.
  wxFrame frame(nullptr, wxID_ANY, "units");
  wxTextCtrl number(&frame, wxID_ANY, "2");
  wxTextCtrl word(&frame, wxID_ANY, "wide");
  wxStaticText value(&frame, wxID_ANY, "1");
  wxStaticText unitLabel(&frame, wxID_ANY, "in");
  wxSpinCtrl spin(&frame, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 1, 10, 2);
  // The list may hold a null control, which is skipped. Text that is not a number stays, except
  // that a label naming a unit gets the new unit's name.
  const UnitControlEntry entries[] = {
      {&number, 0}, {nullptr, 0}, {&word, 0}, {&value, 0}, {&unitLabel, 0}, {&spin, 0}};
  ConvertTextControlsToCurrentUnit(entries, std::size(entries));

  EXPECT_EQ(number.GetValue(), "50.8");
  EXPECT_EQ(word.GetValue(), "wide");
  EXPECT_EQ(value.GetLabel(), "25.4");
  EXPECT_EQ(unitLabel.GetLabel(), "kmm");  // no dictionary: the key itself
  // The limits are whole numbers: 1 inch is 25.4 mm and becomes 25, while 10 inches give exactly
  // 254.
  EXPECT_EQ(spin.GetMin(), 25);
  EXPECT_EQ(spin.GetMax(), 254);
  EXPECT_EQ(spin.GetValue(), 51);  // the text "50.800000", read back by the toolkit
  // The converter is shared by the whole process, so it goes back to inches for the tests that
  // follow.
  converter.SetUnit(UNIT_INCH);
}

TEST(UnitControls, DoubleSpinsTakeTheNewUnitsRangeValueFormatAndStep) {
  UnitConverter& converter = GetUnitConverter();
  converter.SetUnit(UNIT_MM);
  converter.SetUnit(UNIT_INCH);  // from millimetres to inches

  wxFrame frame(nullptr, wxID_ANY, "double spins");
  wxSpinCtrlDbl stepped;
  wxSpinCtrlDbl kept;
  for (wxSpinCtrlDbl* spin : {&stepped, &kept})
    ASSERT_TRUE(spin->Create(&frame, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0, 0.0, 254.0, 50.8, 0.5));
  const UnitControlEntry entries[] = {{&stepped, 0.01}, {&kept, 0}};
  // The range, value and format change together: 254 mm becomes 10 inches, 50.8 mm becomes 2, and
  // the text gets three decimals. The second number of an entry is the step in the new unit.
  ConvertTextControlsToCurrentUnit(entries, std::size(entries));

  EXPECT_DOUBLE_EQ(stepped.GetMin(), 0.0);
  EXPECT_DOUBLE_EQ(stepped.GetMax(), 10.0);
  EXPECT_DOUBLE_EQ(stepped.GetValue(), 2.0) << "read before the new range could clamp it to 10";
  EXPECT_EQ(stepped.GetFormat(), "%.3f");
  EXPECT_EQ(stepped.GetTextCtrl()->GetValue(), "2.000");
  EXPECT_DOUBLE_EQ(stepped.GetIncrement(), 0.01) << "the entry's step, not converted";
  EXPECT_DOUBLE_EQ(kept.GetValue(), 2.0);
  EXPECT_DOUBLE_EQ(kept.GetIncrement(), 0.5) << "a step of 0 keeps the increment";
}

TEST(WindowHelpers, PlainChildrenTakeThePixelUnderThem) {
  wxFrame frame(nullptr, wxID_ANY, "background", wxDefaultPosition, wxSize(200, 100));
  // These children live on the heap because the frame owns and deletes them.
  auto* label = new wxStaticText(&frame, wxID_ANY, "label");
  auto* button = new wxButton(&frame, wxID_ANY, "button");
  auto* spin = new wxSpinCtrlDbl(&frame, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0, 0, 10, 1);
  // This label is a child of the frame but is not added to the sizer, which shows that the helper
  // goes by the sizer's items and not by the window's children.
  auto* outside = new wxStaticText(&frame, wxID_ANY, "not in the sizer");
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(label);
  sizer->Add(button);
  sizer->Add(spin);
  frame.SetSizer(sizer);
  // Gives the controls their positions, which decide the pixel sampled for each one.
  frame.Layout();
  const wxColour before = button->GetBackgroundColour();
  const wxColour spinBefore = spin->GetBackgroundColour();
  const wxColour outsideBefore = outside->GetBackgroundColour();

  wxBitmap image(200, 200);
  wxMemoryDC dc(image);
  dc.SetBackground(wxBrush(wxColour(200, 10, 30)));
  // One flat colour over the whole bitmap makes the result independent of the exact positions the
  // layout chose.
  dc.Clear();
  SetChildrenBackgroundFromDC(dc, &frame, 5);

  EXPECT_EQ(label->GetBackgroundColour(), wxColour(200, 10, 30));
  EXPECT_EQ(button->GetBackgroundColour(), before);
  EXPECT_EQ(spin->GetBackgroundColour(), spinBefore) << "a number field draws its own background";
  EXPECT_EQ(outside->GetBackgroundColour(), outsideBefore);
}
