#pragma once
// A read-only view on one linearisation ticket (TT_LINEARIZATION, id): its values, their
// display texts and the media white point as CIELAB and as a screen colour. Never attached:
// each read names the ticket, so pending changes come first, then the server.
#include <vector>

#include <wx/string.h>

#include "Adapter/PropertyAdapter.h"
#include "Adapter/TicketTypes.h"

class CEPLPropsReader : public BasePropertyAdapter {
 public:
  explicit CEPLPropsReader(int linearisationId);
  ~CEPLPropsReader() override = default;

  // Texts marked "dashed" show an empty or absent value as "--".
  wxString GetOutputColorModeName();  // dashed
  int GetOutputColorMode();
  wxString GetDeviceLinkProfile();      // dashed
  wxString GetDeviceLinkProfileName();  // the file name, dashed
  int GetDotSize();
  wxString GetDotSizeName();  // dashed
  // "MM/DD/YYYY hh:mm AM" in local time; "--" when absent or not a valid time.
  wxString GetCreationTime();
  wxString GetBPLFolder();    // before the last "/"; "--" for an empty path
  wxString GetBPLFileName();  // after the last "/"
  wxString GetBPLPath();
  wxString GetHalftoneName();  // with the display names, dashed
  int GetHalftoneMode();
  int GetInkType();
  wxString GetInkTypeName();  // empty when absent
  wxString GetMediaName();      // dashed
  wxString GetMediaTypeName();  // dashed
  int GetMediaTypeId();
  wxString GetMediaTypeUniqueId();
  int GetPrintDirection();  // -1 when absent
  wxString GetPrintDirectionText();
  wxString GetPrintQualityName();  // dashed
  int GetPrintQuality();
  bool GetHeaters(std::vector<double>& celsius);
  wxString GetPaperProfile(const wxString& defaultValue);
  wxString GetPaperProfileName();  // the file name, dashed
  int HasEmbeddedInkSavingDVLs();
  wxString GetQualityMode();
  int IsRelinearisationSupported();
  wxString GetResolutionText();  // "720 x 1440", "--" unless both are above 0
  int GetResolutionX();
  double GetResolutionXValue();
  int GetResolutionY();
  double GetResolutionYValue();
  wxString GetScreeningFile();
  int GetSmoothingLevel(int defaultValue);
  wxString GetSmoothingLevelName(const wxString& defaultValue);
  bool GetPrinterIds(std::vector<int>& ids);

  // False and all 0 when fewer than three values are stored.
  bool GetOutputMediaWhitePoint(double& l, double& a, double& b);
  // True only for a colour converted through the screen-proof profile; without one the
  // colour is the built-in approximation and the answer false. Fewer than three stored
  // values leave the outputs untouched.
  bool GetOutputMediaWhitePointRgb(unsigned char& red, unsigned char& green, unsigned char& blue);

  double GetDoubleByKey(const wxString& key);
  bool GetDoubleArrayByKey(const wxString& key, std::vector<double>& out);
  bool GetStringArrayByKey(const wxString& key, std::vector<wxString>& out);
  wxString GetStringByKey(const wxString& key);

 private:
  int Int(const char* key, int defaultValue);
  double Double(const char* key);
  wxString Text(const char* key, const wxString& defaultValue = wxString());
  wxString Dashed(const char* key);

  const int m_ticketType = TT_LINEARIZATION;
  const int m_ticketId;
};
