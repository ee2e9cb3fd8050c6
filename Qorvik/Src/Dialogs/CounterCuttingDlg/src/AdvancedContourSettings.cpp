/*
 * Lets the user edit the cutting values of one spot colour, held in millimetres and degrees
 * whatever unit the fields show. The constructor builds the controls from a generated layout,
 * enables those the cut method uses and loads the colour's values from the ticket. From then on
 * each edit goes straight into m_values and marks the dialog modified, so OK has nothing left to
 * collect and only chooses the return code. m_ready shuts the edit handlers off while the fields
 * are being loaded.
 */
#include "CounterCuttingDlg/AdvancedContourSettings.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include <wx/choice.h>
#include <wx/sizer.h>

#include "Adapter/ProductionAdapter.h"
#include "HelperClass/SpinCtrlUnits.h"
#include "HelperClass/UnitConverter.h"
#include "HelperClass/WindowLabels.h"
#include "Resource/GeneratedLayouts.h"
#include "SpinControl/SpinCtrlDbl.h"
#include "custom_control/ModalSeam.h"

namespace {

// These ids must match the ones the generated layout gives its controls, since SetUpControls finds
// the controls by id.
enum {
  ID_LINE_LENGTH = 13638,
  ID_LINE_LENGTH_UNIT = 13639,
  ID_BIT_DIAMETER = 13640,
  ID_BIT_DIAMETER_UNIT = 13641,
  ID_GROOVING_ANGLE = 13644,
  ID_Z_DEPTH = 13645,
  ID_Z_DEPTH_UNIT = 13646,
  ID_DEFAULT = 13648,
};

constexpr int kWidth = 450;
constexpr int kHeight = 225;
constexpr double kMaxLengthMm = 100000;
// The texts and the numbers below are parallel: position 2 is "22.5" in one and 22.5 in the other.
// A new angle must be added to both at the same place.
const char* const kAngles[] = {"0", "15", "22.5", "30", "45"};
const double kAngleValues[] = {0, 15, 22.5, 30, 45};

const WINDOW_LABEL_ENTRY kLabels[] = {
    {13636, "LineLength"}, {13637, "BitDiameter"}, {ID_LINE_LENGTH_UNIT, "kmm"}, {ID_BIT_DIAMETER_UNIT, "kmm"},
    {13642, "GroovingAngle"}, {13643, "ZDepth"}, {ID_Z_DEPTH_UNIT, "kmm"}, {ID_DEFAULT, "Default"},
    {wxID_OK, "kOk"}, {wxID_CANCEL, "Cancel"},
};

// The element of the array at the position, 0 when it is too short.
double At(const std::vector<double>& values, size_t position) {
  return position < values.size() ? values[position] : 0;
}

}  // namespace

wxBEGIN_EVENT_TABLE(CAdvancedContourSettings, wxDialog)
  EVT_TEXT(ID_LINE_LENGTH, CAdvancedContourSettings::OnLineLengthChanged)
  EVT_TEXT(ID_BIT_DIAMETER, CAdvancedContourSettings::OnBitDiameterChanged)
  EVT_CHOICE(ID_GROOVING_ANGLE, CAdvancedContourSettings::OnGroovingAngleChanged)
  EVT_TEXT(ID_Z_DEPTH, CAdvancedContourSettings::OnZDepthChanged)
  EVT_BUTTON(ID_DEFAULT, CAdvancedContourSettings::OnDefault)
  EVT_BUTTON(wxID_OK, CAdvancedContourSettings::OnOK)
  EVT_BUTTON(wxID_CANCEL, CAdvancedContourSettings::OnCancel)
wxEND_EVENT_TABLE()

CAdvancedContourSettings::CAdvancedContourSettings(const wxString& spotName, const wxString& cutMethod,
                                                   int ticketType, int ticketId, wxWindow* parent, wxWindowID id,
                                                   const wxString& title, const wxPoint& position,
                                                   const wxSize& size, long style)
    : wxDialog(parent, id, title, position, size, style),
      m_spotName(spotName),
      m_cutMethod(cutMethod),
      m_ticketType(ticketType),
      m_ticketId(ticketId) {
  SetUpControls();
}

