/*
 * Builds output file names from a pattern with tokens such as "%job" and from values of a job's
 * tickets. SetTicket chooses the container and ticket that the getters read.
 * GenerateOutputFileName picks a pattern, holds it as a list of pieces, lets ReplaceToken put in
 * the value of each token in table order, then joins and cleans the pieces. The result may still
 * hold "%s" for the page, which is why other percent signs in values are doubled.
 * GetOutputFileNameForPrinter adds an extension by printer model, or for some models takes the
 * whole name from JobFolderFileName.
 */
#include "HelperClass/FileNameGenerator.h"

#include <cstdint>
#include <ctime>

#include "Adapter/FindPrnPresetAdapter.h"
#include "Adapter/JobAdapter.h"
#include "Adapter/JobTypeAdapter.h"
#include "Adapter/TicketTypes.h"
#include "Adapter/TicketWrappers.h"
#include "HelperClass/CutMarks.h"
#include "HelperClass/DriverHelpers.h"
#include "HelperClass/TextHelpers.h"

namespace {

const char kDefaultPattern[] = "%order_%job_%jobid_%t_%p_%date";
const char kPort512Pattern[] = "%order_%job_%p_%t_%jobid_%count";
constexpr int kTitledFileType = 4096;
constexpr int kPdfPrinter = 1700;

// Every '%' that does not start "%%" is doubled, so the text reads as itself in a format.
// A "%%" already there is passed over, which makes a second pass change nothing.
wxString DoubleLonePercents(const wxString& text) {
  wxString out;
  out.reserve(text.length());
  for (size_t i = 0; i < text.length(); ++i) {
    out += text[i];
    if (text[i] != '%') continue;
    if (i + 1 < text.length() && text[i + 1] == '%') ++i;
    out += '%';
  }
  return out;
}

// A value from the tickets may neither add a format directive nor name a folder.
wxString CleanValue(wxString value, bool keepsPlaceholder) {
  // StripInvalidFileNameCharacters removes "/" but leaves "\", so backslashes in values have to go
  // here; one in the pattern itself stays.
  value.Replace("\\", wxString());
  return keepsPlaceholder ? value : DoubleLonePercents(value);
}

// 2906 is left out and gets ".bco" from ExtensionOfModel.
bool IsJobFolderModel(int m) { return m == 2904 || m == 2905 || (m >= 2907 && m <= 2912); }

// The extension a model writes; null for the models with a rule of their own.
const char* ExtensionOfModel(int m) {
  if (m == kPdfPrinter || IsJobFolderModel(m)) return nullptr;
  // Must come before the range 1800 to 2000, which holds 1900 and would give ".rtl".
  if (m == 1900) return ".tif";
  if (m >= 1800 && m <= 2000) return ".rtl";
  if (m == 3001 || m == 3002 || (m >= 3004 && m <= 3006) || (m >= 3021 && m <= 3028) || m == 9020 ||
      (m >= 9030 && m <= 9032))
    return ".tif";
  if (m == 3100) return ".bmp";
  if (m == 9021) return ".jpg";
  if (m == 9022) return ".pdf";
  return ".bco";
}

bool IsPdfCompression(int compression) {
  return compression == 2 || compression == 3 || compression == 4 || compression == 32946;
}

}  // namespace

struct CFileNameGenerator::Piece {
  wxString text;
  bool inserted;  // a getter's value, never searched for tokens
};

CFileNameGenerator::CFileNameGenerator() { BuildTokenTable(); }

// Keeps only the pointer, so the container must outlive the calls that read from it.
void CFileNameGenerator::SetTicket(const ClientContainer* container, int ticketType, int ticketId) {
  m_container = container;
  m_ticketType = ticketType;
  m_ticketId = ticketId;
}

// "%jobid" stands before "%job", so "%job" never takes the front of "%jobid".
void CFileNameGenerator::BuildTokenTable() {
  m_tokens = {
      {"%order", &CFileNameGenerator::GetOrder, false},
      {"%jobid", &CFileNameGenerator::GetJobId, false},
      {"%job", &CFileNameGenerator::GetJobName, false},
      {"%count", &CFileNameGenerator::GetCount, false},
      {"%t", &CFileNameGenerator::GetTile, false},
      {"%p", &CFileNameGenerator::GetPage, true},
      {"%out", &CFileNameGenerator::GetOutputDevice, false},
      {"%cm", &CFileNameGenerator::GetColorMode, false},
      {"%res", &CFileNameGenerator::GetResolution, false},
      {"%work", &CFileNameGenerator::GetWorkflow, false},
      {"%date", &CFileNameGenerator::GetDate, false},
      {"%server", &CFileNameGenerator::GetServer, false},
  };
}

wxString CFileNameGenerator::GenerateOutputFileName(const wxString& pattern) const {
  std::vector<Piece> pieces{{GetDefaultPattern(pattern), false}};
  try {
    // A throw ends the whole loop, so the token that failed and those after it in the table stay
    // in the name as plain text.
    for (const Token& token : m_tokens) ReplaceToken(token, pieces);
  } catch (...) {
    // The name stays as far as it was expanded.
  }
  wxString name;
  for (const Piece& piece : pieces) name += piece.text;
  StripInvalidFileNameCharacters(name);
  return name;
}

