// The production adapter's view on the medium and the printer behind the ticket.
#include <algorithm>

#include <HelperClass/TextHelpers.h>
#include <Quillet/Quillet.h>

#include "Adapter/FindPrnPresetAdapter.h"
#include "Adapter/ProductionAdapter.h"
#include "Adapter/SupportedFeatureAdapter.h"
#include "Adapter/TicketTypes.h"
#include "AdapterKeys.h"

namespace {

// An A1 sheet, the size without a medium.
constexpr double kSheetHeight = 841;
constexpr double kSheetWidth = 594;
// Stands for an unbounded size where the printer is missing, belongs to a special class or has no
// size stored, so that callers comparing against it are not restricted.
constexpr double kNoLimit = 1000000;
// Upper bound applied to sheet heights only; GetPrinter_PaperWidthForSheet returns its value
// uncapped.
constexpr double kLongestSheetHeight = 100000;
constexpr double kRollLength = 3000;
constexpr int kRollFormType = 3;

// These tray numbers count as roll trays even when the printer info's tray table doesn't list them
// or lists 0 for them; IsRollPaperSelected asks the table first and this list second.
bool IsRollOnlyTray(int tray) {
  for (int roll : {9, 10, 11, 14, 18, 21})
    if (tray == roll) return true;
  return false;
}

}  // namespace

// The ticket id is used as a workflow id without checking the ticket type, so callers that may
// hold a job branch before coming here, as GetMediaSource does. The result is -1 when no preset is
// set.
int ProductionAdapter::GetMediaPresetID() {
  return GetIntValue(TT_WORKFLOW, GetTicketId(), "Workflow/MediaPresetId", -1);
}

// A job carries its own media source, while other tickets take it from the workflow's media
// preset. Either way -1 means that none is stored.
int ProductionAdapter::GetMediaSource() {
  if (GetTicketType() == TT_JOB) return GetIntValue("Output/Prn/Specific/MediaSource", -1);
  return GetIntValue(TT_MEDIAPRESET, GetMediaPresetID(), "Output/Prn/Specific/MediaSource", -1);
}

void ProductionAdapter::GetConnectedPrinterMargins(double& left, double& top) {
  // Both outputs are set before the early return, so a caller without a connected device gets 0
  // and 0.
  left = top = 0;
  const int device = ConnectedDevice();
  if (device == -1) return;
  left = GetDoubleValue(TT_OUTPUTDEVICE, device, "Output/Prn/Media/Margin/Left", 0);
  top = GetDoubleValue(TT_OUTPUTDEVICE, device, "Output/Prn/Media/Margin/Top", 0);
}

int ProductionAdapter::GetConnectedPrinterManufacturerID() {
  return GetIntValue(TT_OUTPUTDEVICE, ConnectedDevice(), "Output/Prn/Printer/ManufacturerID", -1);
}

bool ProductionAdapter::IsSpecialPrinterClass() {
  // The supported feature outranks the class: with it, even classes 5, 8 and 15 are ordinary. A
  // class that isn't stored reads as 0 and is ordinary too.
  if (SupportedFeatureAdapter().IsFeature5Supported()) return false;
  const int printerClass = GetIntValue(TT_OUTPUTDEVICE, ConnectedDevice(), "Output/Prn/Printer/Class", 0);
  return printerClass == 5 || printerClass == 8 || printerClass == 15;
}

bool ProductionAdapter::IsPrinterMissingOrSpecialClass() {
  const int device = ConnectedDevice();
  // Reading the class with -1 as default tells a missing entry from a stored class;
  // IsSpecialPrinterClass can't do that, since its own default is 0.
  if (device == -1 || GetIntValue(TT_OUTPUTDEVICE, device, "Output/Prn/Printer/Class", -1) == -1) return true;
  return IsSpecialPrinterClass();
}

void ProductionAdapter::GetConnectedPrinterPrintableArea(double& width, double& height) {
  // The sizes come from the workflow's device, the checks from the ticket's own.
  const int sizes = GetIntValue(TT_WORKFLOW, GetTicketId(), "Workflow/ConnectedPrinter/ID", -1);
  // This has to precede the size reads: such printers get the unlimited area whatever sizes and
  // margins are stored for them.
  if (IsPrinterMissingOrSpecialClass()) {
    width = height = kNoLimit;
    return;
  }
  auto value = [&](const char* key, double fallback) { return GetDoubleValue(TT_OUTPUTDEVICE, sizes, key, fallback); };
  // A width of 1000 with margins of 5 on both sides gives 990. Missing margins count as 0, and
  // without a stored width the margins are taken off kNoLimit.
  width = value("Output/Prn/Media/Size/Width", kNoLimit) -
          (value("Output/Prn/Media/Margin/Right", 0) + value("Output/Prn/Media/Margin/Left", 0));
  height = value("Output/Prn/Media/Size/Height", kNoLimit) -
           (value("Output/Prn/Media/Margin/Bottom", 0) + value("Output/Prn/Media/Margin/Top", 0));
}

