/*
 * Runs window work on one dedicated thread and makes the calling thread wait for the outcome.
 * RunOnGuiThread puts a job in a queue, starting the thread first if none is running; Main brings
 * up the toolkit and the locale, publishes the result of the start, then takes jobs in order and
 * reports each one back. One mutex guards the queue, the state and the language settings, and one
 * condition variable carries all the signals. The language has to be set before the first window
 * work, because it is read only during a start.
 */
#include "GuiThread.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

#include <clocale>

#include <wx/app.h>
#include <wx/init.h>
#include <wx/intl.h>

#include "Localization/LanguageCodes.h"
#include "Quillet/Quillet.h"
#include "platform/crash.h"

// The library's application object; the toolkit creates it when the GUI thread starts.
class Veltrope_DllApp : public wxApp {
 public:
  // Creates no window, since the jobs bring their own. A false result here would make StartToolkit
  // clean up and report a failed start.
  bool OnInit() override { return true; }
};
wxIMPLEMENT_APP_NO_MAIN(Veltrope_DllApp);

namespace veltrope {
namespace {

struct Job {
  std::function<void()> work;
  bool done = false;
  bool ok = false;
};

// The thread, its queue and the toolkit's state, all under one lock.
class GuiThread {
 public:
  static GuiThread& Instance() {
    static GuiThread instance;
    return instance;
  }

  bool Run(const std::function<void()>& work) {
    auto job = std::make_shared<Job>();
    job->work = work;
    std::unique_lock lock(m_mutex);
    if (!StartLocked(lock)) return false;
    // The job is shared between the waiting caller and the GUI thread, so neither depends on the
    // other's copy staying alive.
    m_queue.push_back(job);
    m_changed.notify_all();
    m_changed.wait(lock, [&] { return job->done; });
    return job->ok;
  }

  void SetLanguage(const std::string& code, const std::string& programFolder) {
    std::lock_guard lock(m_mutex);
    m_languageCode = code;
    m_programFolder = programFolder;
  }

  bool IsCurrent() {
    std::lock_guard lock(m_mutex);
    return m_thread.joinable() && m_thread.get_id() == std::this_thread::get_id();
  }

  // At process exit a thread still running is left to the exit; the toolkit cannot be shut
  // down from a static destructor.
  ~GuiThread() {
    // Destroying a std::thread that is still joinable calls std::terminate, hence the detach.
    if (m_thread.joinable()) m_thread.detach();
  }

  void Stop() {
    std::unique_lock lock(m_mutex);
    if (!m_thread.joinable()) return;
    if (m_thread.get_id() == std::this_thread::get_id()) return;  // never join itself
    m_stopping = true;
    m_changed.notify_all();
    std::thread thread = std::move(m_thread);
    // The GUI thread needs this mutex to see m_stopping and to mark its jobs done, so a join with
    // the lock held would deadlock.
    lock.unlock();
    thread.join();
    lock.lock();
    // Cleared for the next start, whose loop would otherwise end as soon as its queue was empty.
    m_stopping = false;
    m_state = State::Stopped;
  }

 private:
  enum class State { Stopped, Starting, Running, Failed };

  bool StartLocked(std::unique_lock<std::mutex>& lock) {
    if (m_state == State::Stopped) {
      // Set under the lock before the thread exists, so that other callers wait for this start and
      // do not begin a second one.
      m_state = State::Starting;
      m_thread = std::thread([this] { Main(); });
    }
    m_changed.wait(lock, [&] { return m_state != State::Starting; });
    if (m_state == State::Running) return true;
    // The thread has ended after a failed start; the next window tries again.
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id()) {
      // Several callers can be waiting on the same failed start; moving the handle out under the
      // lock leaves just one of them to join it.
      std::thread thread = std::move(m_thread);
      lock.unlock();
      thread.join();
      lock.lock();
    }
    // Tested again because the lock was open during the join: another caller may have reset the
    // state and begun a new start, which must not be overwritten.
    if (m_state == State::Failed) m_state = State::Stopped;
    return false;
  }

