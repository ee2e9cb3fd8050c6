/*
 * Declares the strings that name a user action in a usage report, so that calling code passes a
 * compiler-checked identifier and not a literal. Control texts are what the Track calls take as
 * analyticsText; menu texts are reached from the command id through GetMainMenuAnalyticsName. Each
 * constant needs exactly one definition in a source file, and a used constant without one fails at
 * link time. The strings are objects constructed at load, so a static initialiser in another
 * source file cannot count on finding them filled.
 */
#pragma once
// The analytics texts that name each user action: the action, then "|Tab:" and the inspector
// tab, then "|Pane:" and the pane, or a whole text where no tab applies. Built at load.
#include <wx/string.h>

// Texts without tab and pane.
extern const wxString kDeletePreset;
// The preset texts name no tab or pane, so a report with one of them does not tell by its text
// alone which pane the preset belongs to.
extern const wxString kSavePreset;
// One text serves a choice with however many entries: TrackChoice takes the chosen entry as its
// second argument, so no entry belongs in the text.
extern const wxString kPresetChoice;
extern const wxString kSmoothGradationsAndCompressionArtefacts;
extern const wxString kCutMaterialFinishingCutMarks;

// Control texts, by tab and pane.
// Tab "Printer", pane "Connection".
extern const wxString kPrinterConnectionCompression;
// Names are built as k, tab, pane, control: this one is Printer, Connection, Test. Keep a new name
// in that order and under its pane's heading, because the compiler cannot tell whether a name
// agrees with the tab and pane inside its text.
extern const wxString kPrinterConnectionTest;
extern const wxString kPrinterConnectionConnect;
extern const wxString kPrinterConnectionConnectionType;
extern const wxString kPrinterConnectionDeviceLinkProfile;
extern const wxString kPrinterConnectionFileExportPathSelection;
extern const wxString kPrinterConnectionKeepInputResolutionForBitmapImages;
extern const wxString kPrinterConnectionPortSpooler;
extern const wxString kPrinterConnectionPrintBidirectional;
extern const wxString kPrinterConnectionPrintViaPort;
extern const wxString kPrinterConnectionPrinterProfile;
extern const wxString kPrinterConnectionRipAndPrintOnTheFly;
extern const wxString kPrinterConnectionUseDeviceLinkedProfiles;
extern const wxString kPrinterConnectionVisualCorrection;
// Tab "Printer", pane "Print Settings".
extern const wxString kPrinterPrintSettingsCompression;
extern const wxString kPrinterPrintSettingsPrintJobsThatExceedPrintableArea;
extern const wxString kPrinterPrintSettingsImmediatelyAfterSpooling;
extern const wxString kPrinterPrintSettingsInclude3ccProfile;
extern const wxString kPrinterPrintSettingsPages;
extern const wxString kPrinterPrintSettingsPrintAdvancedSettings;
extern const wxString kPrinterPrintSettingsPrintOtherSettings;
extern const wxString kPrinterPrintSettingsReverseOrder;
extern const wxString kPrinterPrintSettingsSeparations;
extern const wxString kPrinterPrintSettingsSortCopies;
// The control word alone says little here, and kFileJobDetectionChoose ends in the same one.
// Passing the wrong constant still compiles and files the action under another tab.
extern const wxString kPrinterPrintSettingsChoose;
// Tab "Printer", pane "Media Settings".
extern const wxString kPrinterMediaSettingsCreateCustomMedia;
extern const wxString kPrinterMediaSettingsDeleteCustomMedia;
// Tab "Printer", pane "Media Associated".
extern const wxString kPrinterMediaAssociatedDefaultMediaPreset;
// Tab "Media", pane "Media Configuration".
extern const wxString kMediaMediaConfigurationInkType;
// The first Media is the tab, the second opens the pane name. The control part may start with
// Media as well, so kMediaMediaConfigurationMediaName has the word three times.
extern const wxString kMediaMediaConfigurationLoadFromMIS;
extern const wxString kMediaMediaConfigurationManageMedia;
extern const wxString kMediaMediaConfigurationColorMode;
extern const wxString kMediaMediaConfigurationDotSize;
extern const wxString kMediaMediaConfigurationHalftoningMode;
extern const wxString kMediaMediaConfigurationMediaMapping;
extern const wxString kMediaMediaConfigurationMediaName;
extern const wxString kMediaMediaConfigurationPrintMode;
extern const wxString kMediaMediaConfigurationResultingCalibration;
extern const wxString kMediaMediaConfigurationMediaResolution;
extern const wxString kMediaMediaConfigurationVisualCorrection;
extern const wxString kMediaMediaConfigurationNewCalibrationAndProfile;
extern const wxString kMediaMediaConfigurationReCalibration;
// Tab "Media", pane "Media Settings".
extern const wxString kMediaMediaSettingsMediaFormat;
extern const wxString kMediaMediaSettingsMediaSource;
// Tab "Layout", pane "Layout Options".
extern const wxString kLayoutLayoutOptionsRotateJob;
extern const wxString kLayoutLayoutOptionsScaleJob;
// Tab "Layout", pane "Nesting".
extern const wxString kLayoutNestingAlwaysNestAfter;
extern const wxString kLayoutNestingNestingOptimization;
extern const wxString kLayoutNestingNestingOrientation;
extern const wxString kLayoutNestingUniformScaling;
// Tab "Layout", pane "Step and Repeat".
extern const wxString kLayoutStepAndRepeatStepAndRepeatFlipOrRotate;
// The first StepAndRepeat is the pane, the second belongs to the control.
// kLayoutStepAndRepeatDropSize has it once, since its control part is just DropSize.
extern const wxString kLayoutStepAndRepeatStepAndRepeatOffset;
extern const wxString kLayoutStepAndRepeatStepAndRepeatHorizontalPattern;
extern const wxString kLayoutStepAndRepeatStepAndRepeatVerticalPattern;
extern const wxString kLayoutStepAndRepeatDropSize;
extern const wxString kLayoutStepAndRepeatFillLastRow;
extern const wxString kLayoutStepAndRepeatStepAndRepeatFlipRotateColumn;
extern const wxString kLayoutStepAndRepeatStepAndRepeatFlipRotateRow;
// Tab "Layout", pane "Tiling".
extern const wxString kLayoutTilingAllowRotation;
// A check box needs no pair of on and off texts: TrackCheckBox takes the state as an argument of
// its own.
extern const wxString kLayoutTilingApplyGlueAreaToOverlappingOnly;
extern const wxString kLayoutTilingNestAllTiles;
extern const wxString kLayoutTilingOverlapGlue;
extern const wxString kLayoutTilingOverlappingMarks;
extern const wxString kLayoutTilingOverlappingMarksUnit;
// Grouped under Layout and Tiling although the control part speaks of a printer: the tab and pane
// decide the place of a constant, not its subject.
extern const wxString kLayoutTilingPrinterName;
extern const wxString kLayoutTilingPrinterResolution;
extern const wxString kLayoutTilingRotateSecondTileBy180;
extern const wxString kLayoutTilingTileName;
extern const wxString kLayoutTilingTileNumber;
// Tab "Layout", pane "Job Label".
extern const wxString kLayoutJobLabelEditJobLabel;
extern const wxString kLayoutJobLabelJobLabelPreset;
extern const wxString kLayoutJobLabelMustNotExceedPageSize;
// Tab "Color", pane "Color Management".
extern const wxString kColorColorManagementCMYKSourceProfile;
// Profile and rendering intent are separate texts, and the longer name extends the shorter by
// RenderingIntent. Either compiles in place of the other, so check the ending when picking one.
// The same pairing holds for the Grayscale, Multicolor, RGB and Simulation profiles.
extern const wxString kColorColorManagementCMYKSourceProfileRenderingIntent;
extern const wxString kColorColorManagementConvertToGrayscale;
extern const wxString kColorColorManagementColorAdvancedSettings;
extern const wxString kColorColorManagementGrayscaleSourceProfile;
extern const wxString kColorColorManagementGrayscaleSourceProfileRenderingIntent;
extern const wxString kColorColorManagementMulticolorSourceProfile;
extern const wxString kColorColorManagementMulticolorSourceProfileRenderingIntent;
extern const wxString kColorColorManagementUsePDFOutputIntentWhenPresent;
extern const wxString kColorColorManagementRGBSourceProfile;
extern const wxString kColorColorManagementRGBSourceProfileRenderingIntent;
extern const wxString kColorColorManagementSimulationProfile;
extern const wxString kColorColorManagementSimulationProfileRenderingIntent;
extern const wxString kColorColorManagementManageSourceProfiles;
extern const wxString kColorColorManagementUseDynamicRenderingIntent;
extern const wxString kColorColorManagementUseEmbeddedProfiles;
// Tab "Color", pane "Color Adjustment".
extern const wxString kColorColorAdjustmentApplyColorCorrectionToStaticWedge;
extern const wxString kColorColorAdjustmentColorOptimization;
extern const wxString kColorColorAdjustmentLABOptimization;
extern const wxString kColorColorAdjustmentLightAdaptation;
extern const wxString kColorColorAdjustmentPlateCompensation;
extern const wxString kColorColorAdjustmentSpotColorOptimization;
// Tab "Color", pane "Spot Colors".
extern const wxString kColorSpotColorsPrintUnknownSpotColorsAsWarningColor;
extern const wxString kColorSpotColorsSpotColorPriority1;
// The rank is part of the text, so the four priorities have a constant each. Code that starts from
// a number must map 1 to 4 onto the names itself, as there is no array to index.
extern const wxString kColorSpotColorsSpotColorPriority2;
extern const wxString kColorSpotColorsSpotColorPriority3;
extern const wxString kColorSpotColorsSpotColorPriority4;
extern const wxString kColorSpotColorsSpotColorHandling;
extern const wxString kColorSpotColorsSpotColorInputHandling;
extern const wxString kColorSpotColorsSpotColorLibrary;
extern const wxString kColorSpotColorsReset;
// Tab "File", pane "Basic Information".
extern const wxString kFileBasicInformationDeleteSourceFileFromHotFolder;
extern const wxString kFileBasicInformationDeleteOutputFiles;
// Not another spelling of kFileBasicInformationDeleteSourceFileFromHotFolder: the two are separate
// actions with separate texts.
extern const wxString kFileBasicInformationDeleteSourceFiles;
// Tab "File", pane "Job Detection".
extern const wxString kFileJobDetectionCreateVirtualPrinter;
extern const wxString kFileJobDetectionJobOnHold;
extern const wxString kFileJobDetectionLoadBalancing;
extern const wxString kFileJobDetectionChoose;
extern const wxString kFileJobDetectionReset;
// Tab "File", pane "PS/EPS/PDF".
extern const wxString kFilePSEPSPDFImageEPSPDFPrintEngine;
// PSEPSPDF is the pane PS/EPS/PDF without its slashes, which an identifier cannot hold. So
// kFilePSEPSPDFPDFPrintEngine reads as File, PSEPSPDF, PDFPrintEngine.
extern const wxString kFilePSEPSPDFDivideMultiPagePDFsToSingleJobs;
extern const wxString kFilePSEPSPDFWorkingColorSpace;
extern const wxString kFilePSEPSPDFInRIPSeparation;
extern const wxString kFilePSEPSPDFPDFPrintEngine;
extern const wxString kFilePSEPSPDFSizeDefinition;
extern const wxString kFilePSEPSPDFSimulateOverprinting;
extern const wxString kFilePSEPSPDFStopProcessIfFontMissing;
// Tab "Finishing", pane "Marks".
extern const wxString kFinishingMarksBarcode;
extern const wxString kFinishingMarksBarcodePosition;
extern const wxString kFinishingMarksContourCutting;
extern const wxString kFinishingMarksCropMarksType;
extern const wxString kFinishingMarksCutMarksManufacturer;
extern const wxString kFinishingMarksCutMarksModel;
extern const wxString kFinishingMarksCutMarksColor;
// One word away from kFinishingMarksCropMarksType: this one is about cut marks, that one about
// crop marks.
extern const wxString kFinishingMarksCutMarksType;
extern const wxString kFinishingMarksExtractContourPathFromEPSPDF;
extern const wxString kFinishingMarksLimitToCollection;
extern const wxString kFinishingMarksPrintBetweenLayoutElements;
extern const wxString kFinishingMarksPrintWithTintedBackgroundColor;
extern const wxString kFinishingMarksSendToCutServerAfterPrinting;
// Tab "Finishing", pane "Grommet".
extern const wxString kFinishingGrommetAdjustGrommets;
extern const wxString kFinishingGrommetGrommetType;
// kFinishingMarksLimitToCollection has the same control part. Use the constant of the pane that
// holds the control, or the action is counted for the wrong pane.
extern const wxString kFinishingGrommetLimitToCollection;
// Tab "Verify", pane "Verify Control Bar".
extern const wxString kVerifyVerifyControlBarCharacterizationData;
extern const wxString kVerifyVerifyControlBarControlBar1;
extern const wxString kVerifyVerifyControlBarControlBar2;
extern const wxString kVerifyVerifyControlBarDeltaEFormat;
extern const wxString kVerifyVerifyControlBarMeasuringDevice;
// In this pair and in PrintWithColorManagement the name ending in 2 comes before the one ending in
// 1. The order of declarations has no effect, so match such constants by their digit and not by
// their position.
extern const wxString kVerifyVerifyControlBarUseOnNestingSheetInsteadOfJobSheet2;
extern const wxString kVerifyVerifyControlBarUseOnNestingSheetInsteadOfJobSheet1;
extern const wxString kVerifyVerifyControlBarPatchCount;
extern const wxString kVerifyVerifyControlBarPrintWithColorManagement2;
extern const wxString kVerifyVerifyControlBarPrintWithColorManagement1;
extern const wxString kVerifyVerifyControlBarPrintOnlyIfVerificationResultsPassed;
extern const wxString kVerifyVerifyControlBarPrintLabelAfterVerificationAutomatically;
extern const wxString kVerifyVerifyControlBarStopJobPrintingAfterFirstJobFailsVerification;
extern const wxString kVerifyVerifyControlBarTargetTolerancesPreset;
extern const wxString kVerifyVerifyControlBarDynamicWedge;
extern const wxString kVerifyVerifyControlBarDynamicWedgeInGamut;

