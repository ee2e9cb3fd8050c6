// The rules of the ink-layer rows that follow a change: which passes, coverage and order rows a
// print mode leaves editable, the white printing order and the clear ink's dependent rows.
#include <cmath>
#include <initializer_list>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "Adapter/QorvikMediaPrinterOptionsAdapter.h"
#include "CustomControl/ChoiceEllipsis.h"
#include "CustomControl/Labels.h"
#include "DeviceSpecialShared.h"
#include "MediaPresetPrinter/DeviceSpecialProperties.h"
#include "MediaPresetPrinter/SpecialPageForm.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace {

// The print mode value that switches a layer's passes and coverage off.
constexpr int kLayerModeOff = 3;
// CMYK numbers its modes differently: 2 is off here, while the other layers use 3, so the two
// constants can't be merged.
constexpr int kCmykModeOff = 2;
// More passes than this are marked with the warning picture.
constexpr int kPassesWarningAbove = 4;

// Truncates towards zero, so 4.9 counts as 4 passes and stays below the warning, while 5.0 passes
// it.
int IntOf(const wxSpinCtrlDbl* spin) { return static_cast<int>(std::trunc(spin->GetValue())); }

}  // namespace

// Works from what the controls show at the moment, so it has to run after the changed control
// holds its new value. It only enables, disables and shows controls and stores nothing in the
// ticket; an id without a case has no dependent rows.
void DeviceSpecialProperties::ApplyRowRules(int id) {
  CQorvik_SpecialPage_5_0* const f = m_form;
  const int matte = GetOptionValue(f->m_clearMatteModeChoice);
  const int emboss = GetOptionValue(f->m_clearEmbossModeChoice);
  switch (id) {
    case 10145:
      EnableAll({f->m_cmykPassesLabel, f->m_cmykPassesSpin, f->m_cmykCoverageLabel, f->m_cmykCoverageSpin},
                GetOptionValue(f->m_cmykPrintModeChoice) != kCmykModeOff);
      break;
    case 10168:
      EnableAll({f->m_whiteAdditionalPassesLabel, f->m_whiteAdditionalPassesSpin, f->m_whiteAdditionalCoverageLabel,
                 f->m_whiteAdditionalCoverageSpin},
                GetOptionValue(f->m_whiteAdditionalChoice) != kLayerModeOff);
      break;
    // An edge shape has meaning only when the white area is spread or choked, so a radius of 0
    // disables it; negative radii keep it enabled.
    case 10181:
      EnableAll({f->m_whiteEdgeShapeLabel, f->m_whiteEdgeShapeChoice}, f->m_whiteSpreadChokeSpin->GetValue() != 0);
      break;
    case 10215:
      EnableAll({f->m_clearMattePassesLabel, f->m_clearMattePassesSpin, f->m_clearMatteCoverageLabel,
                 f->m_clearMatteCoverageSpin, f->m_clearMatteCoverageUnitLabel},
                matte != kLayerModeOff);
      // A new matte mode also affects the warning picture and the double-heads choice, so it runs
      // on into the case for changed passes. A change of passes enters at 10217 and leaves the
      // enabling alone.
      [[fallthrough]];
    case 10217:
      // With matte on, 5 passes show the picture and 4 do not; with matte off it is hidden
      // whatever the spin holds.
      f->m_clearMattePassesBitmap->Show(matte != kLayerModeOff && IntOf(f->m_clearMattePassesSpin) > kPassesWarningAbove);
      ApplyClearDoubleHeadsRule();
      break;
    case 10223:
      EnableAll({f->m_clearGlossPassesLabel, f->m_clearGlossPassesSpin, f->m_clearGlossCoverageLabel,
                 f->m_clearGlossCoverageSpin},
                GetOptionValue(f->m_clearGlossModeChoice) != kLayerModeOff);
      break;
    case 10230:
      EnableAll({f->m_clearEmbossColorOnEmbossRadio, f->m_clearEmbossEmbossOnColorRadio,
                 f->m_clearEmbossWhiteOnEmbossRadio, f->m_clearEmbossEmbossOnWhiteRadio,
                 f->m_clearEmbossMattePassesLabel, f->m_clearEmbossMattePassesSpin, f->m_clearEmbossMatteCoverageLabel,
                 f->m_clearEmbossMatteCoverageSpin, f->m_clearEmbossGlossPassesLabel, f->m_clearEmbossGlossPassesSpin,
                 f->m_clearEmbossGlossCoverageLabel, f->m_clearEmbossGlossCoverageSpin},
                emboss != kLayerModeOff);
      // Same arrangement as for matte: the mode case continues into the passes case, so both kinds
      // of change refresh the picture and the double-heads choice.
      [[fallthrough]];
    case 10236:
      f->m_clearEmbossMattePassesBitmap->Show(emboss != kLayerModeOff &&
                                              IntOf(f->m_clearEmbossMattePassesSpin) > kPassesWarningAbove);
      ApplyClearDoubleHeadsRule();
      break;
    case 10256:
      EnableAll({f->m_metallicPassesLabel, f->m_metallicPassesSpin, f->m_metallicCoverageLabel,
                 f->m_metallicCoverageSpin, f->m_metallicOrderLabel, f->m_metallicOrderChoice,
                 f->m_metallicInkCoverageChoice},
                GetOptionValue(f->m_metallicPrintModeChoice) != kLayerModeOff);
      break;
    case 10277:
      EnableAll({f->m_primerPassesLabel, f->m_primerPassesSpin, f->m_primerCoverageLabel, f->m_primerCoverageSpin,
                 f->m_primerOrderLabel, f->m_primerOrderChoice, f->m_primerInkCoverageChoice},
                GetOptionValue(f->m_primerPrintModeChoice) != kLayerModeOff);
      break;
    default:
      break;
  }
}