  void Main() {
    const plat::AlternateSignalStack signalStack;  // window work of requests runs here
    const bool started = StartToolkit();
    if (started) StartLocale();
    {
      std::lock_guard lock(m_mutex);
      m_state = started ? State::Running : State::Failed;
      m_changed.notify_all();
    }
    if (!started) return;
    for (;;) {
      std::shared_ptr<Job> job;
      {
        // The lock covers only the dequeue. The work may call IsGuiThread, which takes this same
        // non-recursive mutex, and other threads can queue jobs meanwhile.
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_stopping || !m_queue.empty(); });
        // A stop ends the loop only once the queue is empty, so jobs queued before it still run
        // and their callers are released.
        if (m_queue.empty()) break;
        job = m_queue.front();
        m_queue.pop_front();
      }
      bool ok = false;
      try {
        job->work();
        ok = true;
      } catch (const std::exception& e) {
        QLOG(1, "GuiThread: window work failed: %s", e.what());
      } catch (...) {
        QLOG(1, "GuiThread: window work failed");
      }
      // Between jobs this thread waits on the condition variable and runs no event loop, so events
      // the work left pending are handled here, before its caller goes on.
      if (wxTheApp != nullptr) wxTheApp->ProcessPendingEvents();
      std::lock_guard lock(m_mutex);
      job->done = true;
      job->ok = ok;
      m_changed.notify_all();
    }
    // The locale is a toolkit object, so it goes before the toolkit does, and on the thread that
    // created it.
    m_locale.reset();
    StopToolkit();
  }

  // The windows' language and the toolkit's catalogues for it.
  void StartLocale() {
    std::string code, programFolder;
    {
      std::lock_guard lock(m_mutex);
      code = m_languageCode;
      programFolder = m_programFolder;
    }
    try {
      wxLocale::AddCatalogLookupPathPrefix(wxString::FromUTF8(programFolder) + "/Dictionary/Locale/");
      wxLocale::AddCatalogLookupPathPrefix("../Resources/");
      m_locale = std::make_unique<wxLocale>();
      InitLocaleFromName(*m_locale, wxString::FromUTF8(code));
      m_locale->AddCatalog("wx");
      // Numbers in ticket files and logs are written on every thread in the "C" form.
      std::setlocale(LC_NUMERIC, "C");
    } catch (...) {
      QLOG(1, "GuiThread: the user-interface language could not be set up");
    }
  }

  static bool StartToolkit() {
    try {
      int argc = 0;
      wxChar* argv[] = {nullptr};
      if (!wxEntryStart(argc, argv)) {
        QLOG(1, "GuiThread: the user interface cannot be started (no display?)");
        wxEntryCleanup();
        return false;
      }
      if (wxTheApp == nullptr || !wxTheApp->CallOnInit()) {
        QLOG(1, "GuiThread: the application object did not start");
        wxEntryCleanup();
        return false;
      }
      // The dialogs come and go; the toolkit stays until the thread ends.
      wxTheApp->SetExitOnFrameDelete(false);
      return true;
    } catch (...) {
      QLOG(1, "GuiThread: starting the user interface failed");
      return false;
    }
  }

  static void StopToolkit() {
    try {
      if (wxTheApp != nullptr) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->OnExit();
      }
      wxEntryCleanup();
    } catch (...) {
      QLOG(1, "GuiThread: stopping the user interface failed");
    }
  }

  std::mutex m_mutex;
  // Callers wait on it for a start or for their job, the GUI thread for work or a stop. Signals
  // therefore use notify_all; notify_one could wake a thread whose condition is still false.
  std::condition_variable m_changed;
  std::deque<std::shared_ptr<Job>> m_queue;
  std::thread m_thread;
  State m_state = State::Stopped;
  bool m_stopping = false;
  std::string m_languageCode;
  std::string m_programFolder;
  std::unique_ptr<wxLocale> m_locale;  // the GUI thread's own
};

}  // namespace

bool RunOnGuiThread(const std::function<void()>& work) {
  // Run would wait for this very thread to reach the job and never return, so nested work runs in
  // place, with exceptions again turned into false.
  if (IsGuiThread()) {
    try {
      work();
      return true;
    } catch (...) {
      return false;
    }
  }
  return GuiThread::Instance().Run(work);
}

bool IsGuiThread() { return GuiThread::Instance().IsCurrent(); }

void StopGuiThread() { GuiThread::Instance().Stop(); }

void SetGuiLanguage(const std::string& languageCode, const std::string& programFolder) {
  GuiThread::Instance().SetLanguage(languageCode, programFolder);
}

}  // namespace veltrope
