// What the contour-cutting panel enables: by print state, by the cutter's class and by the
// output and placement the user chose.
#include <initializer_list>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "Adapter/BarcodeAdapter.h"
#include "CustomControl/Labels.h"
#include "Finishing/ContourCuttingForm.h"
#include "Finishing/CutterRules.h"
#include "Finishing/CuttingProperties.h"
#include "FormControls.h"
#include "Preset/Preset_UI.h"
#include "SpinControl/SpinCtrlDbl.h"

using finishing_form::EnableAll;

namespace {

// Matches no numbered case in ApplyCutterClassRules. In ApplyMarkOptionRules it keeps the mark,
// bleed and repeat fields off, and ApplyOutputRules tests for it to switch the export path as well
// as the network fields.
constexpr int kNoCutter = 8;

}  // namespace

// Goes from broad to narrow: first nearly the whole panel is enabled, then the cutter's class
// takes controls away, then the radio buttons and a missing manufacturer take away more. A later
// step overrides an earlier one, so the order decides the result.
void QorvikFinishingCuttingProperties::RefreshControlStates() {
  CQorvikFinishing_AdvancedCutting_Tab& f = *m_form;
  const int printState = m_adapter.GetContourCutPrintState();
  // With cutting off, the list below leaves out the mark, colour and bleed fields;
  // ApplyMarkOptionRules with kNoCutter switches those off.
  if (printState == 0) {
    if (f.m_presetUI) f.m_presetUI->Disable();
    EnableAll({f.m_manufacturerText, f.m_manufacturer, f.m_modelText, f.m_model, f.m_typeText, f.m_type,
               f.m_sendToCutServer, f.m_distanceText, f.m_distance, f.m_distanceUnit, f.m_exportPath, f.m_folder,
               f.m_choose, f.m_ipNetwork, f.m_portText, f.m_address, f.m_port, f.m_test, f.m_contourCutting,
               f.m_barcode},
              false);
    f.m_warningRow->ShowItems(false);
    ApplyMarkOptionRules(kNoCutter, false);
    f.Layout();
    return;
  }

  // Presets need a print state of exactly 1. Another non-zero state still enables the fields below
  // but leaves the preset control disabled.
  if (f.m_presetUI) f.m_presetUI->Enable(printState == 1);
  EnableAll({f.m_manufacturerText, f.m_manufacturer, f.m_modelText, f.m_model, f.m_typeText, f.m_type,
             f.m_sendToCutServer, f.m_distanceText, f.m_distance, f.m_distanceUnit, f.m_exportPath, f.m_folder,
             f.m_ipNetwork, f.m_portText, f.m_address, f.m_port, f.m_test, f.m_numberOfMarks, f.m_countX, f.m_countY,
             f.m_minimalDistance, f.m_repeatHorizontal, f.m_repeatVertical, f.m_repeatUnit, f.m_colourText,
             f.m_colour, f.m_tintedBackground, f.m_betweenLayoutElements, f.m_bleedText, f.m_bleed, f.m_bleedUnit,
             f.m_cutImage, f.m_addFrame, f.m_contourCutting},
            true);
  f.m_choose->Enable(m_adapter.IsLocalServer());

  const int modelId = m_adapter.GetCutterModelId();
  const bool barcodes = finishing::CanPrintBarcodes(modelId);
  f.m_barcode->Enable(barcodes);
  // The barcode is switched off in the ticket only while StoreCutterLimits runs. A plain refresh
  // greys the button and leaves the stored value alone.
  if (!barcodes && m_storingCutterLimits) {
    CBarcodeAdapter barcode(GetTicketType(), GetTicketId());
    if (barcode.GetBarcodePrintState() > 0) barcode.SetBarcodePrintState(0);
  }

  ApplyCutterClassRules(finishing::GetCutterClass(modelId));

  // An empty list or a missing selection does not count as the entry for no manufacturer; only a
  // selected entry with id 0 does.
  const bool noManufacturer = f.m_manufacturer->GetCount() > 0 && f.m_manufacturer->GetSelection() != wxNOT_FOUND &&
                              SelectedManufacturerId() == 0;
  if (noManufacturer) EnableAll({f.m_modelText, f.m_model, f.m_typeText, f.m_type}, false);
  if (f.m_exportPath->GetValue()) EnableAll({f.m_portText, f.m_address, f.m_port, f.m_test}, false);
  if (f.m_ipNetwork->GetValue()) f.m_choose->Disable();
  // The two placement modes exclude each other: a number of marks locks the repeat distances, a
  // minimal distance locks the counts.
  if (f.m_numberOfMarks->GetValue()) EnableAll({f.m_repeatHorizontal, f.m_repeatVertical, f.m_repeatUnit}, false);
  if (f.m_minimalDistance->GetValue()) EnableAll({f.m_countX, f.m_countY}, false);
  f.m_test->Enable(f.m_ipNetwork->GetValue());
  // Runs after the test button has been set from the network radio button, which could otherwise
  // switch it on again without a manufacturer.
  if (noManufacturer) ApplyOutputRules(kNoCutter, false);
}