// The double-heads choice is off only while matte and emboss are both off (emboss without
// matte passes counts as off).
void DeviceSpecialProperties::ApplyClearDoubleHeadsRule() {
  CQorvik_SpecialPage_5_0* const f = m_form;
  const int matte = GetOptionValue(f->m_clearMatteModeChoice);
  const int emboss = GetOptionValue(f->m_clearEmbossModeChoice);
  // A matte mode that is on is enough to keep the choice enabled. With matte at 3 and emboss on, 2
  // emboss matte passes enable it and 0 passes disable it.
  const bool off = matte == kLayerModeOff && (emboss == kLayerModeOff || IntOf(f->m_clearEmbossMattePassesSpin) <= 0);
  f->m_clearDoubleHeadsChoice->Enable(!off);
}

// Takes the mode as an argument, so the rows follow the value the caller has just stored. The edge
// shape is handled apart from the rest because it needs both an active white mode and a radius
// other than 0.
void DeviceSpecialProperties::ApplyWhiteModeRule(int mode) {
  CQorvik_SpecialPage_5_0* const f = m_form;
  const bool on = mode != kLayerModeOff;
  f->m_whiteInkCoverageChoice->Enable(on);
  const double radius = f->m_whiteSpreadChokeSpin->GetValue();
  EnableAll({f->m_whitePassesLabel, f->m_whitePassesSpin, f->m_whiteCoverageLabel, f->m_whiteCoverageSpin,
             f->m_whiteCoverageUnitLabel, f->m_whiteDoubleHeadsChoice, f->m_whiteOrderLabel, f->m_whiteOrderChoice,
             f->m_whiteLayerOrderLabel, f->m_whiteLayerOrder1ColorOnWhiteRadio, f->m_whiteLayerOrder1WhiteOnColorRadio,
             f->m_whiteLayerOrder2ColorOnWhiteRadio, f->m_whiteLayerOrder2WhiteOnColorRadio,
             f->m_whiteLayerOrder3ColorOnWhiteRadio, f->m_whiteLayerOrder3WhiteOnColorRadio, f->m_whiteInkCoverageLabel,
             f->m_whiteSpreadChokeLabel, f->m_whiteSpreadChokeSpin, f->m_whiteSpreadChokeUnitLabel},
            on);
  EnableAll({f->m_whiteEdgeShapeLabel, f->m_whiteEdgeShapeChoice}, on && radius != 0);
}

void DeviceSpecialProperties::OnWhitePrintModeChanged(wxCommandEvent&) {
  // Until the controls are ready a change event is dropped, so a selection made while the page is
  // being filled is not written back to the ticket.
  if (!m_controlsReady.load()) return;
  const int mode = GetOptionValue(m_form->m_whitePrintModeChoice);
  // The mode is stored before the rows and the summary are updated, so a reader of the ticket from
  // here on finds the new value.
  QorvikMediaSpecialSettingsAdapter(GetTicketId()).SetWhiteMode(mode);
  ApplyWhiteModeRule(mode);
  UpdatePrintingLayerSummary(true);
}

// Both boxes are stored together whichever one was clicked, as the 1 and 0 that
// UpdateControlStripWhite compares against when it loads them.
void DeviceSpecialProperties::OnControlStripWhiteChanged(wxCommandEvent&) {
  QorvikMediaSpecialSettingsAdapter(GetTicketId())
      .SetControlStripWhite(m_form->m_whiteControlStrip1Check->GetValue() ? 1 : 0,
                            m_form->m_whiteControlStrip2Check->GetValue() ? 1 : 0);
}

void DeviceSpecialProperties::OnWhiteLayerOrderSelected(wxCommandEvent& event) {
  if (!m_controlsReady.load()) return;
  // The order radios have consecutive ids, so the distance from the first id is the radio's index.
  // The map runs from stored value to index and is searched backwards: for the third radio,
  // position 2, the value mapped to 2 is stored. A position without an entry, or one whose value
  // is -1, stores nothing.
  const int position = event.GetId() - kFirstWhiteOrderRadio;
  for (const auto& [value, index] : m_whiteOrderIndexByValue) {
    if (index != position) continue;
    if (value != -1) QorvikMediaSpecialSettingsAdapter(GetTicketId()).SetWhiteOrder(value);
    return;
  }
}

void DeviceSpecialProperties::OnMetallicMixingSelected(wxCommandEvent&) {
  if (!m_controlsReady.load()) return;
  // Separate is stored as 0 and mixing with CMYK as 1, matching how UpdateMetallicInkPrinting
  // picks the radio on loading.
  QorvikMediaSpecialSettingsAdapter(GetTicketId())
      .SetMetallicMixing(m_form->m_metallicMixingSeparateRadio->GetValue() ? 0 : 1);
}
