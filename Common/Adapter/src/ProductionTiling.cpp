// The production adapter's tiling settings, the manual tile layout and the split command.
#include <dravix/DravixInterface.h>
#include <HelperClass/RemoteCommand.h>

#include "Adapter/ProductionAdapter.h"
#include "Adapter/AnyTicketAdapter.h"
#include "Adapter/TicketTypes.h"

// As with step and repeat, p true addresses the preset side, and a value must be read with the
// flag it was written with.
int ProductionAdapter::GetTilingType(bool p) { return Side(p).GetIntValue("Edit/Tiling/TilingType", 0); }
bool ProductionAdapter::SetTilingType(int v, bool p) { return Side(p).SetIntValue("Edit/Tiling/TilingType", v); }
// Together with the vertical default of 3, an untouched ticket describes a grid of 4 by 3, that is
// 12 tiles.
int ProductionAdapter::GetTilingNumberOfTilesHori(bool p) {
  return Side(p).GetIntValue("Edit/Tiling/NumberOfTilesHori", 4);
}
bool ProductionAdapter::SetTilingNumberOfTilesHori(int v, bool p) {
  return Side(p).SetIntValue("Edit/Tiling/NumberOfTilesHori", v);
}
int ProductionAdapter::GetTilingNumberOfTilesVert(bool p) {
  return Side(p).GetIntValue("Edit/Tiling/NumberOfTilesVert", 3);
}
bool ProductionAdapter::SetTilingNumberOfTilesVert(int v, bool p) {
  return Side(p).SetIntValue("Edit/Tiling/NumberOfTilesVert", v);
}
// Millimetres; 0 means that no tile width is stored. Callers should check for it before dividing
// by the width or the height.
double ProductionAdapter::GetTileWidth(bool p) { return Side(p).GetDoubleValue("Edit/Tiling/TileWidthMM", 0); }
bool ProductionAdapter::SetTileWidth(double v, bool p) { return Side(p).SetDoubleValue("Edit/Tiling/TileWidthMM", v); }
double ProductionAdapter::GetTileHeight(bool p) { return Side(p).GetDoubleValue("Edit/Tiling/TileHeightMM", 0); }
bool ProductionAdapter::SetTileHeight(double v, bool p) {
  return Side(p).SetDoubleValue("Edit/Tiling/TileHeightMM", v);
}
// Tiles have no spacing by default, unlike the 5 of step and repeat.
double ProductionAdapter::GetTilingSpacingColumns(bool p) {
  return Side(p).GetDoubleValue("Edit/Tiling/Spacing/Columns", 0);
}
bool ProductionAdapter::SetTilingSpacingColumns(double v, bool p) {
  return Side(p).SetDoubleValue("Edit/Tiling/Spacing/Columns", v);
}
double ProductionAdapter::GetTilingSpacingRows(bool p) { return Side(p).GetDoubleValue("Edit/Tiling/Spacing/Rows", 0); }
bool ProductionAdapter::SetTilingSpacingRows(double v, bool p) {
  return Side(p).SetDoubleValue("Edit/Tiling/Spacing/Rows", v);
}
// Returned as the stored number and not as a bool, so values other than 0 and 1 reach the caller
// unchanged. The same is true of the nesting, rotation and print switches below.
int ProductionAdapter::GetTilingAllowRotation(bool p) { return Side(p).GetIntValue("Edit/Tiling/AllowRotation", 0); }
bool ProductionAdapter::SetTilingAllowRotation(int v, bool p) {
  return Side(p).SetIntValue("Edit/Tiling/AllowRotation", v);
}
int ProductionAdapter::GetTilingAllowNesting(bool p) { return Side(p).GetIntValue("Edit/Tiling/AllowNesting", 0); }
bool ProductionAdapter::SetTilingAllowNesting(int v, bool p) {
  return Side(p).SetIntValue("Edit/Tiling/AllowNesting", v);
}
int ProductionAdapter::GetTilingRotate180(bool p) { return Side(p).GetIntValue("Edit/Tiling/Rotate180", 0); }
bool ProductionAdapter::SetTilingRotate180(int v, bool p) { return Side(p).SetIntValue("Edit/Tiling/Rotate180", v); }
// The default -1 marks a width that was never stored, which keeps it apart from a stored width of
// 0.
double ProductionAdapter::GetTilingOverlappingMarksWidth(bool p) {
  return Side(p).GetDoubleValue("Edit/Tiling/OverlappingMarks/Width", -1);
}
int ProductionAdapter::GetTilingOverlappingMarksWidthUnit(bool p) {
  // A missing unit gives 0 on the preset side and -1 on the other, so only there can the caller
  // tell it from a stored 0.
  return Side(p).GetIntValue("Edit/Tiling/OverlappingMarks/WidthUnit", p ? 0 : -1);
}
int ProductionAdapter::GetTilingPrintFileName(bool p) { return Side(p).GetIntValue("Edit/Tiling/PrintFileName", 0); }
bool ProductionAdapter::SetTilingPrintFileName(int v, bool p) {
  return Side(p).SetIntValue("Edit/Tiling/PrintFileName", v);
}
int ProductionAdapter::GetTilingPrintPrinterName(bool p) {
  return Side(p).GetIntValue("Edit/Tiling/PrintPrinterName", 0);
}
bool ProductionAdapter::SetTilingPrintPrinterName(int v, bool p) {
  return Side(p).SetIntValue("Edit/Tiling/PrintPrinterName", v);
}
int ProductionAdapter::GetTilingPrintPrinterResolution(bool p) {
  return Side(p).GetIntValue("Edit/Tiling/PrintPrinterResolution", 0);
}
bool ProductionAdapter::SetTilingPrintPrinterResolution(int v, bool p) {
  return Side(p).SetIntValue("Edit/Tiling/PrintPrinterResolution", v);
}
int ProductionAdapter::GetTilingPrintTileNumber(bool p) {
  return Side(p).GetIntValue("Edit/Tiling/PrintTileNumber", 0);
}
bool ProductionAdapter::SetTilingPrintTileNumber(int v, bool p) {
  return Side(p).SetIntValue("Edit/Tiling/PrintTileNumber", v);
}
// The switch and the text are two keys, the text one level below the switch. Turning the switch
// off therefore keeps the text for later.
bool ProductionAdapter::SetTilingPrintCustomTextEnabled(int v, bool p) {
  return Side(p).SetIntValue("Edit/Tiling/PrintCustomText", v);
}
// An empty result means either no text or a stored empty one.
wxString ProductionAdapter::GetTilingPrintCustomText(bool p) {
  return Side(p).GetStringValue("Edit/Tiling/PrintCustomText/Value", wxString());
}
bool ProductionAdapter::SetTilingPrintCustomText(const wxString& text, bool p) {
  return Side(p).SetStringValue("Edit/Tiling/PrintCustomText/Value", text);
}
// The preset id, the manual flag and the active switch belong to the adapter's own ticket and take
// no side flag.
int ProductionAdapter::GetTilingPresetID() { return GetIntValue("Edit/Tiling/PresetID", -1); }
int ProductionAdapter::IsManualTiling() { return GetIntValue("Edit/Tiling/IsManualTiling", 0); }
bool ProductionAdapter::SetTilingActive(int active) { return SetIntValue("Workflow/Tiling/Active", active); }

