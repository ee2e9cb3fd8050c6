#pragma once
// The item data of the external-media list and of the media-mapping list.
#include <map>
#include <utility>
#include <vector>

#include <wx/string.h>
#include <wx/treebase.h>

namespace ADVCTRLSNEW {

// A row of the external-media list; a mapped medium is drawn in grey.
class CEMTData : public wxTreeItemData {
 public:
  CEMTData(int mediaId, bool mapped) : m_mediaId(mediaId), m_mapped(mapped) {}
  ~CEMTData() override;

  int m_mediaId;
  bool m_mapped;
};

// A row of the media-mapping list: one combination of ink type, resolution, dot size, colour
// mode, print mode and halftoning, with the calibrations available for it by media name.
class CMediaMapData : public wxTreeItemData {
 public:
  // Calibration ids and names, index by index.
  using Calibrations = std::pair<std::vector<int>, std::vector<wxString>>;

  CMediaMapData(int inkType, double horizontalResolution, double verticalResolution, int dotSize, int colourMode,
                int printMode, int halftoning);
  ~CMediaMapData() override;

  // Whether the seven key values equal the other row's.
  bool HasKeyOf(const CMediaMapData& other) const;
  // One more calibration under the media name.
  void AddCalibration(const wxString& mediaName, int id, const wxString& name);
  // The chosen calibration; without one, the first id of the first media entry; else -1.
  int GetEffectiveCalibration() const;
  // The calibrations of the medium whose entry holds the effective calibration.
  void GetCalibrationChoices(std::vector<int>& ids, std::vector<wxString>& names) const;

  int m_inkType;
  double m_horizontalResolution;
  double m_verticalResolution;
  int m_dotSize;
  int m_colourMode;
  int m_printMode;
  int m_halftoning;
  int m_chosenCalibration = -1;
  bool m_mapped = false;
  std::map<wxString, Calibrations> m_media;
};

}  // namespace ADVCTRLSNEW
