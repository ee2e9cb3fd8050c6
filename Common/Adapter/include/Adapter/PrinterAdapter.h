#pragma once
// A printer (TT_PRINTER) and its capability description (TT_PRINTERINFO): trays, media with
// their sizes, margins and measuring insets, options and defaults. Trays and media are parallel
// arrays; an inconsistent set of arrays answers nothing.
#include <vector>

#include <wx/string.h>

#include "Adapter/PropertyAdapter.h"

class CPrinterBaseAdapter : public BasePropertyAdapter {
 public:
  void GetTrays(std::vector<int>& values, std::vector<wxString>& names, bool borderlessOnly);
  void GetBorderlessTrays(std::vector<int>& values, std::vector<wxString>& names);
  // Among the borderless trays first, then among all; empty when none.
  wxString GetTrayName(int tray);
  // -1 without trays; the first tray's value when none of the kind has a value.
  int GetDefaultRollTray() { return GetDefaultTray(1); }
  int GetDefaultSheetTray() { return GetDefaultTray(0); }

  void GetMediaList(int tray, bool borderless, std::vector<int>& ids, std::vector<wxString>& names);
  wxString GetMediaName(int tray, int mediumId, bool borderless);
  // The first matching medium; the outputs stay untouched when none matches.
  void GetMediaSize(int tray, int mediumId, bool borderless, double& width, double& height);
  void GetMediaMargins(int tray, int mediumId, bool borderless, double& left, double& right, double& top,
                       double& bottom);
  void GetMediaRange(int tray, int mediumId, bool borderless, double& left, double& right);
  double GetMaxMediaWidth();
  double GetMaxMediaHeight();

  bool HasOption(int optionId);
  bool HasNoMarginOption() { return HasOption(15); }
  bool HasOption700() { return HasOption(700); }
  bool HasRollMedia() { return HasFormType(3); }
  bool HasSheetMedia() { return HasFormType(5); }

  // Commits this ticket only: other tickets' changes stay pending.
  void SetDefaults(double resolutionX, double resolutionY, int printMode, int mediaType);

 protected:
  CPrinterBaseAdapter(int ticketType, int ticketId) : m_Type(ticketType), m_Id(ticketId) {}

  const int m_Type;
  const int m_Id;

 private:
  int GetDefaultTray(int roll);
  bool HasFormType(int formType);
  // The index of the first medium fitting (tray, id, borderless) whose value arrays all have
  // one element per medium; -1 otherwise.
  int FindMedium(int tray, int mediumId, bool borderless, const std::vector<std::vector<double>*>& values,
                 const std::vector<const char*>& keys);
  double SizeLimit(const char* key, double modelLimit, double fallback);
};

class CPrinterAdapter : public CPrinterBaseAdapter {
 public:
  explicit CPrinterAdapter(int printerId);
  int GetPrinterType();
};

class CPrinterInfoAdapter : public CPrinterBaseAdapter {
 public:
  explicit CPrinterInfoAdapter(int printerInfoId);
};
