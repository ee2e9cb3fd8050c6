// The ink sections of the special settings page: CMYK, white, clear, metallic and primer, each
// row shown as far as the connected printer offers it, and the layer flags the printing-layer
// summary reads.
#include <climits>
#include <vector>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "Adapter/QorvikMediaPrinterOptionsAdapter.h"
#include "CustomControl/ChoiceEllipsis.h"
#include "CustomControl/Labels.h"
#include "Localization/TranslationDictionary.h"
#include "DeviceSpecialShared.h"
#include "MediaPresetPrinter/DeviceSpecialProperties.h"
#include "MediaPresetPrinter/SpecialPageForm.h"
#include "Quillet/Quillet.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace {

// A stored value is never replaced by the option's default.
constexpr int kNoReplacement = INT_MIN;
// The form has six order radios, three rows of two. Further entries of the printer's option have
// no radio to go to and are left out.
constexpr int kMaxWhiteOrderEntries = 6;

// Shows the row's sizer with the row; true when shown.
bool ShowRow(wxSizer* sizer, bool show) {
  sizer->ShowItems(show);
  // Handing the flag back lets a caller set the visibility and add the row to its running "any row
  // shown" result in one statement.
  return show;
}

// The English sentence is itself the translation key. It is kept in one place because the matte
// and the emboss picture use the same tooltip.
const wxString& HeadHeightWarning() {
  static const wxString key =
      "Warning: adjust the printer's head height to prevent the print head from colliding with the ink or media";
  return key;
}

}  // namespace

// An option addressed by id: fills the choice from its entries, selecting the stored value.
bool DeviceSpecialProperties::UpdateOptionRangeRow(bool listed, int start, int count, const wxString& key,
                                                   int keyDefault, wxChoice* choice) {
  // Cleared before the checks, so a printer without this option does not keep the entries of the
  // one shown before. Callers must not rely on a selected value after a false return.
  choice->Clear();
  if (!listed || count <= 0) return false;
  FillPrinterOptionChoice(count, start, choice, QorvikMediaSpecialSettingsAdapter(GetTicketId()).GetIntByKey(key, keyDefault));
  choice->Show();
  return true;
}

// Index 0 is the entry for no correction and becomes the selection, so the choice has a valid
// selection even when there are no correction files.
void DeviceSpecialProperties::FillLinearizationChoice(wxChoice* choice) {
  choice->Clear();
  choice->Append(TranslateKey("kNone"));
  wxArrayString names;
  GetVisualCorrectionFileNames(names);
  for (const wxString& name : names) choice->Append(name);
  choice->SetSelection(0);
}

// Returns whether the section has a row to show. Like the other ink sections it first shows
// everything, then lets each row hide itself, and finally hides the whole section if no row was
// counted. The layer flag is reset first and set only when the printer offers a CMYK mode.
bool DeviceSpecialProperties::UpdateCmykInkPrinting() {
  CQorvik_SpecialPage_5_0* const f = m_form;
  m_hasCmykLayer = false;
  // Every row shows unless its rule below hides it.
  f->m_cmykSectionSizer->ShowItems(true);
  const bool mode = UpdateOptionChoiceRow("CMYK mode", 0, "Output/Prn/Specific/CMYK/Mode", 0, 0, f->m_cmykPrintModeChoice);
  QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
  bool any = ShowRow(f->m_cmykPrintModeSizer, mode);
  if (mode) {
    m_hasCmykLayer = true;
    // Mode 2 is off for CMYK, the same value as kCmykModeOff in the change handlers; the two must
    // stay in step, or loading and changing would enable different rows.
    const bool on = GetOptionValue(f->m_cmykPrintModeChoice) != 2;
    // Option 673 gives the highest number of passes, with 3 handed in as the fallback. The white,
    // metallic and primer sections limit their passes the same way.
    f->m_cmykPassesSpin->SetRange(1, adapter.GetOptionDefault(673, 3));
    f->m_cmykPassesSpin->SetValue(adapter.GetIntByKey("Output/Prn/Specific/CMYK/Passes", 1));
    f->m_cmykCoverageSpin->SetValue(adapter.GetIntByKey("Output/Prn/Specific/CMYK/Coverage", 100));
    EnableAll({f->m_cmykPassesLabel, f->m_cmykPassesSpin, f->m_cmykCoverageLabel, f->m_cmykCoverageSpin,
               f->m_cmykCoverageUnitLabel},
              on);
  }
  f->m_cmykPassesGrid->ShowItems(mode);
  // The row call stands to the left of "|| any" on purpose. Written the other way round, the
  // operator would stop as soon as an earlier row was shown, and this row would be neither filled
  // nor hidden.
  any = ShowRow(f->m_cmykDirectionSizer, UpdateOptionChoiceRow("CMYK print direction", 2,
                                                               "Output/Prn/Specific/CMYK/PrintDirection", 2, 2,
                                                               f->m_cmykDirectionChoice)) ||
        any;
  const bool same = HasOption(adapter, 676);
  if (same) f->m_cmykSameLayerCheck->SetValue(adapter.GetIntByKey("Output/Prn/Specific/CMYK/InksInSameLayer", 1) != 0);
  any = ShowRow(f->m_cmykSameLayerSizer, same) || any;
  const bool postCure = HasOption(adapter, 681);
  if (postCure)
    f->m_cmykPostCureEmptyLayerCheck->SetValue(adapter.GetIntByKey("Output/Prn/Specific/CMYK/PostCureLayer", 0) != 0);
  any = ShowRow(f->m_cmykPostCureEmptyLayerSizer, postCure) || any;
  // Hiding the section takes its title and every remaining item with it, so it must come after the
  // last row has been decided.
  if (!any) f->m_cmykSectionSizer->ShowItems(false);
  return any;
}

