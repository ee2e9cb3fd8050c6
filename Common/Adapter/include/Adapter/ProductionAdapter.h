#pragma once
// The production settings of one job or workflow ticket: placement, media and printable area,
// nesting, step and repeat and tiling. Getters return their default when the key is missing;
// setters record pending changes of the own ticket. The accessors with a trailing `fromPreset`
// work on the preset member instead, which the owner attaches to a preset ticket first.
#include <vector>

#include <wx/arrstr.h>
#include <wx/string.h>

#include "Adapter/PresetAdapter.h"
#include "Adapter/PropertyAdapter.h"

class ProductionAdapter : public BasePropertyAdapter {
 public:
  ProductionAdapter() = default;
  ~ProductionAdapter() override = default;

  PresetAdapter& Preset() { return m_Preset; }

  // General job operations.
  // A job of the system user.
  bool IsSystemJob(int jobId);
  // Marks the job, or the parent it was nested into, for ripping again.
  void SetJobNotRipped();
  bool HasPrepareITXML();

  // Placement. Alignment codes pack a horizontal and a vertical part, each 0-3.
  static int GetAlignmentHorizontalPart(int code);
  static int GetAlignmentVerticalPart(int code);
  static int PackAlignment(int horizontal, int vertical);
  int GetAlignmentHorizontal();
  int GetAlignmentVertical();
  bool SetAlignmentHorizontal(int horizontal);
  bool SetAlignmentVertical(int vertical);

  bool GetMirrorHorizontal();
  bool GetMirrorVertical();
  bool SetMirror(int mirror);  // 0 none, 1 horizontal, 2 vertical, 3 both

  // Default: the connected device's left (top) margin.
  double GetHorizontalOffset();
  double GetVerticalOffset();
  bool SetHorizontalOffset(double mm);
  bool SetVerticalOffset(double mm);

  wxString GetRotationModeText();
  void GetRotationModeNames(wxArrayString& names);
  int GetRotationModeFromName(const wxString& name);
  bool SetRotationModeByName(const wxString& name);

  // The bools of the scale accessors: a setter given true writes nothing; getters ignore it.
  int GetScaleMode(bool ignored);
  wxString GetScaleModeText(bool ignored);
  void GetScaleModeNames(wxArrayString& names, bool ignored);
  int GetScaleModeFromName(const wxString& name);
  bool SetScaleModeByName(const wxString& name, bool skip);

  double GetScaleFactorX();
  double GetScaleFactorY();
  // X and Y follow the job as rotated: a quarter turn stores X under Y and Y under X.
  bool SetScaleFactorX(double percent);
  bool SetScaleFactorY(double percent);
  double GetScaleWidth(bool ignored);
  double GetScaleHeight(bool ignored);
  bool SetScaleWidth(double mm, bool skip);
  bool SetScaleHeight(double mm, bool skip);
  int GetScaleKeepingProportion();
  bool SetScaleKeepingProportion(int keep);

  double GetJobLeftMargin();
  double GetJobRightMargin();
  double GetJobTopMargin();
  double GetJobBottomMargin();
  bool SetJobLeftMargin(double mm);
  bool SetJobRightMargin(double mm);
  bool SetJobTopMargin(double mm);
  bool SetJobBottomMargin(double mm);
  bool IsMarginLinkEnabled();
  bool SetMarginLinkEnabled(bool enabled);

  // Media, printable area and the printer behind the ticket; read only.
  int GetMediaPresetID();
  int GetMediaSource();
  void GetConnectedPrinterMargins(double& left, double& top);
  int GetConnectedPrinterManufacturerID();
  // A printer of the classes that get no page-size choices.
  bool IsSpecialPrinterClass();
  bool IsPrinterMissingOrSpecialClass();
  void GetConnectedPrinterPrintableArea(double& width, double& height);
  double GetPrintablePaperHeight();
  double GetPrintablePaperWidth();
  double GetPrinter_PaperHeightForSheet(int sheetMode);
  double GetPrinter_PaperWidthForSheet(int sheetMode);
  int IsRollTray(int tray);
  bool IsRollPaperSelected(int tray, bool byLength);
  bool DoesConnectedDeviceSupportWhiteInk();
  void GetConnectedDeviceSpotColors(std::vector<wxString>& colors);
  int GetPortStatusRequestResult(int portId);

