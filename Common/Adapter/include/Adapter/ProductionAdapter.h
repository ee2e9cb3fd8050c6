#pragma once
// The production settings of one job or workflow ticket: placement, media and printable area,
// nesting, step and repeat, tiling, finishing marks, contour cutting, footer and logos. Getters return their default when the key is missing;
// setters record pending changes of the own ticket. The accessors with a trailing `fromPreset`
// work on the preset member instead, which the owner attaches to a preset ticket first.
#include <vector>

#include <wx/arrstr.h>
#include <wx/string.h>
#include <wx/vector.h>

#include "Adapter/JobKind.h"
#include "Adapter/NameValueMap.h"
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

  // Crop marks.
  int GetCropMarkType();
  bool SetCropMarkType(int type);
  bool SetCropMarkTypeByName(const wxString& name);
  // The offered types, translated; "FOTOBA XL" and the i-cut types are accepted but not offered.
  void GetCropMarkTypeNames(wxArrayString& names);
  int GetCropMarkTypeFromName(const wxString& name);
  wxString GetCropMarkTypeName(int type);
  void GetCropMarkPreset(wxString& name, int& id);
  void GetCropMarkColor(int& red, int& green, int& blue);
  // Black removes the colour keys.
  void SetCropMarkColor(unsigned char red, unsigned char green, unsigned char blue, int notify);
  int GetCropMarkColorType();
  bool SetCropMarkColorType(int type, int notify);
  int GetCropMarkPrintState();
  // Writes only a changed state.
  bool SetCropMarkPrintState(int state);
  bool GetCropMarkLimitToCollection();
  bool SetCropMarkLimitToCollection(bool limit);
  double GetCropMarkLength();  // 5 when unset or below 0.01
  bool SetCropMarkLength(double mm);
  double GetCropMarkWidth();  // -1 when unset or below 0.01
  bool SetCropMarkWidth(double mm);
  double GetCropMarkVerticalWidth();
  bool SetCropMarkVerticalWidth(double mm);
  double GetCropMarkGap();
  // The gap and the four offsets take the one distance.
  bool SetCropMarkOffset(double mm);
  void GetCropMarkBleed(double& left, double& right, double& top, double& bottom);
  bool SetCropMarkBleed(double left, double right, double top, double bottom);
  int GetCropMarkBleedingType();
  bool SetCropMarkBleedingType(int type);
  int GetCropMarkCutSlug();
  bool SetCropMarkCutSlug(int cut);
  double GetKIPCutJobOffsetTop();
  double GetKIPCutJobOffsetBottom();
  bool SetKIPCutJobOffsetTop(double mm);
  bool SetKIPCutJobOffsetBottom(double mm);
  int GetKIPCutPrintSingleVerticalLine();
  bool SetKIPCutPrintSingleVerticalLine(int single);
  int GetCropMarkDistributionType();  // 0 by count, 1 by repeat distance
  // Removes the settings of the other distribution.
  bool SetCropMarkDistributionType(int type);
  int GetCropMarkCountX();
  int GetCropMarkCountY();
  bool SetCropMarkCountX(int count);
  bool SetCropMarkCountY(int count);
  double GetCropMarkRepeatHorizontal(double defaultMm);
  double GetCropMarkRepeatVertical(double defaultMm);
  bool SetCropMarkRepeatHorizontal(double mm);
  bool SetCropMarkRepeatVertical(double mm);

  // Grommet marks.
  int GetGrommetMarkType();
  bool SetGrommetMarkType(int type);
  void GetGrommetMarkTypeNames(wxArrayString& names);
  double GetGrommetMarkDiameter();
  bool SetGrommetMarkDiameter(double mm);
  double GetGrommetMarkLineThickness();
  bool SetGrommetMarkLineThickness(double thickness);
  double GetGrommetMarkOffset();
  bool SetGrommetMarkOffset(double mm);
  int GetGrommetMarkOffsetType();
  bool SetGrommetMarkOffsetType(int type);
  void GetGrommetMarkColor(unsigned char& red, unsigned char& green, unsigned char& blue);
  void SetGrommetMarkColor(unsigned char red, unsigned char green, unsigned char blue);
  int GetGrommetMarkPrintState();
  // Writes only a changed state.
  bool SetGrommetMarkPrintState(int state);
  bool GetGrommetMarkApplyToSheet();
  bool SetGrommetMarkApplyToSheet(bool apply);
  void GetGrommetMarkPreset(wxString& name, int& id);

  // Contour cutting. The cutter and print-state getters of a child job read the parent, unless
  // the parent repeats itself.
  wxString GetCutterManufacturer();
  bool SetCutterManufacturer(const wxString& name);
  wxString GetCutterModel();
  bool SetCutterModel(const wxString& name);
  int GetCutterModelId();
  bool SetCutterModelID(int id);
  // The two kinds of cut-mark id exclude each other: setting one clears the other.
  int GetContourCutMarkID();
  bool SetContourCutMarkID(int id);
  int GetTarvoCutMarkID();
  bool SetTarvoCutMarkID(int id);
  int GetContourCutPrintState();
  // Writes a changed state to the own ticket.
  bool SetContourCutPrintState(int state);
  double GetCutMarkDistanceToJob(double defaultMm);
  bool SetCutMarkDistanceToJob(double mm);
  int GetCutMarkBackgroundColor();
  // `immediate`: written into the workflow's server ticket at once, nothing pending.
  bool SetCutMarkBackgroundColor(int color, bool immediate);
  int GetPrintCutMarkInLayout();
  bool SetPrintCutMarkInLayout(bool print);
  // Stored negative for bleeding type 1; read as the absolute value.
  double GetContourCutBleed();
  bool SetContourCutBleed(double mm);
  int GetContourCutBleedingType();
  // Re-signs the stored bleed for the new type.
  bool SetContourCutBleedingType(int type);
  wxString GetZCCIPAddress();
  bool SetZCCIPAddress(const wxString& address);
  int GetZCCIPPort();
  bool SetZCCIPPort(int port);
  int GetZCCOutputType();
  bool SetZCCOutputType(int type);
  wxString GetOutputCutFilePath();
  // An empty path removes the key of a workflow.
  bool SetOutputCutFilePath(const wxString& path);
  int GetSendToCutServer();
  bool SetSendToCutServer(int send);
  int GetContourCutMaterialTicketID();
  int GetCutterStatusTicketID();
  void GetCutterPreset(wxString& name, int& id);
  void ClearCutterSelection();
  // The cutter catalogue of cutter-type tickets.
  void GetCutterManufacturerList(wxArrayString& names, wxVector<int>& ids, int cutterTypeId);
  void GetCutterModelList(int cutterTypeId, wxArrayString& names, wxVector<int>& ids);
  void GetCutterCutMethods(int cutterTypeId, wxArrayString& names, wxVector<int>& counts);
  bool GetCutterDefaultMarks(int cutterTypeId, wxVector<double>& cutMarks, wxVector<int>& defaults);
  void GetCutterModelCutMarks(int cutterTypeId, NameValueMap& marks);
  // The server-wide cut methods; type 0 entries are the server's, type 1 the users'.
  bool GetContourCutMethodList(wxArrayString& names);
  bool GetContourCutMethodTypeList(wxVector<int>& types);
  int FindContourCutMethod(const wxString& name);
  // False only when a user method of that name (ignoring case) exists.
  bool IsContourCutMethodInList(const wxString& name);
  // Deletes the user methods of that name (ignoring case) from the server's lists, found by
  // name in the lists the server holds, in one write. False when the server did not take it.
  bool AddContourCutMethod(const wxString& name);
  // Writes a user method at `index` of the server's lists (-1 appends) at once, past the
  // pending changes and the driver's working copy. False when the server did not take it.
  bool SetContourCutMethod(const wxString& name, int index);
  int RevertAdvancedSettingsToDefaults(const wxString& methodName);
  // -1: the cutter type of the manufacturer the ticket names.
  bool IsWhiteInkCutMarkSupported(int cutterTypeId);
  // `workflowValues`: the workflow's arrays instead of those found in the job's input.
  void GetZCCBitDiameters(std::vector<double>& values, bool workflowValues);
  void GetZCCGroovingAngles(std::vector<double>& values, bool workflowValues);
  void GetZCCLineLengths(std::vector<double>& values, bool workflowValues);
  void GetZCCZDepths(std::vector<double>& values, bool workflowValues);
  bool IsContourCutUnsupportedFor(const wxString& what);

  // Footer. `single`: the key of a single job, else that of a nesting sheet. A child of a
  // nesting reads the items from its parent; the setters write the own ticket.
  int GetFooterShowBCT(bool single);
  bool SetFooterShowBCT(int value, bool single);
  int GetFooterShowCC3(bool single);
  bool SetFooterShowCC3(int value, bool single);
  int GetFooterShowCleanColor(bool single);
  bool SetFooterShowCleanColor(int value, bool single);
  int GetFooterShowColorAdjustment(bool single);
  bool SetFooterShowColorAdjustment(int value, bool single);
  int GetFooterShowColorant(bool single);
  bool SetFooterShowColorant(int value, bool single);
  int GetFooterShowDateAndTime(bool single);
  bool SetFooterShowDateAndTime(int value, bool single);
  int GetFooterShowFinalRun(bool single);
  bool SetFooterShowFinalRun(int value, bool single);
  int GetFooterShowFilename(bool single);
  bool SetFooterShowFilename(int value, bool single);
  int GetFooterShowFiletype(bool single);
  bool SetFooterShowFiletype(int value, bool single);
  int GetFooterShowJobID(bool single);
  bool SetFooterShowJobID(int value, bool single);
  int GetFooterShowLinearization(bool single);
  bool SetFooterShowLinearization(int value, bool single);
  int GetFooterShowPSDAssessment(bool single);
  bool SetFooterShowPSDAssessment(int value, bool single);
  int GetFooterShowPrintCounter(bool single);
  bool SetFooterShowPrintCounter(int value, bool single);
  int GetFooterShowPrintResolution(bool single);
  bool SetFooterShowPrintResolution(int value, bool single);
  int GetFooterShowPrinterName(bool single);
  bool SetFooterShowPrinterName(int value, bool single);
  int GetFooterShowPrintingLayers(bool single);
  bool SetFooterShowPrintingLayers(int value, bool single);
  int GetFooterShowProfiles(bool single);
  bool SetFooterShowProfiles(int value, bool single);
  int GetFooterShowRIPResolution(bool single);
  bool SetFooterShowRIPResolution(int value, bool single);
  int GetFooterShowRenderintent(bool single);
  bool SetFooterShowRenderintent(int value, bool single);
  int GetFooterShowSPT(bool single);
  bool SetFooterShowSPT(int value, bool single);
  int GetFooterShowScaling(bool single);
  bool SetFooterShowScaling(int value, bool single);
  int GetFooterShowSpotColorCC3(bool single);
  bool SetFooterShowSpotColorCC3(int value, bool single);
  int GetFooterShowSpotColorNames(bool single);
  bool SetFooterShowSpotColorNames(int value, bool single);
  int GetFooterShowSubstrate(bool single);
  bool SetFooterShowSubstrate(int value, bool single);
  int GetFooterShowSystem(bool single);
  bool SetFooterShowSystem(int value, bool single);
  int GetFooterShowUserDefComment(bool single);
  bool SetFooterShowUserDefComment(int value, bool single);
  int GetFooterShowVPC(bool single);
  bool SetFooterShowVPC(int value, bool single);
  int GetFooterShowVisualCorrection(bool single);
  bool SetFooterShowVisualCorrection(int value, bool single);
  int GetFooterShowWorkflow(bool single);
  bool SetFooterShowWorkflow(int value, bool single);
  int GetUseFooter(bool single);
  int IsFooterUsed(bool nesting);  // own ticket only
  bool SetUseFooter(int use, bool single);
  int GetFooterControlstripMode(bool single);
  wxString GetFooterPSDAssessment(bool single);
  bool SetFooterPSDAssessment(const wxString& text, bool single);
  wxString GetFooterUserDefComment(bool single);
  bool SetFooterUserDefComment(const wxString& comment, bool single);
  // `which` 1: the nesting sheet's placement, any other value the single job's.
  int GetFooterPlacement(int which);
  bool SetFooterPlacement(int value, int which);
  int GetFooterState();
  bool SetFooterState(int state);
  // The label box; the setters on a parent job write its children first.
  double GetFooterJobDistance(bool single);
  bool SetFooterJobDistance(double mm, bool single);
  double GetFooterTicketWidth(bool single);
  bool SetFooterTicketWidth(double mm, bool single);
  double GetFooterTicketHeight(bool single);
  bool SetFooterTicketHeight(double mm, bool single);
  int GetFooterFontSize(bool single);
  bool SetFooterFontSize(int points, bool single);
  int GetFooterLine();  // always 1
  // Line 0 is the image line, 1-6 the text lines; other lines change nothing.
  bool SetFooterLine(int line, int value, bool single);
  void GetJobTicketPreset(wxString& name, int& id, bool single);
  void SetJobTicketPreset(const wxString& name, int id, bool single);
  void GetJobTicketPresetList(ItemListArray* items);
  // A job verified by one of the methods that turn the footer items off.
  bool IsSpecialVerificationMethod(bool check, int jobId);

  // Logos, kept by the server as jobs of their own.
  wxString GetLogoFile(bool single);  // the file name of the choice
  bool SetLogoFile(const wxString& name, bool single);
  // The JPEG and TIFF logos' file names.
  bool GetLogoFileNames(wxArrayString& names);
  int GetLogoTicketID(const wxString& name);
  // False, outputs untouched, for a name not in the catalogue.
  bool GetLogoSize(const wxString& name, double& width, double& height, bool pixels);
  wxString GetLogoFolder();
  bool IsLogoJob(int jobId);
  // Copies the logo's preview image from the server to the local path.
  void LoadLogoPreview(const wxString& localPath);
  // Deletes the first logo job of that base name, ignoring case and extension; when it does not,
  // the reason is noted (Adapter/ServerFailure.h).
  bool DeleteLogo(const wxString& name);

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
  // The state keys read as a double and cut toward zero.
  int GetTruncatedState(int type, int id, const char* key, int defaultValue);
  // Writes the state only when it differs from the stored one.
  bool SetChangedState(const char* key, int state);
  // Where a child job of a nesting reads its footer and logo keys.
  JobTicketAddress FooterTicket();
  int FooterShow(const char* item, bool single, int ownDefault, int parentDefault);
  bool SetFooterShow(const char* item, int value, bool single);
  std::vector<int> LogoTicketIds();
  wxString LogoFileName(int logoJobId);

  PresetAdapter m_Preset;
};
