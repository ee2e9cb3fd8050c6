// The printing-layers summary of the special settings page: the ink rows' values go to the
// windowless summary, or, for printers that list the layers of each print mode, to the
// print-mode layer check whose outcome fills the label and the layering control.
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "Adapter/QorvikMediaPrinterOptionsAdapter.h"
#include "CustomControl/Button.h"
#include "CustomControl/ChoiceEllipsis.h"
#include "CustomControl/Labels.h"
#include "MediaPresetPrinter/DeviceSpecialProperties.h"
#include "MediaPresetPrinter/LayeringCtrl.h"
#include "MediaPresetPrinter/PrintLayerSummary.h"
#include "MediaPresetPrinter/PrintModeLayerCheck.h"
#include "MediaPresetPrinter/SpecialPageForm.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace {

// Collects what the ink controls hold and turns it into the printing-layers text.
// UpdatePrintingLayerSummary is the entry: it either builds the text itself or, when option 691
// exists, passes on to CheckPrintModeLayers and from there to ShowPrintModeLayerResult. Both paths
// read the controls through ReadLayerSummaryInputs, so they work from the same snapshot. The
// m_has...Layer flags must be set beforehand, because they decide which controls are read. The
// preset receives the compacted text only when writeToPreset is set.
int SpinValue(const wxSpinCtrlDbl* spin) { return static_cast<int>(spin->GetValue()); }

}  // namespace

// Takes a snapshot of the ink controls. A section whose flag is off is not read, so its fields
// keep the defaults of PrintLayerSummaryInputs, apart from the direction, which is set for each
// ink up front.
PrintLayerSummaryInputs DeviceSpecialProperties::ReadLayerSummaryInputs() {
  CQorvik_SpecialPage_5_0* const f = m_form;
  PrintLayerSummaryInputs in;
  QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
  // Bidirectional printing counts as 0 and anything else as 1. Each ink starts with this value, so
  // one without a section still carries a usable direction; the sections below replace it with
  // their own choice.
  const int general = adapter.IsPrintBidirectional() ? 0 : 1;
  in.generalDirection = general;
  in.cmykDirection = in.whiteDirection = in.clearDirection = in.metallicDirection = in.primerDirection = general;
  in.hasCmyk = m_hasCmykLayer;
  in.hasWhite = m_hasWhiteLayer;
  in.hasClear = m_hasClearLayer;
  in.hasMetallic = m_hasMetallicLayer;
  in.hasPrimer = m_hasPrimerLayer;
  if (m_hasCmykLayer) {
    in.cmykMode = GetOptionValue(f->m_cmykPrintModeChoice);
    in.cmykPasses = SpinValue(f->m_cmykPassesSpin);
    in.cmykDirection = GetOptionValue(f->m_cmykDirectionChoice);
    in.sameLayer = f->m_cmykSameLayerCheck->GetValue();
    in.postCure = f->m_cmykPostCureEmptyLayerCheck->GetValue();
  }
  if (m_hasWhiteLayer) {
    in.whiteMode = GetOptionValue(f->m_whitePrintModeChoice);
    in.whitePasses = SpinValue(f->m_whitePassesSpin);
    in.whiteDoubleHeads = GetOptionValue(f->m_whiteDoubleHeadsChoice);
    in.whiteOrder = GetOptionValue(f->m_whiteOrderChoice);
    in.additionalWhiteMode = GetOptionValue(f->m_whiteAdditionalChoice);
    in.additionalWhitePasses = SpinValue(f->m_whiteAdditionalPassesSpin);
    in.whiteDirection = GetOptionValue(f->m_whiteDirectionChoice);
  }
  if (m_hasClearLayer) {
    in.matteMode = GetOptionValue(f->m_clearMatteModeChoice);
    in.mattePasses = SpinValue(f->m_clearMattePassesSpin);
    in.glossMode = GetOptionValue(f->m_clearGlossModeChoice);
    in.glossPasses = SpinValue(f->m_clearGlossPassesSpin);
    in.embossMode = GetOptionValue(f->m_clearEmbossModeChoice);
    in.embossOnColor = f->m_clearEmbossEmbossOnColorRadio->GetValue();
    in.embossOnWhite = f->m_clearEmbossEmbossOnWhiteRadio->GetValue();
    in.embossMattePasses = SpinValue(f->m_clearEmbossMattePassesSpin);
    in.embossMatteCoverage = SpinValue(f->m_clearEmbossMatteCoverageSpin);
    in.embossGlossPasses = SpinValue(f->m_clearEmbossGlossPassesSpin);
    in.embossGlossCoverage = SpinValue(f->m_clearEmbossGlossCoverageSpin);
    in.clearDoubleHeads = GetOptionValue(f->m_clearDoubleHeadsChoice);
    in.clearDirection = GetOptionValue(f->m_clearDirectionChoice);
  }
  if (m_hasMetallicLayer) {
    in.metallicMode = GetOptionValue(f->m_metallicPrintModeChoice);
    in.metallicPasses = SpinValue(f->m_metallicPassesSpin);
    in.metallicOrder = GetOptionValue(f->m_metallicOrderChoice);
    in.metallicDirection = GetOptionValue(f->m_metallicDirectionChoice);
  }
  if (m_hasPrimerLayer) {
    in.primerMode = GetOptionValue(f->m_primerPrintModeChoice);
    in.primerPasses = SpinValue(f->m_primerPassesSpin);
    in.primerOrder = GetOptionValue(f->m_primerOrderChoice);
    in.primerDirection = GetOptionValue(f->m_primerDirectionChoice);
  }
  in.modelId = adapter.GetPrinterModelID();
  adapter.GetRipResolution(in.resolutionX, in.resolutionY);
  in.printQuality = adapter.GetPrintQuality();
  return in;
}

