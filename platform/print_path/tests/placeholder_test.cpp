/*
 * Checks how a spooled job gets its placeholder line, byte by byte, and where the header comments
 * are taken to end. The fixture feeds a job to copyWithPlaceholder through a regular file or
 * through a pipe, and both ways meet in one helper that copies to a new file and reads it back.
 * One test runs a table of jobs through both ways and compares the whole output; the other calls
 * headerCommentsEnd directly and compares offsets.
 */
#include "print_path/placeholder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "print_path/spool.h"

namespace {

// Holds no line end: each expected text adds the one its job uses.
const std::string kLine = std::string(printpath::kTicketPlaceholder);
// A PJL header as printer drivers write one before PostScript.
const std::string kPjl =
    "\x1B%-12345X@PJL JOB NAME=\"job\"\r\n@PJL SET RESOLUTION=600\r\n@PJL ENTER LANGUAGE=POSTSCRIPT\r\n";

class Placeholder : public ::testing::Test {
 protected:
  void SetUp() override {
    // A writable array, because mkdtemp puts the chosen name over the X's in place.
    char pattern[] = "/tmp/vtphXXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    // With an error code, remove_all reports a failed removal here instead of throwing out of the
    // teardown.
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  // The job copied from a file, as the print command spools it.
  std::string spooledFromFile(const std::string& job, printpath::Placed* placed) {
    { std::ofstream(folder_ + "/in", std::ios::binary) << job; }
    // The temporary stream above is closed at the end of its statement, so the whole job is in the
    // file before it is opened here.
    const int in = ::open((folder_ + "/in").c_str(), O_RDONLY);
    return copied(in, placed);
  }
  // The job copied from a pipe, as the CUPS backend spools what CUPS hands it.
  std::string spooledFromPipe(const std::string& job, printpath::Placed* placed) {
    int ends[2];
    EXPECT_EQ(::pipe(ends), 0);
    // A pipe holds only a limited amount, so a job of megabytes written on this thread would block
    // before anyone read it. The writer closes its end when done; without that the reader would
    // never see the end of the input.
    std::thread writer([&] {
      std::size_t at = 0;
      while (at < job.size()) {
        const ssize_t n = ::write(ends[1], job.data() + at, job.size() - at);
        if (n <= 0) break;
        at += static_cast<std::size_t>(n);
      }
      ::close(ends[1]);
    });
    // Reads before the join: joining first would wait for a writer that is itself waiting for room
    // in the pipe.
    std::string out = copied(ends[0], placed);
    writer.join();
    return out;
  }
  // Takes over the input descriptor and closes it.
  std::string copied(int in, printpath::Placed* placed) {
    const std::string target = folder_ + "/out";
    // The open below uses O_EXCL and fails on an existing file, and a test copies several times
    // into the same folder.
    std::filesystem::remove(target);
    const int out = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    // True means that the bytes were copied, also where no placeholder went in; that outcome is in
    // placed.
    EXPECT_TRUE(printpath::copyWithPlaceholder(in, out, placed));
    ::close(in);
    ::close(out);
    std::ifstream read(target, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(read), {});
  }

  std::string folder_;
};

// Where a PostScript driver writes it: after the header comments, in the job's own line ends;
// a job that holds one, or that is no PostScript, is copied as it is.
TEST_F(Placeholder, GoesAfterTheHeaderCommentsOfEveryJobThatLacksOne) {
  const std::string body(3 * 1024 * 1024 + 17, 'x');
  const std::string longHeader = [] {
    // Without %%EndComments, and with comment lines only, the search for the header's end runs on
    // to the end of the window.
    std::string header = "%!PS-Adobe-3.0\n";
    while (header.size() < printpath::kHeaderWindow + 5000) header += "%%DocumentSuppliedResources: font F\n";
    return header;
  }();
  // The start of the line that the window cuts. The lines end at 15, 51, 87 and 123, so a window
  // of 100 bytes would give 87.
  const std::size_t longHeaderCut = longHeader.rfind('\n', printpath::kHeaderWindow - 1) + 1;
  struct Case {
    const char* name;
    std::string job;
    std::string spooled;
    printpath::Placed placed;
  };
  // In the row with 1000 blanks the placeholder starts at offset 1001 of its line, so one longer
  // than 22 bytes crosses the 1023 limit. The row with carriage returns must exceed the window: a
  // job read whole could take the placeholder at its very end.
  const Case cases[] = {
      {"after %%EndComments", "%!PS-Adobe-3.0\n%%Pages: 1\n%%EndComments\n%%BeginProlog\n/a 1 def\n",
       "%!PS-Adobe-3.0\n%%Pages: 1\n%%EndComments\n" + kLine + "\n%%BeginProlog\n/a 1 def\n", printpath::Placed::Written},
      {"after the leading comments", "%!PS\n%%Pages: 1\n/a 1 def\nshowpage\n",
       "%!PS\n%%Pages: 1\n" + kLine + "\n/a 1 def\nshowpage\n", printpath::Placed::Written},
      {"CR LF line ends", "%!PS-Adobe-3.0\r\n%%EndComments\r\nshowpage\r\n",
       "%!PS-Adobe-3.0\r\n%%EndComments\r\n" + kLine + "\r\nshowpage\r\n", printpath::Placed::Written},
      {"no final line end", "%!PS", "%!PS\n" + kLine + "\n", printpath::Placed::Written},
      {"a large body", "%!PS-Adobe-3.0\n%%EndComments\n" + body, "%!PS-Adobe-3.0\n%%EndComments\n" + kLine + "\n" + body,
       printpath::Placed::Written},
      {"a header longer than the window", longHeader + body,
       longHeader.substr(0, longHeaderCut) + kLine + "\n" + longHeader.substr(longHeaderCut) + body,
       printpath::Placed::Written},
      {"one already there", "%!PS-Adobe-3.0\r\n%%EndComments\r\n" + kLine + "\r\nshowpage\r\n",
       "%!PS-Adobe-3.0\r\n%%EndComments\r\n" + kLine + "\r\nshowpage\r\n", printpath::Placed::AlreadyThere},
      // The driver library counts only a placeholder wholly inside one 1023-byte piece of a line.
      {"one the driver would not find", "%!PS\n%%EndComments\n%" + std::string(1000, ' ') + kLine + "\n",
       "%!PS\n%%EndComments\n" + kLine + "\n%" + std::string(1000, ' ') + kLine + "\n", printpath::Placed::Written},
      // What printers take before the PostScript stays as it was; the placeholder follows the
      // PostScript's own header comments.
      {"after a Ctrl-D", "\x04%!PS-Adobe-3.0\r\n%%EndComments\r\nshowpage\r\n",
       "\x04%!PS-Adobe-3.0\r\n%%EndComments\r\n" + kLine + "\r\nshowpage\r\n", printpath::Placed::Written},
      {"after a PJL header", kPjl + "%!PS-Adobe-3.0\r\n%%Pages: 1\r\n/a 1 def\r\n",
       kPjl + "%!PS-Adobe-3.0\r\n%%Pages: 1\r\n" + kLine + "\r\n/a 1 def\r\n", printpath::Placed::Written},
      {"after a byte-order mark", "\xEF\xBB\xBF%!PS\n/a 1 def\n", "\xEF\xBB\xBF%!PS\n" + kLine + "\n/a 1 def\n",
       printpath::Placed::Written},
      {"after a blank line", "\r\n%!PS\r\n%%EndComments\r\n/a 1 def\r\n",
       "\r\n%!PS\r\n%%EndComments\r\n" + kLine + "\r\n/a 1 def\r\n", printpath::Placed::Written},
      {"PJL entering another language", "\x1B%-12345X@PJL ENTER LANGUAGE=PCL\r\n\x1B" "E text",
       "\x1B%-12345X@PJL ENTER LANGUAGE=PCL\r\n\x1B" "E text", printpath::Placed::NotPostScript},
      {"PJL lines without the exit before them", "@PJL JOB\n%!PS\n", "@PJL JOB\n%!PS\n",
       printpath::Placed::NotPostScript},
      {"a byte-order mark before text", "\xEF\xBB\xBFhello\n", "\xEF\xBB\xBFhello\n", printpath::Placed::NotPostScript},
      {"no PostScript", "%PDF-1.4\n%%EOF\n", "%PDF-1.4\n%%EOF\n", printpath::Placed::NotPostScript},
      {"an empty job", "", "", printpath::Placed::NotPostScript},
      {"carriage returns alone", "%!PS\r%%EndComments\r" + std::string(printpath::kHeaderWindow, 'y'),
       "%!PS\r%%EndComments\r" + std::string(printpath::kHeaderWindow, 'y'), printpath::Placed::NoLineEnd},
  };
  for (const Case& c : cases) {
    printpath::Placed placed{};
    EXPECT_EQ(spooledFromFile(c.job, &placed), c.spooled) << c.name << ", from a file";
    EXPECT_EQ(placed, c.placed) << c.name;
    // A pipe may return fewer bytes than asked, so this also checks that a short read is not taken
    // for the end of the job.
    EXPECT_EQ(spooledFromPipe(c.job, &placed), c.spooled) << c.name << ", from a pipe";
  }
}

// The rule the driver library also reads the job by.
TEST_F(Placeholder, HeaderCommentsEndAfterEndCommentsOrTheLeadingCommentLines) {
  // 5 + 4 + 9 + 14 = 32: %%EndComments counts even after a line of code, and %%B stays outside.
  EXPECT_EQ(printpath::headerCommentsEnd("%!PS\n%%A\n/x 1 def\n%%EndComments\n%%B\n"), 32u);
  EXPECT_EQ(printpath::headerCommentsEnd("%!PS\n%%A\n/x 1 def\n"), 9u);
  EXPECT_EQ(printpath::headerCommentsEnd("/x 1 def\n"), 0u);
  // Here %%EndComments does not start its line, so only the 5 bytes of the first line count.
  EXPECT_EQ(printpath::headerCommentsEnd("%!PS\n x%%EndComments\n"), 5u);
  // The Ctrl-D and the blank line take 2 bytes, then 5 + 4 for the comment lines.
  EXPECT_EQ(printpath::headerCommentsEnd("\x04\n%!PS\n%%A\n/x 1 def\n"), 11u);
}

}  // namespace
