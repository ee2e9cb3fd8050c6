/*
 * Runs programs given as Windows command lines: the line is split by Windows quoting rules, the
 * program name is mapped to its local file, and the result is spawned, or forked when it must run
 * under a given account. The taskkill and rundll32 commands are carried out inside this process
 * instead and return an already finished Process. Running images register a file named after their
 * pid in a shared folder, through which they can later be found by image name and ended. Failures
 * appear as an empty optional with the last error set.
 */
#include "platform/process.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <variant>
#include <vector>

#include "platform/errors.h"
#include "platform/machine.h"
#include "platform/services.h"
#include "store.h"

extern char** environ;

namespace plat {
namespace {

namespace fs = std::filesystem;

std::string baseName(std::string_view path) {
  const auto slash = path.find_last_of("/\\");
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string procFolder() { return rootPath("proc"); }

std::string exeOf(int pid) {
  std::error_code ec;
  std::string target = fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec).string();
  if (ec) return {};
  constexpr std::string_view kDeleted = " (deleted)";
  // Linux adds this suffix to the link once the program file has been removed or replaced. Without
  // it, a process whose program was updated on disk still matches its name.
  if (target.size() > kDeleted.size() && target.ends_with(kDeleted)) target.resize(target.size() - kDeleted.size());
  return target;
}

bool gone(int pid) {
  if (::kill(pid, 0) != 0) return true;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  // The program name stands in parentheses and may itself contain ")", so the last one is searched
  // for. The state letter follows after a blank: in "42 (a) b) Z 1" it is Z. A zombie counts as
  // gone although kill still finds it, and so does a process whose entry cannot be read.
  const auto close = line.rfind(')');
  return close == std::string::npos || (close + 2 < line.size() && line[close + 2] == 'Z');
}

// Its one global object removes the pid file at normal exit. A process that is killed leaves the
// file behind, and killRegisteredProcesses clears it away later.
struct Registration {
  std::string file;
  ~Registration() {
    if (!file.empty()) ::unlink(file.c_str());
  }
};
Registration gRegistration;

Process runTaskkill(const std::vector<std::string>& argv) {
  std::string image;
  // The bound keeps a final /im without a value from reading past the end. When the option is
  // repeated, the last one counts.
  for (std::size_t i = 1; i + 1 < argv.size(); ++i) {
    if (detail::lowerAscii(argv[i]) == "/im") image = argv[i + 1];
  }
  if (image.empty()) return Process::finished(1);
  // This image goes to the service code rather than to the pid files.
  if (detail::lowerAscii(image) == "spoolsv.exe") {
    killServiceProcess("Spooler");
    return Process::finished(0);
  }
  return Process::finished(killRegisteredProcesses(image) > 0 ? 0 : 128);
}

Process runRundll(const std::vector<std::string>& argv) {
  // Five words are needed: the program, the entry point, two words that are logged as they stand,
  // and the path of the inf file.
  if (argv.size() < 5 || detail::lowerAscii(argv[1]) != "setupapi.dll,installhinfsection") return Process::finished(1);
  std::string inf = argv[4];
  for (char& c : inf) {
    if (c == '\\') c = '/';
  }
  std::error_code ec;
  if (!fs::is_regular_file(inf, ec)) return Process::finished(2);
  ensureRoot();
  const std::string log = rootPath("setupapi.log");
  const detail::StoreLock lock(log);
  // The inf file's content is not processed. The call is only recorded here, for
  // recordedInfInstallations to read back.
  std::ofstream(log, std::ios::app) << argv[2] << ' ' << argv[3] << ' ' << fs::absolute(inf, ec).string() << '\n';
  return Process::finished(0);
}

}  // namespace

Process Process::finished(int exitCode) {
  // There is no child behind this object; wait returns at once because the exit code is already
  // set.
  Process p(-1);
  p.exitCode_ = exitCode;
  return p;
}

bool Process::wait(std::uint32_t timeoutMs) {
  // The code is kept because waitpid can collect a child only once.
  if (exitCode_) return true;
  if (pid_ <= 0) return false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    int status = 0;
    // An endless wait blocks in the kernel, while a limited one asks again every 5 ms.
    const pid_t r = ::waitpid(pid_, &status, timeoutMs == kWaitForever ? 0 : WNOHANG);
    if (r == pid_) {
      // A child ended by a signal gets 128 plus its number, so SIGKILL (9) gives 137.
      exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      return true;
    }
    if (r < 0 && errno != EINTR) return false;
    if (timeoutMs != kWaitForever) {
      // Tested after waitpid, so a timeout of 0 still looks once.
      if (std::chrono::steady_clock::now() >= deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
}

// Splits a line as Windows programs do: "C:\My App\a.exe" /x "b c" gives C:\My App\a.exe, /x and b
// c. A blank line gives no words, and an unclosed quote runs to the end of the line.
std::vector<std::string> parseCommandLine(std::string_view line) {
  std::vector<std::string> args;
  std::size_t i = 0;
  const auto blank = [&](std::size_t k) { return line[k] == ' ' || line[k] == '\t'; };
  while (i < line.size() && blank(i)) ++i;
  if (i >= line.size()) return args;
  // The program name: no backslash rules, quotes only group.
  std::string program;
  bool quoted = false;
  for (; i < line.size(); ++i) {
    if (line[i] == '"') {
      quoted = !quoted;
      continue;
    }
    if (!quoted && blank(i)) break;
    program += line[i];
  }
  args.push_back(program);
  for (;;) {
    while (i < line.size() && blank(i)) ++i;
    if (i >= line.size()) break;
    std::string arg;
    quoted = false;
    while (i < line.size() && (quoted || !blank(i))) {
      if (line[i] == '\\') {
        std::size_t count = 0;
        while (i < line.size() && line[i] == '\\') ++count, ++i;
        // Backslashes are special only before a quote, where each pair stands for one. An odd one
        // makes the quote literal: a\\\"b gives a\"b. After an even count the quote is left for
        // the next round, where it opens or closes quoting.
        if (i < line.size() && line[i] == '"') {
          arg.append(count / 2, '\\');
          if (count % 2) {
            arg += '"';
            ++i;
          }
        } else {
          // Not before a quote, so paths such as C:\dir\file stay as they are.
          arg.append(count, '\\');
        }
        continue;
      }
      if (line[i] == '"') {
        // A doubled quote inside quotes is one literal quote and the quoting goes on: "a""b" gives
        // a"b.
        if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
          arg += '"';
          i += 2;
          continue;
        }
        quoted = !quoted;
        ++i;
        continue;
      }
      arg += line[i++];
    }
    // Also adds an empty word, so that "" on the command line still counts as an argument.
    args.push_back(std::move(arg));
  }
  return args;
}

std::optional<Process> spawnProcess(const std::vector<std::string>& argv, const Environment* environment,
                                    const std::string* workingFolder) {
  if (argv.empty() || argv[0].empty()) {
    setLastError(kInvalidParameter);
    return std::nullopt;
  }
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  std::vector<char*> envp;
  // A given environment replaces the parent's completely; without one the child inherits it.
  if (environment) {
    for (const auto& e : *environment) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child changes folder before it starts the program, so a relative program path is resolved
  // from the new folder.
  if (workingFolder) posix_spawn_file_actions_addchdir_np(&actions, workingFolder->c_str());
  pid_t pid = -1;
  // A bare name is searched for along PATH; one with a slash is used as a path.
  const bool search = argv[0].find('/') == std::string::npos;
  const int rc = (search ? posix_spawnp : posix_spawn)(&pid, argv[0].c_str(), &actions, nullptr, args.data(),
                                                       environment ? envp.data() : environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    // posix_spawn returns its error code as the result rather than in errno.
    setLastError(fromErrno(rc));
    return std::nullopt;
  }
  setLastError(kSuccess);
  return Process(pid);
}

// Collects standard output and standard error together in one string. A single deadline covers
// both the reading and the child's exit; past it the child is killed and nullopt returned, while
// output keeps what had arrived.
std::optional<int> runCapturing(const std::vector<std::string>& argv, std::string& output, std::uint32_t timeoutMs) {
  output.clear();
  if (argv.empty() || argv[0].empty()) {
    setLastError(kInvalidParameter);
    return std::nullopt;
  }
  int pipe[2];
  if (::pipe2(pipe, O_CLOEXEC) != 0) {
    setLastError(fromErrno(errno));
    return std::nullopt;
  }
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  // The duplicates lose the close-on-exec flag, so they survive the start of the program while the
  // original pipe ends are closed.
  posix_spawn_file_actions_adddup2(&actions, pipe[1], 1);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], 2);
  pid_t pid = -1;
  const bool search = argv[0].find('/') == std::string::npos;
  const int rc = (search ? posix_spawnp : posix_spawn)(&pid, argv[0].c_str(), &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe[1]);
  if (rc != 0) {
    ::close(pipe[0]);
    setLastError(fromErrno(rc));
    return std::nullopt;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  bool inTime = true;
  for (char buffer[4096];;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd ready{pipe[0], POLLIN, 0};
    const int polled = left.count() > 0 ? ::poll(&ready, 1, static_cast<int>(left.count())) : 0;
    if (polled < 0 && errno == EINTR) continue;
    if (polled <= 0) {
      inTime = false;
      break;
    }
    const ssize_t n = ::read(pipe[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    // End of file comes only when no write end is open any more, which is why the parent closes
    // its own copy right after the spawn.
    if (n <= 0) break;
    output.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(pipe[0]);
  Process process(pid);
  // The remaining time is held at 0 or more, as a negative value would turn into a huge unsigned
  // timeout.
  if (!inTime || !process.wait(static_cast<std::uint32_t>(std::max<long long>(
                     0, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
                            .count())))) {
    ::kill(pid, SIGKILL);
    // Collects the killed child so that no zombie stays behind.
    process.wait();
    setLastError(kTimeout);
    return std::nullopt;
  }
  setLastError(kSuccess);
  return process.exitCode();
}

std::optional<Process> spawnProcessAs(const ProcessAccount& account, const std::vector<std::string>& argv,
                                      const Environment& environment, const std::string* workingFolder) {
  // The program must contain a slash because execve does not search PATH.
  if (argv.empty() || argv[0].empty() || argv[0].find('/') == std::string::npos) {
    setLastError(kInvalidParameter);
    return std::nullopt;
  }
  if (::geteuid() != 0 && account.uid != ::geteuid()) {
    setLastError(kPrivilegeNotHeld);
    return std::nullopt;
  }
  // Everything the child needs is ready before the fork: after it only system calls run.
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  std::vector<char*> envp;
  for (const auto& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  int report[2];
  // This pipe tells the parent whether the program started. Both ends close on exec, so a
  // successful execve gives the parent end of file, while a failure sends the child's errno.
  if (::pipe2(report, O_CLOEXEC) != 0) {
    setLastError(fromErrno(errno));
    return std::nullopt;
  }
  const pid_t pid = ::fork();
  if (pid < 0) {
    const int err = errno;
    ::close(report[0]);
    ::close(report[1]);
    setLastError(fromErrno(err));
    return std::nullopt;
  }
  if (pid == 0) {
    ::close(report[0]);
    // The order matters: groups and gid must change while the process still has the rights for it,
    // which setuid gives up. The last test demands that a return to root fails, unless root is the
    // wanted account.
    const bool switched = ::setgroups(account.groups.size(), account.groups.data()) == 0 &&
                          ::setgid(account.gid) == 0 && ::setuid(account.uid) == 0 &&
                          (account.uid == 0 || ::setuid(0) != 0);  // no way back to root
    if (switched && (workingFolder == nullptr || ::chdir(workingFolder->c_str()) == 0)) {
      ::execve(args[0], args.data(), envp.data());
    }
    const int err = errno;
    // The child then leaves through _exit, so the parent's exit work is not run in it;
    // gRegistration's destructor would delete the parent's pid file.
    [[maybe_unused]] const auto n = ::write(report[1], &err, sizeof err);
    ::_exit(127);
  }
  ::close(report[1]);
  int childError = 0;
  ssize_t got;
  do {
    got = ::read(report[0], &childError, sizeof childError);
  } while (got < 0 && errno == EINTR);
  ::close(report[0]);
  // A complete number means the child failed before the program ran. It is collected here, since
  // the caller gets no Process to wait for.
  if (got == static_cast<ssize_t>(sizeof childError)) {
    ::waitpid(pid, nullptr, 0);
    setLastError(fromErrno(childError));
    return std::nullopt;
  }
  setLastError(kSuccess);
  return Process(pid);
}

namespace {

// The program of a command line with its name mapped, or a tool run in place.
std::variant<std::vector<std::string>, std::optional<Process>> resolveCommandLine(std::string_view commandLine) {
  std::vector<std::string> argv = parseCommandLine(commandLine);
  if (argv.empty()) {
    setLastError(kInvalidParameter);
    // The empty optional is a final result that the callers pass on as their failure.
    return std::optional<Process>();
  }
  // Only the file name counts, so the tool is recognised in whatever folder the line names.
  const std::string tool = detail::lowerAscii(baseName(argv[0]));
  if (tool == "taskkill" || tool == "taskkill.exe") return runTaskkill(argv);
  if (tool == "rundll32" || tool == "rundll32.exe") return runRundll(argv);
  std::string program = argv[0];
  for (char& c : program) {
    if (c == '\\') c = '/';
  }
  const auto slash = program.rfind('/');
  // The folder part stays and only the file name is mapped: bin\Tolvane.EXE becomes bin/Tolvane.
  argv[0] = (slash == std::string::npos ? std::string() : program.substr(0, slash + 1)) +
            mappedFileName(baseName(program));
  return argv;
}

}  // namespace

std::optional<Process> createProcess(std::string_view commandLine, const Environment* environment,
                                     const std::string* workingFolder) {
  auto resolved = resolveCommandLine(commandLine);
  // The command has already been settled, so environment and working folder play no part.
  if (auto* ran = std::get_if<std::optional<Process>>(&resolved)) return *ran;
  return spawnProcess(std::get<std::vector<std::string>>(resolved), environment, workingFolder);
}

std::optional<Process> createProcessAs(const ProcessAccount& account, std::string_view commandLine,
                                       const Environment& environment, const std::string* workingFolder) {
  auto resolved = resolveCommandLine(commandLine);
  if (auto* ran = std::get_if<std::optional<Process>>(&resolved)) return *ran;
  return spawnProcessAs(account, std::get<std::vector<std::string>>(resolved), environment, workingFolder);
}

std::string selfPath() { return exeOf(static_cast<int>(::getpid())); }

std::string currentFolder() {
  std::error_code ec;
  return fs::current_path(ec).string();
}

void registerRunningImage(std::string_view image) {
  ensureRoot();
  // Shared: the session's helper registers itself as its user, the installer ends it as root.
  ensureSharedFolder(procFolder());
  const std::string file = procFolder() + "/" + std::to_string(::getpid());
  ::unlink(file.c_str());
  // A file left by an earlier process with the same pid was unlinked just before, so O_EXCL makes
  // sure that this one is newly created. On failure the process simply stays unregistered.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0640);
  if (fd < 0) return;
  const std::string line = std::string(image) + "\n";
  const bool written = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
  ::close(fd);
  if (written) gRegistration.file = file;
}

int killRegisteredProcesses(std::string_view image) {
  const std::string wanted = detail::lowerAscii(std::string(image));
  // Two names are compared below: the registered one with the Windows image, and the running
  // program's file with its local name. For Tolvane.exe these are Tolvane.exe, in any letter case,
  // and Tolvane.
  const std::string localName = mappedFileName(image);
  int killed = 0;
  const detail::StoreLock lock(procFolder());
  // The processes registered when the call begins: one that a process ended here makes meanwhile
  // (a successor taking over its work) is not ended along with it.
  std::vector<fs::path> registered;
  std::error_code ec;
  for (fs::directory_iterator it(procFolder(), ec), end; !ec && it != end; it.increment(ec)) {
    // Only names made of digits are pid files; other entries in the folder are left alone.
    if (it->path().filename().string().find_first_not_of("0123456789") == std::string::npos)
      registered.push_back(it->path());
  }
  for (const fs::path& file : registered) {
    const int pid = std::atoi(file.filename().c_str());
    std::string recorded;
    std::getline(std::ifstream(file), recorded);
    // The process ended without removing its file, so the leftover is deleted and not counted.
    if (gone(pid)) {
      fs::remove(file, ec);
      continue;
    }
    // The pid may have been reused by an unrelated program: end it only when it still runs the image.
    if (detail::lowerAscii(recorded) != wanted || baseName(exeOf(pid)) != localName) continue;
    ::kill(pid, SIGKILL);
    // Waits up to 5 seconds (500 times 10 ms) for the process to disappear, so that callers
    // normally find it gone on return.
    for (int i = 0; i < 500 && !gone(pid); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    fs::remove(file, ec);
    ++killed;
  }
  return killed;
}

// Gives the lines in the order runRundll appended them, or an empty list when there is no log yet.
std::vector<std::string> recordedInfInstallations() {
  std::vector<std::string> lines;
  std::ifstream in(rootPath("setupapi.log"));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace plat
