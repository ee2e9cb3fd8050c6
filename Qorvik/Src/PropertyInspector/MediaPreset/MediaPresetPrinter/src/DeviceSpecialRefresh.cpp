// The refresh of the special settings page: every row from the media preset and from the
// capability lists of the printer connected to it. A row the printer does not support is hidden.
#include <algorithm>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <wx/statline.h>
#include <wx/stattext.h>

#include "Adapter/QorvikMediaPrinterOptionsAdapter.h"
#include "CustomControl/Button.h"
#include "CustomControl/ChoiceEllipsis.h"
#include "CustomControl/Labels.h"
#include "HelperClass/UnitConverter.h"
#include "Localization/TranslationDictionary.h"
#include "DeviceSpecialShared.h"
#include "MediaPresetPrinter/DeviceSpecialProperties.h"
#include "MediaPresetPrinter/SpecialPageForm.h"
#include "PrinterSpecial/QorvikHPL25500Data.h"
#include "PrinterSpecial/SpecialTabOption.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace {

// Rebuilds the special settings page for the current ticket. UpdateProperties is the entry; it
// hands over to UpdateAllRows, which walks the sections from top to bottom. The section methods
// ask an adapter, made from the ticket id, whether the printer has an option, load the stored
// value into the controls and return whether the row applies. UpdateAllRows collects these
// answers, so that a notice appears when nothing on the page applies. Within a section the whole
// sizer is shown or hidden first and single rows are corrected afterwards; reversing that order
// would bring unsupported rows back.
constexpr int kManufacturerWithBarAndRtl = 19;

void ShowSizer(wxSizer* sizer, bool show) { sizer->ShowItems(show); }

void ShowWindows(const std::vector<wxWindow*>& windows, bool show) {
  for (wxWindow* window : windows) window->Show(show);
}

}  // namespace

// The ticket is set on m_l25500Data first, because UpdateAllRows loads the L25500 rows when that
// model is connected. Enabling the tree also has to come before the rows: they switch controls off
// by themselves, for example the bar lengths while UseValue is not 1, and a later enabling pass
// would undo that.
void DeviceSpecialProperties::UpdateProperties() {
  m_l25500Data->SetTicket(GetTicketType(), GetTicketId());
  EnablePanelTree(this, this, true);
  UpdateAllRows();
}

// Fills one choice from the printer's list for a named option and reports whether the list has
// entries. An empty list leaves the choice cleared and hidden; labels and the surrounding sizer
// are left to the caller.
bool DeviceSpecialProperties::UpdateOptionChoiceRow(const wxString& option, int startDefault, const wxString& key,
                                                    int keyDefault, int unsetValue, wxChoice* choice) {
  QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
  int start = 0;
  int count = 0;
  // startDefault seeds the value handed to FindOptionByName, and what is in optionDefault after
  // that call replaces an unset setting below.
  int optionDefault = startDefault;
  adapter.FindOptionByName(start, count, optionDefault, option);
  choice->Clear();
  if (count <= 0) {
    choice->Hide();
    return false;
  }
  int stored = adapter.GetIntByKey(key, keyDefault);
  // unsetValue is the stored number that means no choice was made. With "Dryer/EndOfPlot" both
  // keyDefault and unsetValue are 2, so a missing key reads as 2 and is then replaced by the
  // option's default.
  if (stored == unsetValue) stored = optionDefault;
  FillPrinterOptionChoice(count, start, choice, stored);
  choice->Show();
  return true;
}

