#pragma once
// Expands a file-output device's naming pattern ("%order_%job_%jobid_%t_%p_%date") for one job
// and picks the output file's extension by printer model. Every value comes from a virtual
// getter, so a derived generator can take its values from other tickets.
//
// The result is later used as a format whose "%s" stands for the page: values taken from
// tickets have every lone '%' doubled and lose their backslashes, and no value is searched for
// tokens again. The generator keeps no shared state; use it on the calling thread.
#include <vector>

#include <dravix/DravixInterface.h>
#include <wx/string.h>

class CFileNameGenerator {
 public:
  CFileNameGenerator();
  virtual ~CFileNameGenerator() = default;
  CFileNameGenerator(const CFileNameGenerator&) = delete;
  CFileNameGenerator& operator=(const CFileNameGenerator&) = delete;

  // The container is not owned; it must outlive the generator's calls.
  void SetTicket(const ClientContainer* container, int ticketType, int ticketId);

  // The job's own naming pattern (a step-and-repeat job's first child's), expanded.
  virtual wxString GetJobOutputFileName() const;
  // The base name with the extension the printer model writes; text, tile and page are unused.
  // Job-folder models write the job's output folder and ticket file on the server.
  virtual wxString GetOutputFileNameForPrinter(const wxString& text, int printerModelId, int tile, int page,
                                               bool useJobId, int jobId, const wxString& baseName) const;

  // The values of the tokens.
  virtual wxString GetJobName() const;         // %job
  virtual wxString GetCount() const;           // %count
  virtual wxString GetJobId() const;           // %jobid
  virtual wxString GetOrder() const;           // %order
  virtual wxString GetTile() const;            // %t
  virtual wxString GetPage() const;            // %p, "P%s": the page fills the "%s"
  virtual wxString GetOutputDevice() const;    // %out
  virtual wxString GetColorMode() const;       // %cm
  virtual wxString GetResolution() const;      // %res
  virtual wxString GetWorkflow() const;        // %work
  virtual wxString GetDate() const;            // %date, local time
  virtual wxString GetServer() const;          // %server

  // The pattern to expand: the default one for an empty pattern, the fixed one for a job
  // without a device or on a port of type 512.
  virtual wxString GetDefaultPattern(const wxString& pattern) const;

  wxString GenerateOutputFileName(const wxString& pattern) const;

 private:
  using Getter = wxString (CFileNameGenerator::*)() const;
  struct Token {
    wxString text;
    Getter getter;
    bool keepsPlaceholder;  // the value's "%s" is meant as a format directive
  };
  struct Piece;

  void BuildTokenTable();
  void ReplaceToken(const Token& token, std::vector<Piece>& pieces) const;
  int ReadInt(int type, int id, const char* key, int fallback, int index = -1) const;
  double ReadDouble(const char* key, double fallback) const;
  wxString ReadString(int type, int id, const char* key) const;
  int PrinterModelOfJob() const;
  int FirstChildOfStepRepeat(int jobId) const;
  wxString JobFolderFileName() const;

  const ClientContainer* m_container = nullptr;
  int m_ticketType = -1;
  int m_ticketId = -1;
  std::vector<Token> m_tokens;
};
