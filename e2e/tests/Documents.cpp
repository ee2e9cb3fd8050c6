/*
 * Prepares print-test input by running external tools. MakeDocuments writes a generated man page,
 * has groff turn it into PostScript, then feeds that one file to Ghostscript twice, so the three
 * documents share the same content. RenderedPages rasterises a document into one PNG per page and
 * returns their bytes for comparison. Tool failures are recorded as non-fatal gtest expectations,
 * so the functions still run on and return.
 */
#include "Documents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "platform/process.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

std::string Run(const std::vector<std::string>& argv, int& code) {
  std::string output;
  // Without an exit code the result is -1, so the callers' checks for 0 fail.
  code = plat::runCapturing(argv, output, 120000).value_or(-1);
  return output;
}

// A man page of the test's own, twenty sections long: four pages as groff sets it.
std::string ManPageSource() {
  std::string roff = ".TH ROLLPRINT 1 \"2024\" \"Veltrope\" \"Test documents\"\n.SH NAME\nrollprint \\- a test page\n";
  for (int section = 1; section <= 20; ++section) {
    roff += ".SH SECTION " + std::to_string(section) + "\n";
    for (int line = 0; line < 6; ++line) {
      roff += "Paragraph " + std::to_string(line) + " of section " + std::to_string(section) +
              " of the roll printer's test page, set in the man macros and printed to the RIP server.\n.PP\n";
    }
  }
  return roff;
}

void Ghostscript(const char* device, const fs::path& from, const fs::path& to) {
  int code = 0;
  const std::string output = Run({"gs", "-q", "-dSAFER", "-dNOPAUSE", "-dBATCH", std::string("-sDEVICE=") + device,
                                  "-sOutputFile=" + to.string(), from.string()},
                                 code);
  EXPECT_EQ(code, 0) << device << ": " << output;
}

}  // namespace

Documents MakeDocuments(const fs::path& folder) {
  fs::create_directories(folder);
  const fs::path source = folder / "page.man";
  // The temporary stream closes at the end of this statement, so the page is complete on disk
  // before groff reads it.
  std::ofstream(source) << ManPageSource();
  Documents documents{folder / "groff.ps", folder / "ps2write.ps", folder / "pdfwrite.pdf"};
  // bash binds the arguments after the script to $0 and $1, so the paths need no quoting of their
  // own.
  int code = 0;
  // groff writes the PostScript to its output, which the shell puts into the file.
  const std::string output =
      Run({"bash", "-c", "groff -man -Tps \"$0\" >\"$1\"", source.string(), documents.groff.string()}, code);
  EXPECT_EQ(code, 0) << output;
  Ghostscript("ps2write", documents.groff, documents.ps2write);
  Ghostscript("pdfwrite", documents.groff, documents.pdf);
  return documents;
}

std::vector<std::string> RenderedPages(const fs::path& document, const fs::path& folder) {
  fs::create_directories(folder);
  int code = 0;
  const std::string output = Run({"gs", "-q", "-dSAFER", "-dNOPAUSE", "-dBATCH", "-sDEVICE=pnggray", "-r36",
                                  "-sOutputFile=" + (folder / "page-%03d.png").string(), document.string()},
                                 code);
  EXPECT_EQ(code, 0) << document << ": " << output;
  EXPECT_EQ(output.find("Error"), std::string::npos) << document << ": " << output;
  std::vector<fs::path> files;
  // Every entry counts as a page, so the folder must hold nothing else.
  for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
  // Directory order is unspecified; zero-padded numbers sort by name in page order, page-002
  // before page-010.
  std::sort(files.begin(), files.end());
  std::vector<std::string> pages;
  for (const fs::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    pages.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return pages;
}

}  // namespace e2e