  // Nesting.
  bool IsAutomaticNesting();
  bool SetAutomaticNesting(int automatic);
  bool GetNestingTimerMode();
  bool SetNestingTimerMode(bool timer);
  wxString GetNestingTimeoutText();  // whole minutes
  bool SetNestingTimeout(int minutes);
  int GetNestingFillMode();
  bool SetNestingFillMode(int mode);
  bool RemoveNestingFillMode();
  wxString GetNestingAreaLevelText();
  bool SetNestingAreaLevel(int percent);
  wxString GetNestingLineLevelText();
  bool SetNestingLineLevel(int percent);
  double GetNestingGapLeft();
  double GetNestingGapRight();
  double GetNestingGapTop();
  double GetNestingGapBottom();
  double GetNestingGapHorizontal();
  double GetNestingGapVertical();
  bool SetNestingGapLeft(double mm);
  bool SetNestingGapRight(double mm);
  bool SetNestingGapTop(double mm);
  bool SetNestingGapBottom(double mm);
  bool SetNestingGapHorizontal(double mm);
  bool SetNestingGapVertical(double mm);
  int GetNestingSheetMode();
  double GetNestingSheetWidth();
  double GetNestingSheetHeight();
  int GetNestingPositioningMethod();
  bool SetNestingPositioningMethod(int method);
  bool IsNestingRotationAllowed();
  bool SetNestingAllowRotation(int allow);
  int GetNestingRotationMode();
  bool SetNestingRotationMode(int mode);
  int IsNestingTransformActive();
  // Switches the scale mode and its proportion lock along.
  bool SetNestingTransformActive(int active);
  void GetNestingScale(double& width, double& height);
  bool SetNestingScale(double width, double height);
  int GetNestingAlignmentHorizontal();
  int GetNestingAlignmentVertical();
  bool SetNestingAlignmentHorizontal(int horizontal);
  bool SetNestingAlignmentVertical(int vertical);
  // On the nesting job the job belongs to.
  bool RequestNestingReArrange();

  // Step and repeat.
  int GetStepAndRepeatMethod(bool fromPreset);
  bool SetStepAndRepeatMethod(int method, bool fromPreset);
  int GetStepAndRepeatPatternColumns(bool fromPreset);
  bool SetStepAndRepeatPatternColumns(int rule, bool fromPreset);
  int GetStepAndRepeatPatternRows(bool fromPreset);
  bool SetStepAndRepeatPatternRows(int rule, bool fromPreset);
  double GetStepAndRepeatColumnsCount(bool fromPreset);
  bool SetStepAndRepeatColumnsCount(double count, bool fromPreset);
  double GetStepAndRepeatRowsCount(bool fromPreset);
  bool SetStepAndRepeatRowsCount(double count, bool fromPreset);
  double GetStepAndRepeatColumnsCustom(bool fromPreset);
  bool SetStepAndRepeatColumnsCustom(double mm, bool fromPreset);
  double GetStepAndRepeatRowsCustom(bool fromPreset);
  bool SetStepAndRepeatRowsCustom(double mm, bool fromPreset);
  bool GetStepAndRepeatFillLastRow(bool fromPreset);
  bool SetStepAndRepeatFillLastRow(bool fill, bool fromPreset);
  int GetStepAndRepeatTotalNumberOfCopies(bool fromPreset);
  bool SetStepAndRepeatTotalNumberOfCopies(int copiesLessOne, bool fromPreset);
  double GetStepAndRepeatSpacingColumns(bool fromPreset);
  bool SetStepAndRepeatSpacingColumns(double mm, bool fromPreset);
  double GetStepAndRepeatSpacingRows(bool fromPreset);
  bool SetStepAndRepeatSpacingRows(double mm, bool fromPreset);
  int GetStepAndRepeatFlipRotateOption(bool fromPreset);
  bool SetStepAndRepeatFlipRotateOption(int option, bool fromPreset);
  int GetStepAndRepeatMirrorColumns(bool fromPreset);
  bool SetStepAndRepeatMirrorColumns(int mirror, bool fromPreset);
  int GetStepAndRepeatMirrorRows(bool fromPreset);
  bool SetStepAndRepeatMirrorRows(int mirror, bool fromPreset);
  int GetStepAndRepeatOffsetDropOption(bool fromPreset);
  bool SetStepAndRepeatOffsetDropOption(int option, bool fromPreset);
  int GetStepAndRepeatOffsetDropIndex(bool fromPreset);
  bool SetStepAndRepeatOffsetDropIndex(int index, bool fromPreset);
  double GetStepAndRepeatOffsetDropCustomValue(bool fromPreset);
  bool SetStepAndRepeatOffsetDropCustomValue(double value, bool fromPreset);
  int GetStepAndRepeatOffsetType(bool fromPreset);
  bool SetStepAndRepeatOffsetType(int type, bool fromPreset);
  double GetStepAndRepeatOffsetValue(bool fromPreset);
  bool SetStepAndRepeatOffsetValue(double value, bool fromPreset);
  int GetStepAndRepeatPresetID();
  double GetStepAndRepeatGapLeft();
  double GetStepAndRepeatGapRight();
  double GetStepAndRepeatGapTop();
  double GetStepAndRepeatGapBottom();
  bool SetStepAndRepeatGapLeft(double mm);
  bool SetStepAndRepeatGapRight(double mm);
  bool SetStepAndRepeatGapTop(double mm);
  bool SetStepAndRepeatGapBottom(double mm);
  bool SetStepRepeatActive(int active);
  // Sends the command about the job, or the nesting job it belongs to.
  void SendStepAndRepeatCommand(const char* command);

