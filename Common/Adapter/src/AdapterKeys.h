#pragma once
// Ticket keys and values that several adapters of this folder read or write.

// Of a media preset.
constexpr char kMediaPresetName[] = "MediaPreset/Name";
constexpr char kMediaPresetDefault[] = "MediaPreset/Default";
constexpr char kMediaPresetDevice[] = "MediaPreset/ConnectedPrinter/ID";

// Of a workflow.
constexpr char kMediaPresetId[] = "Workflow/MediaPresetId";
constexpr char kWorkflowConnectedUser[] = "Workflow/ConnectedUser/ID";
constexpr char kDynamicSmoothing[] = "Process/DynamicSmoothing";
constexpr char kPrintPagesUsed[] = "Output/PrintPagesUsed";

// Of a device.
constexpr char kPrinterName[] = "Output/Prn/Info/Manufacturer/PrnName";

// "Input/FileType" of a nesting job.
constexpr int kNestingFileType = 4096;
