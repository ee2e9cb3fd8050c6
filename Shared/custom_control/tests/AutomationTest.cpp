/*
 * Tests the automation message from its registered number to the reply. The two small panel
 * classes stand for a control that answers the type query and one that leaves it to the default. A
 * query carries its buffer's address in lParam and the buffer's capacity in element 0, which the
 * answer then overwrites. Further tests cover buffers marked as bad memory and the mapping between
 * windows and handles.
 */
#include <array>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <wx/panel.h>

#include "UiTestSupport.h"
#include "custom_control/Automation.h"
#include "custom_control/AutomationDispatcher.h"
#include "platform/memory_probe.h"
#include "platform/window_message.h"

namespace {

std::intptr_t AsParam(void* buffer) { return reinterpret_cast<std::intptr_t>(buffer); }

class Answering : public AUTLButtonT<Answering, wxPanel> {
 public:
  explicit Answering(wxWindow* parent) : AUTLButtonT<Answering, wxPanel>(parent, wxID_ANY) {}
};

class Labelled : public AUTLLabelledT<Labelled, wxPanel> {
 public:
  explicit Labelled(wxWindow* parent) : AUTLLabelledT<Labelled, wxPanel>(parent, wxID_ANY) { SetLabel("Labelled"); }
};

TEST(MessageRegistration, SameNameSameNumberFromEveryThread) {
  std::vector<std::uint32_t> numbers(8);
  std::vector<std::thread> threads;
  // Each thread writes just its own element, so the vector needs no lock, and the joins come
  // before the first read.
  for (std::size_t i = 0; i < numbers.size(); ++i)
    threads.emplace_back([&numbers, i] { numbers[i] = plat::registerWindowMessage(u"AUTL_TEST_SHARED"); });
  for (std::thread& thread : threads) thread.join();
  // A set keeps one copy of equal numbers, so size 1 means all eight threads got the same one.
  EXPECT_EQ(std::set<std::uint32_t>(numbers.begin(), numbers.end()).size(), 1u);
  EXPECT_GE(numbers[0], plat::kFirstRegisteredMessage);
  EXPECT_NE(plat::registerWindowMessage(u"AUTL_TEST_OTHER"), numbers[0]);
  EXPECT_EQ(plat::registerWindowMessage(u"AUTL_MESSAGE"), AUTL_MESSAGE);
  // An empty name is refused with 0, which lies outside the registered range checked above.
  EXPECT_EQ(plat::registerWindowMessage(u""), 0u);
}

struct TypeQueryCase {
  const char* name;
  char16_t capacity;
  std::uintptr_t wParam;
  std::intptr_t expected;
  bool written;
};

class TypeQuery : public ::testing::TestWithParam<TypeQueryCase> {};

TEST_P(TypeQuery, AnswersIntoTheCallersBuffer) {
  const TypeQueryCase& c = GetParam();
  uitest::TestFrame frame;
  auto* const button = new Answering(frame.Panel());
  std::array<char16_t, 16> buffer;
  // The filler shows whether anything was written: after a refusal element 1 must still be 'x',
  // and element 0 must still hold the capacity.
  buffer.fill(u'x');
  buffer[0] = c.capacity;
  const AutomationReply reply = DispatchAutomationMessage(button, AUTL_MESSAGE, c.wParam, AsParam(buffer.data()));
  // A refused query still counts as answered, with result 0. That differs from a message the
  // control does not know, where answered is false.
  EXPECT_TRUE(reply.answered) << "never passed on to the default";
  EXPECT_EQ(reply.result, c.expected);
  if (c.written) {
    EXPECT_EQ(std::u16string(buffer.data()), u"Button");
  } else {
    EXPECT_EQ(buffer[0], c.capacity);
    EXPECT_EQ(buffer[1], u'x');
  }
}

// "Button" has six characters, so with its terminator it needs 7. Capacity 7 just fits, while 6 is
// refused outright instead of being cut to "Butto".
INSTANTIATE_TEST_SUITE_P(Cases, TypeQuery,
                         ::testing::Values(TypeQueryCase{"fits", 7, 100, 1, true},
                                           TypeQueryCase{"roomy", 16, 100, 1, true},
                                           TypeQueryCase{"noRoomForTerminator", 6, 100, 0, false},
                                           TypeQueryCase{"empty", 0, 100, 0, false},
                                           TypeQueryCase{"otherRequest", 16, 101, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TypeQuery, UnusableBuffersAreNotWritten) {
  uitest::TestFrame frame;
  auto* const button = new Answering(frame.Panel());
  std::array<char16_t, 8> buffer{};
  buffer[0] = 8;
  {
    // The mark starts at element 4, inside the claimed 8, so probing just the start of the buffer
    // would miss it. Element 1 must stay 0, as nothing may be written in part. The mark ends with
    // its scope.
    const plat::BadMemoryRange unwritable(buffer.data() + 4, 2, true);
    EXPECT_EQ(GetAutomationReplyBufferSize(buffer.data()), 0u);
    EXPECT_EQ(DispatchAutomationMessage(button, AUTL_MESSAGE, 100, AsParam(buffer.data())).result, 0);
    EXPECT_EQ(buffer[1], 0);
  }
  {
    const plat::BadMemoryRange unreadable(buffer.data(), 2, false);
    EXPECT_EQ(GetAutomationReplyBufferSize(buffer.data()), 0u);
  }
  EXPECT_EQ(GetAutomationReplyBufferSize(nullptr), 0u);
  EXPECT_EQ(DispatchAutomationMessage(button, AUTL_MESSAGE, 100, 0).result, 0);
  // Shows that the zeros above came from the marks and not from the buffer itself.
  EXPECT_EQ(GetAutomationReplyBufferSize(buffer.data()), 8u) << "the marks are gone";
}

TEST(Dispatcher, OtherMessagesAndOtherWindowsGoToTheDefault) {
  uitest::TestFrame frame;
  auto* const button = new Answering(frame.Panel());
  auto* const labelled = new Labelled(frame.Panel());
  std::array<char16_t, 16> buffer{};
  buffer[0] = 16;
  const AutomationReply other = DispatchAutomationMessage(button, AUTL_MESSAGE + 1, 100, AsParam(buffer.data()));
  EXPECT_FALSE(other.answered);
  EXPECT_EQ(other.result, 0);
  const AutomationReply plain = DispatchAutomationMessage(frame.Panel(), AUTL_MESSAGE, 100, AsParam(buffer.data()));
  EXPECT_FALSE(plain.answered);
  const AutomationReply label = DispatchAutomationMessage(labelled, AUTL_MESSAGE, 100, AsParam(buffer.data()));
  EXPECT_FALSE(label.answered);
  // One buffer serves all three calls, so this single check covers them all.
  EXPECT_EQ(buffer[1], 0);
  EXPECT_EQ(labelled->GetLabel(), "Labelled");
}

TEST(Handles, MapBothWaysUntilTheWindowIsDestroyed) {
  uitest::TestFrame frame;
  auto* const first = new wxPanel(frame.Panel());
  auto* const second = new wxPanel(frame.Panel());
  const std::uintptr_t handle = AutomationHandles::HandleOf(first);
  EXPECT_NE(handle, 0u);
  EXPECT_EQ(AutomationHandles::HandleOf(first), handle);
  EXPECT_NE(AutomationHandles::HandleOf(second), handle);
  EXPECT_EQ(AutomationHandles::WindowOf(handle), first);
  EXPECT_EQ(AutomationHandles::HandleOf(nullptr), 0u);
  delete first;
  // The old handle must give null and not a dangling pointer, while the second window's mapping
  // stays as it was.
  EXPECT_EQ(AutomationHandles::WindowOf(handle), nullptr);
  EXPECT_EQ(AutomationHandles::WindowOf(AutomationHandles::HandleOf(second)), second);
}

}  // namespace