// Loads the white section from the ticket and the printer's options. Most rows depend on the print
// mode, so the mode choice is filled first and its value is then used to enable or disable the
// others. The layer flag comes from the passes option further down, not from the mode.
bool DeviceSpecialProperties::UpdateWhiteInkPrinting() {
  QTRACE_SCOPE();
  CQorvik_SpecialPage_5_0* const f = m_form;
  m_hasWhiteLayer = false;
  // Every row shows unless its rule below hides it.
  f->m_whiteSectionSizer->ShowItems(true);
  bool any = false;

  f->m_whitePrintModeLabel->SetLabel(TranslateKey("Print mode"));
  const bool mode = UpdateOptionChoiceRow("Print mode", 0, "Output/Prn/Specific/White/Mode", 0, kNoReplacement,
                                          f->m_whitePrintModeChoice);
  any = ShowRow(f->m_whitePrintModeSizer, mode) || any;
  f->m_whitePrintModeLabel->Show(mode);
  QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
  // Without a mode row nothing could switch white back on, so the dependent rows then count as
  // active. With the row, mode 3 is the off value.
  const bool on = !mode || GetOptionValue(f->m_whitePrintModeChoice) != 3;
  EnableAll({f->m_whiteInkCoverageChoice, f->m_whiteInkCoverageLabel, f->m_whiteSpreadChokeLabel,
             f->m_whiteSpreadChokeSpin, f->m_whiteSpreadChokeUnitLabel, f->m_whiteLayerOrderLabel,
             f->m_whiteLayerOrder1ColorOnWhiteRadio, f->m_whiteLayerOrder1WhiteOnColorRadio,
             f->m_whiteLayerOrder2ColorOnWhiteRadio, f->m_whiteLayerOrder2WhiteOnColorRadio,
             f->m_whiteLayerOrder3ColorOnWhiteRadio, f->m_whiteLayerOrder3WhiteOnColorRadio,
             f->m_whiteControlStrip1Check, f->m_whiteControlStrip2Check},
            on);
  const double radius = adapter.GetDoubleByKey("Output/Prn/Specific/White/SpreadAndChokeRadiusMM", 0);
  f->m_whiteSpreadChokeSpin->SetValue(radius);
  wxChoice* const shape = f->m_whiteEdgeShapeChoice;
  shape->Clear();
  shape->Append(TranslateKey("Round"), new ChoiceItemData(1));
  shape->Append(TranslateKey("Square"), new ChoiceItemData(2));
  // The shape is read as a double and truncated. 2 selects Square at index 1; other values, such
  // as 0 or 3, fall back to Round at index 0.
  const int brush = static_cast<int>(adapter.GetDoubleByKey("Output/Prn/Specific/White/SpreadAndChokeBrushShape", 1.0));
  shape->SetSelection(brush == 2 ? 1 : 0);
  // Same rule as ApplyWhiteModeRule: the shape needs an active mode and a radius other than 0. A
  // radius of 0.5 enables it, 0 disables it.
  EnableAll({f->m_whiteEdgeShapeLabel, shape}, on && radius != 0);
  // Spread and choke belong to the print-mode row.
  ShowRow(f->m_whiteSpreadChokeSizer, mode);
  ShowRow(f->m_whiteEdgeShapeSizer, mode);

  any = UpdateWhiteLayerOrderRadios() || any;

  f->m_whiteInkCoverageLabel->SetLabel(TranslateKey("White ink coverage"));
  const bool level = UpdateOptionChoiceRow("White ink coverage", 100, "Output/Prn/Specific/White/Level", -1, -1,
                                           f->m_whiteInkCoverageChoice);
  any = ShowRow(f->m_whiteInkCoverageSizer, level) || any;

  any = ShowRow(f->m_whiteTintingSizer, UpdateTintedWhite()) || any;
  any = ShowRow(f->m_whiteOpacitySizer, UpdateOpacitySimulation()) || any;
  // Has to come after the enabling by mode above: UpdateControlStripWhite sets the two boxes again
  // under its own stricter rule, and the later call decides.
  any = ShowRow(f->m_whiteControlStripsSizer, UpdateControlStripWhite()) || any;

  const bool passes = HasOption(adapter, 656);
  if (passes) {
    // The printing-layer summary takes white as a layer only when the printer has passes to set
    // for it; a print mode alone does not set the flag.
    m_hasWhiteLayer = true;
    f->m_whitePassesSpin->SetRange(1, adapter.GetOptionDefault(673, 3));
    f->m_whitePassesSpin->SetValue(adapter.GetIntByKey("Output/Prn/Specific/White/Passes", 1));
    f->m_whiteCoverageSpin->SetRange(1, adapter.GetOptionDefault(675, 100));
    f->m_whiteCoverageSpin->SetValue(adapter.GetIntByKey("Output/Prn/Specific/White/Coverage", 100));
    EnableAll({f->m_whitePassesLabel, f->m_whitePassesSpin, f->m_whiteCoverageLabel, f->m_whiteCoverageSpin,
               f->m_whiteCoverageUnitLabel},
              on);
  }
  any = ShowRow(f->m_whitePassesGrid, passes) || any;

  const bool heads = UpdateOptionChoiceRow("White double heads", 0, "Output/Prn/Specific/White/DoubleHeads", 0, 0,
                                           f->m_whiteDoubleHeadsChoice);
  // Set after the choice has been filled, so that the white mode has the last word on whether it
  // is enabled.
  f->m_whiteDoubleHeadsChoice->Enable(on);
  any = ShowRow(f->m_whiteDoubleHeadsSizer, heads) || any;

  wxChoice* const order = f->m_whiteOrderChoice;
  const bool orderRow =
      UpdateOptionChoiceRow("White printing order", 0, "Output/Prn/Specific/White/Order", 0, 0, order);
  if (orderRow) {
    // Changing an entry's text may disturb the selection on some platforms, so it is remembered
    // before the loop and put back afterwards.
    const int selection = order->GetSelection();
    for (unsigned i = 0; i < order->GetCount(); ++i) {
      const auto* data = dynamic_cast<const ChoiceItemData*>(order->GetClientObject(i));
      // The entry is recognised by its value 1, not by its position, because the printer's option
      // decides the order. Entries without item data are left as they are.
      if (data && data->value == 1) order->SetString(i, order->GetString(i) + " (" + TranslateKey("mirrored") + ")");
    }
    order->SetSelection(selection);
  }
  EnableAll({f->m_whiteOrderLabel, order}, on);
  any = ShowRow(f->m_whiteOrderSizer, orderRow) || any;

  const bool opacity = UpdateOptionChoiceRow("Print white opacity", 3, "Output/Prn/Specific/White/OpacityMode", 3, 3,
                                             f->m_whiteAdditionalChoice);
  if (opacity) {
    f->m_whiteAdditionalPassesSpin->SetValue(adapter.GetIntByKey("Output/Prn/Specific/White/OpacityPasses", 1));
    f->m_whiteAdditionalCoverageSpin->SetValue(adapter.GetIntByKey("Output/Prn/Specific/White/OpacityCoverage", 5));
    // These fields follow the opacity choice's own mode, where 3 is off, and not the white print
    // mode. Case 10168 of ApplyRowRules repeats the rule when the choice changes.
    EnableAll({f->m_whiteAdditionalPassesLabel, f->m_whiteAdditionalPassesSpin, f->m_whiteAdditionalCoverageLabel,
               f->m_whiteAdditionalCoverageSpin, f->m_whiteAdditionalCoverageUnitLabel},
              GetOptionValue(f->m_whiteAdditionalChoice) != 3);
  }
  any = ShowRow(f->m_whiteAdditionalSizer, opacity) || any;

  any = ShowRow(f->m_whiteDirectionSizer,
                UpdateOptionChoiceRow("White print direction", 2, "Output/Prn/Specific/White/PrintDirection", 2, 2,
                                      f->m_whiteDirectionChoice)) ||
        any;
  const bool linearization = HasOption(adapter, 677);
  if (linearization) FillLinearizationChoice(f->m_whiteLinearizationChoice);
  any = ShowRow(f->m_whiteLinearizationSizer, linearization) || any;

  const bool separate = HasOption(adapter, 687);
  // A ticket without its own value takes the printer's default for option 687, and 0 if there is
  // none.
  if (separate)
    f->m_whiteSeparateLayerCheck->SetValue(
        adapter.GetIntByKey("Output/Prn/Specific/White/SeparateLayer", adapter.GetOptionDefault(687, 0)) != 0);
  // The row is not counted in "any": a separate-layer box alone does not keep the section visible.
  // The clear, metallic and primer sections treat theirs the same way.
  ShowRow(f->m_whiteSeparateLayerSizer, separate);
  if (!any) f->m_whiteSectionSizer->ShowItems(false);
  return any;
}

