/*
 * Keeps the custom papers of one printer model group in that group's ticket. A paper is no object
 * there but one index across eleven parallel lists, so reading a value first finds the id's
 * position and then reads another key at that position. AddCustomPaper draws a free id, builds a
 * name and has WritePaper store all eleven values in one merge; DeleteCustomPaper takes the same
 * eleven away in one merge. The ids come from one random source that all adapters share and that a
 * mutex guards.
 */
#include "Adapter/CustomPaperAdapter.h"

#include <algorithm>
#include <mutex>
#include <random>
#include <sstream>

#include <Quillet/Quillet.h>

#include "Adapter/TicketTypes.h"
#include "Adapter/ScratchTicket.h"

namespace {

constexpr const char* kId = "Output/Prn/Media/Custom/ID";
constexpr const char* kName = "Output/Prn/Media/Custom/Name";
constexpr const char* kUserName = "Output/Prn/Media/Custom/UserName";
constexpr const char* kPrinterType = "Output/Prn/Media/Custom/PrinterType";
constexpr const char* kPaperSource = "Output/Prn/Media/Custom/PaperSource";
constexpr const char* kWidth = "Output/Prn/Media/Custom/Width";
constexpr const char* kHeight = "Output/Prn/Media/Custom/Height";
constexpr const char* kLeft = "Output/Prn/Media/Custom/LeftMargin";
constexpr const char* kRight = "Output/Prn/Media/Custom/RightMargin";
constexpr const char* kTop = "Output/Prn/Media/Custom/TopMargin";
constexpr const char* kBottom = "Output/Prn/Media/Custom/BottomMargin";

// Both ends belong to the range, which makes 10000 possible ids.
constexpr int kFirstPaperId = 10000;
constexpr int kLastPaperId = 19999;
// Every id of the range taken is the only way to collide this often.
constexpr int kMaxDraws = 10000;

// The source of paper ids, shared by every adapter and thread.
class PaperIdSource {
 public:
  static PaperIdSource& Instance() {
    static PaperIdSource source;
    return source;
  }
  // A draw changes the engine's state, so it needs the same lock as Seed.
  int Draw() {
    std::lock_guard lock(m_Mutex);
    return std::uniform_int_distribution<int>(kFirstPaperId, kLastPaperId)(m_Engine);
  }
  // The same seed gives the same sequence of draws again.
  void Seed(unsigned seed) {
    std::lock_guard lock(m_Mutex);
    m_Engine.seed(seed);
  }

 private:
  PaperIdSource() : m_Engine(std::random_device{}()) {}
  std::mutex m_Mutex;
  std::mt19937 m_Engine;
};

void LogTaken(int paperId) { QLOG(6, "CCustomPaperAdapter::HasPaperId: Paper ID is %d", paperId); }

}  // namespace

CCustomPaperAdapter::CCustomPaperAdapter(int modelGroupId) : m_modelGroupId(modelGroupId) {}

std::vector<int> CCustomPaperAdapter::ReadIds() {
  std::vector<int> ids;
  GetIntArray(TT_CUSTOMPAPER, m_modelGroupId, kId, ids);
  return ids;
}

// Reads three lists and pairs them by index. If their lengths differ, no pairing is reliable and
// nothing is added; otherwise the papers of the given source are appended to what the vectors hold
// already.
void CCustomPaperAdapter::GetCustomPapers(int paperSource, std::vector<int>& ids, std::vector<wxString>& names) {
  std::vector<int> sources;
  std::vector<wxString> allNames;
  GetIntArray(TT_CUSTOMPAPER, m_modelGroupId, kPaperSource, sources);
  const std::vector<int> allIds = ReadIds();
  GetStringArray(TT_CUSTOMPAPER, m_modelGroupId, kName, allNames);
  if (sources.size() != allIds.size() || allIds.size() != allNames.size()) return;
  for (size_t i = 0; i < sources.size(); ++i) {
    if (sources[i] != paperSource) continue;
    ids.push_back(allIds[i]);
    names.push_back(allNames[i]);
  }
}

// For an id that is not listed the result is the number of ids, such as 3 for three papers, and
// not -1.
int CCustomPaperAdapter::GetPaperIndex(int paperId) {
  const std::vector<int> ids = ReadIds();
  return static_cast<int>(std::find(ids.begin(), ids.end(), paperId) - ids.begin());
}

// The ids are read again for each value, so the position isn't carried over from an earlier call.
double CCustomPaperAdapter::DoubleAt(int paperId, const char* key) {
  return GetDoubleValue(TT_CUSTOMPAPER, m_modelGroupId, GetPaperIndex(paperId), key, 0.0);
}
double CCustomPaperAdapter::GetWidth(int paperId) { return DoubleAt(paperId, kWidth); }
double CCustomPaperAdapter::GetHeight(int paperId) { return DoubleAt(paperId, kHeight); }
double CCustomPaperAdapter::GetLeftMargin(int paperId) { return DoubleAt(paperId, kLeft); }
double CCustomPaperAdapter::GetRightMargin(int paperId) { return DoubleAt(paperId, kRight); }
double CCustomPaperAdapter::GetTopMargin(int paperId) { return DoubleAt(paperId, kTop); }
double CCustomPaperAdapter::GetBottomMargin(int paperId) { return DoubleAt(paperId, kBottom); }
wxString CCustomPaperAdapter::GetName(int paperId) {
  return GetStringValue(TT_CUSTOMPAPER, m_modelGroupId, GetPaperIndex(paperId), kName, wxString());
}

