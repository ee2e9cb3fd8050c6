#pragma once
// Ticket keys and values that several adapters of this folder read or write.

// Of a media preset.
inline constexpr char kMediaPresetName[] = "MediaPreset/Name";
inline constexpr char kMediaPresetDefault[] = "MediaPreset/Default";
inline constexpr char kMediaPresetDevice[] = "MediaPreset/ConnectedPrinter/ID";

// Of a workflow.
inline constexpr char kMediaPresetId[] = "Workflow/MediaPresetId";
inline constexpr char kWorkflowConnectedUser[] = "Workflow/ConnectedUser/ID";
inline constexpr char kDynamicSmoothing[] = "Process/DynamicSmoothing";
inline constexpr char kPrintPagesUsed[] = "Output/PrintPagesUsed";

// Of a device.
inline constexpr char kPrinterName[] = "Output/Prn/Info/Manufacturer/PrnName";

// "Input/FileType" of a nesting job.
inline constexpr int kNestingFileType = 4096;
