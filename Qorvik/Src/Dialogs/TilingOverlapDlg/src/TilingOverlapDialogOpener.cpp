/*
 * Keeps the one installed opener, which is empty until one is set.
 */
#include "TilingOverlapDlg/TilingOverlapDialogOpener.h"

#include <utility>

namespace {

// Built on first use, so it is ready for installers that run during static initialisation.
TilingOverlapDialogOpener& Installed() {
  static TilingOverlapDialogOpener opener;
  return opener;
}

}  // namespace

TilingOverlapDialogOpener SetTilingOverlapDialogOpener(TilingOverlapDialogOpener opener) {
  return std::exchange(Installed(), std::move(opener));
}

const TilingOverlapDialogOpener& GetTilingOverlapDialogOpener() { return Installed(); }