// Runs the sections in page order and ends with the steps that depend on finished rows: the
// no-options notice, the layout and the media source check. A new section should pass its result
// through row(), or a printer with just that section would also get the notice.
void DeviceSpecialProperties::UpdateAllRows() {
  CQorvik_SpecialPage_5_0* const f = m_form;
  m_controlsReady.exchange(false);
  std::vector<wxString> plugins;
  std::vector<int> heaterTypes;
  bool isL25500 = false;
  {
    QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
    adapter.GetFeatureRectanglePluginIDs(plugins);
    adapter.GetHeaterTypes(heaterTypes);
    isL25500 = adapter.IsHP25500Model();
  }
  bool shown = false;
  // Records that something applies and passes the flag through, so a call can sit inside
  // ShowSizer. The argument is evaluated before the lambda runs, so the section method is carried
  // out even when shown is already true.
  const auto row = [&shown](bool rowShown) {
    shown = shown || rowShown;
    return rowShown;
  };

  const bool bar = UpdatePrintHeadControlBar();
  ShowSizer(f->m_patchSectionSizer, bar);
  // The result of this row is not counted separately. It depends on the same manufacturer id as
  // the print head control bar, whose flag goes into row() below.
  UpdateRtlPreviewRow();

  ShowSizer(f->m_heaterSectionSizer, !heaterTypes.empty());
  UpdateHeaterControls(true);
  row(!heaterTypes.empty() || bar || !plugins.empty());

  row(UpdateCuttingRows());
  ShowSizer(f->m_calibIntervalSectionSizer, false);
  row(UpdatePaperSuctionRows());
  ShowSizer(f->m_outputTraySectionSizer,
            row(UpdateOptionChoiceRow("Output Tray", 0, "Output/Prn/Specific/OutputUnit", 0, 0, f->m_outputTrayChoice)));
  row(UpdateDuplexRows());

  bool rollTape = false;
  {
    QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
    rollTape = HasOption(adapter, 138);
  }
  // The section is shown before its rows are loaded, because UpdateRollAndTapeRows sets the media
  // type choice's own visibility and enabled states and leaves the sizer alone.
  ShowSizer(f->m_rollTapeSectionSizer, rollTape);
  if (rollTape) row(UpdateRollAndTapeRows());

  row(UpdateDryerRows());
  row(UpdatePrintModeRows(false));

  {
    QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
    // The button's visibility is taken as found here. If it is shown it counts as a row, and it
    // can be pressed only while the ticket has a calibration, that is an EPL id other than -1.
    if (f->m_eplResetButton->IsShown()) {
      row(true);
      f->m_eplResetButton->Enable(adapter.GetEPLID() != -1);
    }
    // The L25500 gets the calibrate section even without option 692. The button inside still needs
    // at least one supported media type, so the section can be visible with its button disabled.
    const bool calibrate = HasOption(adapter, 692) || isL25500;
    ShowSizer(f->m_calibrateSectionSizer, row(calibrate));
    if (calibrate) {
      std::vector<int> mediaTypes;
      adapter.GetSupportedMediaTypeIDs(mediaTypes);
      f->m_calibrateButton->Enable(!mediaTypes.empty());
    }
  }

  ShowSizer(f->m_autoCorrectionSectionSizer,
            row(UpdateOptionChoiceRow("Autocorrection", 0, "Output/Prn/Specific/AutoCorrection", 0, 0,
                                      f->m_autoCorrectionModeChoice)));
  ShowSizer(f->m_dryEndSectionSizer, row(UpdateOptionChoiceRow("Dry End of Plot", 2, "Output/Prn/Specific/Dryer/EndOfPlot",
                                                               2, 2, f->m_dryEndModeChoice)));
  {
    QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
    int start = 0;
    int count = 0;
    int optionDefault = 0;
    adapter.FindOptionByName(start, count, optionDefault, "Printing Speed");
    if (count > 0) {
      const int speed = adapter.GetIntByKey("Output/Prn/Specific/PrintSpeed", 0);
      // A stored speed of 0 counts as not set and is shown as 10; a stored 25 is shown as 25. The
      // replacement affects the spin control, not the ticket.
      f->m_printSpeedSpin->SetValue(speed == 0 ? 10 : speed);
    }
    ShowSizer(f->m_printSpeedSectionSizer, row(count > 0));
  }

  m_controlsReady.exchange(false);
  row(UpdateBorderlessRow());

  {
    const bool method = UpdateOptionChoiceRow("Output Method", -1, "Output/Prn/Specific/OutputMethod/Mode", -1, -1,
                                              f->m_outputMethodModeChoice);
    if (method)
      f->m_outputMethodSaveBeforePrintingCheck->SetValue(
          QorvikMediaSpecialSettingsAdapter(GetTicketId()).GetIntByKey("Output/Prn/Specific/OutputMethod/SaveData", 0) != 0);
    ShowSizer(f->m_outputMethodSectionSizer, row(method));
  }
  ShowSizer(f->m_glossyEnhancerSectionSizer,
            row(UpdateOptionChoiceRow("Glossy Enhancer", -1, "Output/Prn/Specific/GlossyEnhancer", -1, -1,
                                      f->m_glossyEnhancerModeChoice)));
  {
    QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
    int start = 0;
    int count = 0;
    int optionDefault = 0;
    adapter.FindOptionByName(start, count, optionDefault, "Extra Passes");
    if (count > 0) f->m_extraPassesEnableCheck->SetValue(adapter.GetIntByKey("Output/Prn/Specific/ExtraPasses", 0) != 0);
    ShowSizer(f->m_extraPassesSectionSizer, row(count > 0));
  }
  // The result is kept in a member because UpdateInkOrderDependencies reads it: without an ink
  // order row, that method treats all ink sections as usable.
  m_hasInkOrderRow =
      UpdateOptionChoiceRow("Ink order", 0, "Output/Prn/Specific/InkUsage/Order", 0, 0, f->m_inkUsageInkOrderChoice);
  ShowSizer(f->m_inkUsageSectionSizer, row(m_hasInkOrderRow));

  row(UpdateCmykPassesRow());

  row(UpdateCmykInkPrinting());
  row(UpdateWhiteInkPrinting());
  row(UpdateClearInkPrinting());
  row(UpdateMetallicInkPrinting());
  row(UpdatePrimerInkPrinting());
  row(UpdatePrintingLayers());
  // This has to follow the white and clear ink sections, since it reads their print mode, matte
  // mode and spread values to decide which of their controls are enabled.
  if (m_hasInkOrderRow) UpdateInkOrderDependencies();

  ShowSizer(f->m_calibValueSectionSizer,
            row(UpdateOptionChoiceRow("Calibration Value", -1, "Output/Prn/Specific/Calibration/Value", -1, -1,
                                      f->m_calibValueChoice)));

  const bool contour = UpdateContourCuttingMode();
  ShowSizer(f->m_contourCutSectionSizer, row(contour));
  // Showing the section sizer makes both the title and the printer check box visible. This call
  // then leaves one of the two, so it must come after ShowSizer.
  if (contour) HandlePrinterContourCuttingCheckBoxSupport();

  row(UpdatePrintPositionRows());

  {
    QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
    const bool optimisation = HasOption(adapter, 90);
    if (optimisation) FillOutputOptimizationChoice(f->m_outputOptimizationModeChoice);
    ShowSizer(f->m_outputOptimizationSectionSizer, row(optimisation));
  }

  if (isL25500) {
    LoadL25500Rows();
    ShowL25500Rows(true);
    row(true);
  } else {
    ShowL25500Rows(false);
  }

  row(UpdateWarmUpRow());
  row(LoadOptionTabs());

  // Shown is complete only after the option tabs have reported, so the notice is decided here. It
  // appears when no call to row() received true.
  ShowSizer(f->m_noOptionsSectionSizer, !shown);

  // The sizer is laid out with the final visibilities first; FitInside then adapts the scrollable
  // area to the result. In the opposite order the scroll range would still reflect the previous
  // set of rows.
  f->m_mainSizer->Layout();
  FitInside();
  UpdateCuttingByMediaSource();
  m_controlsReady.exchange(true);
}

