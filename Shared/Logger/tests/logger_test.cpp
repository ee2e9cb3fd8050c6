/*
 * Drives the file logger through its public calls and reads the written files back to check names,
 * line format, level filtering, queued and synchronous writing, folder creation and the signal
 * path. A typical test makes a logger, calls Init with a folder, a level and a synchronous flag,
 * logs, and calls Release before it reads the folder. Release ends the logger, so the pointer must
 * not be used afterwards. Some tests change process-wide state such as the umask or the working
 * directory and put it back themselves.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>
#include <iomanip>
#include <regex>
#include <thread>

#include "LogFolder.h"
#include "Logger/TarvoLogger.h"
#include "platform/system.h"

namespace {

const std::string kHost = plat::computerName();

std::vector<std::string> messages(const LogFolder& folder) {
  std::vector<std::string> out;
  for (const auto& parsed : parsedLines(folder)) out.push_back(parsed.message);
  return out;
}

TEST(FileLogger, FileNameAndLineFormat) {
  LogFolder folder("format");
  ITarvoLogger* logger = GetNewLogger();
  logger->Init(folder.str().c_str(), 5, 1);
  logger->Log(3, "Job uploaded");
  logger->Log(0, "zero");
  // Log takes its text as it stands: the percent signs come out unchanged and no argument is
  // looked up. Only LogFormatted expands a format.
  logger->Log(2, "100% sure %s");
  logger->LogFormatted(4, "%s=%d", "n", 5);
  EXPECT_TRUE(logger->Release());

  const auto names = folder.logFileNames();
  ASSERT_EQ(names.size(), 1u);
  EXPECT_TRUE(std::regex_match(names[0], std::regex(R"(Client\d\d-\d\d-\d{4} \d\d-\d\d-\d\d\.log)"))) << names[0];

  const std::string content = folder.content();
  EXPECT_EQ(content.find('\r'), std::string::npos);
  ASSERT_FALSE(content.empty());
  EXPECT_EQ(content.back(), '\n');

  const auto lines = parsedLines(folder);
  ASSERT_EQ(lines.size(), 4u);
  // Each level is written multiplied by 1000, so level 3 appears as 3000.
  const std::pair<long, std::string> expected[] = {{3000, "Job uploaded"}, {0, "zero"}, {2000, "100% sure %s"}, {4000, "n=5"}};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].levelField, expected[i].first);
    EXPECT_EQ(lines[i].message, expected[i].second);
    EXPECT_EQ(lines[i].threadId, plat::currentThreadId());
  }
  // The stamp is the local time of writing.
  std::tm written = {};
  std::istringstream(lines[0].stamp) >> std::get_time(&written, "%d/%m/%Y %H:%M:%S");
  // A negative value lets mktime work out whether daylight saving applies. With the zero left by
  // the initialiser, a stamp taken in summer time would be read an hour off and miss the
  // five-second tolerance.
  written.tm_isdst = -1;
  EXPECT_LE(std::abs(std::difftime(std::time(nullptr), std::mktime(&written))), 5.0);
}

TEST(FileLogger, LevelsAndSetLevel) {
  LogFolder folder("levels");
  ITarvoLogger* logger = GetNewLogger();
  // 9 is outside the range of levels and acts as 4: level 4 is enabled and level 5 is not.
  logger->Init(folder.str().c_str(), 9, 1);
  EXPECT_TRUE(logger->IsEnabled(4));
  EXPECT_FALSE(logger->IsEnabled(5));
  logger->SetLevel(3);
  EXPECT_FALSE(logger->IsEnabled(4));
  EXPECT_TRUE(logger->IsEnabled(3));
  // Lower numbers are more severe, and a number below zero still passes the threshold.
  EXPECT_TRUE(logger->IsEnabled(-1));
  logger->Log(4, "too low");
  logger->LogFormatted(4, "%s", "too low");
  logger->Log(3, "kept");
  // Converted to unsigned, -1 becomes the largest value and is out of range like the 9 above, so
  // the threshold goes from 3 back to 4.
  logger->SetLevel(static_cast<unsigned>(-1));
  EXPECT_TRUE(logger->IsEnabled(4));
  EXPECT_FALSE(logger->IsEnabled(5));
  logger->Release();
  EXPECT_EQ(messages(folder), std::vector<std::string>{"kept"});
}

TEST(FileLogger, MessageTextEdgeCases) {
  LogFolder folder("text");
  ITarvoLogger* logger = GetNewLogger();
  logger->Log(0, "before init is dropped");
  logger->Init(folder.str().c_str(), 5, 1);
  // 10000 characters must come through LogFormatted uncut, which rules out a small fixed format
  // buffer in the logger.
  const std::string longText(10000, 'y');
  // Holds two-, three- and four-byte UTF-8 sequences. The literal is split before the "e" because
  // a hex escape takes in every hex digit that follows it, and "e" is one.
  const std::string unicode = "Gr\xC3\xBC\xC3\x9F" "e \xE4\xB8\xAD \xF0\x9F\x98\x80";
  logger->LogFormatted(1, "%s", longText.c_str());
  logger->Log(1, unicode.c_str());
  logger->Log(1, "after unicode");
  logger->Log(1, "bad \xFF byte");
  logger->Log(1, nullptr);
  logger->LogFormatted(1, nullptr);
  logger->Release();

  // Six calls follow Init but only four lines are expected, since the two null calls write
  // nothing. The lines are read raw because the last one is empty and has no stamp or level to
  // parse.
  const auto lines = folder.lines();
  ASSERT_EQ(lines.size(), 4u);
  ParsedLine parsed;
  ASSERT_TRUE(parseLine(lines[0], kHost, parsed));
  EXPECT_EQ(parsed.message, longText);
  ASSERT_TRUE(parseLine(lines[1], kHost, parsed));
  EXPECT_EQ(parsed.message, unicode);
  ASSERT_TRUE(parseLine(lines[2], kHost, parsed));
  EXPECT_EQ(parsed.message, "after unicode");
  // Text that is not UTF-8 leaves an empty line.
  EXPECT_EQ(lines[3], "");
}

TEST(FileLogger, QueuedLinesKeepTheirOrderAndReleaseWritesThemAll) {
  LogFolder folder("queued");
  ITarvoLogger* logger = GetNewLogger();
  logger->Init(folder.str().c_str(), 3, 0);
  // Enough lines to let a backlog build up behind the writer; Release has to write whatever is
  // still queued before it returns.
  constexpr int kLines = 1000;
  for (int i = 0; i < kLines; ++i) logger->LogFormatted(3, "line %d", i);
  logger->Release();

  const auto lines = parsedLines(folder);
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kLines));
  for (int i = 0; i < kLines; ++i) {
    EXPECT_EQ(lines[i].message, "line " + std::to_string(i));
    EXPECT_EQ(lines[i].threadId, plat::currentThreadId()) << "the caller's thread id, not the writer's";
  }
}

TEST(FileLogger, SynchronousWritesFromManyThreadsStayWhole) {
  LogFolder folder("threads");
  ITarvoLogger* logger = GetNewLogger();
  logger->Init(folder.str().c_str(), 5, 1);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([logger, t] {
      for (int i = 0; i < 200; ++i) logger->LogFormatted(2, "thread %d line %d %s", t, i, std::string(100, 'z').c_str());
    });
  for (auto& thread : threads) thread.join();
  logger->Release();
  // Four threads with 200 lines each make 800.
  EXPECT_EQ(parsedLines(folder).size(), 800u);
}

TEST(FileLogger, SecondInitSendsLaterLinesToANewFileWhileQueuedOnesReachTheOld) {
  LogFolder first("reinit-a");
  LogFolder second("reinit-b");
  ITarvoLogger* logger = GetNewLogger();
  logger->Init(first.str().c_str(), 5, 0);
  for (int i = 0; i < 300; ++i) logger->LogFormatted(1, "a %d", i);
  // Init is called again without a Release while lines for the first folder may still be queued.
  // Those lines belong to the file that was current when they were logged, so "a 299" must still
  // land in the first folder.
  logger->Init(second.str().c_str(), 5, 0);
  for (int i = 0; i < 300; ++i) logger->LogFormatted(1, "b %d", i);
  logger->Release();

  const auto a = messages(first);
  const auto b = messages(second);
  ASSERT_EQ(a.size(), 300u);
  ASSERT_EQ(b.size(), 300u);
  EXPECT_EQ(a.back(), "a 299");
  EXPECT_EQ(b.front(), "b 0");
}

// File names carry the time only down to the second, so two loggers started together in one folder
// can arrive at the same name. The second one must not truncate or replace what the first has
// written, and the first must be able to go on writing.
TEST(FileLogger, ALoggerStartedInTheSameSecondKeepsTheFirstFile) {
  LogFolder folder("same-second");
  ITarvoLogger* first = GetNewLogger();
  first->Init(folder.str().c_str(), 5, 1);
  first->Log(1, "first");
  ITarvoLogger* second = GetNewLogger();
  second->Init(folder.str().c_str(), 5, 1);
  second->Log(1, "second");
  first->Log(1, "first again");
  second->Release();
  first->Release();

  auto all = messages(folder);
  // Sorting keeps the check independent of the order in which the lines of the two loggers are
  // read back.
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, (std::vector<std::string>{"first", "first again", "second"}));
}

TEST(FileLogger, FolderChainIsCreatedWithoutWorldWrite) {
  LogFolder folder("folders");
  const std::string nested = folder.str() + "/one/two three/Logs";
  // With a umask of 0 the process removes no permission bits, so a missing write bit must come
  // from the modes the logger asks for. Under a usual mask such as 022 the test would pass
  // whatever the logger did.
  const mode_t previous = umask(0);
  ITarvoLogger* logger = GetNewLogger();
  logger->Init(nested.c_str(), 5, 1);
  logger->Log(1, "deep");
  logger->Release();
  umask(previous);

  for (const fs::path& p : {folder.path(), folder.path() / "one", folder.path() / "one/two three", fs::path(nested)}) {
    struct stat info = {};
    ASSERT_EQ(stat(p.c_str(), &info), 0) << p;
    EXPECT_EQ(info.st_mode & S_IWOTH, 0u) << p;
  }
  const auto files = fs::directory_iterator(nested);
  // Makes sure there is a file before the iterator is dereferenced below.
  ASSERT_NE(files, fs::directory_iterator());
  struct stat info = {};
  ASSERT_EQ(stat(files->path().c_str(), &info), 0);
  // The file is held to a stricter rule than the folders: neither group nor others may write to
  // it.
  EXPECT_EQ(info.st_mode & (S_IWOTH | S_IWGRP), 0u);
}

TEST(FileLogger, DotSlashWritesInTheCurrentFolder) {
  LogFolder folder("dot");
  fs::create_directories(folder.path());
  const fs::path before = fs::current_path();
  // The working directory belongs to the whole process, so it is restored below before the folder
  // is read and before other tests run.
  fs::current_path(folder.path());
  ITarvoLogger* logger = GetNewLogger();
  logger->Init("./", 5, 1);
  logger->Log(1, "here");
  logger->Release();
  fs::current_path(before);
  EXPECT_EQ(messages(folder), std::vector<std::string>{"here"});
}

TEST(FileLogger, ProcessWideLoggerIsRemadeAfterRelease) {
  LogFolder folder("shared");
  ITarvoLogger* logger = GetLogger();
  ASSERT_NE(logger, nullptr);
  // Repeated calls return the same logger until it is released.
  EXPECT_EQ(GetLogger(), logger);
  logger->Init(folder.str().c_str(), 5, 0);
  logger->Log(1, "one");
  EXPECT_TRUE(logger->Release());

  ITarvoLogger* again = GetLogger();
  // Only a non-null result is checked. Comparing with the old pointer would prove nothing, as the
  // allocator may hand out the same address again.
  ASSERT_NE(again, nullptr);
  again->Init(folder.str().c_str(), 5, 1);
  again->Log(1, "two");
  again->Release();
  auto all = messages(folder);
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, (std::vector<std::string>{"one", "two"}));
}

TEST(FileLogger, SignalPathWritesTheSameLineShape) {
  LogFolder folder("signal");
  ITarvoLogger* logger = GetNewLogger();
  logger->Init(folder.str().c_str(), 3, 0);
  // The signal path applies the threshold itself: 4 is above the limit of 3, so only the level 0
  // line below is written.
  TarvoLogFromSignal(logger, 4, "below the level");
  TarvoLogFromSignal(logger, 0, "FILE: Quillet LINE: 49 Process exiting due to signal = 11");
  logger->Release();

  const auto lines = parsedLines(folder);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].levelField, 0);
  EXPECT_EQ(lines[0].threadId, plat::currentThreadId());
  EXPECT_EQ(lines[0].message, "FILE: Quillet LINE: 49 Process exiting due to signal = 11");
  std::tm written = {};
  std::istringstream(lines[0].stamp) >> std::get_time(&written, "%d/%m/%Y %H:%M:%S");
  written.tm_isdst = -1;
  EXPECT_LE(std::abs(std::difftime(std::time(nullptr), std::mktime(&written))), 5.0);
}

}  // namespace