void ProductionAdapter::ClearManualTilesOnServer(int ticketType, int ticketId) {
  SpecialAdapter adapter;
  // All removals travel in one list with one call, so the tile arrays and the manual flag are
  // cleared by the same request. A new tile key must be added here, or its values would stay
  // behind.
  SETMULTIPAR_LIST list(false);
  for (const char* key : {"Edit/Tiling/Tile/LeftMM", "Edit/Tiling/Tile/TopMM", "Edit/Tiling/Tile/RightMM",
                          "Edit/Tiling/Tile/BottomMM", "Edit/Tiling/Tile/Print", "Edit/Tiling/Tile/Locked",
                          "Edit/Tiling/Tile/Rotate180", "Edit/Tiling/IsManualTiling"})
    list.Add(key, STICKET_TYPE_NONE, nullptr, -1);
  adapter.SetTicket(ticketType, ticketId);
  adapter.SetMultiParameterOnServer(ticketType, ticketId, list);
}

// word5 works in both directions: its value goes out in the record's result field and is replaced
// by what that field holds after the send. The return value is the status of the send itself, not
// the answer.
int ProductionAdapter::SendJobRecord(const char* command, int jobId, int& word5) {
  RemoteCommandBlock record;
  // Initialise before filling in the fields, since doing it later could wipe the job id and type.
  InitRemoteCommandBlock(record);
  record.objectId = jobId;
  record.objectType = TT_JOB;
  record.result = word5;
  const int sent = SendCommand(command, REMOTE_COMMAND_BLOCK_SIZE, &record);
  word5 = record.result;
  return sent;
}

int ProductionAdapter::SendTilingCommand(const char* command) {
  // Starts at 0, so 0 goes out with the record and is also what the caller gets if the field comes
  // back unchanged. The status of the send isn't part of the result.
  int answer = 0;
  SendJobRecord(command, GetTicketId(), answer);
  return answer;
}

bool ProductionAdapter::SetTilingSplitStatus(int status) {
  // The status is kept under the local status ticket with id 0, not under the adapter's ticket, so
  // there is one entry however many jobs are being split.
  return SetIntValue(TT_LOCALSTATUS, 0, "Tiling/Split/Status", status, -1);
}
