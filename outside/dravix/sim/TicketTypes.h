#pragma once
// The ticket types the simulated server keeps, numbered as the communication library numbers
// them, and the result code it answers when nothing more fitting applies.
namespace dravix {

constexpr int kSystem = 0, kUser = 1, kWorkflow = 2, kJob = 3, kPrinter = 5, kPort = 6, kDevice = 7,
                     kTemplate = 8, kLinearisation = 10, kCustomPaper = 11, kMediaPreset = 17, kPrinterInfo = 19,
                     kCutterType = 24, kExternalMedia = 29, kPaperProfiles = 38, kPrinterOptions = 40;

constexpr int kUnknownError = -1;

}  // namespace dravix
