#pragma once
// Binds the communication library at run time and wraps each of its calls with argument
// checks, trace lines and result mapping. Every operation works for the machine given first.
#include <string>

#include <dravix/DravixInterface.h>

class DravixMachine;

class DravixManager {
 public:
  // Loads the library from this module's folder; throws the int 0 when the library or its
  // entry point is missing.
  DravixManager();
  ~DravixManager();
  DravixManager(const DravixManager&) = delete;
  DravixManager& operator=(const DravixManager&) = delete;

  int Initialize(DravixMachine* machine, const char* user, const char* password, const char* host,
                 int iGUIType, int major, int minor, int iPatchVersion);
  int Login(DravixMachine* machine);
  int IsAlive(DravixMachine* machine, const char* host);
  int SetCallback(DravixMachine* machine);
  ClientContainer* GetClientContainer(DravixMachine* machine);
  int Logout(DravixMachine* machine);
  int Uninitialize(DravixMachine* machine);

  int SendCommand(DravixMachine* machine, const char* name, int size, void* block);
  // The liveness probe: 0 alive, -2005 not.
  int SendCommand(DravixMachine* machine, int retryCount);
  int SendCommand2(DravixMachine* machine, const char* name, STICKET_ACCESS* input,
                   STICKET_ACCESS* output);

  int PutFile(DravixMachine* machine, const char* local, const char* remote);
  int PutFileInSync(DravixMachine* machine, const char* local, const char* remote);
  int GetFile(DravixMachine* machine, const char* local, const char* remote);
  int GetFileInSync(DravixMachine* machine, const char* local, const char* remote);

  // The job road: handle, job ticket, prepare, upload. 0 and *jobId set on success.
  int SendJob(DravixMachine* machine, int deviceId, int workflowId, int mediaId,
              const char* localFilePath, int* jobId);
  int SendJob(DravixMachine* machine, TSendJobInfo* info, const char* local, const char* remoteName);
  int SendJobHandle(DravixMachine* machine, const char* localFilePath);
  // Throws std::runtime_error when the server gives no ticket.
  int CreateNewTicket(DravixMachine* machine);
  int PrepareJob(DravixMachine* machine, const char* localFilePath, int ticketId, int workflowId,
                 int mediaId, int handle, int deviceId);
  int UploadJob(DravixMachine* machine, const char* localFilePath, int ticketId, int infoValueA,
                int handle, int infoValueB);
  int StopJob(DravixMachine* machine, const char* uniqueFileName);
  int GetServerInfo(DravixMachine* machine, int bufferSize, void* buffer);
  int GetTicketData(DravixMachine* machine, int ticketType, int subType, int ticketId,
                    int* bufferSize, void* buffer);
  bool EnableDisableNotification(DravixMachine* machine, int ticketType, int ticketId,
                                 const char* const* keys);

  // The ticket table of the most recently constructed manager.
  static const STICKET_FACTORY* TicketTable();

 private:
  void DeleteJobTicket(DravixMachine* machine, int ticketId);

  void* module_ = nullptr;
  TDravixInterface interface_{};
};

// The library's notification callback; pUser is the DravixMachine.
extern "C" void fGUI2NOTIFICATION(void* pUser, int kind, int param, int ticketId, int ticketType,
                                  void* data);
