/*
 * Checks the text logger that writes one dated file, through its free functions and the file they
 * leave behind. Each test calls start(), which writes a small configuration, reads the level from
 * it and opens the log only for a level above 0; it then writes messages and reads the file back.
 * The level set in the logger outlasts a test, so TearDown puts it back to 0.
 */
#include "TextLogger/TextLogger.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <thread>

#include "platform/system.h"
#include "platform/text.h"

namespace {

namespace fs = std::filesystem;

class TextLogger : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the name it chose into this array, so it can't be a pointer to a literal.
    char pattern[] = "/tmp/vtlXXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    // Logging is switched off before the folder goes, so nothing is written to a file that is
    // being removed.
    LogSetLevel(0);
    fs::remove_all(dir_);
  }
  // Sets the logger up as every deliverable does, from a configuration holding `levelLine`.
  int start(const std::string& levelLine) {
    std::ofstream(dir_ + "/Config.ini") << "[VeltropeInstaller]\r\n" << levelLine << "\r\n";
    LogSetConfigFile(plat::utf8ToWideLenient(dir_ + "/Config.ini").c_str());
    const int level = LogReadConfigInt(L"VeltropeInstaller", L"LogLevel");
    // Opening the log creates the file, so it is left out for level 0 and for the values below it.
    if (level > 0) LogInit(plat::utf8ToWideLenient(dir_ + "/InstallerLog").c_str());
    LogSetLevel(level);
    return level;
  }
  std::string logFile() const {
    const auto now = plat::localTimeNow();
    char name[32];
    // tm_year counts from 1900 and tm_mon from 0, so a tm_mon of 2 is written as "03".
    std::snprintf(name, sizeof name, "-%04d%02d%02d.log", now.tm.tm_year + 1900, now.tm.tm_mon + 1, now.tm.tm_mday);
    return dir_ + "/InstallerLog" + name;
  }
  std::string contents() const {
    std::ifstream in(logFile(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void writeAllLevels() {
    for (int level = 1; level <= 6; ++level) LogWrite(level, L"line %d", level);
  }
  std::string dir_;
};

TEST_F(TextLogger, LevelZeroOrUnreadableCreatesNoFile) {
  // An empty section, an empty value, zero, a negative number, letters and another key: each must
  // leave logging off, even when messages are written afterwards.
  for (const char* line : {"", "LogLevel=", "LogLevel=0", "LogLevel=-1", "LogLevel=abc", "Other=5"}) {
    EXPECT_LE(start(line), 0) << line;
    writeAllLevels();
    LogLastError(2);
    EXPECT_FALSE(fs::exists(logFile())) << line;
  }
}

TEST_F(TextLogger, LevelThreeWritesErrorsWarningsAndSuccesses) {
  ASSERT_EQ(start("LogLevel=3"), 3);
  // The file is there before the first message, so its presence shows the level and not any
  // content.
  EXPECT_TRUE(fs::exists(logFile()));
  writeAllLevels();
  const std::string text = contents();
  EXPECT_NE(text.find("-> **ERROR** line 1"), std::string::npos) << text;
  EXPECT_NE(text.find("-> WARNING: line 2"), std::string::npos);
  EXPECT_NE(text.find("-> SUCCESS: line 3"), std::string::npos);
  EXPECT_EQ(text.find("line 4"), std::string::npos);
  EXPECT_EQ(text.find("line 5"), std::string::npos);
}

TEST_F(TextLogger, LinesHaveTheirFixedShape) {
  ASSERT_EQ(start("LogLevel=9"), 9);
  writeAllLevels();
  LogWrite(4, L"wide %s and %d", L"Zantrel \u00e9", 42);
  LogWriteA(4, "narrow %s", "text");
  const std::string text = contents();
  // The empty last choice covers levels 5 and 6, which have no label.
  const std::regex line(R"(TID \d{4,} -> \d\d:\d\d:\d\d ->( \*\*ERROR\*\*| WARNING:| SUCCESS:| INFO:|) [^\n]*\n)");
  std::size_t count = 0;
  for (std::sregex_iterator it(text.begin(), text.end(), line), end; it != end; ++it) ++count;
  // Six lines from writeAllLevels() and the two written after it.
  EXPECT_EQ(count, 8u) << text;
  // Lines end with their newline: the file starts with a line and ends with a whole one.
  EXPECT_EQ(text.rfind("TID ", 0), 0u);
  EXPECT_EQ(text.back(), '\n');
  EXPECT_NE(text.find("-> line 5"), std::string::npos);
  EXPECT_NE(text.find("-> line 6"), std::string::npos);
  EXPECT_NE(text.find(" INFO: wide Zantrel \xc3\xa9 and 42"), std::string::npos);
  EXPECT_NE(text.find(" INFO: narrow text"), std::string::npos);
  char tid[16];
  // Short thread ids are filled up to four digits, 57 giving "0057"; longer ones stay whole.
  std::snprintf(tid, sizeof tid, "TID %04u ->", plat::currentThreadId());
  EXPECT_NE(text.find(tid), std::string::npos);
}

TEST_F(TextLogger, LongMessagesAndLinesAreCut) {
  start("LogLevel=5");
  LogWrite(5, L"%s", std::wstring(2000, L'x').c_str());
  const std::string text = contents();
  ASSERT_FALSE(text.empty());
  // The 2000 characters are cut so that the whole line, with its prefix and newline, has 1023
  // bytes. The newline survives the cut, or the next message would run on in the same line.
  EXPECT_EQ(text.size(), 1023u);
  EXPECT_EQ(text.substr(text.size() - 11), std::string(10, 'x') + "\n");
}

TEST_F(TextLogger, LastErrorTextsNeedLevelTwo) {
  start("LogLevel=1");
  LogLastError(2);
  EXPECT_EQ(contents(), "");
  LogSetLevel(2);
  LogLastError(2);
  LogLastError(987654);  // no text for this code
  const std::string text = contents();
  EXPECT_NE(text.find(" WARNING: GetLastError(): The file could not be found."), std::string::npos) << text;
  // The first newline is also the last character, so there is one line: the code without a text
  // wrote nothing.
  EXPECT_EQ(text.find('\n'), text.size() - 1);
}

TEST_F(TextLogger, LinesOfTwoThreadsNeverMix) {
  start("LogLevel=4");
  const auto writer = [](wchar_t c) {
    for (int i = 0; i < 200; ++i) LogWrite(4, L"%s", std::wstring(300, c).c_str());
  };
  std::thread a(writer, L'a');
  std::thread b(writer, L'b');
  a.join();
  b.join();
  const std::string text = contents();
  // Asks for 300 equal letters between prefix and newline. A line with letters of both threads
  // doesn't match, and the count then falls below 2 * 200 = 400.
  const std::regex whole(R"(TID \d+ -> \d\d:\d\d:\d\d -> INFO: (a{300}|b{300})\n)");
  std::size_t count = 0;
  for (std::sregex_iterator it(text.begin(), text.end(), whole), end; it != end; ++it) ++count;
  EXPECT_EQ(count, 400u);
}

}  // namespace