// Returns false when no ink layer is present, and then leaves both label and preset untouched.
// Otherwise it returns true, whichever of the two paths did the work.
bool DeviceSpecialProperties::UpdatePrintingLayerSummary(bool writeToPreset) {
  if (!m_hasCmykLayer && !m_hasWhiteLayer && !m_hasClearLayer && !m_hasMetallicLayer && !m_hasPrimerLayer) return false;
  if (QorvikMediaSpecialSettingsAdapter(GetTicketId()).FindOptionIndex(691) != -1) {
    CheckPrintModeLayers(writeToPreset);
    return true;
  }
  const wxString text = BuildPrintingLayerSummary(ReadLayerSummaryInputs());
  wxStaticText* const label = m_form->m_layersSummaryLabel;
  label->SetLabel(text);
  // Wrap breaks the text the label holds at that moment, so it has to follow SetLabel. The local
  // text keeps its unwrapped form, and that is what goes to the preset below.
  label->Wrap(450);
  if (writeToPreset) QorvikMediaSpecialSettingsAdapter(GetTicketId()).SetProcessingLayers(CompactProcessingLayers(text));
  return true;
}

// Gathers the printer's print modes and the ink snapshot into one input, runs the free function of
// the same name on it and passes the outcome on for display.
void DeviceSpecialProperties::CheckPrintModeLayers(bool writeToPreset) {
  const CQorvik_SpecialPage_5_0* const f = m_form;
  PrintModeLayerInputs in;
  // Filled inside the block but declared outside it: the pair selects the print modes for the
  // resolution here and is needed again by the layering control at the end.
  double x = 0, y = 0;
  {
    QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
    in.ticketId = GetTicketId();
    adapter.GetPrintResolution(x, y);
    std::vector<wxString> colors;
    adapter.GetColorNames(colors);
    // Only the first colour name is used; with an empty list colorName keeps its default.
    if (!colors.empty()) in.colorName = colors.front();
    in.values = adapter.GetPrintModeValues();
    in.names = adapter.GetPrintModeNames();
    in.layerTexts = adapter.GetPrintModeLayerNames();
    in.quality = adapter.GetResolvedPrintQuality();
    in.modesForResolution = adapter.GetPrintModesForResolution(x, y);
  }
  const PrintLayerSummaryInputs s = ReadLayerSummaryInputs();
  WantedLayerInputs& w = in.layers;
  w.hasCmyk = s.hasCmyk;
  w.hasWhite = s.hasWhite;
  w.hasClear = s.hasClear;
  w.hasMetallic = s.hasMetallic;
  w.hasPrimer = s.hasPrimer;
  w.cmykMode = s.cmykMode;
  w.whiteMode = s.whiteMode;
  w.additionalWhiteMode = s.additionalWhiteMode;
  w.whiteOrder = s.whiteOrder;
  w.clearMatteMode = s.matteMode;
  w.clearGlossMode = s.glossMode;
  w.clearEmbossMode = s.embossMode;
  w.embossOnColor = s.embossOnColor ? 1 : 0;
  w.embossOnWhite = s.embossOnWhite ? 1 : 0;
  w.embossMattePasses = s.embossMattePasses;
  w.embossGlossPasses = s.embossGlossPasses;
  w.metallicMode = s.metallicMode;
  w.metallicOrder = s.metallicOrder;
  w.primerMode = s.primerMode;
  w.primerOrder = s.primerOrder;
  // The separate-layer boxes count whether or not their sections are shown.
  InkLayerValues& v = in.inks;
  v.cmykSameLayer = s.sameLayer;
  v.cmykPasses = s.cmykPasses;
  v.cmykDirection = s.cmykDirection;
  v.whiteSeparateLayer = f->m_whiteSeparateLayerCheck->GetValue();
  v.whiteDoubleHeads = s.whiteDoubleHeads;
  v.whitePasses = s.whitePasses;
  v.whiteDirection = s.whiteDirection;
  v.metallicSeparateLayer = f->m_metallicSeparateLayerCheck->GetValue();
  v.metallicPasses = s.metallicPasses;
  v.metallicDirection = s.metallicDirection;
  v.clearSeparateLayer = f->m_clearSeparateLayerCheck->GetValue();
  v.clearDoubleHeads = s.clearDoubleHeads;
  v.mattePasses = s.mattePasses;
  v.clearDirection = s.clearDirection;
  v.primerSeparateLayer = f->m_primerSeparateLayerCheck->GetValue();
  v.primerPasses = s.primerPasses;
  v.primerDirection = s.primerDirection;
  // Stricter than the postCure value of the snapshot: the box must be visible as well as ticked,
  // so a tick left in a hidden box does not add a layer.
  in.postCure = m_hasCmykLayer && f->m_cmykPostCureEmptyLayerCheck->IsShown() &&
                f->m_cmykPostCureEmptyLayerCheck->GetValue();

  // The leading :: is required. Without it the name would resolve to this member, which takes a
  // bool.
  const PrintModeLayerOutcome outcome = ::CheckPrintModeLayers(in);
  ShowPrintModeLayerResult(outcome.results, outcome.mirrored, outcome.mix, x, y, outcome.currentPrintModeId,
                           writeToPreset);
}

