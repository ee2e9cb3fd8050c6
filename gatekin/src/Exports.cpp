// The library's two entry points: a new session manager per call, freed with Release.
#include <Gatekin/IGatekin.h>
#include <Quillet/Quillet.h>

#include "Gatekin.h"

GATEKIN_EXPORT IGatekinV2* GetGatekinV2() {
  QTRACE_SCOPE();
  try {
    return new CGatekin();
  } catch (...) {
    return nullptr;
  }
}

GATEKIN_EXPORT IGatekin* GetGatekin() {
  QTRACE_SCOPE();
  try {
    return new CGatekin();
  } catch (...) {
    return nullptr;
  }
}