// Menu command texts (GetMainMenuAnalyticsName).
extern const wxString kMenuNewWorkflow;
// TrackMainMenu takes only a command id, and GetMainMenuAnalyticsName returns an empty text for an
// id it has none for. A new menu constant therefore needs its entry in that mapping before a
// command can be reported under it.
extern const wxString kMenuNewMedia;
extern const wxString kMenuRenameDevice;
extern const wxString kMenuDeleteDevice;
extern const wxString kMenuSaveAsEnvironment;
extern const wxString kMenuFile;
extern const wxString kMenuSave;
extern const wxString kMenuDiscard;
extern const wxString kMenuProcessAndHold;
extern const wxString kMenuPrint;
extern const wxString kMenuCancel;
extern const wxString kMenuSaveAsWorkflow;
extern const wxString kMenuQuit;
extern const wxString kMenuEdit;
extern const wxString kMenuCut;
extern const wxString kMenuCopy;
extern const wxString kMenuPaste;
extern const wxString kMenuClone;
extern const wxString kMenuSelectAll;
// Edit is in the name because kMenuMediaUpdateLayout has the same command words. For the other
// doubles only the Media side is marked: kMenuPaste goes with kMenuMediaPaste, and
// kMenuAddJobsToNesting with kMenuMediaAddJobsToNesting.
extern const wxString kMenuEditUpdateLayout;
extern const wxString kMenuChildJobs;
extern const wxString kMenuAddJobsToNesting;
extern const wxString kMenuUnit;
// The units from kMenuMm to kMenuFoot have a text each, because TrackMainMenu has no argument that
// could carry the chosen unit.
extern const wxString kMenuMm;
extern const wxString kMenuCm;
extern const wxString kMenuMeter;
extern const wxString kMenuInch;
extern const wxString kMenuFoot;
extern const wxString kMenuView;
extern const wxString kMenuZoomIn;
extern const wxString kMenuZoomOut;
extern const wxString kMenuActualSize;
extern const wxString kMenuFitToSheet;
// Not the same constant as kMenuFitToSheetWidth, which stands further down with kMenuFitToPage and
// kMenuFitToSheetHeight.
extern const wxString kMenuFitToWidth;
extern const wxString kMenuFitToSelection;
extern const wxString kMenuClearGuides;
extern const wxString kMenuSnapTo;
extern const wxString kMenuSnapToGuides;
extern const wxString kMenuSnapToGrids;
extern const wxString kMenuSnapToObjects;
extern const wxString kMenuVisualAids;
// A menu report is made from the command id without a checked flag, so the call does not pass on
// whether an aid was switched on or off.
extern const wxString kMenuVisualAidsRulers;
extern const wxString kMenuVisualAidsGuides;
extern const wxString kMenuVisualAidsGrids;
extern const wxString kMenuVisualAidsTiles;
extern const wxString kMenuVisualAidsMarks;
extern const wxString kMenuVisualAidsPageFrame;
extern const wxString kMenuVisualAidsOverlaps;
extern const wxString kMenuVisualAidsSheetMargins;
extern const wxString kMenuVisualAidsAll;
extern const wxString kMenuVisualAidsNone;
extern const wxString kMenuRenameWorkflow;
extern const wxString kMenuDeleteWorkflow;
extern const wxString kMenuDuplicateWorkflow;
extern const wxString kMenuSaveWorkflowAsTemplate;
extern const wxString kMenuSetWorkflowAsDefault;
extern const wxString kMenuCopyWorkflowToPrinter;
extern const wxString kMenuHelp;
extern const wxString kMenuVarnockWebsite;
extern const wxString kMenuVarnockTechSupport;
extern const wxString kMenuVarnockOnlineHelp;
extern const wxString kMenuAboutZantrelTarvo;
extern const wxString kMenuMedia;
extern const wxString kMenuMediaUpdateLayout;
extern const wxString kMenuMediaPaste;
extern const wxString kMenuMediaAddJobsToNesting;
extern const wxString kMenuAddSheet;
extern const wxString kMenuDeleteSheet;
extern const wxString kMenuJob;
extern const wxString kMenuDelete;
extern const wxString kMenuLocked;
extern const wxString kMenuResetPage;
extern const wxString kMenuRemoveClone;
extern const wxString kMenuJobDetails;
extern const wxString kMenuTile;
extern const wxString kMenuMergeTiles;
extern const wxString kMenuSplitTile;
// One constant covers both Print and DoNotPrint, as kMenuRotateTileBy180DoNotRotate does for its
// two directions, so its name does not tell which way the tile was switched.
extern const wxString kMenuPrintDoNotPrint;
extern const wxString kMenuRotateTileBy180DoNotRotate;
extern const wxString kMenuNesting;
extern const wxString kMenuSelect;
extern const wxString kMenuSelectNone;
extern const wxString kMenuCrop;
extern const wxString kMenuApplyCrop;
extern const wxString kMenuCancelCrop;
extern const wxString kMenuTileLine;
extern const wxString kMenuAddTileEdge;
extern const wxString kMenuDeleteTileEdge;
extern const wxString kMenuSplitTileEdge;
extern const wxString kMenuMergeTileEdge;
extern const wxString kMenuLockTileEdge;
extern const wxString kMenuScalePercent;
// The percentage has to be in the text, since the menu call passes no number. A step besides 10,
// 25, 50, 100, 125, 150 and 200 needs its own constant and its own entry in the id mapping.
extern const wxString kMenuScale10Percent;
extern const wxString kMenuScale25Percent;
extern const wxString kMenuScale50Percent;
extern const wxString kMenuScale100Percent;
extern const wxString kMenuScale125Percent;
extern const wxString kMenuScale150Percent;
extern const wxString kMenuScale200Percent;
extern const wxString kMenuMaxScale;
extern const wxString kMenuFitTo;
extern const wxString kMenuFitToPage;
extern const wxString kMenuFitToSheetWidth;
extern const wxString kMenuFitToSheetHeight;
extern const wxString kMenuScale;
extern const wxString kMenuNoScaling;
extern const wxString kMenuScaleProportionally;
// Workflows, media presets and users each have Rename, Delete and Duplicate texts. SetAsDefault
// and CopyToPrinter texts exist for workflows and media presets, but not for users.
extern const wxString kMenuRenameMediaPreset;
extern const wxString kMenuDeleteMediaPreset;
extern const wxString kMenuDuplicateMediaPreset;
extern const wxString kMenuSetMediaPresetAsDefault;
extern const wxString kMenuCopyMediaPresetToPrinter;
extern const wxString kMenuRenameUser;
extern const wxString kMenuDeleteUser;
extern const wxString kMenuDuplicateUser;