// Labels the order radios from the printer's option, selects the stored order and returns whether
// there is a real choice, meaning at least two entries. It also rebuilds the map
// OnWhiteLayerOrderSelected uses to turn a clicked radio back into a value, so both must agree on
// the radio ids.
bool DeviceSpecialProperties::UpdateWhiteLayerOrderRadios() {
  CQorvik_SpecialPage_5_0* const f = m_form;
  // Cleared first, so no value of a previously shown printer can be stored through a radio that
  // now means something else.
  m_whiteOrderIndexByValue.clear();
  QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
  int start = 0;
  int count = 0;
  int optionDefault = 0;
  adapter.FindOptionByName(start, count, optionDefault, "Printing Order");
  const int used = std::min(count, kMaxWhiteOrderEntries);
  for (int i = 0; i < used; ++i) {
    // The key is the value kept in the ticket and the mapped number is the radio's index. If two
    // entries had the same value, the later one would win and the earlier radio would find no
    // value to store.
    m_whiteOrderIndexByValue[adapter.GetOptionSupValue1(start + i)] = i;
    if (wxWindow* radio = f->FindWindow(kFirstWhiteOrderRadio + i))
      radio->SetLabel(TranslateKey(adapter.GetOptionSupName(start + i)));
  }
  const int stored = adapter.GetIntByKey("Output/Prn/Specific/White/Order", 0);
  // A stored -1 means no order is set, and the radios then keep their state.
  if (!m_whiteOrderIndexByValue.empty() && stored != -1) {
    const auto it = m_whiteOrderIndexByValue.find(stored);
    // A stored value the printer doesn't list falls back to the first radio. With the values 0, 1
    // and 4, a stored 4 selects index 2 and a stored 7 selects index 0.
    const int index = it == m_whiteOrderIndexByValue.end() ? 0 : it->second;
    if (auto* radio = dynamic_cast<wxRadioButton*>(f->FindWindow(kFirstWhiteOrderRadio + index))) radio->SetValue(true);
  }
  f->m_whiteLayerOrderSizer->ShowItems(count >= 2);
  f->m_whiteLayerOrderLabel->Show(count >= 2);
  f->m_whiteLayerOrder1RowSizer->ShowItems(count >= 2);
  f->m_whiteLayerOrder2RowSizer->ShowItems(count >= 3);
  f->m_whiteLayerOrder3RowSizer->ShowItems(count >= 5);
  // Showing a row's sizer shows both of its radios, so the single radios are corrected afterwards;
  // the order matters. With 3 entries the second row appears and its right-hand radio is hidden
  // again. With 5 the same happens in the third row.
  f->m_whiteLayerOrder2ColorOnWhiteRadio->Show(count > 2);
  f->m_whiteLayerOrder2WhiteOnColorRadio->Show(count > 3);
  f->m_whiteLayerOrder3ColorOnWhiteRadio->Show(count > 4);
  f->m_whiteLayerOrder3WhiteOnColorRadio->Show(count > 5);
  return count >= 2;
}

