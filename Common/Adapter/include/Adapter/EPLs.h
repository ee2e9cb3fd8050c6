#pragma once
// The linearisations of one media group (TT_PAPERPROFILES, group id): their ids, the
// cascading choice lists of a print configuration, each narrowed by the choices made so far,
// and the linearisations that match a full set of choices. Every call reads the ticket
// afresh; nothing is cached. A filter text equal to the translated "Any" (any case), or a
// resolution of -1, lets every value pass.
#include <vector>

#include <wx/string.h>

#include "Adapter/PropertyAdapter.h"
#include "Adapter/TicketTypes.h"

class CEPLs : public BasePropertyAdapter {
 public:
  explicit CEPLs(int mediaGroupId);
  ~CEPLs() override = default;

  // True when the group lists its linearisations.
  bool GetLinearisationIds(std::vector<int>& ids);
  // The first linearisation whose path equals this one ignoring case; -1 when none does.
  int FindLinearisationByPath(const wxString& path);

  // Each list starts with (-1, "Any") and then holds each distinct value once, with the id
  // of the first linearisation that has it. Ids and texts run in parallel.
  void GetInkTypeList(std::vector<int>& ids, std::vector<wxString>& texts);
  void GetMediaNameList(const wxString& inkType, std::vector<wxString>& texts);
  void GetResolutionList(const wxString& inkType, const wxString& media, std::vector<int>& xs, std::vector<int>& ys,
                         std::vector<wxString>& texts);
  void GetDotSizeList(const wxString& inkType, const wxString& media, int x, int y, std::vector<int>& ids,
                      std::vector<wxString>& texts);
  void GetColorModeList(const wxString& inkType, const wxString& media, int x, int y, const wxString& dotSize,
                        std::vector<int>& ids, std::vector<wxString>& texts);
  void GetPrintQualityList(const wxString& inkType, const wxString& media, int x, int y, const wxString& dotSize,
                           const wxString& colorMode, std::vector<int>& ids, std::vector<wxString>& texts);
  void GetHalftoneList(const wxString& inkType, const wxString& media, int x, int y, const wxString& dotSize,
                       const wxString& colorMode, const wxString& printQuality, std::vector<int>& ids,
                       std::vector<wxString>& texts);
  void GetInkSaveList(const wxString& inkType, const wxString& media, int x, int y, const wxString& dotSize,
                      const wxString& colorMode, const wxString& printQuality, const wxString& halftone,
                      std::vector<int>& ids, std::vector<wxString>& texts);

  // The linearisations passing every filter and the ink-saving mode (0 with or without ink
  // saving, 1 without, 2 with; others none), each once. With none found, or with addNone,
  // the lists end with (-1, "--", "--").
  void FindLinearisations(const wxString& inkType, const wxString& media, int x, int y, const wxString& dotSize,
                          const wxString& colorMode, const wxString& printQuality, const wxString& halftone,
                          std::vector<int>& ids, std::vector<wxString>& fileNames, std::vector<wxString>& paths,
                          bool addNone, unsigned inkSaveMode);

 private:
  std::vector<int> ReadIds();

  const int m_ticketType = TT_PAPERPROFILES;
  const int m_ticketId;
  const wxString m_anyText;
};