void QorvikFinishingCuttingProperties::ApplyCutterClassRules(int cutterClass) {
  CQorvikFinishing_AdvancedCutting_Tab& f = *m_form;
  const auto distanceOff = [&] { EnableAll({f.m_distanceText, f.m_distance, f.m_distanceUnit}, false); };
  switch (cutterClass) {
    case 1:
      ApplyMarkOptionRules(cutterClass, true);
      ApplyOutputRules(cutterClass, false);
      EnableDistanceControls();
      break;
    case 2:
    case 6:
      ApplyMarkOptionRules(cutterClass, false);
      ApplyOutputRules(cutterClass, false);
      distanceOff();
      break;
    // The one numbered class that does not call ApplyOutputRules, so its network output stays as
    // RefreshControlStates left it.
    case 3:
      ApplyMarkOptionRules(cutterClass, true);
      DisableRelativePlacement();
      EnableDistanceControls();
      break;
    case 4:
      ApplyMarkOptionRules(cutterClass, true);
      ApplyOutputRules(cutterClass, false);
      DisableRelativePlacement();
      EnableDistanceControls();
      break;
    case 7:
      ApplyMarkOptionRules(cutterClass, true);
      ApplyOutputRules(cutterClass, false);
      DisableRelativePlacement();
      distanceOff();
      break;
    // Other classes lose both output ways, but the radio selection and the stored output type stay
    // as they are.
    default:
      ApplyMarkOptionRules(kNoCutter, true);
      EnableAll({f.m_exportPath, f.m_folder, f.m_ipNetwork, f.m_portText, f.m_address, f.m_port, f.m_test}, false);
      distanceOff();
      break;
  }
}

void QorvikFinishingCuttingProperties::EnableDistanceControls() {
  CQorvikFinishing_AdvancedCutting_Tab& f = *m_form;
  EnableAll({f.m_distanceText, f.m_distance, f.m_distanceUnit}, m_adapter.HasPrepareITXML() == 0);
}

void QorvikFinishingCuttingProperties::DisableRelativePlacement() {
  CQorvikFinishing_AdvancedCutting_Tab& f = *m_form;
  EnableAll({f.m_numberOfMarks, f.m_countX, f.m_countY}, false);
}

// The flag can only switch the cut server box off; false leaves it as it was and does not enable
// it.
void QorvikFinishingCuttingProperties::ApplyMarkOptionRules(int cutterClass, bool disableSendToCutServer) {
  CQorvikFinishing_AdvancedCutting_Tab& f = *m_form;
  if (disableSendToCutServer) f.m_sendToCutServer->Disable();
  f.m_betweenLayoutElements->Enable(cutterClass == 1 || cutterClass == 3 || cutterClass == 4);
  // Class 3 loses the whole group and then gets most of it back: the counts, their radio button
  // and the tinted background stay off.
  if (cutterClass != 1 && cutterClass != 4) {
    EnableAll({f.m_numberOfMarks, f.m_countX, f.m_countY, f.m_minimalDistance, f.m_repeatHorizontal,
               f.m_repeatVertical, f.m_repeatUnit, f.m_colourText, f.m_colour, f.m_tintedBackground, f.m_bleedText,
               f.m_bleed, f.m_bleedUnit, f.m_cutImage, f.m_addFrame},
              false);
    if (cutterClass == 3)
      EnableAll({f.m_minimalDistance, f.m_repeatHorizontal, f.m_repeatVertical, f.m_repeatUnit, f.m_colourText,
                 f.m_colour, f.m_bleedText, f.m_bleed, f.m_bleedUnit, f.m_cutImage, f.m_addFrame},
                true);
  }
  if (cutterClass != 4) return;
  f.m_cutImage->Disable();
  // The class-4 models with exceptions of their own.
  const int modelId = m_adapter.GetCutterModelId();
  if (finishing::HasCutImageOption(modelId)) f.m_cutImage->Enable();
  if (!finishing::HasHorizontalMinimalDistance(modelId)) f.m_repeatHorizontal->Disable();
}

// For a numbered class the export path stays usable. If the network way is withdrawn while
// selected, the selection moves to the export path. Setting a wxRadioButton in code sends no
// event, so OnExportPathSelected does not run and the output type is written here, again only
// during StoreCutterLimits.
void QorvikFinishingCuttingProperties::ApplyOutputRules(int cutterClass, bool enable) {
  CQorvikFinishing_AdvancedCutting_Tab& f = *m_form;
  if (cutterClass == kNoCutter) {
    EnableAll({f.m_exportPath, f.m_folder, f.m_ipNetwork, f.m_portText, f.m_address, f.m_port, f.m_test}, enable);
    f.m_choose->Enable(enable && m_adapter.IsLocalServer());
    return;
  }
  EnableAll({f.m_ipNetwork, f.m_portText, f.m_address, f.m_port, f.m_test}, enable);
  if (!enable && f.m_ipNetwork->GetValue()) {
    f.m_exportPath->SetValue(true);
    if (m_storingCutterLimits) m_adapter.SetZCCOutputType(0);
  }
}