// Returns false without touching the spins when the printer lacks option 91; the caller then hides
// the row.
bool DeviceSpecialProperties::UpdateTintedWhite() {
  CQorvik_SpecialPage_5_0* const f = m_form;
  QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
  if (!HasOption(adapter, 91)) return false;
  const int maximum = OptionMaximum("Tinted White");
  const struct {
    wxSpinCtrlDbl* spin;
    const char* key;
  } spins[] = {{f->m_whiteTintingCSpin, "Output/WhiteColor/C"},
               {f->m_whiteTintingMSpin, "Output/WhiteColor/M"},
               {f->m_whiteTintingYSpin, "Output/WhiteColor/Y"},
               {f->m_whiteTintingKSpin, "Output/WhiteColor/K"}};
  for (const auto& s : spins) {
    // All four inks share one upper limit, taken from the printer's option, and the range is set
    // before the value is loaded.
    s.spin->SetRange(0, maximum);
    s.spin->SetValue(adapter.GetDoubleByKey(s.key, 0));
  }
  return true;
}

// The limit is the second supplementary value of the option's first entry, cut to a whole number.
// A missing option and an explicit -1 both mean 100, while a value of 80 is returned as 80.
int DeviceSpecialProperties::OptionMaximum(const wxString& option) {
  QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
  int start = 0;
  int count = 0;
  int optionDefault = 0;
  adapter.FindOptionByName(start, count, optionDefault, option);
  const int maximum = count > 0 ? static_cast<int>(adapter.GetOptionSupValue2(start)) : -1;
  return maximum == -1 ? 100 : maximum;
}

bool DeviceSpecialProperties::UpdateOpacitySimulation() {
  CQorvik_SpecialPage_5_0* const f = m_form;
  QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
  if (!HasOption(adapter, 95)) return false;
  f->m_whiteOpacitySpin->SetRange(0, OptionMaximum("Opacity Simulation"));
  // White mode 2 leaves no opacity to simulate here, so the field is disabled but still shows the
  // stored value. The mode is read from the ticket, not from the choice.
  f->m_whiteOpacitySpin->Enable(adapter.GetIntByKey("Output/Prn/Specific/White/Mode", 0) != 2);
  f->m_whiteOpacitySpin->SetValue(adapter.GetDoubleByKey("Output/WhiteOpacitySim", 0));
  return true;
}

bool DeviceSpecialProperties::UpdateControlStripWhite() {
  CQorvik_SpecialPage_5_0* const f = m_form;
  QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
  if (!HasOption(adapter, 96)) return false;
  const int mode = adapter.GetIntByKey("Output/Prn/Specific/White/Mode", 0);
  // Stricter than the general rule for white rows, which disables only at mode 3: the strips are
  // also unavailable at mode 2. The mode comes from the ticket.
  EnableAll({f->m_whiteControlStrip1Check, f->m_whiteControlStrip2Check}, mode != 2 && mode != 3);
  int first = 0;
  int second = 0;
  adapter.GetControlStripWhite(first, second);
  // Only an exact 1 ticks a box; any other stored number leaves it clear. Both variables start at
  // 0.
  f->m_whiteControlStrip1Check->SetValue(first == 1);
  f->m_whiteControlStrip2Check->SetValue(second == 1);
  return true;
}

