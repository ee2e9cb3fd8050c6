/*
 * Offers the linearisations of one media group as a chain of choices and finds those that match a
 * selection. Each list method applies the filters chosen so far and gathers the distinct values of
 * the next property, from ink type through to ink saving. Make packs the filters, Passes tests a
 * linearisation against them, and Collect walks the ids and drops repeated texts.
 * FindLinearisations applies all eight filters plus the ink saving mode. The ids are read again
 * for every call, so no state carries over from one list to the next.
 */
#include "Adapter/EPLs.h"

#include <algorithm>

#include <Localization/TranslationDictionary.h>

#include "Adapter/DravixLink.h"
#include "Adapter/EPLPropsReader.h"

namespace {

bool Contains(const std::vector<wxString>& texts, const wxString& text, bool caseSensitive) {
  return std::any_of(texts.begin(), texts.end(), [&](const wxString& t) { return t.IsSameAs(text, caseSensitive); });
}

// Negative values pass in no mode. A value of 1 passes in modes 0 and 2, and a value of 0 passes
// in modes 0 and 1.
bool InkSaveAccepts(unsigned mode, int inkSaving) {
  switch (mode) {
    case 0: return inkSaving >= 0;
    case 1: return inkSaving == 0;
    case 2: return inkSaving > 0;
    default: return false;
  }
}

// The eight filters in their order; a list operation applies the first `count` of them.
struct Filters {
  wxString inkType, media;
  // For the numbers -1 means any. The texts have no such built-in value: an empty filter within
  // count matches only an empty property.
  int x = -1, y = -1;
  wxString dotSize, colorMode, printQuality, halftone;
  int count = 0;
};

Filters Make(int count, const wxString& inkType, const wxString& media = {}, int x = -1, int y = -1,
                    const wxString& dotSize = {}, const wxString& colorMode = {}, const wxString& quality = {},
                    const wxString& halftone = {}) {
  // The values are assigned by position, so this order has to follow the field order in Filters.
  // Two neighbouring texts swapped here would still compile.
  return {inkType, media, x, y, dotSize, colorMode, quality, halftone, count};
}

}  // namespace

// The translated word is fixed here and serves two purposes: it opens the lists and it is the
// wildcard that Passes recognises. A filter holding the word in another language would be compared
// as an ordinary value.
CEPLs::CEPLs(int mediaGroupId) : m_ticketId(mediaGroupId), m_anyText(TranslateKey("Any")) {}

bool CEPLs::GetLinearisationIds(std::vector<int>& ids) {
  ids.clear();
  return GetIntArray(m_ticketType, m_ticketId, "Paper/Profiles/Id", ids);
}

std::vector<int> CEPLs::ReadIds() {
  std::vector<int> ids;
  GetLinearisationIds(ids);
  return ids;
}

int CEPLs::FindLinearisationByPath(const wxString& path) {
  // A path still pending or in a local copy may name its folder by the server's macro.
  const wxString wanted = CDravixLink::GetInstance()->ExpandMacro(path).Lower();
  // The first match in list order wins and -1 means none. Both sides are lower-cased, so case does
  // not matter. GetInstance throws if its library cannot be loaded, in which case no id is
  // examined.
  for (int id : ReadIds())
    if (CEPLPropsReader(id).GetBPLPath().Lower() == wanted) return id;
  return -1;
}

namespace {

// Filters beyond count are skipped before their property is read. With a count of 4, ink type,
// media and both resolutions are tested and the dot size is not looked up. The first mismatch also
// ends the test. Colour mode is the one text compared with regard to case, though the wildcard
// itself ignores case there too.
bool Passes(CEPLPropsReader& r, const Filters& f, const wxString& any) {
  const auto text = [&](const wxString& filter, const wxString& value, bool caseSensitive) {
    return filter.IsSameAs(any, false) || value.IsSameAs(filter, caseSensitive);
  };
  const auto number = [](int filter, int value) { return filter == -1 || filter == value; };
  const int n = f.count;
  return (n < 1 || text(f.inkType, r.GetInkTypeName(), false)) && (n < 2 || text(f.media, r.GetMediaName(), false)) &&
         (n < 3 || number(f.x, r.GetResolutionX())) && (n < 4 || number(f.y, r.GetResolutionY())) &&
         (n < 5 || text(f.dotSize, r.GetDotSizeName(), false)) &&
         (n < 6 || text(f.colorMode, r.GetOutputColorModeName(), true)) &&
         (n < 7 || text(f.printQuality, r.GetPrintQualityName(), false)) &&
         (n < 8 || text(f.halftone, r.GetHalftoneName(), false));
}

// Walks the passing linearisations in list order; take(reader, addText) offers a text, and
// addText answers whether it was new (then take appends the row's ids).
template <class Take>
void Collect(const std::vector<int>& linearisations, const Filters& filters, const wxString& any,
             bool caseSensitive, std::vector<wxString>& texts, Take take) {
  for (int id : linearisations) {
    // One reader serves both the filter test and the row built from it, so both refer to the same
    // ticket.
    CEPLPropsReader reader(id);
    if (!Passes(reader, filters, any)) continue;
    take(reader, [&](const wxString& text) {
      // The wildcard is already in texts when the walk starts, so a property that equals it adds
      // no second row. Without case sensitivity "Matte" followed by "matte" keeps just the first.
      if (Contains(texts, text, caseSensitive)) return false;
      texts.push_back(text);
      return true;
    });
  }
}

}  // namespace