// The order matters: the layout creates the controls, the angle list and the ranges are prepared
// next, ReadValues fills the fields, and the size is fitted last, when all labels have their final
// text.
void CAdvancedContourSettings::SetUpControls() {
  const wxSize fixed(kWidth, kHeight);
  SetMinSize(fixed);
  SetMaxSize(fixed);
  SetSize(fixed);
  ZccCutterSettingsLayout(this, false, true);
  // The four pointers are used without a null check from here on, so the layout must supply each
  // control with this id and class.
  m_lineLength = wxDynamicCast(FindWindow(ID_LINE_LENGTH), wxSpinCtrlDbl);
  m_bitDiameter = wxDynamicCast(FindWindow(ID_BIT_DIAMETER), wxSpinCtrlDbl);
  m_groovingAngle = wxDynamicCast(FindWindow(ID_GROOVING_ANGLE), wxChoice);
  m_zDepth = wxDynamicCast(FindWindow(ID_Z_DEPTH), wxSpinCtrlDbl);
  m_values = Values();
  TranslateWindowLabels(this, kLabels, static_cast<int>(std::size(kLabels)));
  m_groovingAngle->Clear();
  for (const char* angle : kAngles) m_groovingAngle->Append(angle);
  m_groovingAngle->SetSelection(0);
  EnableByMethod();
  const UnitConverter& units = GetUnitConverter();
  // Range and format are given in the current unit before ReadValues sets any value, so 0 to
  // 100000 mm is the limit whichever unit is shown.
  for (wxSpinCtrlDbl* spin : {m_lineLength, m_bitDiameter, m_zDepth}) {
    spin->SetRange(units.ConvertToCurrent(0, UNIT_MM), units.ConvertToCurrent(kMaxLengthMm, UNIT_MM));
    SetSpinCtrlFormatForUnit(spin, units.GetUnit());
  }
  ReadValues();
  // Replaces the "kmm" text from the label table with the name of the unit the fields really use.
  for (const int label : {ID_LINE_LENGTH_UNIT, ID_BIT_DIAMETER_UNIT, ID_Z_DEPTH_UNIT})
    if (wxWindow* unit = FindWindow(label)) unit->SetLabel(units.GetUnitName());
  FitFixedSize();
}

// The fixed size, grown only where the toolkit's controls need more room than it gives.
void CAdvancedContourSettings::FitFixedSize() {
  // A translated heading wider than its designed 100 pixels is shown whole.
  for (const int heading : {13636, 13637, 13642, 13643}) {
    wxWindow* label = FindWindow(heading);
    if (!label) continue;
    const wxSize text = label->GetTextExtent(label->GetLabel());
    // The 4 extra pixels leave a little room: a text 120 pixels wide asks for at least 124.
    label->SetMinSize(wxSize(std::max(label->GetMinSize().x, text.x + 4), -1));
  }
  const wxSize needed = ClientToWindowSize(GetSizer()->GetMinSize());
  // Each direction grows on its own: a need of 470 x 210 gives 470 x 225.
  const wxSize fixed(std::max(kWidth, needed.x), std::max(kHeight, needed.y));
  SetMinSize(fixed);
  SetMaxSize(fixed);
  SetSize(fixed);
  Layout();
}

// Compares the exact untranslated method names; for any other text all four fields stay disabled.
// A disabled field still keeps its ticket value, which GetValues returns with the rest.
void CAdvancedContourSettings::EnableByMethod() {
  const wxString& m = m_cutMethod;
  const bool lineOnly = m == "Thru-cut" || m == "Kiss-cut" || m == "Draw";
  const bool angle = m == "Bevel-cut" || m == "V-cut";
  const bool route = m == "Route";
  const bool engrave = m == "Engrave";
  m_lineLength->Enable(lineOnly || route || engrave);
  m_bitDiameter->Enable(route || engrave);
  m_groovingAngle->Enable(angle);
  m_zDepth->Enable(engrave);
}

