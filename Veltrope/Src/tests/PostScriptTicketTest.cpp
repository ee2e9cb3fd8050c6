#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "LogCapture.h"
#include "PostScriptTicket.h"

namespace fs = std::filesystem;

namespace {

const std::string kPlaceholder = "%%VarnockVeltrope: ticket placeholder";

// n bytes of short lines, the last one ending at byte n.
std::string Lines(std::size_t n) {
  std::string text;
  while (text.size() < n) text += std::string(99, 'l') + "\n";
  text.resize(n);
  text.back() = '\n';
  return text;
}

constexpr std::size_t kMiB = 1024 * 1024;

class PostScriptTicketTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = fs::temp_directory_path() /
            ("jobroad-ps-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
  }
  void TearDown() override { fs::remove_all(m_dir); }

  std::string WriteJob(const std::string& content, const std::string& name = "job.ps") {
    const fs::path path = m_dir / name;
    std::ofstream(path, std::ios::binary) << content;
    return path.string();
  }
  // Through the stream buffer in one go: a byte-wise iterator in this unoptimised code takes
  // longer than the embedding it checks.
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  // A ticket of n bytes holding the bytes a job must not mangle.
  static std::string Ticket(std::size_t n) {
    std::string ticket;
    const std::string awkward("\0\r\n%%\n%%EndBinary\r\n\xFF", 20);
    while (ticket.size() < n)
      ticket += awkward;
    ticket.resize(n);
    return ticket;
  }
  // No "<job>.XXXXXX.tmp" copy of the embedding is left beside the job.
  bool NoTemporaryLeft(const std::string& job) const {
    const std::string prefix = fs::path(job).filename().string() + ".";
    for (const auto& entry : fs::directory_iterator(fs::path(job).parent_path())) {
      const std::string name = entry.path().filename().string();
      if (name.size() == prefix.size() + 10 && name.starts_with(prefix) && name.ends_with(".tmp")) return false;
    }
    return true;
  }

  fs::path m_dir;
};

TEST_F(PostScriptTicketTest, BlockLayout) {
  const std::string ticket = Ticket(1234);
  const std::string block = MakeTicketBlock(ticket);
  EXPECT_EQ(block,
            "%Veltrope binary ticket: start\r\n"
            "/binStr 1234 string def\r\n"
            "/ReadBinTicket {currentfile binStr readstring pop} def\r\n"
            "%%BeginBinary: 1234\nReadBinTicket\r\n" +
                ticket +
                "\n%%EndBinary\r\n"
                "%Veltrope binary ticket: end\r\n");
  EXPECT_EQ(block.size(), 1426u);
  EXPECT_EQ(MakeTicketBlock(Ticket(100)).size(), 290u);
}

struct EmbedCase {
  const char* name;
  std::string before;
  std::string placeholderLine;  // empty: the job has no placeholder
  std::string after;
};

TEST_F(PostScriptTicketTest, ReplacesTheFirstPlaceholderLine) {
  const std::string ticket = Ticket(150);
  const std::string block = MakeTicketBlock(ticket);
  const std::string binary("\x00\x01\r\n\x00\xFF%%\n", 10);
  const EmbedCase cases[] = {
      {"crlf", "%!PS-Adobe-3.0\r\nline 2\r\n", kPlaceholder + "\r\n", "line 4\r\nshowpage\r\n"},
      {"inside a line", "%!PS\n", "  % " + kPlaceholder + " trailing\n", "end\n"},
      {"last line without end", "%!PS\n", kPlaceholder, ""},
      {"first line", "", kPlaceholder + "\n", "rest\n"},
      {"nul bytes around", "%!PS\n" + binary + "\n", kPlaceholder + "\n", binary + "\n" + binary},
      {"second placeholder kept", "%!PS\n", kPlaceholder + "\n", "x\n" + kPlaceholder + "\n"},
      // A long line arrives in pieces of 1023 bytes; the placeholder wholly inside the second
      // piece is found, and only that piece is replaced.
      {"second piece of a long line", std::string(1023, 'a'), kPlaceholder + " tail\n", "z\n"},
      {"big remainder", "%!PS\n", kPlaceholder + "\n", std::string(200000, '\0') + binary},
      // Jobs are searched a large block at a time: matches across and beyond block ends.
      {"across the first block end", Lines(kMiB - 10), kPlaceholder + "\n", "z\n"},
      {"after the first blocks", Lines(3 * kMiB + 7), kPlaceholder + "\n", Lines(kMiB)},
      {"piece deep in a long line", std::string(1023 * 1500, 'a'), kPlaceholder + " tail\n", "z\n"},
  };
  for (const auto& c : cases) {
    const std::string job = WriteJob(c.before + c.placeholderLine + c.after);
    EXPECT_EQ(EmbedBinTicket(ticket, job.c_str()), EmbedResult::Embedded) << c.name;
    EXPECT_EQ(Read(job), c.before + block + c.after) << c.name;
    EXPECT_TRUE(NoTemporaryLeft(job)) << c.name;
    std::string found;
    EXPECT_TRUE(FindEmbeddedBinTicket(Read(job), &found)) << c.name;
    EXPECT_EQ(found, ticket) << c.name;
  }
}