namespace {

// The usual row: one id and one text per linearisation, the list opened with (-1, any).
template <class Id, class Text>
auto IdAndText(std::vector<int>& ids, Id id, Text text) {
  // ids is held by reference, so the returned callable must not outlive the caller's vector. The
  // two getters are copied into it.
  return [&ids, id, text](CEPLPropsReader& r, auto&& addText) {
    // The id is added only for a new text, which keeps both vectors the same length. It comes from
    // the first linearisation showing that text; ids of later ones with the same text are not
    // listed.
    if (addText(text(r))) ids.push_back(id(r));
  };
}

// Row 0 becomes the wildcard in both vectors and earlier content is discarded. Passing that row's
// values back as filters switches the filter off.
void Open(std::vector<int>& ids, std::vector<wxString>& texts, const wxString& any) {
  ids.assign(1, -1);
  texts.assign(1, any);
}

}  // namespace

void CEPLs::GetInkTypeList(std::vector<int>& ids, std::vector<wxString>& texts) {
  Open(ids, texts, m_anyText);
  // A count of 0 applies no filter, so each linearisation of the group contributes its ink type.
  Collect(ReadIds(), Make(0, {}), m_anyText, false, texts,
          IdAndText(ids, [](CEPLPropsReader& r) { return r.GetInkType(); },
                    [](CEPLPropsReader& r) { return r.GetInkTypeName(); }));
}

void CEPLs::GetMediaNameList(const wxString& inkType, std::vector<wxString>& texts) {
  // This list has no ids, so the wildcard is placed directly instead of through Open.
  texts.assign(1, m_anyText);
  Collect(ReadIds(), Make(1, inkType), m_anyText, false, texts, [](CEPLPropsReader& r, auto&& addText) { addText(r.GetMediaName()); });
}

void CEPLs::GetResolutionList(const wxString& inkType, const wxString& media, std::vector<int>& xs,
                              std::vector<int>& ys, std::vector<wxString>& texts) {
  Open(xs, texts, m_anyText);
  // Open covers just xs and texts; ys needs its own -1 to stay aligned with them.
  ys.assign(1, -1);
  Collect(ReadIds(), Make(2, inkType, media), m_anyText, true, texts, [&](CEPLPropsReader& r, auto&& addText) {
    const int x = r.GetResolutionX();
    const int y = r.GetResolutionY();
    // The text is built from the rounded numbers, so resolutions that round to the same pair share
    // one row. Returning early for a repeat keeps the three vectors in step.
    if (!addText(wxString::Format("%d x %d", x, y))) return;
    xs.push_back(x);
    ys.push_back(y);
  });
}

void CEPLs::GetDotSizeList(const wxString& inkType, const wxString& media, int x, int y, std::vector<int>& ids,
                           std::vector<wxString>& texts) {
  Open(ids, texts, m_anyText);
  // A linearisation without a dot size name is listed as "--". Choosing that row finds it again,
  // because Passes reads the name through the same getter.
  Collect(ReadIds(), Make(4, inkType, media, x, y), m_anyText, false, texts,
          IdAndText(ids, [](CEPLPropsReader& r) { return r.GetDotSize(); },
                    [](CEPLPropsReader& r) { return r.GetDotSizeName(); }));
}