// Each occurrence in the pattern's own text; a getter that throws leaves the pieces whole.
void CFileNameGenerator::ReplaceToken(const Token& token, std::vector<Piece>& pieces) const {
  for (size_t i = 0; i < pieces.size(); ++i) {
    // The flag is needed although percents are doubled: a job named "%date" is inserted as
    // "%%date", which still contains the token.
    if (pieces[i].inserted) continue;
    const size_t at = pieces[i].text.find(token.text);
    if (at == wxString::npos) continue;
    // The value and the rest are built before the text is cut, since the getter may throw and the
    // rest needs the uncut text.
    Piece value{CleanValue((this->*token.getter)(), token.keepsPlaceholder), true};
    Piece rest{pieces[i].text.substr(at + token.text.length()), false};
    pieces[i].text.erase(at);
    // For "a_%t_b" the pieces become "a_", "T1" and "_b"; the two steps of i lead to "_b", where a
    // second "%t" would be found.
    pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(i) + 1, {std::move(value), std::move(rest)});
    ++i;  // the next round looks at the rest
  }
}

// Port type 512 wins over the caller's pattern, and a job without a connected printer counts as
// that type too. Otherwise an empty pattern gives the default.
wxString CFileNameGenerator::GetDefaultPattern(const wxString& pattern) const {
  // Without a container there is no job, hence no device either.
  if (!m_container || IsJobOnPortType512(m_container, m_ticketId)) return kPort512Pattern;
  return pattern.empty() ? wxString(kDefaultPattern) : pattern;
}

wxString CFileNameGenerator::GetJobOutputFileName() const {
  // The pattern may come from the first child, but the tokens are still filled from the ticket set
  // by SetTicket.
  const int job = FirstChildOfStepRepeat(m_ticketId);
  return GenerateOutputFileName(ReadString(TT_JOB, job, "Output/FileOutputNaming"));
}

wxString CFileNameGenerator::GetOutputFileNameForPrinter(const wxString& /*text*/, int printerModelId, int /*tile*/,
                                                         int /*page*/, bool useJobId, int jobId,
                                                         const wxString& baseName) const {
  // Models are sorted out step by step, so only 1700 gets past this line and the next.
  if (const char* extension = ExtensionOfModel(printerModelId)) return baseName + extension;
  if (IsJobFolderModel(printerModelId)) return JobFolderFileName();
  const int job = FirstChildOfStepRepeat(useJobId ? jobId : m_ticketId);
  // The other extensions need port type 256; the fallback 2 sends an unreadable type to ".bco". An
  // unreadable compression becomes 0 and gives ".ps".
  if (ReadInt(TT_JOB, job, "Port/Type", 2) != 256) return baseName + ".bco";
  return baseName + (IsPdfCompression(ReadInt(TT_JOB, job, "Process/OutputCompression", 0)) ? ".pdf" : ".ps");
}

// The server writes each page of the job into a folder of its own; the "\" and "%s.tif" are
// read there as they stand.
wxString CFileNameGenerator::JobFolderFileName() const {
  if (!m_container || ReadInt(TT_JOB, m_ticketId, "General/ParentID", -1) != -1) return wxString();
  wxString name = FileNamePart(ReadString(TT_JOB, m_ticketId, "Input/Filename"));
  wxString folder = ReadString(TT_JOB, m_ticketId, "Output/OutputFilePath");
  if (name.empty() || folder.empty()) return wxString();
  // Job 7 with file "Plan.tif" and output path "D:\out" gets the name "Plan.tif-7" and the folder
  // "D:\out\Plan.tif-7"; the call returns "Plan.tif-7\%s.tif".
  name += wxString::Format("-%d", m_ticketId);
  folder += "\\" + name;
  // The stored paths keep the name as it is; only the returned text, which holds "%s", gets
  // doubled percents. Asking for the file name thus also changes the job's ticket.
  SetContainerString(m_container, TT_JOB, m_ticketId, "Job/JobOutputFolder", folder, -1);
  SetContainerString(m_container, TT_JOB, m_ticketId, "Job/JobTicketFile", folder + "\\job.xml", -1);
  return DoubleLonePercents(name) + "\\" + "%s.tif";
}

wxString CFileNameGenerator::GetJobName() const {
  if (!m_container) return wxString();
  const bool tile = CJobTypeAdapter(m_ticketId).GetSpecialJobType() == 1;
  const int fileType = ReadInt(m_ticketType, m_ticketId, "Input/FileType", 0);
  wxString name;
  // The title is used for file type 4096 or when the internal-name value is not 0; an empty title
  // falls through to the file name.
  if (fileType == kTitledFileType || ReadInt(m_ticketType, m_ticketId, "Output/File/InternalName", 0) != 0)
    name = ReadString(m_ticketType, m_ticketId, tile ? "Input/TileTitle" : "Input/Title");
  if (name.empty())
    name = FileNamePart(ReadString(m_ticketType, m_ticketId, tile ? "Input/TileFilename" : "Input/Filename"));
  name = DoubleLonePercents(name);
  // The leading dot goes first, or the cut at the last dot would empty a name such as ".plan".
  // ".plan.v2.pdf" becomes "plan.v2".
  if (name.StartsWith(".")) name.erase(0, 1);
  if (fileType != kTitledFileType) {
    const size_t dot = name.rfind('.');
    if (dot != wxString::npos) name.erase(dot);
  }
  return name;
}

