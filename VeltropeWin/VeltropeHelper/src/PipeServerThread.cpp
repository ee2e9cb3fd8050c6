#include "PipeServerThread.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "Helper.h"
#include "HelperPeriods.h"
#include "HelperState.h"
#include "Requests.h"
#include "SessionLauncher.h"
#include "TextLogger/TextLogger.h"
#include "platform/crash.h"
#include "platform/errors.h"
#include "platform/text.h"

namespace tolvane {
namespace {

constexpr std::size_t kMaxRequestBytes = 8192;
// A pipe another helper still holds is tried again after this pause, not in a tight loop.
constexpr auto kCreateRetryPause = std::chrono::milliseconds(250);

std::mutex gServerMutex;
std::unique_ptr<plat::PipeServer> gServer;
std::atomic<bool> gStopping{false};

// Clients that have connected but sent nothing wait in the pipe server, at most this many; of
// the clients that have sent their request, at most kMaxRequestThreads are served at once.
constexpr std::size_t kMaxWaitingClients = 256;
constexpr int kMaxRequestThreads = 64;
std::mutex gThreadsMutex;
std::condition_variable gThreadEnded;
int gRequestThreads = 0;
// A connected client that the server loop holds before its request thread runs.
std::atomic<bool> gClientInHand{false};
void (*gOnOwning)() = nullptr;

void LogDroppedClient(const plat::PeerCredentials& peer, plat::PipeDrop why) {
  const wchar_t* reason = why == plat::PipeDrop::ForeignPeer ? L"it runs as another user"
                          : why == plat::PipeDrop::Idle      ? L"it sent no request in time"
                                                             : L"too many clients are waiting";
  LogWrite(1, L"PipeServerMainThread: client dropped (process %d, user %d): %s", static_cast<int>(peer.pid),
           static_cast<int>(peer.uid), reason);
}

// Blocks while the most request threads run; false once the server stops.
bool AwaitRequestSlot() {
  std::unique_lock lock(gThreadsMutex);
  gThreadEnded.wait(lock, [] { return gRequestThreads < kMaxRequestThreads || gStopping; });
  if (gStopping) return false;
  ++gRequestThreads;
  return true;
}

void ReleaseRequestSlot() {
  {
    const std::lock_guard lock(gThreadsMutex);
    --gRequestThreads;
  }
  gThreadEnded.notify_one();
}

void Dispatch(const std::wstring& request, plat::PipeConnection& connection) {
  const std::wstring command = Before(request);
  if (command == L"SEND_FILE_COMMAND") {
    HandleSendJobRequest(request);
  } else if (command == L"DISPLAY_UI_COMMAND") {
    // After the event: the caller learns its own outcome, which the event shared by all the
    // printer's callers cannot tell.
    if (const auto outcome = HandleDisplayUIRequest(request))
      connection.writeMessage(plat::settingsReplyMessage(*outcome));
  } else if (command == L"UPD_PAPERS_COMMAND") {
    HandleUpdatePapersCommand(request);
  } else {
    LogWrite(1, L"InstanceThread: request dropped, the command is unknown");
  }
}

// The body of a request thread; a failure ends only its request.
template <typename Work>
void RunRequest(Work& work) {
  const plat::AlternateSignalStack signalStack;  // a crash in the request is still recorded
  try {
    work();
  } catch (const std::exception& e) {
    LogWriteA(1, "InstanceThread: request failed: %s", e.what());
  } catch (...) {
    LogWrite(1, L"InstanceThread: request failed");
  }
  ReleaseRequestSlot();
}

// Runs a request on a thread of its own, in a slot already taken (given back when no thread
// can be made).
template <typename Work>
void StartRequestThread(Work work) {
  try {
    std::thread([work = std::move(work)]() mutable { RunRequest(work); }).detach();
    LogWrite(5, L"PipeServerMainThread: InstanceThread thread creation succeeded");
  } catch (const std::system_error& e) {
    ReleaseRequestSlot();
    LogWrite(1, L"PipeServerMainThread: InstanceThread thread creation failed");
    LogLastError(static_cast<std::uint32_t>(e.code().value()));
  }
}

bool CreateServer() {
  auto server = plat::PipeServer::create(kPipeName);
  if (!server) return false;
  server->setLimits(Periods().requestReadMs, kMaxWaitingClients, &LogDroppedClient);
  const std::lock_guard guard(gServerMutex);
  if (gStopping) return false;
  gServer = std::move(server);
  return true;
}

void CloseServer() {
  const std::lock_guard guard(gServerMutex);
  gServer.reset();
}

// Marks the client the loop holds until a request thread takes it, so that the clean-up check
// does not end the helper under it.
struct ClientInHand {
  ClientInHand() { gClientInHand = true; }
  ~ClientInHand() { gClientInHand = false; }
};

}  // namespace

std::optional<std::wstring> ReadRequest(plat::PipeConnection& connection) {
  const auto bytes = connection.readMessage(kMaxRequestBytes);
  if (!bytes || bytes->empty()) {
    LogWrite(1, plat::lastError() == plat::kMoreData ? L"InstanceThread: request dropped, it is longer than %d bytes"
                                                     : L"InstanceThread: request dropped, the client sent nothing",
             static_cast<int>(kMaxRequestBytes));
    return std::nullopt;
  }
  std::u16string utf16 = plat::leBytesToUtf16(bytes->substr(0, bytes->size() & ~std::size_t{1}));
  utf16 = utf16.substr(0, utf16.find(u'\0'));
  if (utf16.empty()) {
    LogWrite(1, L"InstanceThread: request dropped, its text is empty");
    return std::nullopt;
  }
  const auto utf8 = plat::utf16ToUtf8(utf16);
  if (!utf8) {
    LogWrite(1, L"InstanceThread: request dropped, it is not valid UTF-16 text");
    return std::nullopt;
  }
  return plat::utf8ToWideLenient(*utf8);
}

int InstanceThread(plat::PipeConnection connection) {
  int result = 1;
  if (const auto request = ReadRequest(connection)) {
    LogWrite(5, L"InstanceThread: Client Request String: \"%s\" ", EscapeForLog(*request).c_str());
    if (Before(*request).empty()) {
      LogWrite(1, L"InstanceThread: request dropped, its command is empty");
      result = 0;
    } else {
      Dispatch(*request, connection);
    }
  }
  connection.flush();
  connection.close();
  return result;
}

bool RequestsPending() {
  {
    const std::lock_guard lock(gThreadsMutex);
    if (gRequestThreads > 0) return true;
  }
  if (gClientInHand) return true;
  const std::lock_guard guard(gServerMutex);
  return gServer && gServer->hasWaitingClients();
}

bool WaitForRequestThreads() {
  for (bool waited = false;; waited = true) {
    {
      const std::lock_guard lock(gThreadsMutex);
      if (gRequestThreads == 0) return waited;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(Periods().drainPollMs));
  }
}

void SetPipeOwnerStart(void (*onOwning)()) { gOnOwning = onOwning; }

void ServeOwnJobRequest(std::wstring request) {
  if (!AwaitRequestSlot()) return;
  LogWrite(5, L"ServeOwnJobRequest: \"%s\"", EscapeForLog(request).c_str());
  StartRequestThread([request = std::move(request)] { HandleSendJobRequest(request); });
}

void StopPipeServer() {
  {
    const std::lock_guard lock(gThreadsMutex);
    gStopping = true;
  }
  gThreadEnded.notify_all();
  const std::lock_guard guard(gServerMutex);
  if (gServer) gServer->shutdown();
}

void PipeServerMainThread() {
  const std::wstring pipeName = plat::utf8ToWideLenient(kPipeName);
  while (!gStopping) {
    if (!CreateServer()) {
      if (gStopping) break;
      LogWrite(1, L"PipeServerMainThread: %s pipe creation failed", pipeName.c_str());
      LogLastError(plat::lastError());
      std::this_thread::sleep_for(kCreateRetryPause);
      continue;
    }
    // Only the helper that owns the pipe tidies what an earlier one left.
    if (auto* onOwning = std::exchange(gOnOwning, nullptr)) onOwning();
    if (auto event = TakeStartEvent()) event->set();
    while (!gStopping) {
      LogWrite(5, L"PipeServerMainThread: %s pipe creation succeeded, Awaiting client connection", pipeName.c_str());
      plat::PipeServer* server = nullptr;
      {
        const std::lock_guard guard(gServerMutex);
        server = gServer.get();
      }
      auto connection = server->accept();
      if (!connection) break;
      const ClientInHand inHand;
      LogWrite(5, L"PipeServerMainThread: Client connected, creating a processing thread");
      if (!IsOwnSessionActive()) {
        connection->close();
        // The pipe stays bound while the requests in progress end, so that no other helper
        // serves it meanwhile.
        RelaunchInActiveSession();
      }
      if (!AwaitRequestSlot()) break;
      StartRequestThread([client = std::move(*connection)]() mutable { InstanceThread(std::move(client)); });
    }
    if (!gStopping) CloseServer();
  }
}

}  // namespace tolvane