// Loads the bar's values if the manufacturer id matches and returns whether it did. On a mismatch
// the controls keep their former content, and the caller hides the section.
bool DeviceSpecialProperties::UpdatePrintHeadControlBar() {
  CQorvik_SpecialPage_5_0* const f = m_form;
  QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
  if (adapter.GetManufacturerID() != kManufacturerWithBarAndRtl) return false;
  const bool use = adapter.GetIntByKey("Output/Prn/Specific/PrintHeadCtrlBar/UseValue", 0) == 1;
  f->m_patchHeadControlBarCheck->SetValue(use);
  for (wxWindow* window : std::vector<wxWindow*>{f->m_patchSize1Spin, f->m_patchSize2Spin, f->m_patchDistanceSpin,
                                                 f->m_patchPlacementChoice, f->m_patchSize1UnitLabel,
                                                 f->m_patchSize2UnitLabel, f->m_patchDistanceUnitLabel})
    window->Enable(use);
  const UnitConverter& units = GetUnitConverter();
  // The lengths are read as millimetres and converted to the unit the user works in. The unit
  // labels further down come from the same converter, so number and unit stay in step.
  f->m_patchSize1Spin->SetValue(
      units.ConvertToCurrent(adapter.GetDoubleByKey("Output/Prn/Specific/PrintHeadCtrlBar/BarSize", 5.0), UNIT_MM));
  f->m_patchSize2Spin->SetValue(
      units.ConvertToCurrent(adapter.GetDoubleByKey("Output/Prn/Specific/PrintHeadCtrlBar/Gap", 0), UNIT_MM));
  f->m_patchDistanceSpin->SetValue(
      units.ConvertToCurrent(adapter.GetDoubleByKey("Output/Prn/Specific/PrintHeadCtrlBar/JobDistance", 5.0), UNIT_MM));
  f->m_patchPlacementChoice->SetSelection(adapter.GetIntByKey("Output/Prn/Specific/PrintHeadCtrlBar/Placement", 2));
  // The unit labels name the unit the lengths are shown in.
  for (wxWindow* label : {f->m_patchSize1UnitLabel, f->m_patchSize2UnitLabel, f->m_patchDistanceUnitLabel})
    label->SetLabel(units.GetUnitName());
  return true;
}

