/*
 * Reads and writes which pages a print covers, as a flag for all pages and a range text, and lists
 * the translated names of the page choices.
 */
#include "Adapter/MarquillOutputPrintSettingsAdapter.h"

#include <Localization/TranslationDictionary.h>

#include "AdapterKeys.h"

namespace {

const char kPrintAllPages[] = "Output/PrintAllPages";
const char kPrintPagesRange[] = "Output/PrintPagesRange";

}  // namespace

// The inverse of the stored flag: EnablePrintAllPages(1) makes this false, 0 makes it true, and so
// does a missing value.
bool MarquillOutputPrintSettingsAdapter::IsPageSelectionUsed() { return GetIntValue(kPrintAllPages, 0) == 0; }
bool MarquillOutputPrintSettingsAdapter::EnablePrintAllPages(int all) { return SetIntValue(kPrintAllPages, all); }
bool MarquillOutputPrintSettingsAdapter::GetPrintPagesUsed() { return GetIntValue(kPrintPagesUsed, 0) == 0; }

wxString MarquillOutputPrintSettingsAdapter::GetPrintPagesRange() {
  return GetStringValue(kPrintPagesRange, wxString());
}
bool MarquillOutputPrintSettingsAdapter::SetPrintPagesRange(const wxString& range) {
  return SetStringValue(kPrintPagesRange, range);
}

// Appends to names without clearing it, in the fixed order all, even, odd.
void MarquillOutputPrintSettingsAdapter::GetPrintChoiceNames(wxArrayString& names) {
  for (const char* key : {"All", "k_Client_EvenPages", "k_Client_OddPages"}) names.Add(TranslateKey(key));
}
