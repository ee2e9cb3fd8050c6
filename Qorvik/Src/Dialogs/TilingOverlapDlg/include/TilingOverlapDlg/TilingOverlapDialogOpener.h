#pragma once
// How the tiling section opens the overlap and glue-area dialog: the dialog's library installs
// an opener when it is loaded; without one the section only logs that the dialog is missing.
#include <functional>

#include <wx/string.h>

class IModel;
class wxWindow;

// Shows the dialog modally for the workflow and returns its result.
using TilingOverlapDialogOpener =
    std::function<int(wxWindow* parent, IModel* model, int workflowId, const wxString& title)>;

// Returns the opener installed before. User-interface thread only.
TilingOverlapDialogOpener SetTilingOverlapDialogOpener(TilingOverlapDialogOpener opener);
const TilingOverlapDialogOpener& GetTilingOverlapDialogOpener();