// Shows the preview section for the same manufacturer as the control bar. The connected port can
// override the stored setting: one port type ticks the box and locks it, another unlocks it, and
// remaining port types leave the enabled state as it was.
void DeviceSpecialProperties::UpdateRtlPreviewRow() {
  CQorvik_SpecialPage_5_0* const f = m_form;
  QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
  const bool rtl = adapter.GetManufacturerID() == kManufacturerWithBarAndRtl;
  if (rtl) {
    wxCheckBox* const gif = f->m_rtlPreviewCreateGifPreviewsCheck;
    gif->SetValue(adapter.GetIntByKey("Output/Prn/Specific/RTLPreviewCreation", 0) == 1);
    const int portType = adapter.GetConnectedPortType();
    if (portType == kPortTypeLocksGifPreview) {
      gif->SetValue(true);
      gif->Disable();
    } else if (portType == kPortTypeUnlocksGifPreview) {
      gif->Enable();
    }
  }
  ShowSizer(f->m_rtlPreviewSectionSizer, rtl);
}

// Three independent options share one section, which is shown if at least one exists. The cutting
// mode is left out for the HP 25500 even if the printer lists it, while method and vertical line
// are still looked up.
bool DeviceSpecialProperties::UpdateCuttingRows() {
  CQorvik_SpecialPage_5_0* const f = m_form;
  bool mode = false;
  {
    QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
    if (!adapter.IsHP25500Model())
      mode = UpdateOptionChoiceRow("Cutting", -1, "Output/Prn/Cutting/Mode", -1, -1, f->m_cuttingModeChoice);
  }
  const bool method = UpdateOptionChoiceRow("Cutting method", 0, "Output/Prn/Cutting/Method", 0, 0, f->m_cuttingMethodChoice);
  QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
  int start = 0;
  int count = 0;
  int optionDefault = 0;
  adapter.FindOptionByName(start, count, optionDefault, "Print vertical line");
  const bool line = count > 0;
  if (line) f->m_cuttingVerticalLineCheck->SetValue(adapter.GetIntByKey("Output/Prn/Specific/VerticalLine", 0) == 1);
  const bool any = mode || method || line;
  ShowSizer(f->m_cuttingSectionSizer, any);
  // The sizer call above shows all its items, so the parts are now set one by one. If just the
  // vertical line is supported, mode and method with their labels are hidden again here.
  ShowWindows({f->m_cuttingModeLabel, f->m_cuttingModeChoice}, mode);
  ShowWindows({f->m_cuttingMethodLabel, f->m_cuttingMethodChoice}, method);
  f->m_cuttingVerticalLineCheck->Show(line);
  if (any) f->m_cuttingSectionSizer->Layout();
  return any;
}

