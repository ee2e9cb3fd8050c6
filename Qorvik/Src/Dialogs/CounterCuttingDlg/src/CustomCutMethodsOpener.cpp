/*
 * Keeps one opener callback for the whole process; installing another hands back the previous one,
 * so a caller can restore it.
 */
#include "CounterCuttingDlg/CustomCutMethodsOpener.h"

#include <utility>

namespace {

CustomCutMethodsOpener& Installed() {
  static CustomCutMethodsOpener opener;
  return opener;
}

}  // namespace

CustomCutMethodsOpener SetCustomCutMethodsOpener(CustomCutMethodsOpener opener) {
  return std::exchange(Installed(), std::move(opener));
}

const CustomCutMethodsOpener& GetCustomCutMethodsOpener() { return Installed(); }
