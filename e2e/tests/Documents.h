#pragma once
// Documents as applications make them, for the print tests: a man page set by groff, the same
// through Ghostscript's ps2write and as a PDF; and the pages Ghostscript renders of a job.
#include <filesystem>
#include <string>
#include <vector>

namespace e2e {

struct Documents {
  std::filesystem::path groff;     // PostScript by groff, four pages, no ticket placeholder
  std::filesystem::path ps2write;  // the same through Ghostscript's ps2write
  std::filesystem::path pdf;       // the same as a PDF
};

// Makes the documents in `folder`; fails the test when a tool fails.
Documents MakeDocuments(const std::filesystem::path& folder);

// The pages of a PostScript or PDF file as Ghostscript renders them (grey, 36 dpi), each PNG's
// bytes; the PNGs go to `folder`.
std::vector<std::string> RenderedPages(const std::filesystem::path& document, const std::filesystem::path& folder);

}  // namespace e2e
