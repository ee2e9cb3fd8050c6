/*
 * Plays the session manager for CLoginApp: Factory creates it, the app calls it through
 * IGatekinV2, and the test reaches the same object through Current(). Session commands are
 * appended to calls, while plain queries, Initialize and SetNotification leave no entry there,
 * which matters to tests that count calls. A test sets the answer fields before it acts and reads
 * the recorded ones afterwards. The object deletes itself in Release, so pointers to it end there.
 */
#pragma once
// A session manager that records every call and answers from its fields, for tests where the
// call sequence is the point. One instance is handed out by Factory() at a time.
#include <string>
#include <vector>

#include <Gatekin/IGatekin.h>

class RecordingGatekin : public IGatekinV2 {
 public:
  // Filled by position in Record and EnableDisableNotification, so the order of the fields
  // matters.
  struct Call {
    std::string name;
    std::string key;
    int ticketType = 0;
    int ticketId = 0;
    std::vector<std::string> keys;
    bool nullList = false;
  };

  // Returns a reference, so Factory and Release assign through it; null while no instance is
  // alive.
  static RecordingGatekin*& Current() {
    static RecordingGatekin* current = nullptr;
    return current;
  }
  static IGatekinV2* Factory() { return Current() = new RecordingGatekin; }

  bool Initialize() override { return true; }
  bool UnInitialize() override { return true; }
  // The comma operator records first and then yields the answer; the same form is used throughout.
  int Logout(const std::string& k) override { return Record("Logout", k), LOGOUT_DONE; }
  int Logout(const char* k) override { return Record("Logout2", k), LOGOUT_DONE; }
  // Gives null without a session key, even when a test has set a container.
  ClientContainer* GetContainer(const std::string& k) override {
    Record("GetContainer", k);
    return k.empty() ? nullptr : container;
  }
  int GetUserId(const std::string&) override { return 41; }
  bool IsUserAdmin(const std::string&) override { return true; }
  std::string GetUserLockInfo(const std::string&) override { return "lock"; }
  std::string GetcpUserName(const std::string&) override { return "Op\xc3\xa9rateur"; }
  std::string GetHostName(const std::string&) override { return "host"; }
  std::string GetLocalIP(const std::string&) override { return localIp; }
  bool EnableNotificatin(const std::string&) override { return true; }
  // The list keeps each hand-over, a null withdrawal included; sink is the latest one.
  void SetNotification(ILoginNotification* s) override {
    sinks.push_back(s);
    sink = s;
  }
  int SendCommand(const std::string& k, const char*, int, void*) override { return Record("SendCommand", k), 0; }
  int PutFile(const std::string& k, const char*, const char*) override { return Record("PutFile", k), 0; }
  int PutFileInSync(const std::string& k, const char*, const char*) override { return Record("PutFileInSync", k), 0; }
  int GetFile(const std::string& k, const char*, const char*) override { return Record("GetFile", k), 0; }
  int GetFileInSync(const std::string& k, const char*, const char*) override { return Record("GetFileInSync", k), 0; }
  int SendJob(const std::string& k, TSendJobInfo*, const char*, const char*) override { return Record("SendJobInfo", k), 0; }
  int GetTicketData(const std::string& k, int, int, int, int*, void*) override { return Record("GetTicketData", k), 0; }
  bool EnableDisableNotification(const std::string& k, int type, int id, const char* const* list) override {
    Call call{"EnableDisableNotification", k, type, id, {}, list == nullptr};
    // The list ends with a null pointer. The loop condition also covers a null list, which leaves
    // keys empty, and nullList tells that apart from a list without entries.
    for (; list && *list; ++list) call.keys.push_back(*list);
    calls.push_back(call);
    return true;
  }
  void SetAcceptNotification(const std::string& k, bool) override { Record("SetAcceptNotification", k); }
  int StopJob(const std::string& k, const char*) override { return Record("StopJob", k), 0; }
  bool OnConnectionLost(const std::string& k) override { return Record("OnConnectionLost", k), true; }
  LOGIN_RV LoginEx(const std::string& address, const std::string& user, const std::string&, std::string& key,
                   int kind, int major, int minor, int patch, int ports) override {
    Record("LoginEx", address);
    loginAddress = address;
    loginUser = user;
    clientKind = kind;
    version = {major, minor, patch, ports};
    // The address serves as the session key, so later calls show which login they belong to. On
    // any other result key stays as the caller passed it.
    if (loginResult == LOGIN_SUCCESS) key = address;
    return loginResult;
  }
  // The sink the last released instance still held (null when it was withdrawn first).
  static ILoginNotification*& SinkAtRelease() {
    // Static, so it can still be read after Release has deleted the instance.
    static ILoginNotification* last = nullptr;
    return last;
  }
  void Release() override {
    SinkAtRelease() = sink;
    // Cleared only when it still names this instance; a newer one from Factory stays registered.
    if (Current() == this) Current() = nullptr;
    delete this;
  }
  int SendJob(const std::string& k, int device, int workflow, int media, const char*, int* jobId) override {
    Record("SendJob", k);
    jobIds = {device, workflow, media};
    // The caller may pass null when it does not want the job's id.
    if (jobId) *jobId = 77;
    return 0;
  }
  int SendCommand2(const std::string& k, const char*, STICKET_ACCESS*, STICKET_ACCESS*) override {
    return Record("SendCommand2", k), 0;
  }
  int UploadJobs2Nesting(const std::string& k, int, const std::vector<std::string>&, STICKET_ACCESS*) override {
    return Record("UploadJobs2Nesting", k), 0;
  }

  // The call names in order, for tests that look only at the sequence.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& call : calls) names.push_back(call.name);
    return names;
  }

  std::vector<Call> calls;
  std::vector<ILoginNotification*> sinks;
  ILoginNotification* sink = nullptr;
  // Stays in force for each following LoginEx until a test changes it.
  LOGIN_RV loginResult = LOGIN_SUCCESS;
  ClientContainer* container = nullptr;
  std::string localIp = "10.0.0.5";
  std::string loginAddress, loginUser;
  int clientKind = 0;
  std::vector<int> version, jobIds;

 private:
  void Record(const char* name, const std::string& key) { calls.push_back({name, key, 0, 0, {}, false}); }
};