// Loads the clear section. Matte, gloss and emboss each have a mode with passes and coverage of
// their own, and the double-heads choice near the end depends on the matte and emboss results, so
// those two are kept in local variables until then.
bool DeviceSpecialProperties::UpdateClearInkPrinting() {
  CQorvik_SpecialPage_5_0* const f = m_form;
  m_hasClearLayer = false;
  // Every row shows unless its rule below hides it.
  f->m_clearSectionSizer->ShowItems(true);
  bool any = false;
  QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
  const int maxPasses = adapter.GetOptionDefault(673, 3);
  const int maxCoverage = adapter.GetOptionDefault(675, 100);
  {
    int start = 0, count = 0;
    const bool listed = adapter.FindOption61Range(start, count);
    any = ShowRow(f->m_clearPrintModeSizer, UpdateOptionRangeRow(listed, start, count, "Output/Prn/Specific/Clear/Mode",
                                                                 -1, f->m_clearPrintModeChoice)) ||
          any;
  }
  {
    int start = 0, count = 0;
    const bool surface = adapter.FindOption101Range(start, count);
    if (surface) {
      const int value = adapter.GetIntByKey("Output/Prn/Specific/Clear/Surface", 0);
      wxRadioButton* const radios[] = {f->m_clearSurfaceGlossyRadio, f->m_clearSurfaceMatteRadio,
                                       f->m_clearSurfaceEmbossedRadio};
      // The stored number is used as an array index, so it is checked first. Values outside 0 to 2
      // leave the radios as they are.
      if (value >= 0 && value <= 2) radios[value]->SetValue(true);
    }
    any = ShowRow(f->m_clearSurfaceSizer, surface) || any;
  }
  any = ShowRow(f->m_clearCoverageSizer, UpdateOptionChoiceRow("Clear ink coverage", 0, "Output/Prn/Specific/Clear/Level",
                                                               0, 0, f->m_clearCoverageChoice)) ||
        any;

  const bool matte = UpdateOptionChoiceRow("Clear matte mode", 0, "Output/Prn/Specific/Clear/Matte/Mode", 0,
                                           kNoReplacement, f->m_clearMatteModeChoice);
  // Mode 3 with no passes is the off state. Starting from it makes a printer without matte rows
  // count as off in the double-heads rule below.
  int matteMode = 3;
  int mattePasses = 0;
  if (matte) {
    m_hasClearLayer = true;
    matteMode = GetOptionValue(f->m_clearMatteModeChoice);
    mattePasses = adapter.GetIntByKey("Output/Prn/Specific/Clear/Matte/Passes", 1);
    f->m_clearMattePassesSpin->SetValue(mattePasses);
    f->m_clearMatteCoverageSpin->SetRange(1, maxCoverage);
    f->m_clearMatteCoverageSpin->SetValue(
        adapter.GetIntByKey("Output/Prn/Specific/Clear/Matte/Coverage", maxCoverage == 100 ? 40 : 100));
    f->m_clearMattePassesBitmap->SetToolTip(TranslateKey(HeadHeightWarning()));
    f->m_clearMattePassesBitmap->Show(matteMode != 3 && mattePasses > 4);
    EnableAll({f->m_clearMattePassesLabel, f->m_clearMattePassesSpin, f->m_clearMatteCoverageLabel,
               f->m_clearMatteCoverageSpin, f->m_clearMatteCoverageUnitLabel},
              matteMode != 3);
  }
  any = ShowRow(f->m_clearMatteModeSizer, matte) || any;
  f->m_clearMattePassesGrid->ShowItems(matte);
  // Showing the grid's items also shows the warning picture inside it, whatever was set above, so
  // the picture's own condition is applied again after the grid.
  if (matte) f->m_clearMattePassesBitmap->Show(matteMode != 3 && mattePasses > 4);

  const bool gloss = UpdateOptionChoiceRow("Clear gloss mode", 4, "Output/Prn/Specific/Clear/Gloss/Mode", 4, 4,
                                           f->m_clearGlossModeChoice);
  if (gloss) {
    f->m_clearGlossPassesSpin->SetValue(adapter.GetIntByKey("Output/Prn/Specific/Clear/Gloss/Passes", 1));
    f->m_clearGlossCoverageSpin->SetRange(1, maxCoverage);
    f->m_clearGlossCoverageSpin->SetValue(adapter.GetIntByKey("Output/Prn/Specific/Clear/Gloss/Coverage", 40));
    EnableAll({f->m_clearGlossPassesLabel, f->m_clearGlossPassesSpin, f->m_clearGlossCoverageLabel,
               f->m_clearGlossCoverageSpin, f->m_clearGlossCoverageUnitLabel},
              GetOptionValue(f->m_clearGlossModeChoice) != 3);
  }
  any = ShowRow(f->m_clearGlossModeSizer, gloss) || any;
  f->m_clearGlossPassesGrid->ShowItems(gloss);
  // Must follow the line that shows the grid, because that would bring back the passes row which
  // this call hides for printers with option 670.
  if (gloss) LayOutGlossPasses(HasOption(adapter, 670));

  const bool emboss = UpdateOptionChoiceRow("Clear emboss mode", 3, "Output/Prn/Specific/Clear/Emboss/Mode", 3,
                                            kNoReplacement, f->m_clearEmbossModeChoice);
  // As for matte, these starting values stand for off when the printer offers no emboss mode.
  int embossMode = 3;
  int embossMattePasses = 0;
  if (emboss) {
    embossMode = GetOptionValue(f->m_clearEmbossModeChoice);
    (adapter.GetIntByKey("Output/Prn/Specific/Clear/Emboss/OnColor", 0) == 1 ? f->m_clearEmbossEmbossOnColorRadio
                                                                             : f->m_clearEmbossColorOnEmbossRadio)
        ->SetValue(true);
    (adapter.GetIntByKey("Output/Prn/Specific/Clear/Emboss/OnWhite", 0) == 1 ? f->m_clearEmbossEmbossOnWhiteRadio
                                                                             : f->m_clearEmbossWhiteOnEmbossRadio)
        ->SetValue(true);
    embossMattePasses = adapter.GetIntByKey("Output/Prn/Specific/Clear/Emboss/MattePasses", 4);
    // Unlike the other layers, emboss passes start at 0: embossing without matte passes is allowed
    // and counts as off in the double-heads rule.
    f->m_clearEmbossMattePassesSpin->SetRange(0, maxPasses);
    f->m_clearEmbossMattePassesSpin->SetValue(embossMattePasses);
    f->m_clearEmbossMatteCoverageSpin->SetRange(0, maxCoverage);
    f->m_clearEmbossMatteCoverageSpin->SetValue(adapter.GetIntByKey("Output/Prn/Specific/Clear/Emboss/MatteCoverage", 100));
    f->m_clearEmbossGlossPassesSpin->SetValue(adapter.GetIntByKey("Output/Prn/Specific/Clear/Emboss/GlossPasses", 1));
    f->m_clearEmbossGlossCoverageSpin->SetValue(adapter.GetIntByKey("Output/Prn/Specific/Clear/Emboss/GlossCoverage", 40));
    f->m_clearEmbossMattePassesBitmap->SetToolTip(TranslateKey(HeadHeightWarning()));
    f->m_clearEmbossNoteLabel->SetForegroundColour(wxColour(96, 96, 96));
    // Wrap breaks the note into lines of at most 900 pixels, so a long translation does not
    // stretch the page.
    f->m_clearEmbossNoteLabel->Wrap(900);
    EnableAll({f->m_clearEmbossColorOnEmbossRadio, f->m_clearEmbossEmbossOnColorRadio,
               f->m_clearEmbossWhiteOnEmbossRadio, f->m_clearEmbossEmbossOnWhiteRadio,
               f->m_clearEmbossMattePassesLabel, f->m_clearEmbossMattePassesSpin, f->m_clearEmbossGlossPassesLabel,
               f->m_clearEmbossGlossPassesSpin, f->m_clearEmbossMatteCoverageLabel, f->m_clearEmbossMatteCoverageSpin,
               f->m_clearEmbossMatteCoverageUnitLabel, f->m_clearEmbossGlossCoverageLabel,
               f->m_clearEmbossGlossCoverageSpin, f->m_clearEmbossGlossCoverageUnitLabel},
              embossMode != 3);
  }
  any = ShowRow(f->m_clearEmbossModeSizer, emboss) || any;
  // The casts bring the grids to one pointer type, which the braced list needs to deduce its
  // element type.
  for (wxSizer* grid : {static_cast<wxSizer*>(f->m_clearEmbossGrid), static_cast<wxSizer*>(f->m_clearEmbossPassesGrid),
                        static_cast<wxSizer*>(f->m_clearEmbossCoverageGrid)})
    grid->ShowItems(emboss);
  f->m_clearEmbossNoteLabel->Show(emboss);
  if (emboss) {
    // Comes after the grids are shown, since showing them would also reveal the picture. With
    // emboss on, 5 stored matte passes show it and 4 do not.
    f->m_clearEmbossMattePassesBitmap->Show(embossMode != 3 && embossMattePasses > 4);
    int start = 0, count = 0, optionDefault = 0;
    adapter.FindOptionByName(start, count, optionDefault, "White printing order");
    // Without a white printing order there is no white layer to place the emboss above or below,
    // so the two radios are hidden again after the grid has shown them.
    const bool white = count > 0;
    f->m_clearEmbossWhiteOnEmbossRadio->Show(white);
    f->m_clearEmbossEmbossOnWhiteRadio->Show(white);
  }

  const bool heads = UpdateOptionChoiceRow("Clear double heads", 0, "Output/Prn/Specific/Clear/DoubleHeads", 0, 0,
                                           f->m_clearDoubleHeadsChoice);
  // Double heads need matte or emboss to be on with at least one matte pass. Matte off and emboss
  // on with 4 passes enables the choice; emboss on with 0 passes does not.
  // ApplyClearDoubleHeadsRule takes over after a change by the user.
  f->m_clearDoubleHeadsChoice->Enable((matteMode != 3 && mattePasses > 0) || (embossMode != 3 && embossMattePasses > 0));
  any = ShowRow(f->m_clearDoubleHeadsSizer, heads) || any;
  any = ShowRow(f->m_clearDirectionSizer,
                UpdateOptionChoiceRow("Clear print direction", 2, "Output/Prn/Specific/Clear/PrintDirection", 2, 2,
                                      f->m_clearDirectionChoice)) ||
        any;
  const bool linearization = HasOption(adapter, 678);
  if (linearization) FillLinearizationChoice(f->m_clearLinearizationChoice);
  any = ShowRow(f->m_clearLinearizationSizer, linearization) || any;
  const bool separate = HasOption(adapter, 688);
  if (separate)
    f->m_clearSeparateLayerCheck->SetValue(
        adapter.GetIntByKey("Output/Prn/Specific/Clear/SeparateLayer", adapter.GetOptionDefault(688, 0)) != 0);
  ShowRow(f->m_clearSeparateLayerSizer, separate);

  // For this manufacturer the section title speaks of varnish instead of clear ink. The label of
  // the matte mode row is set to the varnish wording for every printer.
  if (adapter.GetIntByKey("Output/Prn/Printer/ManufacturerID", 0) == 10)
    f->m_clearTitleLabel->SetLabel(TranslateKey("Varnish ink printing"));
  f->m_clearMatteModeLabel->SetLabel(TranslateKey("Varnish ink mode") + ":");
  if (!any) f->m_clearSectionSizer->ShowItems(false);
  return any;
}