void CEPLs::GetColorModeList(const wxString& inkType, const wxString& media, int x, int y, const wxString& dotSize,
                             std::vector<int>& ids, std::vector<wxString>& texts) {
  Open(ids, texts, m_anyText);
  // Case counts here because Passes also compares colour modes by case. Merging two spellings
  // would hide linearisations that only the dropped spelling can select.
  Collect(ReadIds(), Make(5, inkType, media, x, y, dotSize), m_anyText, true, texts,
          IdAndText(ids, [](CEPLPropsReader& r) { return r.GetOutputColorMode(); },
                    [](CEPLPropsReader& r) { return r.GetOutputColorModeName(); }));
}

void CEPLs::GetPrintQualityList(const wxString& inkType, const wxString& media, int x, int y,
                                const wxString& dotSize, const wxString& colorMode, std::vector<int>& ids,
                                std::vector<wxString>& texts) {
  Open(ids, texts, m_anyText);
  // Colour mode is the sixth filter, so the count of 6 leaves out print quality, the property
  // being listed.
  Collect(ReadIds(), Make(6, inkType, media, x, y, dotSize, colorMode), m_anyText, false, texts,
          IdAndText(ids, [](CEPLPropsReader& r) { return r.GetPrintQuality(); },
                    [](CEPLPropsReader& r) { return r.GetPrintQualityName(); }));
}

void CEPLs::GetHalftoneList(const wxString& inkType, const wxString& media, int x, int y, const wxString& dotSize,
                            const wxString& colorMode, const wxString& printQuality, std::vector<int>& ids,
                            std::vector<wxString>& texts) {
  Open(ids, texts, m_anyText);
  // Names are compared after GetHalftoneName has replaced them. A stored "Super Enhanced 1" and a
  // stored "Error Diffusion" thus share one row, with the mode of whichever comes first.
  Collect(ReadIds(), Make(7, inkType, media, x, y, dotSize, colorMode, printQuality), m_anyText, false, texts,
          IdAndText(ids, [](CEPLPropsReader& r) { return r.GetHalftoneMode(); },
                    [](CEPLPropsReader& r) { return r.GetHalftoneName(); }));
}

void CEPLs::GetInkSaveList(const wxString& inkType, const wxString& media, int x, int y, const wxString& dotSize,
                           const wxString& colorMode, const wxString& printQuality, const wxString& halftone,
                           std::vector<int>& ids, std::vector<wxString>& texts) {
  Open(ids, texts, m_anyText);
  Collect(ReadIds(), Make(8, inkType, media, x, y, dotSize, colorMode, printQuality, halftone), m_anyText, false, texts,
          [&](CEPLPropsReader& r, auto&& addText) {
            // A missing property reads as 0 and counts as normal.
            const int inkSaving = r.HasEmbeddedInkSavingDVLs();
            const wxString text =
                inkSaving > 0 ? TranslateKey("Ink Save") : inkSaving == 0 ? TranslateKey("Normal") : wxString();
            // Rows are distinguished by text, not by value. Values 0, 2 and 1 give the ids -1, 0
            // and 2, since 1 repeats the text already added for 2.
            if (addText(text)) ids.push_back(inkSaving);
          });
}

void CEPLs::FindLinearisations(const wxString& inkType, const wxString& media, int x, int y,
                               const wxString& dotSize, const wxString& colorMode, const wxString& printQuality,
                               const wxString& halftone, std::vector<int>& ids, std::vector<wxString>& fileNames,
                               std::vector<wxString>& paths, bool addNone, unsigned inkSaveMode) {
  ids.clear();
  fileNames.clear();
  paths.clear();
  const Filters filters = Make(8, inkType, media, x, y, dotSize, colorMode, printQuality, halftone);
  for (int id : ReadIds()) {
    CEPLPropsReader reader(id);
    // Ink saving is tested apart from the eight filters because it is selected by mode and not by
    // a text or number.
    if (!Passes(reader, filters, m_anyText) || !InkSaveAccepts(inkSaveMode, reader.HasEmbeddedInkSavingDVLs())) continue;
    // The group may list an id twice; it is reported once, at its first position.
    if (std::find(ids.begin(), ids.end(), id) != ids.end()) continue;
    ids.push_back(id);
    fileNames.push_back(reader.GetBPLFileName());
    paths.push_back(reader.GetBPLPath());
  }
  // The three vectors always end up with at least one row. The placeholder goes last, unlike the
  // wildcard that opens the other lists, and its id of -1 has to be treated as no linearisation.
  if (ids.empty() || addNone) {
    ids.push_back(-1);
    fileNames.push_back("--");
    paths.push_back("--");
  }
}