// The same setting can be listed under two option names. "Paper suction" is tried first and
// "Vacuum" second; the name that was found serves for filling the choice and for the label, while
// both store to VacuumPower.
bool DeviceSpecialProperties::UpdatePaperSuctionRows() {
  CQorvik_SpecialPage_5_0* const f = m_form;
  QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
  wxString option = "Paper suction";
  int start = 0;
  int count = 0;
  int optionDefault = 0;
  adapter.FindOptionByName(start, count, optionDefault, option);
  if (count <= 0) {
    option = "Vacuum";
    optionDefault = 0;
    adapter.FindOptionByName(start, count, optionDefault, option);
  }
  bool suction = false;
  if (!adapter.IsHP25500Model()) suction = UpdateOptionChoiceRow(option, 0, "Output/Prn/Media/Spec/VacuumPower", 0, 0,
                                                                 f->m_paperSuctionChoice);
  if (suction) f->m_paperSuctionLabel->SetLabel(TranslateKey(option));
  const bool passmask = HasOption(adapter, 674);
  // The default of option 674 applies when the ticket holds no value. With a default of 1 and no
  // stored key the box is ticked, while a stored 0 clears it.
  if (passmask)
    f->m_paperOptimizedPassmaskCheck->SetValue(
        adapter.GetIntByKey("Output/Prn/Specific/PrintOptimizedPassmask", adapter.GetOptionDefault(674, 0)) != 0);
  ShowSizer(f->m_paperSectionSizer, suction || passmask);
  ShowWindows({f->m_paperSuctionLabel, f->m_paperSuctionChoice}, suction);
  f->m_paperOptimizedPassmaskCheck->Show(passmask);
  return suction || passmask;
}

// Loads the duplex mode and two alignment offsets, any of which may be missing. The table ties an
// option name and a key to the controls of a row, so label, spin and unit are shown or hidden
// together.
bool DeviceSpecialProperties::UpdateDuplexRows() {
  CQorvik_SpecialPage_5_0* const f = m_form;
  const bool mode = UpdateOptionChoiceRow("Duplex", 0, "Output/Prn/Duplex/Mode", 0, 0, f->m_duplexModeChoice);
  // The spin ranges have to be current before the loop below, which clamps the values to GetMin
  // and GetMax.
  UpdateDuplexAdjustmentRanges();
  QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
  const UnitConverter& units = GetUnitConverter();
  const struct {
    const char* option;
    const char* key;
    wxSpinCtrlDbl* spin;
    std::vector<wxWindow*> windows;
  } rows[] = {
      {"Horizontal Duplex Adjustment", "Output/Prn/Duplex/AlignX", f->m_duplexHorizontalAdjustSpin,
       {f->m_duplexHorizontalAdjustLabel, f->m_duplexHorizontalAdjustSpin, f->m_duplexHorizontalAdjustUnitLabel}},
      {"Vertical Duplex Adjustment", "Output/Prn/Duplex/AlignY", f->m_duplexVerticalAdjustSpin,
       {f->m_duplexVerticalAdjustLabel, f->m_duplexVerticalAdjustSpin, f->m_duplexVerticalAdjustUnitLabel}},
  };
  bool adjust[2] = {false, false};
  for (int i = 0; i < 2; ++i) {
    int start = 0;
    int count = 0;
    double optionDefault = 0;
    adapter.FindOptionByName(start, count, optionDefault, rows[i].option);
    adjust[i] = count > 0;
    if (!adjust[i]) continue;
    double value = adapter.GetDoubleByKey(rows[i].key, 0);
    // Zero is treated as not set and gives way to the option's default. Clamping follows the unit
    // conversion because the spin limits are in display units: with millimetres shown, a stored 0,
    // a default of 1.5 and a maximum of 1, the spin gets 1.
    if (value == 0) value = optionDefault;
    value = std::clamp(units.ConvertToCurrent(value, UNIT_MM), rows[i].spin->GetMin(), rows[i].spin->GetMax());
    rows[i].spin->SetValue(value);
  }
  const bool any = mode || adjust[0] || adjust[1];
  ShowSizer(f->m_duplexSectionSizer, any);
  ShowWindows({f->m_duplexModeLabel, f->m_duplexModeChoice}, mode);
  for (int i = 0; i < 2; ++i) ShowWindows(rows[i].windows, adjust[i]);
  return any;
}

// The drying time is looked up as "Dry time" and, failing that, as "AutoCut Drying time". Both
// variants use the same spin control and the same key; the label tells the user which one the
// printer has.
bool DeviceSpecialProperties::UpdateDryerRows() {
  CQorvik_SpecialPage_5_0* const f = m_form;
  const bool mode = UpdateOptionChoiceRow("Dryer control", 0, "Output/Prn/Specific/Dryer/Control", 0, 0, f->m_dryerModeChoice);
  QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
  int start = 0;
  int count = 0;
  int optionDefault = 0;
  adapter.FindOptionByName(start, count, optionDefault, "Dry time");
  bool autoCut = false;
  if (count <= 0) {
    adapter.FindOptionByName(start, count, optionDefault, "AutoCut Drying time");
    autoCut = count > 0;
  }
  const bool time = count > 0;
  if (time) {
    f->m_dryerTimeSpin->SetValue(adapter.GetDoubleByKey("Output/Prn/Specific/Dryer/Time", 0));
    f->m_dryerTimeLabel->SetLabel(TranslateKey(autoCut ? "AutoCut Drying time" : "Printer Dryer/Dry Time"));
  }
  ShowSizer(f->m_dryerSectionSizer, mode || time);
  ShowWindows({f->m_dryerModeLabel, f->m_dryerModeChoice}, mode);
  ShowWindows({f->m_dryerTimeLabel, f->m_dryerTimeSpin, f->m_dryerTimeUnitLabel}, time);
  return mode || time;
}

