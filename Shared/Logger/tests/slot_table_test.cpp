// A client that knows the logger only by its table of virtual operations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogFolder.h"
#include "Logger/TarvoLogger.h"

// The table as a client declares it: the deleting destructor, then Init to Release. Outside
// the unnamed namespace, so that the compiler cannot conclude it has no implementation.
class SlotTableLogger {
 public:
  virtual ~SlotTableLogger() = default;
  virtual void Init(const char* folder, unsigned level, int synchronous) = 0;
  virtual void LogFormatted(int level, const char* format, ...) = 0;
  virtual void Log(int level, const char* text) = 0;
  virtual void SetLevel(unsigned level) = 0;
  virtual bool IsEnabled(int level) = 0;
  virtual bool Release() = 0;
};

namespace {

SlotTableLogger* NewClientLogger() { return reinterpret_cast<SlotTableLogger*>(GetNewLogger()); }

std::vector<std::string> messagesOf(const LogFolder& folder) {
  std::vector<std::string> out;
  for (const auto& line : folder.lines()) out.push_back(line.substr(line.rfind(' ') + 1));
  return out;
}

TEST(SlotTable, AClientBuiltFromTheTableCallsEverySlot) {
  LogFolder folder("slots");
  SlotTableLogger* client = NewClientLogger();
  ASSERT_NE(client, nullptr);
  client->Init(folder.str().c_str(), 9, 1);  // 9 is not a level: 4
  EXPECT_TRUE(client->IsEnabled(4));
  EXPECT_FALSE(client->IsEnabled(5));
  client->SetLevel(5);
  EXPECT_TRUE(client->IsEnabled(5));
  client->Log(1, "plain");
  client->LogFormatted(2, "%s-%d", "formatted", 2);
  EXPECT_TRUE(client->Release());
  EXPECT_EQ(messagesOf(folder), (std::vector<std::string>{"plain", "formatted-2"}));

  // Slot 0 ends a logger as well, after its queued lines.
  LogFolder second("slots-delete");
  SlotTableLogger* deleted = NewClientLogger();
  deleted->Init(second.str().c_str(), 5, 0);
  deleted->Log(1, "queued");
  delete deleted;
  EXPECT_EQ(messagesOf(second), (std::vector<std::string>{"queued"}));
}

}  // namespace
