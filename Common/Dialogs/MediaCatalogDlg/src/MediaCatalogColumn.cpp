/*
 * Defines the catalogue's column table, which sets both the list's layout and the source of each
 * cell text.
 */
#include "MediaCatalogDlg/MediaCatalogColumn.h"

#include "Localization/TranslationDictionary.h"
#include "MediaCatalogDlg/MediaCatalogBase.h"

// The position in the table is the list's column index, and the hidden id column must stay first.
const std::vector<MEDIA_CATALOG_COLUMN>& GetMediaCatalogColumns() {
  static const std::vector<MEDIA_CATALOG_COLUMN> columns = {
      {2000, TranslateKey("Profile"), false, 5, 1, &CMediaCatalogBase::GetProfileText},
      {2001, TranslateKey("Linearization (EPL) Name"), true, 320, 0, &CMediaCatalogBase::GetEPL},
      {2002, TranslateKey("Creation"), true, 150, 2, &CMediaCatalogBase::GetCreationText},
      {2003, TranslateKey("Whitepoint (L*a*b*)"), true, 150, 0, &CMediaCatalogBase::GetWhitePointText},
  };
  return columns;
}
