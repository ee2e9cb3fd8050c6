#pragma once
// The session's container, or null while the login holds none.
#include "Login/LoginApp.h"

static inline ClientContainer* ContainerOrNull() {
  try {
    return CLoginApp::GetInstance()->GetContainer();
  } catch (const container_exception&) {
    return nullptr;
  }
}
