// The display values of a base printer linearisation and the linearisations of a media group.
#include "Adapter/EPLPropsReader.h"
#include "Adapter/EPLs.h"
#include "Adapter/MediaPresetAdapter.h"
#include "Model/OrvanAppModel.h"

// The group id is of the kind GetMediaPresetModelGroupId returns. A caller that holds only a
// preset asks for its group first and then lists the linearisations here.
void COrvanAppModel::GetPaperProfileIds(int mediaGroupId, std::vector<int>& ids) {
  CEPLs(mediaGroupId).GetLinearisationIds(ids);
}

int COrvanAppModel::GetMediaPresetModelGroupId(int mediaPresetId) {
  return CMediaPresetAdapter(mediaPresetId).GetModelGroupId();
}

// Fills all ten values from one reader, while each getter below builds a reader of its own. Ink
// type, dot size, colour mode, print quality and halftone mode come as numeric codes here; the
// getters below give their names.
void COrvanAppModel::GetLinearisationProperties(int linearisationId, int& inkType, double& resolutionX,
                                                double& resolutionY, int& dotSize, int& colorMode, int& printQuality,
                                                int& halftoneMode, wxString& mediaName, wxString& bplFileName,
                                                wxString& paperProfileName) {
  CEPLPropsReader reader(linearisationId);
  inkType = reader.GetInkType();
  resolutionX = reader.GetResolutionX();
  resolutionY = reader.GetResolutionY();
  dotSize = reader.GetDotSize();
  // This is the output colour mode, the same property that GetLinearisationColorMode returns as a
  // name.
  colorMode = reader.GetOutputColorMode();
  printQuality = reader.GetPrintQuality();
  halftoneMode = reader.GetHalftoneMode();
  mediaName = reader.GetMediaName();
  bplFileName = reader.GetBPLFileName();
  paperProfileName = reader.GetPaperProfileName();
}

// The reader is a temporary that lives for this one statement, so nothing is kept between calls
// and each call names its linearisation again.
wxString COrvanAppModel::GetLinearisationInkType(int linearisationId) {
  return CEPLPropsReader(linearisationId).GetInkTypeName();
}
// Horizontal and vertical resolution come back as one text, where GetLinearisationProperties gives
// two separate numbers.
wxString COrvanAppModel::GetLinearisationResolution(int linearisationId) {
  return CEPLPropsReader(linearisationId).GetResolutionText();
}
wxString COrvanAppModel::GetLinearisationDotSize(int linearisationId) {
  return CEPLPropsReader(linearisationId).GetDotSizeName();
}
wxString COrvanAppModel::GetLinearisationColorMode(int linearisationId) {
  return CEPLPropsReader(linearisationId).GetOutputColorModeName();
}
wxString COrvanAppModel::GetLinearisationPrintQuality(int linearisationId) {
  return CEPLPropsReader(linearisationId).GetPrintQualityName();
}
wxString COrvanAppModel::GetLinearisationHalftone(int linearisationId) {
  return CEPLPropsReader(linearisationId).GetHalftoneName();
}
// Already text in the reader, so this is the same value that GetLinearisationProperties puts in
// mediaName. The same holds for the BPL file name and the paper profile name below.
wxString COrvanAppModel::GetLinearisationMediaName(int linearisationId) {
  return CEPLPropsReader(linearisationId).GetMediaName();
}
wxString COrvanAppModel::GetLinearisationBPLFileName(int linearisationId) {
  return CEPLPropsReader(linearisationId).GetBPLFileName();
}
wxString COrvanAppModel::GetLinearisationPaperProfile(int linearisationId) {
  return CEPLPropsReader(linearisationId).GetPaperProfileName();
}
// The folder is not among the values of GetLinearisationProperties, which gives the BPL file name
// alone.
wxString COrvanAppModel::GetLinearisationBPLFolder(int linearisationId) {
  return CEPLPropsReader(linearisationId).GetBPLFolder();
}

// The reader writes the three Lab values straight into the caller's variables.
// GetOutputMediaWhitePointBytes gives the white point as red, green and blue bytes for display.
void COrvanAppModel::GetOutputMediaWhitePoint(int linearisationId, double& l, double& a, double& b) {
  CEPLPropsReader(linearisationId).GetOutputMediaWhitePoint(l, a, b);
}

// Whether the colour came through the screen profile is no concern of the caller's.
void COrvanAppModel::GetOutputMediaWhitePointBytes(int linearisationId, unsigned char& red, unsigned char& green,
                                                   unsigned char& blue) {
  CEPLPropsReader(linearisationId).GetOutputMediaWhitePointRgb(red, green, blue);
}

wxString COrvanAppModel::GetLinearisationCreationTime(int linearisationId) {
  return CEPLPropsReader(linearisationId).GetCreationTime();
}
wxString COrvanAppModel::GetLinearisationPrintDirection(int linearisationId) {
  return CEPLPropsReader(linearisationId).GetPrintDirectionText();
}