// Finds the ticket that holds the printer settings: a workflow is replaced by its media preset,
// any other ticket stays as it is. presetDefault becomes the id if the workflow names no preset;
// PrinterInfoId passes 0, PrintablePaperSize -1.
void ProductionAdapter::PrinterSideTicket(int presetDefault, int& type, int& id) {
  type = GetTicketType();
  id = GetTicketId();
  if (type != TT_WORKFLOW) return;
  id = GetIntValue(TT_WORKFLOW, id, "Workflow/MediaPresetId", presetDefault);
  type = TT_MEDIAPRESET;
}

// Yields the id under which the TT_PRINTERINFO values, such as trays and spot colors, are read.
int ProductionAdapter::PrinterInfoId() {
  int type = 0, id = 0;
  PrinterSideTicket(0, type, id);
  return CFindPrnPresetAdapter(type, id).FindLinearisationIndex();
}

// Tries the ticket's own size, then the nesting sheet, then the connected device, and ends with
// the A1 sheet. Margins are subtracted only from sizes found in the ticket or the device: a job
// 600 wide with 5 left and 5 right gives 590.
double ProductionAdapter::PrintablePaperSize(bool height) {
  const char* sizeKey = height ? "Output/Prn/Media/Size/Height" : "Output/Prn/Media/Size/Width";
  const double sheet = height ? kSheetHeight : kSheetWidth;
  int type = 0, id = 0;
  PrinterSideTicket(-1, type, id);
  double size = GetDoubleValue(type, id, sizeKey, -1);
  if (size <= 0) {
    // Jobs use the nesting sheet only if their input is a nesting file; tickets of other types
    // need just the sheet mode.
    const bool nestingSide = GetTicketType() != TT_JOB || GetIntValue("Input/FileType", -1) == kNestingFileType;
    if (nestingSide && GetNestingSheetMode() == 1)
      return height ? GetNestingSheetHeight() : GetNestingSheetWidth();
    const int device = ConnectedDevice();
    if (device == -1) return sheet;
    size = GetDoubleValue(TT_OUTPUTDEVICE, device, sizeKey, -1);
    if (size == -1) return sheet;
    // Margins must come from the same record as the size, so the source is switched to the device
    // before they are read below.
    type = TT_OUTPUTDEVICE;
    id = device;
  }
  if (height)
    return size - GetDoubleValue(type, id, "Output/Prn/Media/Margin/Top", 0) -
           GetDoubleValue(type, id, "Output/Prn/Media/Margin/Bottom", 0);
  return size - GetDoubleValue(type, id, "Output/Prn/Media/Margin/Left", 0) -
         GetDoubleValue(type, id, "Output/Prn/Media/Margin/Right", 0);
}

double ProductionAdapter::GetPrintablePaperHeight() { return PrintablePaperSize(true); }
double ProductionAdapter::GetPrintablePaperWidth() { return PrintablePaperSize(false); }

// Gives the full paper size, without taking off margins as PrintablePaperSize does. Sheet mode 1
// selects the nesting sheet and wins over both the job and the device.
double ProductionAdapter::PaperSizeForSheet(int sheetMode, bool height) {
  const bool job = GetTicketType() == TT_JOB;
  // For a nesting job the stored sheet mode replaces the one the caller passed.
  if (job && GetIntValue("Input/FileType", -1) == kNestingFileType) sheetMode = GetNestingSheetMode();
  const double sheet = height ? kSheetHeight : kSheetWidth;
  if (sheetMode == 1) return height ? GetNestingSheetHeight() : GetNestingSheetWidth();
  if (job) return GetDoubleValue(height ? "Output/Prn/Media/Size/Height" : "Output/Prn/Media/Size/Width", sheet);
  const int device = ConnectedDevice();
  if (device == -1) return sheet;
  const double width = GetDoubleValue(TT_OUTPUTDEVICE, device, "Output/Prn/Media/Size/Width", -1);
  // The width is checked for height requests as well: a device without a width yields the default
  // sheet, so 841 as height even if a height is stored.
  if (width == -1) return sheet;
  if (!height) return width;
  const double size = GetDoubleValue(TT_OUTPUTDEVICE, device, "Output/Prn/Media/Size/Height", -1);
  return size == -1 ? sheet : size;
}

