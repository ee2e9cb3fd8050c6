/*
 * Checks the conversions between a printer's name, its device URI and its queue name, and the
 * cleaning of text. Expected results are literals, so a changed escape, limit or replacement
 * character fails here.
 */
#include "device_uri.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(DeviceUri, CarriesThePrinterNamePercentEncodedAndBack) {
  for (const std::string printer : {"Example roll printer", "Plotter #2/Roll", "Drucker Büro 100%", "A~b.c_d-e"}) {
    const std::string uri = cupsbackend::deviceUri(printer);
    // Offset 10 is just past "veltrope:/". The first special character from there must be a '%'; a
    // name without one gives npos on both sides.
    EXPECT_EQ(uri.find_first_of(" #/%", 10), uri.find('%', 10)) << uri;
    EXPECT_EQ(cupsbackend::printerOfUri(uri), printer) << uri;
  }
  EXPECT_EQ(cupsbackend::deviceUri("Example roll printer"), "veltrope:/Example%20roll%20printer");
}

// The backend runs as root: a URI whose name could not be a printer's never reaches the spooler
// or a request.
TEST(DeviceUri, NamesNoPrinterWhenTheUriIsNotOursOrItsNameCannotBeOne) {
  // One byte over the longest accepted name, 263.
  const std::string tooLong(264, 'a');
  // The escapes are cut off, not hexadecimal, or decode to ';', NUL, a newline and a byte that is
  // not UTF-8.
  for (const std::string& uri : std::vector<std::string>{"ipp://host/printers/x", "veltrope:", "veltrope:/", "veltrope://host/x", "veltrope:/a%2",
                                "veltrope:/a%zz", "veltrope:/Plotter%3B2", "veltrope:/a%00b", "veltrope:/a%0Ab",
                                "veltrope:/a%FFb", ("veltrope:/" + tooLong)}) {
    EXPECT_FALSE(cupsbackend::printerOfUri(uri)) << uri;
  }
  EXPECT_EQ(cupsbackend::printerOfUri("veltrope:/" + std::string(263, 'a')), std::string(263, 'a'));
}

TEST(DeviceUri, QueueNamesReplaceWhatCupsRefuses) {
  struct Case {
    const char* printer;
    const char* queue;
  };
  // Replacements are not folded: the blank and '#' in "Plotter #2" give two underscores.
  for (const Case c : {Case{"Example roll printer", "Example_roll_printer"}, Case{"Plotter #2/Roll@x", "Plotter__2_Roll_x"},
                       Case{"a\\b?c'd\"e\tf", "a_b_c_d_e_f"}, Case{"Büro", "Büro"}}) {
    EXPECT_EQ(cupsbackend::queueName(c.printer), c.queue) << c.printer;
  }
  // At most 127 bytes, never half a character.
  const std::string queue = cupsbackend::queueName(std::string(126, 'a') + "ü");
  // "ü" takes two bytes, 128 in all; a cut at 127 would split it, so it goes whole.
  EXPECT_EQ(queue, std::string(126, 'a'));
}

TEST(DeviceUri, PlainTextDropsControlsAndKeepsAtMost255Characters) {
  // The newline and the escape character each become a blank.
  EXPECT_EQ(cupsbackend::plainText("report\n\x1b[2J.pdf"), "report  [2J.pdf");
  EXPECT_EQ(cupsbackend::plainText(std::string(300, 'x')).size(), 255u);
}

}  // namespace
