#pragma once
// The custom papers of one printer model group (TT_CUSTOMPAPER, group id): one entry at the
// same index of eleven parallel keys. Reads see pending changes first; the writes go to the
// server ticket at once. Never attached: every call names the ticket.
#include <vector>

#include <wx/string.h>

#include "Adapter/PropertyAdapter.h"

class CCustomPaperAdapter : public BasePropertyAdapter {
 public:
  explicit CCustomPaperAdapter(int modelGroupId);
  ~CCustomPaperAdapter() override = default;

  // Ids and names of the papers of that source, in entry order; nothing when the lists
  // differ in length.
  void GetCustomPapers(int paperSource, std::vector<int>& ids, std::vector<wxString>& names);
  // The entry index of the id; the number of ids when it is not there.
  int GetPaperIndex(int paperId);
  // 0 or an empty text for an id that is not there.
  double GetWidth(int paperId);
  double GetHeight(int paperId);
  double GetLeftMargin(int paperId);
  double GetRightMargin(int paperId);
  double GetTopMargin(int paperId);
  double GetBottomMargin(int paperId);
  wxString GetName(int paperId);
  bool HasPaperId(const int& paperId);
  // The first entry of that name ignoring case.
  bool HasPaperName(const wxString& name, int& index);

  // A new paper id from 10000 to 19999.
  int GeneratePaperId();
  // Tests make the ids repeatable.
  static void SeedPaperIds(unsigned seed);

  // False when the server cannot hold the ticket; nothing is written then.
  bool WritePaper(int paperId, const wxString& name, double width, double height, int paperSource, double left,
                  double right, double top, double bottom);
  // Writes a paper named "<width> X <height>_<id>" with a free id; returns the id, or -1 when
  // no free id was found or the paper could not be written.
  int AddCustomPaper(double width, double height, int paperSource, double left, double right, double top,
                     double bottom);
  // False, writing nothing, for an id that is not there.
  bool DeleteCustomPaper(int paperId);
  // Asks the server whether no preset of the group uses one of the papers.
  bool CanDeleteCustomPapers(const std::vector<int>& paperIds);

 private:
  std::vector<int> ReadIds();
  double DoubleAt(int paperId, const char* key);

  const int m_modelGroupId;
};