TEST_F(PostScriptTicketTest, JobsWithoutPlaceholderComeOutIdentical) {
  const std::string ticket = Ticket(100);
  const std::string straddling = std::string(1000, 'a') + kPlaceholder + "\n";  // split at 1023
  const std::string contents[] = {
      "%!PS\nline\n",
      "%!PS\nlast line without end",
      std::string("\0\0\n\r\r\n\0", 7),
      straddling,
      std::string(300000, 'q') + "\n" + std::string(70000, '\0'),
      "%%VarnockVeltrope: ticket\nplaceholder\n",
      std::string(1023 * 1500 - 10, 'a') + kPlaceholder + "\n" + Lines(kMiB),  // split deep in a long line
  };
  for (const auto& content : contents) {
    const std::string job = WriteJob(content);
    EXPECT_EQ(EmbedBinTicket(ticket, job.c_str()), EmbedResult::NoPlaceholder);
    EXPECT_EQ(Read(job), content);
    EXPECT_TRUE(NoTemporaryLeft(job));
  }
}

// A ticket of one local setting is a few bytes long: the user's copy count alone.
TEST_F(PostScriptTicketTest, AShortTicketIsEmbeddedAsAnyOther) {
  for (const std::size_t size : {1u, 20u, 99u}) {
    SCOPED_TRACE(size);
    const std::string job = WriteJob("%!PS\n" + kPlaceholder + "\nshowpage\n");
    ASSERT_EQ(EmbedBinTicket(Ticket(size), job.c_str()), EmbedResult::Embedded);
    std::string found;
    EXPECT_TRUE(FindEmbeddedBinTicket(Read(job), &found));
    EXPECT_EQ(found, Ticket(size));
  }
}

TEST_F(PostScriptTicketTest, LeavesTheJobAloneWhenThereIsNothingToDo) {
  const std::string content = "%!PS\n" + kPlaceholder + "\n";
  const std::string job = WriteJob(content);
  EXPECT_EQ(EmbedBinTicket("", job.c_str()), EmbedResult::Skipped);
  EXPECT_EQ(EmbedBinTicket(Ticket(100), nullptr), EmbedResult::Skipped);
  EXPECT_EQ(Read(job), content);
  EXPECT_TRUE(NoTemporaryLeft(job));

  const std::string missing = (m_dir / "missing.ps").string();
  EXPECT_EQ(EmbedBinTicket(Ticket(100), missing.c_str()), EmbedResult::Skipped);
  EXPECT_FALSE(fs::exists(missing));
  EXPECT_TRUE(NoTemporaryLeft(missing));

  const std::string empty = WriteJob("", "empty.ps");
  EXPECT_EQ(EmbedBinTicket(Ticket(100), empty.c_str()), EmbedResult::Skipped);
  EXPECT_EQ(Read(empty), "");
  EXPECT_TRUE(NoTemporaryLeft(empty));

  const std::string folder = (m_dir / "folder.ps").string();
  fs::create_directory(folder);
  EXPECT_EQ(EmbedBinTicket(Ticket(100), folder.c_str()), EmbedResult::Failed);
  EXPECT_TRUE(NoTemporaryLeft(folder));
}

TEST_F(PostScriptTicketTest, AStaleOrPlantedTemporaryFileNeitherBlocksNorIsTouched) {
  const std::string content = "%!PS\n" + kPlaceholder + "\n";
  const std::string other = WriteJob("someone else's file", "other");
  const std::string stale = WriteJob(content, "stale.ps");
  WriteJob("stale", "stale.ps.tmp");
  const std::string planted = WriteJob(content, "planted.ps");
  fs::create_symlink(other, planted + ".tmp");

  for (const std::string& job : {stale, planted}) {
    SCOPED_TRACE(job);
    EXPECT_EQ(EmbedBinTicket(Ticket(100), job.c_str()), EmbedResult::Embedded);
    std::string found;
    EXPECT_TRUE(FindEmbeddedBinTicket(Read(job), &found));
    EXPECT_EQ(found, Ticket(100));
    EXPECT_TRUE(NoTemporaryLeft(job));
  }
  EXPECT_EQ(Read(stale + ".tmp"), "stale");
  EXPECT_TRUE(fs::is_symlink(planted + ".tmp"));
  EXPECT_EQ(Read(other), "someone else's file");
}