void CAdvancedContourSettings::ReadValues() {
  // Setting the fields below can raise the same text events as typing; without this the dialog
  // could count as modified before the user did anything.
  m_ready = false;
  ProductionAdapter adapter;
  std::vector<double> angles, diameters, lengths, depths;
  std::vector<wxString> names;
  adapter.GetDoubleArray(m_ticketType, m_ticketId, "Workflow/ZCC/GroovingAngle", angles);
  adapter.GetDoubleArray(m_ticketType, m_ticketId, "Workflow/ZCC/BitDiameter", diameters);
  adapter.GetDoubleArray(m_ticketType, m_ticketId, "Workflow/ZCC/LineLength", lengths);
  adapter.GetDoubleArray(m_ticketType, m_ticketId, "Workflow/ZCC/ZDepth", depths);
  adapter.GetStringArray(m_ticketType, m_ticketId, "Workflow/ContourCutName", names);
  for (size_t k = 0; k < names.size(); ++k) {
    // The arrays run parallel to the list of names, so the name's position picks the values. The
    // first match wins; with no match all values stay 0. If the name is at position 1 and only one
    // angle is stored, At gives 0 for the angle.
    if (names[k] != m_spotName) continue;
    m_values.lineLength = At(lengths, k);
    m_values.bitDiameter = At(diameters, k);
    m_values.groovingAngle = At(angles, k);
    m_values.zDepth = At(depths, k);
    break;
  }
  const UnitConverter& units = GetUnitConverter();
  m_lineLength->SetValue(units.ConvertToCurrent(m_values.lineLength, UNIT_MM));
  m_bitDiameter->SetValue(units.ConvertToCurrent(m_values.bitDiameter, UNIT_MM));
  m_zDepth->SetValue(units.ConvertToCurrent(m_values.zDepth, UNIT_MM));
  // An angle outside the list, say 50, is shown as "0", while m_values keeps 50 until the user
  // picks an angle or presses Default.
  m_groovingAngle->SetStringSelection(GetAngleText(m_values.groovingAngle));
  m_ready = true;
}

wxString CAdvancedContourSettings::GetAngleText(double angle) {
  // Exact comparison works for the listed angles, since a double holds each of them, 22.5
  // included, without rounding.
  for (size_t i = 0; i < std::size(kAngleValues); ++i)
    if (angle == kAngleValues[i]) return kAngles[i];
  return kAngles[0];
}

void CAdvancedContourSettings::StoreLength(double& value, const wxSpinCtrlDbl* spin) {
  if (!m_ready) return;
  // Turns the shown number back into millimetres: with a unit of 10 mm, a typed 7 is kept as 70.
  value = ConvertToMillimetres(spin->GetValue(), GetUnitConverter().GetUnit());
  m_modified = true;
}

void CAdvancedContourSettings::OnLineLengthChanged(wxCommandEvent&) { StoreLength(m_values.lineLength, m_lineLength); }
void CAdvancedContourSettings::OnBitDiameterChanged(wxCommandEvent&) {
  StoreLength(m_values.bitDiameter, m_bitDiameter);
}
void CAdvancedContourSettings::OnZDepthChanged(wxCommandEvent&) { StoreLength(m_values.zDepth, m_zDepth); }

void CAdvancedContourSettings::OnGroovingAngleChanged(wxCommandEvent&) {
  if (!m_ready) return;
  const wxString text = m_groovingAngle->GetStringSelection();
  // Stays 0 when the selected text matches no entry, as with no selection.
  m_values.groovingAngle = 0;
  for (size_t i = 0; i < std::size(kAngles); ++i)
    if (text.IsSameAs(kAngles[i], false)) m_values.groovingAngle = kAngleValues[i];
  m_modified = true;
}

// A reset that changes any value, the angle kept from the ticket included, is a change the
// caller must write.
void CAdvancedContourSettings::OnDefault(wxCommandEvent&) {
  // Worked out before the fields and m_values are cleared, as the old values are gone afterwards.
  const bool changes = m_values.lineLength != 0 || m_values.bitDiameter != 0 || m_values.groovingAngle != 0 ||
                       m_values.zDepth != 0;
  for (wxSpinCtrlDbl* spin : {m_lineLength, m_bitDiameter, m_zDepth}) spin->SetValue(0.0);
  m_groovingAngle->SetSelection(0);
  m_values = Values();
  if (changes) m_modified = true;
}

// OK without a change reports cancel, so the caller has nothing to write.
void CAdvancedContourSettings::OnOK(wxCommandEvent&) { Finish(m_modified ? wxID_OK : wxID_CANCEL); }
void CAdvancedContourSettings::OnCancel(wxCommandEvent&) { Finish(wxID_CANCEL); }

void CAdvancedContourSettings::Finish(int code) {
  // EndModal may be called only while the dialog runs modally; otherwise the code is stored and
  // the window hidden by hand.
  if (IsModal()) {
    EndModal(code);
  } else {
    SetReturnCode(code);
    Hide();
  }
}

int CAdvancedContourSettings::ShowDialog() { return ShowModalDialog(*this); }