bool CCustomPaperAdapter::HasPaperId(const int& paperId) {
  const std::vector<int> ids = ReadIds();
  if (std::find(ids.begin(), ids.end(), paperId) == ids.end()) return false;
  LogTaken(paperId);
  return true;
}

// Ignores case and reports the first match. The index is written only on success, so the caller's
// value survives a miss.
bool CCustomPaperAdapter::HasPaperName(const wxString& name, int& index) {
  std::vector<wxString> names;
  GetStringArray(TT_CUSTOMPAPER, m_modelGroupId, kName, names);
  const auto it = std::find_if(names.begin(), names.end(), [&](const wxString& n) { return n.IsSameAs(name, false); });
  if (it == names.end()) return false;
  index = static_cast<int>(it - names.begin());
  return true;
}

// Doesn't look whether the id is taken; AddCustomPaper does that with its own list.
int CCustomPaperAdapter::GeneratePaperId() { return PaperIdSource::Instance().Draw(); }

void CCustomPaperAdapter::SeedPaperIds(unsigned seed) { PaperIdSource::Instance().Seed(seed); }

// The ticket has to be open before the merge; a result other than 1 ends the call with nothing
// written.
bool CCustomPaperAdapter::WritePaper(int paperId, const wxString& name, double width, double height,
                                     int paperSource, double left, double right, double top, double bottom) {
  if (OpenTicket(TT_CUSTOMPAPER, m_modelGroupId, 0) != 1) return false;
  // Held in named variables because the list is given bare pointers, which a temporary string
  // would not keep valid until the merge.
  const std::string utf8Name = name.utf8_string();
  const std::string userName = GetcpUserName().utf8_string();
  const int32_t group = m_modelGroupId, source = paperSource, id = paperId;
  SETMULTIPAR_LIST list;
  list.Add(kName, STICKET_TYPE_STRING, utf8Name.c_str(), -2);
  list.Add(kUserName, STICKET_TYPE_STRING, userName.c_str(), -2);
  list.Add(kPrinterType, STICKET_TYPE_INT, &group, -2);
  list.Add(kPaperSource, STICKET_TYPE_INT, &source, -2);
  list.Add(kWidth, STICKET_TYPE_DOUBLE, &width, -2);
  list.Add(kHeight, STICKET_TYPE_DOUBLE, &height, -2);
  list.Add(kLeft, STICKET_TYPE_DOUBLE, &left, -2);
  list.Add(kTop, STICKET_TYPE_DOUBLE, &top, -2);
  list.Add(kRight, STICKET_TYPE_DOUBLE, &right, -2);
  list.Add(kBottom, STICKET_TYPE_DOUBLE, &bottom, -2);
  list.Add(kId, STICKET_TYPE_INT, &id, -2);
  return Merge(TT_CUSTOMPAPER, m_modelGroupId, list);
}

int CCustomPaperAdapter::AddCustomPaper(double width, double height, int paperSource, double left, double right,
                                        double top, double bottom) {
  // Read once, so that the draws below are checked in memory and don't fetch the list each time.
  const std::vector<int> taken = ReadIds();
  int id = -1;
  for (int draw = 0; draw < kMaxDraws && id == -1; ++draw) {
    const int candidate = GeneratePaperId();
    if (std::find(taken.begin(), taken.end(), candidate) == taken.end())
      id = candidate;
    else
      LogTaken(candidate);
  }
  if (id == -1) {
    QLOG(1, "CCustomPaperAdapter::AddCustomPaper: no free paper id after %d draws", kMaxDraws);
    return -1;
  }
  std::wostringstream name;
  // The id at the end tells papers of equal size apart: 210 by 297 with id 12345 is named 210 X
  // 297_12345. By default the stream writes at most six significant digits, so 1234.567 shows as
  // 1234.57, while the width passed on keeps its full value.
  name << width << L" X " << height << L"_" << id;
  return WritePaper(id, wxString(name.str()), width, height, paperSource, left, right, top, bottom) ? id : -1;
}

bool CCustomPaperAdapter::DeleteCustomPaper(int paperId) {
  const std::vector<int> ids = ReadIds();
  const auto it = std::find(ids.begin(), ids.end(), paperId);
  // A missing id would point at the index behind the ids, which a longer key may still hold.
  if (it == ids.end()) return false;
  const int index = static_cast<int>(it - ids.begin());
  SETMULTIPAR_LIST list;
  // An entry of type none with a null value stands for removal. All keys use the same index, which
  // keeps the remaining papers aligned across the lists.
  for (const char* key : {kId, kName, kUserName, kPrinterType, kPaperSource, kWidth, kHeight, kLeft, kTop, kRight,
                          kBottom})
    list.Add(key, STICKET_TYPE_NONE, nullptr, index);
  return Merge(TT_CUSTOMPAPER, m_modelGroupId, list);
}

// Asks for one verdict on the whole list. Yes requires both scratch tickets, a command that
// succeeds and an answer of exactly 1; anything else is no. DeleteCustomPaper doesn't ask this
// itself.
bool CCustomPaperAdapter::CanDeleteCustomPapers(const std::vector<int>& paperIds) {
  const ScratchTicket request, answer;
  if (!request.get() || !answer.get()) return false;
  request.SetInt("Output/Prn/Info/Parent/ID", m_modelGroupId);
  request.SetInts(kId, paperIds);
  // A failed command is no permission, whatever its answer holds.
  if (!SendCommand2("remote.device.custommedia.candelete", request.get(), answer.get())) return false;
  int allowed = 0;
  return answer.GetInt("Can/Delete/CustomPapaer", allowed) && allowed == 1;
}
