/*
 * Holds one combination of print settings and, under each medium's name, the calibrations that go
 * with it. AddCalibration fills that table; GetEffectiveCalibration settles on one id, and
 * GetCalibrationChoices uses that id to find the medium whose calibrations it lists. HasKeyOf
 * compares the settings alone, so two entries with different calibrations can still have the same
 * key.
 */
#include "TreeListView/MediaListData.h"

#include <algorithm>

namespace ADVCTRLSNEW {

CEMTData::~CEMTData() = default;

CMediaMapData::CMediaMapData(int inkType, double horizontalResolution, double verticalResolution, int dotSize,
                             int colourMode, int printMode, int halftoning)
    : m_inkType(inkType),
      m_horizontalResolution(horizontalResolution),
      m_verticalResolution(verticalResolution),
      m_dotSize(dotSize),
      m_colourMode(colourMode),
      m_printMode(printMode),
      m_halftoning(halftoning) {}

CMediaMapData::~CMediaMapData() = default;

bool CMediaMapData::HasKeyOf(const CMediaMapData& other) const {
  // The resolutions are compared exactly, so 600.0 and 600.01 make different keys.
  return m_inkType == other.m_inkType && m_horizontalResolution == other.m_horizontalResolution &&
         m_verticalResolution == other.m_verticalResolution && m_dotSize == other.m_dotSize &&
         m_colourMode == other.m_colourMode && m_printMode == other.m_printMode &&
         m_halftoning == other.m_halftoning;
}

void CMediaMapData::AddCalibration(const wxString& mediaName, int id, const wxString& name) {
  // The first calibration of a medium creates its entry. An id and its name share one index in the
  // two vectors, so both must grow together.
  Calibrations& entry = m_media[mediaName];
  entry.first.push_back(id);
  entry.second.push_back(name);
}

int CMediaMapData::GetEffectiveCalibration() const {
  if (m_chosenCalibration != -1 || m_media.empty()) return m_chosenCalibration;
  const std::vector<int>& ids = m_media.begin()->second.first;
  return ids.empty() ? -1 : ids.front();
}

void CMediaMapData::GetCalibrationChoices(std::vector<int>& ids, std::vector<wxString>& names) const {
  ids.clear();
  names.clear();
  // With ids 4 and 7 under the first medium and 9 under the second, a choice of -1 resolves to 4
  // and lists 4 and 7, while a choice of 9 lists 9 alone.
  const int effective = GetEffectiveCalibration();
  const auto holder = std::find_if(m_media.begin(), m_media.end(), [effective](const auto& entry) {
    const std::vector<int>& entryIds = entry.second.first;
    return std::find(entryIds.begin(), entryIds.end(), effective) != entryIds.end();
  });
  const wxString medium = holder == m_media.end() ? wxString() : holder->first;
  for (const auto& [name, calibrations] : m_media) {
    if (name != medium) continue;
    ids.insert(ids.end(), calibrations.first.begin(), calibrations.first.end());
    names.insert(names.end(), calibrations.second.begin(), calibrations.second.end());
  }
}

}  // namespace ADVCTRLSNEW
