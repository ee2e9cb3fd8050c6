#include "DravixMachine.h"

#include <cstring>

#include <Quillet/Quillet.h>

namespace {
std::unique_ptr<TLogin> NewLoginRecord() {
  auto login = std::make_unique<TLogin>();
  std::memset(login.get(), 0, sizeof(TLogin));
  login->iSize = TLOGIN_SIZE;
  return login;
}
}  // namespace

DravixMachine::DravixMachine() : login_(NewLoginRecord()) {}

DravixMachine::~DravixMachine() = default;

void DravixMachine::ResetLoginInfo() {
  QLOG(6, "DravixMachine::ResetLoginInfo(): Resetting Login info");
  std::memset(login_.get(), 0, sizeof(TLogin));
  login_->iSize = TLOGIN_SIZE;
  acceptNotifications_ = false;
  notificationId_ = -1;
  clientContainer_ = nullptr;
}