// UpdateAllRows calls this only when option 138 exists, so the result is true without a further
// check. The Active flag governs whether text, copies and media type can be edited; their values
// are loaded either way.
bool DeviceSpecialProperties::UpdateRollAndTapeRows() {
  CQorvik_SpecialPage_5_0* const f = m_form;
  const bool mediaType = UpdateOptionChoiceRow("RollTapeMediatype", -1, "Output/Prn/Specific/RollAndTape/MediaType", -1,
                                               -1, f->m_rollTapeMediaTypeChoice);
  // UpdateOptionChoiceRow hides the choice when the printer lists no media types. Here it stays
  // visible, empty in that case, so the row keeps its shape.
  f->m_rollTapeMediaTypeChoice->Show(true);
  (void)mediaType;
  QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
  wxString text = adapter.GetStringByKey("Output/Prn/Specific/RollAndTape/Text", wxString());
  if (text.empty()) text = "<Job_Title>";
  // ChangeValue sets the text without sending a text event, unlike SetValue, so loading the row is
  // not mistaken for typing by the user.
  f->m_rollTapeText->ChangeValue(text);
  f->m_rollTapeText->SetToolTip(text);
  const bool active = adapter.GetIntByKey("Output/Prn/Specific/RollAndTape/Active", 0) != 0;
  f->m_rollTapeEnableCheck->SetValue(active);
  for (wxWindow* window : std::vector<wxWindow*>{f->m_rollTapeText, f->m_rollTapeCopiesChoice, f->m_rollTapeMediaTypeChoice})
    window->Enable(active);
  FillRollAndTapeCopiesChoice();
  return true;
}

void DeviceSpecialProperties::FillRollAndTapeCopiesChoice() {
  wxChoice* const copies = m_form->m_rollTapeCopiesChoice;
  copies->Clear();
  copies->Append(TranslateKey(wxString::Format("%i", 1)), new ChoiceItemData(1));
  copies->SetSelection(0);
}

// Requires option 86; without it the controls are left alone and the caller hides the section.
bool DeviceSpecialProperties::UpdateContourCuttingMode() {
  CQorvik_SpecialPage_5_0* const f = m_form;
  QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
  if (!HasOption(adapter, 86)) return false;
  wxChoice* const mode = f->m_contourCutModeChoice;
  // The entries carry the operation itself, as plain client data.
  mode->Clear();
  // These entries use untyped client data, unlike the choices filled with ChoiceItemData. A
  // wxWidgets control cannot mix the two kinds, so an entry added later has to use the same form.
  mode->Append(TranslateKey("Print"), reinterpret_cast<void*>(static_cast<wxIntPtr>(0)));
  mode->Append(TranslateKey("kPrintAndCut"), reinterpret_cast<void*>(static_cast<wxIntPtr>(2)));
  mode->Append(TranslateKey("kCutOnly"), reinterpret_cast<void*>(static_cast<wxIntPtr>(1)));
  const int operation = adapter.GetIntByKey("Output/PrintTagOperation", 0);
  // The entries stand in the order 0, 2, 1, so index and operation differ: a stored 2 selects
  // index 1. Values other than 0 and 2 select the last entry, which carries 1.
  mode->SetSelection(operation == 0 ? 0 : operation == 2 ? 1 : 2);
  f->m_contourCutCutMarksCheck->SetValue(adapter.GetIntByKey("ContourCutting/PrintAndCutDeviceHandlesCutMarks", 0) == 1);
  return true;
}

