#include "ViewIcons.h"

#include <wx/image.h>

#include "HelperClass/DataFolders.h"

wxBitmap RestartWarningBitmap() {
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  wxBitmap bitmap(GetIconsFolder() + "restart_warning.png", wxBITMAP_TYPE_PNG);
  // A missing file leaves an empty picture of the same size, so the layout holds.
  if (!bitmap.IsOk()) bitmap.Create(16, 16);
  return bitmap;
}