// With coverage only, the passes row is hidden and the grid shrinks to one column, so the coverage
// row moves to the left edge. Both directions are handled, so the layout recovers when another
// printer is chosen. It triggers no layout pass itself.
void DeviceSpecialProperties::LayOutGlossPasses(bool coverageOnly) {
  CQorvik_SpecialPage_5_0* const f = m_form;
  f->m_clearGlossPassesGrid->SetCols(coverageOnly ? 1 : 2);
  f->m_clearGlossPassesRowSizer->ShowItems(!coverageOnly);
  // GetItem returns null when the coverage row is not a direct child of the grid, and the flags
  // are then left alone.
  if (wxSizerItem* item = f->m_clearGlossPassesGrid->GetItem(f->m_clearGlossCoverageRowSizer)) {
    const int alignment = wxLEFT | wxALIGN_RIGHT;
    // Only the left border and the right alignment are cleared or set; the item's other flags are
    // kept, so repeated calls do not change it further.
    item->SetFlag(coverageOnly ? item->GetFlag() & ~alignment : item->GetFlag() | alignment);
  }
}

// Loads the metallic section in the same manner as white: the mode is filled first, and mode 3
// disables coverage, passes and order. The layer flag follows option 658, the passes, and not the
// mode.
bool DeviceSpecialProperties::UpdateMetallicInkPrinting() {
  CQorvik_SpecialPage_5_0* const f = m_form;
  m_hasMetallicLayer = false;
  // Every row shows unless its rule below hides it.
  f->m_metallicSectionSizer->ShowItems(true);
  bool any = false;
  QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
  bool mode = false;
  {
    int start = 0, count = 0;
    const bool listed = adapter.IsMetallicInkModeSupported(start, count);
    mode = UpdateOptionRangeRow(listed, start, count, "Output/Prn/Specific/Metallic/Mode", 0, f->m_metallicPrintModeChoice);
  }
  any = ShowRow(f->m_metallicPrintModeSizer, mode) || any;
  const bool on = !mode || GetOptionValue(f->m_metallicPrintModeChoice) != 3;
  {
    int start = 0, count = 0;
    const bool mixing = adapter.IsMetallicInkMixingSupported(start, count);
    // A stored 0 selects separate printing and any other value mixing with CMYK;
    // OnMetallicMixingSelected writes 0 and 1 to match.
    if (mixing)
      (adapter.GetIntByKey("Output/Prn/Specific/Metallic/Mixing", 0) == 0 ? f->m_metallicMixingSeparateRadio
                                                                          : f->m_metallicMixingWithCmykRadio)
          ->SetValue(true);
    any = ShowRow(f->m_metallicMixingSizer, mixing) || any;
  }
  const bool level = UpdateOptionChoiceRow("Metallic ink coverage", 0, "Output/Prn/Specific/Metallic/Level", 0, 0,
                                           f->m_metallicInkCoverageChoice);
  // Coverage and order are enabled or disabled even if their rows turn out hidden, so their state
  // is already right and does not depend on visibility.
  EnableAll({f->m_metallicInkCoverageLabel, f->m_metallicInkCoverageChoice}, on);
  any = ShowRow(f->m_metallicInkCoverageSizer, level) || any;
  const bool passes = HasOption(adapter, 658);
  if (passes) {
    m_hasMetallicLayer = true;
    f->m_metallicPassesSpin->SetRange(1, adapter.GetOptionDefault(673, 3));
    f->m_metallicPassesSpin->SetValue(adapter.GetIntByKey("Output/Prn/Specific/Metallic/Passes", 1));
    f->m_metallicCoverageSpin->SetRange(1, adapter.GetOptionDefault(675, 100));
    f->m_metallicCoverageSpin->SetValue(adapter.GetIntByKey("Output/Prn/Specific/Metallic/Coverage", 40));
    EnableAll({f->m_metallicPassesLabel, f->m_metallicPassesSpin, f->m_metallicCoverageLabel,
               f->m_metallicCoverageSpin, f->m_metallicCoverageUnitLabel},
              on);
  }
  any = ShowRow(f->m_metallicPassesGrid, passes) || any;
  const bool order = UpdateOptionChoiceRow("Printing order metallic", 0, "Output/Prn/Specific/Metallic/Order", 0, 0,
                                           f->m_metallicOrderChoice);
  EnableAll({f->m_metallicOrderLabel, f->m_metallicOrderChoice}, on);
  any = ShowRow(f->m_metallicOrderSizer, order) || any;
  any = ShowRow(f->m_metallicDirectionSizer,
                UpdateOptionChoiceRow("Metallic print direction", 2, "Output/Prn/Specific/Metallic/PrintDirection", 2,
                                      2, f->m_metallicDirectionChoice)) ||
        any;
  const bool linearization = HasOption(adapter, 679);
  if (linearization) FillLinearizationChoice(f->m_metallicLinearizationChoice);
  any = ShowRow(f->m_metallicLinearizationSizer, linearization) || any;
  const bool separate = HasOption(adapter, 689);
  if (separate)
    f->m_metallicSeparateLayerCheck->SetValue(
        adapter.GetIntByKey("Output/Prn/Specific/Metallic/SeparateLayer", adapter.GetOptionDefault(689, 0)) != 0);
  ShowRow(f->m_metallicSeparateLayerSizer, separate);
  if (!any) f->m_metallicSectionSizer->ShowItems(false);
  return any;
}

