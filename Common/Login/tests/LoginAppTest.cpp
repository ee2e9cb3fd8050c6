/*
 * Checks CLoginApp against a RecordingGatekin: the tests log in, forward calls or log off through
 * the app, then read what the recorder took down. The fixture installs the recorder's factory
 * before it asks for the app object and releases that object after each test, so no session
 * carries over. The last test covers the notification sink: it hands over records, runs the
 * pending wxWidgets events and looks at what two handlers received. To see records being freed,
 * the global operator new and delete are replaced for the whole test program.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "Event/Broadcaster.h"
#include "Event/ServerNotification.h"
#include "Login/LoginApp.h"
#include "RecordingGatekin.h"
#include "TestEvents.h"

// Records which watched records were freed.
namespace {
// Fixed slots, so that noting a free allocates and frees nothing itself.
constexpr int kSlots = 8;
// The address a slot waits for, null while it waits for none; gFreed holds the same slot's answer.
// Both are atomic because operator delete runs on whichever thread frees a block.
std::atomic<void*> gWatched[kSlots];
std::atomic<bool> gFreed[kSlots];
// A match empties the slot, so a later block at the same address is not taken for the watched
// record.
void NoteFree(void* p) {
  if (!p) return;
  for (int i = 0; i < kSlots; ++i) {
    // A failed exchange overwrites expected with the slot's content, so it is set anew for each
    // slot.
    void* expected = p;
    if (gWatched[i].compare_exchange_strong(expected, nullptr)) gFreed[i] = true;
  }
}
}  // namespace
// The allocation side is replaced too, so that every block freed here came from malloc.
void* operator new(std::size_t size) {
  // malloc(0) may return null, which would end in bad_alloc here; asking for one byte avoids that.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  // Noted before the free, because afterwards the address can be handed out again.
  NoteFree(p);
  std::free(p);
}
// The compiler may pick this sized form for a delete, so both forms have to note the address.
void operator delete(void* p, std::size_t) noexcept {
  NoteFree(p);
  std::free(p);
}

namespace {

class LoginApp : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to come before GetInstance: the new app gets its session manager from this factory, and
    // that call is what sets Current().
    CLoginApp::SetSessionManagerFactory(&RecordingGatekin::Factory);
    app = CLoginApp::GetInstance();
    gatekin = RecordingGatekin::Current();
    ASSERT_NE(gatekin, nullptr);
  }
  void TearDown() override {
    // Releases whatever app points to, so a test that releases the app itself must fetch a new
    // one.
    app->Release();
    CLoginApp::SetSessionManagerFactory(nullptr);
  }
  CLoginApp* app = nullptr;
  RecordingGatekin* gatekin = nullptr;
};

TEST_F(LoginApp, LoopbackRule) {
  const struct {
    const char* given;
    const char* used;
  } cases[] = {{"127.1.2.3", "127.0.0.1"}, {"127.0.0.1", "127.0.0.1"}, {"127.1.2", "127.1.2"},
               {"localhost", "localhost"}, {"127.255.255.255", "127.0.0.1"}, {"10.0.0.1", "10.0.0.1"}};
  gatekin->localIp = "10.0.0.1";
  for (const auto& c : cases) {
    EXPECT_EQ(app->DoLogin(nullptr, "u", "p", c.given), LOGIN_SUCCESS);
    EXPECT_EQ(gatekin->loginAddress, c.used) << c.given;
    EXPECT_EQ(app->GetServer(), c.used);
  }
  EXPECT_TRUE(app->IsLocalServer()) << "10.0.0.1 is the local address";
}

TEST_F(LoginApp, LoginPassesVersionAndKeepsTheSession) {
  EXPECT_EQ(app->DoLogin(nullptr, "operator", "secret", ""), SERVER_NOT_ALIVE);
  EXPECT_TRUE(gatekin->calls.empty()) << "an empty server makes no call";

  EXPECT_EQ(app->DoLogin(nullptr, "operator", "secret", "localhost"), LOGIN_SUCCESS);
  // Major 7, minor 3, patch 2 and ports 1, in the order LoginEx receives them.
  EXPECT_EQ(gatekin->version, (std::vector<int>{7, 3, 2, 1}));
  EXPECT_EQ(gatekin->clientKind, CLoginApp::kClientKind);
  EXPECT_EQ(gatekin->loginUser, "operator");
  EXPECT_EQ(app->GetUserId(), 41);
  EXPECT_TRUE(app->IsUserAdmin());
  EXPECT_EQ(app->GetcpUserName(), wxString::FromUTF8("Op\xc3\xa9rateur"));
  EXPECT_EQ(app->GetPassword(), "secret");
  EXPECT_TRUE(app->IsLocalServer());
  EXPECT_EQ(app->DoLogin(nullptr, "operator", "secret", "localhost"), LOGIN_SUCCESS);
  EXPECT_EQ(gatekin->sinks.size(), 1u) << "the sink is handed over once";

  // The recorder writes no session key for a failed login, so the key of the login before stays in
  // use.
  gatekin->loginResult = WRONG_PASSWORD;
  EXPECT_EQ(app->DoLogin(nullptr, "other", "wrong", "10.1.1.1"), WRONG_PASSWORD);
  EXPECT_EQ(app->GetUserName(), "other") << "the attempt is kept";
  EXPECT_EQ(app->GetUserId(), 41) << "the session is not";
}

TEST_F(LoginApp, GetContainerRefusesAfterLogoff) {
  static ClientContainer container{};
  gatekin->container = &container;
  // The container is already set in the recorder, so the refusal can only come from the missing
  // session.
  EXPECT_THROW(app->GetContainer(), container_exception) << "no session yet";
  app->DoLogin(nullptr, "u", "p", "10.0.0.9");
  EXPECT_EQ(app->GetContainer(), &container);
  app->DoLogoff();
  EXPECT_EQ(gatekin->Names().back(), "Logout");
  // The key equals the server address because the recorder's LoginEx hands the address back as the
  // key.
  EXPECT_EQ(gatekin->calls.back().key, "10.0.0.9");
  EXPECT_EQ(app->GetUserId(), 0);
  try {
    app->GetContainer();
    ADD_FAILURE() << "no exception";
  } catch (const container_exception& e) {
    EXPECT_STREQ(e.what(), "Container object is null");
  }
  app->DoLogin(nullptr, "u", "p", "10.0.0.9");
  EXPECT_EQ(app->GetContainer(), &container);
  // The flag selects the other Logout overload, which the recorder notes as "Logout2".
  app->DoLogoff(true);
  EXPECT_EQ(gatekin->Names().back(), "Logout2");
}

// Logging in again takes the login in use as it was given; a log-off ends that.
TEST_F(LoginApp, LogInAgainUsesTheLoginInUseUntilALogOff) {
  EXPECT_EQ(app->LogInAgain(), SERVER_NOT_ALIVE) << "no login yet";
  EXPECT_TRUE(gatekin->calls.empty());
  ASSERT_EQ(app->DoLogin(nullptr, "operator", "secret", "127.4.4.4"), LOGIN_SUCCESS);
  // Emptied so that front() below is the first call LogInAgain itself makes.
  gatekin->calls.clear();
  EXPECT_EQ(app->LogInAgain(), LOGIN_SUCCESS);
  EXPECT_EQ(gatekin->Names().front(), "LoginEx");
  EXPECT_EQ(gatekin->loginAddress, "127.0.0.1");
  EXPECT_EQ(gatekin->loginUser, "operator");
  EXPECT_EQ(app->GetUserId(), 41);

  gatekin->loginResult = USER_LOCKED;
  EXPECT_EQ(app->LogInAgain(), USER_LOCKED);
  EXPECT_EQ(app->GetSessionKey(), "127.0.0.1") << "the session stays";

  app->DoLogoff();
  gatekin->calls.clear();
  // The recorder would accept a login again, so SERVER_NOT_ALIVE comes from the app, without any
  // call.
  gatekin->loginResult = LOGIN_SUCCESS;
  EXPECT_EQ(app->LogInAgain(), SERVER_NOT_ALIVE) << "a log-off is not undone";
  EXPECT_TRUE(gatekin->calls.empty());
}

TEST_F(LoginApp, TheLoginOfferAsksThePromptWhileOneIsSet) {
  EXPECT_FALSE(app->OfferLogin()) << "nothing can ask";
  int asked = 0;
  // Answers true the first time and false the second; the final count of 2 shows that the offers
  // without a prompt asked nobody.
  app->SetLoginPrompt([&] { return ++asked == 1; });
  EXPECT_TRUE(app->OfferLogin());
  EXPECT_FALSE(app->OfferLogin()) << "the prompt's answer";
  app->SetLoginPrompt(nullptr);
  EXPECT_FALSE(app->OfferLogin());
  EXPECT_EQ(asked, 2);
}

TEST_F(LoginApp, ForwardingPassesTheSessionKey) {
  app->DoLogin(nullptr, "u", "p", "10.0.0.9");
  int jobId = -1;
  EXPECT_EQ(app->SendJob(4, 5, 6, "/tmp/a.ps", &jobId), 0);
  EXPECT_EQ(gatekin->jobIds, (std::vector<int>{4, 5, 6}));
  EXPECT_EQ(jobId, 77);
  EXPECT_EQ(gatekin->calls.back().key, "10.0.0.9");
  app->PutFile("a", "b");
  EXPECT_EQ(gatekin->Names().back(), "PutFile");
}

TEST_F(LoginApp, SubscriptionSequence) {
  app->DoLogin(nullptr, "u", "p", "10.0.0.9");
  gatekin->calls.clear();
  app->SubscribeNotifications();
  // 14 rows of two calls, one with a null list and one with the keys, and the closing
  // SetAcceptNotification: 2 * 14 + 1 = 29.
  ASSERT_EQ(gatekin->calls.size(), 29u);
  const std::size_t lengths[] = {13, 20, 10, 9, 1, 1, 1, 1, 101, 10, 5, 6, 1, 1};
  const int types[] = {0, 0, 6, 1, 10, 30, 27, 29, 3, 2, 7, 17, 38, 11};
  for (int row = 0; row < 14; ++row) {
    const auto& off = gatekin->calls[2 * row];
    const auto& on = gatekin->calls[2 * row + 1];
    EXPECT_EQ(off.name, "EnableDisableNotification");
    EXPECT_TRUE(off.nullList) << row;
    EXPECT_FALSE(on.nullList) << row;
    EXPECT_EQ(on.keys.size(), lengths[row]) << row;
    EXPECT_EQ(on.ticketType, types[row]) << row;
    EXPECT_EQ(on.ticketId, row == 0 ? 0 : row == 1 ? 1 : -3) << row;
    EXPECT_EQ(on.key, "10.0.0.9");
  }
  EXPECT_EQ(gatekin->calls[1].keys.front(), "System/ServerUp");
  // Call 17 is the second call of row 8 (2 * 8 + 1), the one with 101 keys.
  EXPECT_EQ(gatekin->calls[17].keys.back(), "Input/Plugin/ID");
  EXPECT_EQ(gatekin->calls.back().name, "SetAcceptNotification");
}

TEST_F(LoginApp, ReleaseWithdrawsTheSink) {
  app->DoLogin(nullptr, "u", "p", "10.0.0.9");
  ASSERT_NE(gatekin->sink, nullptr);
  // Preset to a non-null value, so that the null found below must have been written by the
  // recorder's Release.
  RecordingGatekin::SinkAtRelease() = gatekin->sink;
  app->Release();
  EXPECT_EQ(RecordingGatekin::Current(), nullptr) << "released";
  EXPECT_EQ(RecordingGatekin::SinkAtRelease(), nullptr) << "the sink was withdrawn first";
  // Both old pointers are dead after the release; TearDown needs this new object.
  app = CLoginApp::GetInstance();
  gatekin = RecordingGatekin::Current();
  EXPECT_NE(gatekin, nullptr) << "a new object with a new session manager";
}

// Stands in for the login window and keeps the number and text of each server message it receives.
class Window : public wxEvtHandler {
 public:
  Window() {
    Bind(VT_EVT_SERVER_MESSAGE, [this](wxCommandEvent& e) { messages.push_back({e.GetInt(), e.GetString()}); });
  }
  std::vector<std::pair<int, wxString>> messages;
};

class Views : public wxEvtHandler {
 public:
  Views() {
    Bind(VT_EVT_SERVER_NOTIFICATION, [this](ServerNotificationEvent& e) { kinds.push_back(e.GetNotificationKind()); });
    Broadcaster::GetInstance()->RegisterEvents(types, this);
  }
  // The broadcaster was given this object's address, so it has to be withdrawn before the object
  // ends.
  ~Views() override { Broadcaster::GetInstance()->UnregisterEvents(types, this); }
  const int types[2] = {VT_EVT_SERVER_NOTIFICATION, -1};
  std::vector<int> kinds;
};

// Slots are not reused: the number of Watched calls in one run of the program must stay within
// kSlots. The test below takes 0 to 3.
int gNextSlot = 0;

// A record whose freeing is noted; returns its slot.
int Watched(int kind, CNotifData*& record) {
  record = new CNotifData(nullptr, kind, 0, 1, 3);
  record->serverAddress = "10.0.0.9";
  const int slot = gNextSlot++;
  // Reset before the address is entered, since a free noted in between would be lost.
  gFreed[slot] = false;
  gWatched[slot] = record;
  return slot;
}

bool Freed(int slot) { return gFreed[slot].load(); }

// Takes the sink through its branches: null, kind 0, server offline and an ordinary kind. The sink
// owns each record it is given, so the test deletes none. The events arrive only if the test
// program has a wxTheApp, as the sink otherwise drops the record.
TEST_F(LoginApp, SinkPostsAndAlwaysFrees) {
  Window window;
  Views views;
  app->DoLogin(&window, "u", "p", "10.0.0.9");
  ILoginNotification* sink = gatekin->sink;
  ASSERT_NE(sink, nullptr);

  sink->OnNotification(nullptr);
  CNotifData *none, *lost, *created;
  const int noneSlot = Watched(0, none), lostSlot = Watched(NOTIFICATION_SERVER_OFFLINE, lost),
            createdSlot = Watched(4, created);
  sink->OnNotification(none);
  sink->OnNotification(lost);
  sink->OnNotification(created);
  EXPECT_TRUE(Freed(noneSlot) && Freed(lostSlot) && Freed(createdSlot));
  EXPECT_TRUE(window.messages.empty()) << "posted, not delivered";
  RunPendingEvents();
  RunPendingEvents();
  ASSERT_EQ(window.messages.size(), 1u);
  // Pins the value of kServerMessageConnectionLost, so changing the constant fails here.
  EXPECT_EQ(window.messages[0].first, 1000220);
  EXPECT_EQ(window.messages[0].second, "10.0.0.9");
  // Only the ordinary record reaches the views; the offline one goes to the window alone.
  EXPECT_EQ(views.kinds, std::vector<int>{4});

  // It also leaves the app without a pointer to the local window, which ends before TearDown runs.
  app->DoLogin(nullptr, "u", "p", "10.0.0.9");  // a login stores no window too
  CNotifData* lostAgain;
  const int againSlot = Watched(NOTIFICATION_SERVER_OFFLINE, lostAgain);
  sink->OnNotification(lostAgain);
  EXPECT_TRUE(Freed(againSlot));
  RunPendingEvents();
  EXPECT_EQ(window.messages.size(), 1u) << "no window, no event";
}

}  // namespace
