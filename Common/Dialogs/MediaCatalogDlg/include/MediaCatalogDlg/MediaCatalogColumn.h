#pragma once
// The media catalogue's list columns: id, title, visibility, width, alignment and the function
// that gives a profile's cell text.
#include <vector>

#include <wx/string.h>

class CMediaCatalogBase;

struct MEDIA_CATALOG_COLUMN {
  int columnId;  // 2000 + column index
  wxString title;
  bool shown;
  int width;
  int alignment;  // 0 left, 1 right, 2 centred
  wxString (*cellText)(CMediaCatalogBase* dialog, int profileId);
};

// The four columns, built on first use: the titles are translated then, so the dictionary must
// be loaded before.
const std::vector<MEDIA_CATALOG_COLUMN>& GetMediaCatalogColumns();