  // Tiling.
  int GetTilingType(bool fromPreset);
  bool SetTilingType(int type, bool fromPreset);
  int GetTilingNumberOfTilesHori(bool fromPreset);
  bool SetTilingNumberOfTilesHori(int tiles, bool fromPreset);
  int GetTilingNumberOfTilesVert(bool fromPreset);
  bool SetTilingNumberOfTilesVert(int tiles, bool fromPreset);
  double GetTileWidth(bool fromPreset);
  bool SetTileWidth(double mm, bool fromPreset);
  double GetTileHeight(bool fromPreset);
  bool SetTileHeight(double mm, bool fromPreset);
  double GetTilingSpacingColumns(bool fromPreset);
  bool SetTilingSpacingColumns(double mm, bool fromPreset);
  double GetTilingSpacingRows(bool fromPreset);
  bool SetTilingSpacingRows(double mm, bool fromPreset);
  int GetTilingAllowRotation(bool fromPreset);
  bool SetTilingAllowRotation(int allow, bool fromPreset);
  int GetTilingAllowNesting(bool fromPreset);
  bool SetTilingAllowNesting(int allow, bool fromPreset);
  int GetTilingRotate180(bool fromPreset);
  bool SetTilingRotate180(int rotate, bool fromPreset);
  double GetTilingOverlappingMarksWidth(bool fromPreset);
  int GetTilingOverlappingMarksWidthUnit(bool fromPreset);
  int GetTilingPrintFileName(bool fromPreset);
  bool SetTilingPrintFileName(int print, bool fromPreset);
  int GetTilingPrintPrinterName(bool fromPreset);
  bool SetTilingPrintPrinterName(int print, bool fromPreset);
  int GetTilingPrintPrinterResolution(bool fromPreset);
  bool SetTilingPrintPrinterResolution(int print, bool fromPreset);
  int GetTilingPrintTileNumber(bool fromPreset);
  bool SetTilingPrintTileNumber(int print, bool fromPreset);
  bool SetTilingPrintCustomTextEnabled(int print, bool fromPreset);
  wxString GetTilingPrintCustomText(bool fromPreset);
  bool SetTilingPrintCustomText(const wxString& text, bool fromPreset);
  int GetTilingPresetID();
  int IsManualTiling();
  bool SetTilingActive(int active);
  // Removes the manual tile layout from the server ticket at once.
  static void ClearManualTilesOnServer(int ticketType, int ticketId);
  // Sends the tiling command for the adapter's ticket and returns the server's answer (word 5),
  // which stays 0 when the command could not be sent.
  int SendTilingCommand(const char* command);
  // Client-side only: the status ticket is never written to the server.
  bool SetTilingSplitStatus(int status);

 private:
  ParentBasePropertyAdapter& Side(bool fromPreset);
  // Sends the 540-byte record about a job with `word5` in its answer word, which then holds the
  // server's answer; the library's result, 0 when sent.
  int SendJobRecord(const char* command, int jobId, int& word5);
  int ConnectedDevice();
  // The ticket that holds the medium: a workflow's media preset, else the own ticket.
  void PrinterSideTicket(int presetDefault, int& type, int& id);
  int PrinterInfoId();
  double PrintablePaperSize(bool height);
  double PaperSizeForSheet(int sheetMode, bool height);
  bool IsRollMediumOnTrayZero();

  PresetAdapter m_Preset;
};