// Without option 15 the remembered value is reset, so nothing remains from a previous printer.
// With the option present the value is loaded in both cases, but the row is visible only if the
// option's default is 0.
bool DeviceSpecialProperties::UpdateBorderlessRow() {
  CQorvik_SpecialPage_5_0* const f = m_form;
  QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
  const int index = adapter.FindOptionIndex(15);
  if (index < 0) {
    m_borderlessValue = false;
    f->m_borderlessCheck->SetValue(false);
    ShowSizer(f->m_borderlessSectionSizer, false);
    return false;
  }
  const bool visible = adapter.GetOptionDefault(15, 0) == 0;
  m_borderlessValue = adapter.GetIntByKey("Output/Prn/Specific/NoMargin", 0) != 0;
  f->m_borderlessCheck->SetValue(m_borderlessValue);
  m_controlsReady.exchange(true);
  ShowSizer(f->m_borderlessSectionSizer, visible);
  return visible;
}

bool DeviceSpecialProperties::UpdateCmykPassesRow() {
  CQorvik_SpecialPage_5_0* const f = m_form;
  QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
  const bool passes = HasOption(adapter, 378);
  // The upper limit comes from option 673, separate from option 378 that decides the visibility.
  // The range is set before the value, because a spin control limits values to its current range.
  f->m_cmykPassesPassesSpin->SetRange(1, adapter.GetOptionDefault(673, 3));
  f->m_cmykPassesPassesSpin->SetValue(adapter.GetIntByKey("Output/Prn/Specific/CMYK/Passes", 1));
  ShowSizer(f->m_cmykPassesSectionSizer, passes);
  return passes;
}

bool DeviceSpecialProperties::UpdatePrintPositionRows() {
  CQorvik_SpecialPage_5_0* const f = m_form;
  QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
  const bool afterPrint = HasOption(adapter, 92);
  const bool afterCut = HasOption(adapter, 93);
  // With option 86 the contour cutting section already has a check box for this key. The one here
  // serves printers that have option 87 alone, so the setting does not appear twice.
  const bool cutMarks = HasOption(adapter, 87) && !HasOption(adapter, 86);
  if (afterPrint)
    f->m_printPositionReturnAfterPrintCheck->SetValue(adapter.GetIntByKey("Output/Prn/Specific/ReturnToOriginAfterPrint", 0) == 1);
  if (afterCut)
    f->m_printPositionReturnAfterCutCheck->SetValue(adapter.GetIntByKey("Output/Prn/Specific/ReturnToOriginAfterCut", 0) == 1);
  if (cutMarks)
    f->m_printPositionCutMarksCheck->SetValue(adapter.GetIntByKey("ContourCutting/PrintAndCutDeviceHandlesCutMarks", 0) == 1);
  const bool any = afterPrint || afterCut || cutMarks;
  ShowSizer(f->m_printPositionSectionSizer, any);
  ShowSizer(f->m_printPositionReturnAfterPrintSizer, afterPrint);
  ShowSizer(f->m_printPositionReturnAfterCutSizer, afterCut);
  ShowSizer(f->m_printPositionCutMarksSizer, cutMarks);
  return any;
}

bool DeviceSpecialProperties::UpdateWarmUpRow() {
  CQorvik_SpecialPage_5_0* const f = m_form;
  QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
  const bool warmUp = HasOption(adapter, 117);
  ShowSizer(f->m_warmUpSectionSizer, warmUp);
  ShowWindows({f->m_warmUpTitleLabel, f->m_warmUpLine, f->m_warmUpButton, f->m_warmUpStatusLabel}, warmUp);
  return warmUp;
}

// Loads the additional tabs for the ticket and reports whether one of them has something to offer.
// A tab whose Load fails is hidden and does not stop the others.
bool DeviceSpecialProperties::LoadOptionTabs() {
  bool any = false;
  for (const auto& [tab, sizer] : m_optionTabs) {
    if (tab->Load(GetTicketType(), GetTicketId())) {
      // The controls are built the first time a tab loads; the filled sizer is the sign that this
      // has happened. Later refreshes skip the step, so the tab is not added twice, and go on to
      // InitializeDataMembers.
      if (sizer->GetItemCount() == 0) {
        tab->CreateControls();
        sizer->Add(tab, 0, wxEXPAND | wxRIGHT, 5);
      }
      tab->InitializeDataMembers();
      sizer->ShowItems(true);
      any = true;
    } else {
      // A tab that has never loaded is not in the sizer yet, so hiding the sizer's items would not
      // reach it. It is therefore hidden directly as well.
      tab->Hide();
      sizer->ShowItems(false);
    }
  }
  return any;
}