// Offers the results to the layering control first and uses the label for what remains. The label
// ends up with the full text if the control made no rows, with the mixed-layers info if it did and
// there is some, and empty otherwise.
void DeviceSpecialProperties::ShowPrintModeLayerResult(const std::vector<PrintLayerResult>& results, bool mirrored,
                                                       const std::vector<int>& mix, double resolutionX,
                                                       double resolutionY, int printModeId, bool writeToPreset) {
  const wxString text = FormatLayerResults(results, mirrored);
  const wxString info = FormatMixedLayersInfo(mix, mirrored);
  bool useText = true;
  // The control is created on demand and stays once it exists, so the pointer alone does not tell
  // whether the current printer has option 699; both are tested.
  if (m_layeringCtrl && QorvikMediaSpecialSettingsAdapter(GetTicketId()).FindOptionIndex(699) >= 0) {
    std::vector<LayerEntry> layers;
    for (const PrintLayerResult& result : results) {
      LayerEntry layer;
      layer.master = result.isColorLayer;
      layer.layerId = result.layerId;
      layer.printModeId = result.printModeId;
      layer.label = result.text;
      for (const auto& [id, choice] : result.alternatives) layer.printModes[id] = {choice.name, choice.label};
      layers.push_back(layer);
    }
    // The rows are built or shown from these layers, so they must be set before the call below.
    m_layeringCtrl->SetLayers(layers, resolutionX, resolutionY, printModeId);
    // A refresh that only shows the preset leaves its layer keys to the next save.
    const bool rows = writeToPreset ? m_layeringCtrl->BuildLayerRows(4) : m_layeringCtrl->ShowLayerRows(4);
    // Without rows useText stays true and the label takes over, so the result is still visible.
    if (rows) useText = false;
  }
  wxStaticText* const label = m_form->m_layersSummaryLabel;
  // Emptied first, because the last branch below sets no text and would otherwise leave the
  // previous result standing.
  label->SetLabel(wxString());
  bool wrap = true;
  if (useText) {
    // An earlier call may have left the label grey for the mixed-layers info, so the page's own
    // colour is put back for the full text.
    label->SetForegroundColour(GetForegroundColour());
    label->SetLabel(text);
  } else if (!info.empty()) {
    label->SetForegroundColour(wxColour(96, 96, 96));
    label->SetLabel(info);
  } else {
    wrap = false;
  }
  if (wrap) label->Wrap(900);
  // Saves the full text even when the label shows only the info or nothing, so the stored layers
  // do not depend on which display was chosen.
  if (writeToPreset) QorvikMediaSpecialSettingsAdapter(GetTicketId()).SetProcessingLayers(CompactProcessingLayers(text));
}