double ProductionAdapter::GetPrinter_PaperHeightForSheet(int sheetMode) {
  QTRACE_SCOPE();
  return std::min(PaperSizeForSheet(sheetMode, true), kLongestSheetHeight);
}

double ProductionAdapter::GetPrinter_PaperWidthForSheet(int sheetMode) {
  QTRACE_SCOPE();
  return PaperSizeForSheet(sheetMode, false);
}

// Value and Roll are parallel arrays: with values 1, 2, 3 and rolls 0, 1, 0, tray 2 gives 1. The
// loop stops at the shorter array, and an unlisted tray gives 0.
int ProductionAdapter::IsRollTray(int tray) {
  QTRACE_SCOPE();
  const int info = PrinterInfoId();
  std::vector<int> values, rolls;
  GetIntArray(TT_PRINTERINFO, info, "Output/Prn/Info/Tray/Value", values);
  GetIntArray(TT_PRINTERINFO, info, "Output/Prn/Info/Tray/Roll", rolls);
  for (size_t i = 0; i < values.size() && i < rolls.size(); ++i)
    if (values[i] == tray) return rolls[i];
  return 0;
}

// Decides by the form type of the medium with the selected size id, and by the name of the paper
// format if the table doesn't say that it is a roll.
bool ProductionAdapter::IsRollMediumOnTrayZero() {
  const bool job = GetTicketType() == TT_JOB;
  int sizeId = 0;
  if (job) {
    sizeId = GetIntValue("Output/Prn/Media/Size/ID", 0);
  } else {
    const int preset = GetMediaPresetID();
    sizeId = preset == -1 ? 0 : GetIntValue(TT_MEDIAPRESET, preset, "Output/Prn/Media/Size/ID", 0);
  }
  std::vector<int> ids, forms;
  GetIntArray(TT_PRINTER, 0, "Output/Prn/Info/Media/ID", ids);
  GetIntArray(TT_PRINTER, 0, "Output/Prn/Info/Media/FormType", forms);
  for (size_t i = 0; i < ids.size() && i < forms.size(); ++i) {
    if (ids[i] != sizeId) continue;
    if (forms[i] == kRollFormType) return true;
    // Only the first entry with this id counts; if its form type isn't a roll, the name decides.
    break;
  }
  const int device = GetIntValue(TT_WORKFLOW, GetTicketId(), "Workflow/ConnectedPrinter/ID", -1);
  const wxString name = job ? GetStringValue("Output/Prn/Media/Size/Name", wxString())
                            : GetStringValue(TT_OUTPUTDEVICE, device, "Output/Prn/Media/Size/Name", wxString());
  return IsRollPaperFormat(name);
}

bool ProductionAdapter::IsRollPaperSelected(int tray, bool byLength) {
  QTRACE_SCOPE();
  // With nesting sheet mode 1 the tray says nothing about the paper in use, so just the length
  // test is left.
  if (GetNestingSheetMode() != 1) {
    if (tray == 0 && IsRollMediumOnTrayZero()) return true;
    if (tray != 0 && (IsRollTray(tray) != 0 || IsRollOnlyTray(tray))) return true;
  }
  // The limit itself is not a roll: a printable height of 3000 gives false, 3001 gives true.
  return byLength && GetPrintablePaperHeight() > kRollLength;
}

bool ProductionAdapter::DoesConnectedDeviceSupportWhiteInk() {
  std::vector<wxString> spots;
  GetConnectedDeviceSpotColors(spots);
  // One spot color of whatever name is enough for true.
  const bool white = !spots.empty();
  if (white) QLOG(6, "ProductionAdapter::DoesConnectedDeviceSupportWhiteInk(): Connected device supported WhiteInk");
  else QLOG(6, "ProductionAdapter::DoesConnectedDeviceSupportWhiteInk(): Connected device not supported WhiteInk");
  return white;
}

void ProductionAdapter::GetConnectedDeviceSpotColors(std::vector<wxString>& colors) {
  // Clearing first keeps entries from an earlier call out of the result if the read delivers
  // nothing.
  colors.clear();
  GetStringArray(TT_PRINTERINFO, PrinterInfoId(), "Output/Prn/Info/Color/SpotColors", colors);
}

int ProductionAdapter::GetPortStatusRequestResult(int portId) {
  return GetIntValue(TT_PORT, portId, "Port/Status/RequestResult", 2);
}