TEST_F(PostScriptTicketTest, AFailedWriteLeavesTheJobUntouched) {
  LogCapture log;
  const std::string content = "%!PS\n" + kPlaceholder + "\n" + std::string(100000, 'b');
  const std::string job = WriteJob(content);

  // A file-size limit makes the copy's writes fail part-way.
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = 8192;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const EmbedResult result = EmbedBinTicket(Ticket(500), job.c_str());
  ::setrlimit(RLIMIT_FSIZE, &old);
  ::signal(SIGXFSZ, oldHandler);

  EXPECT_EQ(result, EmbedResult::Failed);
  EXPECT_EQ(Read(job), content);
  EXPECT_TRUE(NoTemporaryLeft(job));
  EXPECT_NE(log.Text().find("cannot write the temporary file"), std::string::npos) << log.Text();
}

TEST_F(PostScriptTicketTest, KeepsTheJobPermissions) {
  const std::string job = WriteJob("%!PS\n" + kPlaceholder + "\n");
  fs::permissions(job, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_EQ(EmbedBinTicket(Ticket(100), job.c_str()), EmbedResult::Embedded);
  EXPECT_EQ(fs::status(job).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(FindEmbeddedBinTicket, RejectsDamagedBlocks) {
  const std::string ticket(120, 'x');
  const std::string block = MakeTicketBlock(ticket);
  std::string found;
  EXPECT_TRUE(FindEmbeddedBinTicket("head\n" + block + "tail", &found));
  EXPECT_EQ(found, ticket);
  EXPECT_FALSE(FindEmbeddedBinTicket("no block here", &found));
  EXPECT_FALSE(FindEmbeddedBinTicket(block.substr(0, block.size() - 40), &found));
  std::string wrongLength = block;
  wrongLength.replace(wrongLength.find("%%BeginBinary: 120"), 18, "%%BeginBinary: 121");
  EXPECT_FALSE(FindEmbeddedBinTicket(wrongLength, &found));
}

// The job's own text may hold a block-start line or a whole forged block: the block the
// driver wrote after the header comments is the one found.
TEST(FindEmbeddedBinTicket, FindsTheDriversBlockAmongDecoys) {
  const std::string real(120, 'r');
  const std::string forged(130, 'f');
  const std::string header = "%!PS-Adobe-3.0\r\n%%Creator: app\r\n";
  const std::string decoyLine = "%Veltrope binary ticket: start\r\n(just text) show\r\n";
  const struct {
    const char* name;
    std::string job;
    std::size_t blocks;
  } cases[] = {
      {"decoy start line before the block", header + decoyLine + MakeTicketBlock(real) + "%%EOF\r\n", 1},
      {"decoy start line after the block", header + MakeTicketBlock(real) + decoyLine, 1},
      {"forged block inside the header comments",
       "%!PS-Adobe-3.0\r\n" + MakeTicketBlock(forged) + "%%EndComments\r\n" + MakeTicketBlock(real), 2},
      {"forged block in the document after the real one",
       header + "%%EndComments\r\n" + MakeTicketBlock(real) + "%%Page: 1 1\r\n" + MakeTicketBlock(forged), 2},
      {"a block holding a decoy start line in its ticket",
       header + MakeTicketBlock(std::string(kPlaceholder) + "%Veltrope binary ticket: start\r\n" + real), 1},
  };
  for (const auto& c : cases) {
    std::string found;
    std::size_t blocks = 0;
    EXPECT_TRUE(FindEmbeddedBinTicket(c.job, &found, &blocks)) << c.name;
    EXPECT_EQ(found.substr(found.size() - 120), real) << c.name;
    EXPECT_EQ(blocks, c.blocks) << c.name;
  }
}

}  // namespace

// A forged block may declare a length that takes the driver's block into its bytes: the
// enclosed block is found all the same, and both are reported.
TEST(FindEmbeddedBinTicket, ABlockEnclosedInAForgedOneIsStillFound) {
  const std::string driverTicket(120, 'd');
  const std::string driverBlock = MakeTicketBlock(driverTicket);
  const std::string forgedTicket = std::string(30, 'f') + driverBlock + std::string(30, 'f');
  const std::string job = "%!PS-Adobe-3.0\n%%EndComments\n" + MakeTicketBlock(forgedTicket) + "showpage\n";
  const std::vector<EmbeddedTicketBlock> blocks = FindEmbeddedBinTicketBlocks(job);
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks[0].ticket, forgedTicket);
  EXPECT_EQ(blocks[1].ticket, driverTicket);
  EXPECT_LT(blocks[0].offset, blocks[1].offset);
  EXPECT_NE(blocks[0].chosen, blocks[1].chosen);
  std::size_t count = 0;
  std::string found;
  EXPECT_TRUE(FindEmbeddedBinTicket(job, &found, &count));
  EXPECT_EQ(count, 2u) << "the reader is warned of both";
}