wxString CFileNameGenerator::GetCount() const {
  if (!m_container) return wxString();
  const int counter = ReadInt(TT_JOB, m_ticketId, "System/PrintProcessCounter", 0);
  const int model = PrinterModelOfJob();
  // A counter of 7 gives "007" for these jobs and "7" for others; 1234 is not cut in either case.
  const bool padded = model >= 1800 && model <= 2000 && IsJobOnPortType512(m_container, m_ticketId);
  return wxString::Format(padded ? "%03i" : "%i", counter);
}

wxString CFileNameGenerator::GetJobId() const { return wxString::Format("%i", m_ticketId == -1 ? 1 : m_ticketId); }

wxString CFileNameGenerator::GetOrder() const { return "001"; }

wxString CFileNameGenerator::GetTile() const {
  if (!m_container) return wxString();
  return wxString::Format("T%i", ReadInt(m_ticketType, m_ticketId, "Process/Tiling/Tilenumber", 1));
}

wxString CFileNameGenerator::GetPage() const {
  if (!m_container) return wxString();
  // "%s" stays open for the page, as the token table marks this value to keep its placeholder;
  // model 1700 gets a fixed page.
  return PrinterModelOfJob() == kPdfPrinter ? "P1" : "P%s";
}

wxString CFileNameGenerator::GetOutputDevice() const {
  if (!m_container) return wxString();
  const int info = CFindPrnPresetAdapter(m_ticketType, m_ticketId).FindLinearisationIndex();
  wxString device = ReadString(TT_PRINTERINFO, info, "Output/Prn/Info/Manufacturer/ManufacturerName");
  // Without a manufacturer the result stays empty and the short name is not read.
  if (!device.empty()) device += "-" + ReadString(TT_PRINTERINFO, info, "Output/Prn/Info/Manufacturer/PrnShortname");
  return device;
}

wxString CFileNameGenerator::GetColorMode() const {
  if (!m_container) return wxString();
  switch (ReadInt(m_ticketType, m_ticketId, "Output/Prn/Printer/OutputColorMode", 0)) {
    case 6: case 121: case 127: return "6C";
    case 7: case 15: case 122: case 128: return "8C";
    case 124: case 139: return "5C";
    case 125: case 138: return "7C";
    default: return "4C";
  }
}

wxString CFileNameGenerator::GetResolution() const {
  if (!m_container) return wxString();
  return wxString::Format("%dx%d", RoundToInt(ReadDouble("Process/ResolutionX", 0)),
                          RoundToInt(ReadDouble("Process/ResolutionY", 0)));
}

// No container check is needed, since ReadString gives an empty text without one.
wxString CFileNameGenerator::GetWorkflow() const { return ReadString(m_ticketType, m_ticketId, "Workflow/Name"); }

wxString CFileNameGenerator::GetDate() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  char text[32] = {};
  if (!localtime_r(&now, &local) || !std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &local)) return wxString();
  return text;
}

wxString CFileNameGenerator::GetServer() const { return ReadString(TT_SYSTEM, 0, "System/ServerName"); }

// The 2 goes with a 32-bit integer and the 3 in ReadDouble with a double; the buffer must match
// that number.
int CFileNameGenerator::ReadInt(int type, int id, const char* key, int fallback, int index) const {
  int32_t value = 0;
  if (!m_container || !m_container->GetParameter(m_container->handle, type, id, key, 2, &value, index))
    return fallback;
  return value;
}

double CFileNameGenerator::ReadDouble(const char* key, double fallback) const {
  double value = 0;
  if (!m_container || !m_container->GetParameter(m_container->handle, m_ticketType, m_ticketId, key, 3, &value, -1))
    return fallback;
  return value;
}

wxString CFileNameGenerator::ReadString(int type, int id, const char* key) const {
  return GetContainerStringOr(m_container, type, id, key, wxString());
}

// The printer model of the printer-information ticket that serves the job; 0 when none.
int CFileNameGenerator::PrinterModelOfJob() const {
  const int info = CJobAdapter(m_ticketId).FindLinearisationIndex();
  return ReadInt(TT_PRINTERINFO, info, "Output/Prn/Info/Manufacturer/PrnID", 0);
}

// A step-and-repeat job is named and printed by its first child.
int CFileNameGenerator::FirstChildOfStepRepeat(int jobId) const {
  if (!m_container || !IsStepRepeatFileTypeJob(m_container, m_ticketId)) return jobId;
  // Element 0: a whole-key read fails once the list has two children.
  return ReadInt(m_ticketType, m_ticketId, "General/ChildIDs", -1, 0);
}