// Loads the primer section like the metallic one, with the layer flag tied to option 660. The
// mixing and linearization rows exist in the form but are not offered for primer.
bool DeviceSpecialProperties::UpdatePrimerInkPrinting() {
  CQorvik_SpecialPage_5_0* const f = m_form;
  m_hasPrimerLayer = false;
  // Every row shows unless its rule below hides it.
  f->m_primerSectionSizer->ShowItems(true);
  bool any = false;
  QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
  bool mode = false;
  {
    int start = 0, count = 0;
    const bool listed = adapter.IsPrimerInkModeSupported(start, count);
    mode = UpdateOptionRangeRow(listed, start, count, "Output/Prn/Specific/Primer/Mode", 0, f->m_primerPrintModeChoice);
  }
  any = ShowRow(f->m_primerPrintModeSizer, mode) || any;
  const bool on = !mode || GetOptionValue(f->m_primerPrintModeChoice) != 3;
  // Needed because showing the whole section at the start has also shown this row. It does not
  // count towards "any".
  ShowRow(f->m_primerMixingSizer, false);
  const bool level =
      UpdateOptionChoiceRow("Ink coverage", 0, "Output/Prn/Specific/Primer/Level", 0, 0, f->m_primerInkCoverageChoice);
  EnableAll({f->m_primerInkCoverageLabel, f->m_primerInkCoverageChoice}, on);
  any = ShowRow(f->m_primerInkCoverageSizer, level) || any;
  const bool passes = HasOption(adapter, 660);
  if (passes) {
    m_hasPrimerLayer = true;
    f->m_primerPassesSpin->SetRange(1, adapter.GetOptionDefault(673, 3));
    f->m_primerPassesSpin->SetValue(adapter.GetIntByKey("Output/Prn/Specific/Primer/Passes", 1));
    f->m_primerCoverageSpin->SetRange(1, adapter.GetOptionDefault(675, 100));
    f->m_primerCoverageSpin->SetValue(adapter.GetIntByKey("Output/Prn/Specific/Primer/Level", 40));
    EnableAll({f->m_primerPassesLabel, f->m_primerPassesSpin, f->m_primerCoverageLabel, f->m_primerCoverageSpin,
               f->m_primerCoverageUnitLabel},
              on);
  }
  any = ShowRow(f->m_primerPassesGrid, passes) || any;
  const bool order =
      UpdateOptionChoiceRow("Primer order", 0, "Output/Prn/Specific/Primer/Order", 0, 0, f->m_primerOrderChoice);
  EnableAll({f->m_primerOrderLabel, f->m_primerOrderChoice}, on);
  any = ShowRow(f->m_primerOrderSizer, order) || any;
  any = ShowRow(f->m_primerDirectionSizer,
                UpdateOptionChoiceRow("Primer print direction", 2, "Output/Prn/Specific/Primer/PrintDirection", 2, 2,
                                      f->m_primerDirectionChoice)) ||
        any;
  // Emptied as well as hidden, so no entry can stay selected in a row the user does not see.
  f->m_primerLinearizationChoice->Clear();
  ShowRow(f->m_primerLinearizationSizer, false);
  const bool separate = HasOption(adapter, 690);
  if (separate)
    f->m_primerSeparateLayerCheck->SetValue(
        adapter.GetIntByKey("Output/Prn/Specific/Primer/SeparateLayer", adapter.GetOptionDefault(690, 0)) != 0);
  ShowRow(f->m_primerSeparateLayerSizer, separate);
  if (!any) f->m_primerSectionSizer->ShowItems(false);
  return any;
}
