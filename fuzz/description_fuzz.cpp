// Feeds a printer-options ticket's custom-GUI keys, one element per line as "key<TAB>value"
// (keys below "Output/Prn/Info/"; "\n" and "\\" escaped in values), to the flattening the
// adapter reads sub-items with and to the builder's pass over the description's counts, rules
// and numbers. Aborts on anything that leaves the arrays or the ranges.
#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "Adapter/PrinterOptionsKeys.h"
#include "DescriptionBounds.h"

namespace {

using Keys = std::map<std::string, std::vector<std::string>>;

std::string Unescaped(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      ++i;
      out += text[i] == 'n' ? '\n' : text[i];
    } else {
      out += text[i];
    }
  }
  return out;
}

Keys ReadTicket(const uint8_t* data, std::size_t size) {
  Keys keys;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, end - at);
    const std::size_t tab = line.find('\t');
    if (tab != std::string::npos) keys[line.substr(0, tab)].push_back(Unescaped(line.substr(tab + 1)));
    at = end + 1;
  }
  return keys;
}

// A ticket's int element: what is no int reads as 0, as the ticket's own conversion gives.
int IntOf(const std::string& text) {
  int value = 0;
  const char* const end = text.data() + text.size();
  std::from_chars(DescriptionBounds::SkipNumberLead(text.data(), end), end, value);
  return value;
}

std::vector<int> Ints(const Keys& keys, const std::string& key) {
  std::vector<int> out;
  if (const auto it = keys.find(key); it != keys.end())
    for (const std::string& text : it->second) out.push_back(IntOf(text));
  return out;
}

const std::vector<std::string>& Texts(const Keys& keys, const std::string& key) {
  static const std::vector<std::string> none;
  const auto it = keys.find(key);
  return it == keys.end() ? none : it->second;
}

void Require(bool holds) {
  if (!holds) std::abort();
}

// The adapter's reading of an entry's sub-item values.
void CheckFlattening(const std::vector<int>& counts, std::size_t values) {
  for (std::size_t entry = 0; entry <= counts.size() && entry < 4096; ++entry)
    for (const bool zeroCountsOne : {false, true}) {
      const FlatRange range = FlatRangeOf(counts, entry, zeroCountsOne);
      Require(range.start >= 0 && range.count >= 0);
      Require(int64_t{range.start} + range.count <= INT_MAX);
      std::size_t read = 0;
      for (std::size_t k = range.start; k < std::size_t(range.start + range.count) && k < values; ++k) ++read;
      Require(read <= values);
    }
}

double Number(const std::string& text) {
  double value = 0;
  if (!DescriptionBounds::ParseFiniteDouble(text, value)) return 0;
  Require(std::isfinite(value));
  return value;
}

// The builder's pass: the sub-items of every entry, the spin and slider ranges, list widths.
void CheckEntries(const Keys& keys) {
  const std::string gui = "CustomGui/";
  const std::vector<int> kinds = Ints(keys, gui + "GuiType");
  const std::vector<int> counts = Ints(keys, gui + "NumOfSup");
  const auto& subIds = Texts(keys, gui + "Sup/ID");
  const auto& subLabels = Texts(keys, gui + "Sup/Label");
  const auto& subValues = Texts(keys, gui + "Sup/Value");
  const auto& defaults = Texts(keys, gui + "Default");
  const std::size_t present = std::max({subIds.size(), subLabels.size(), subValues.size()});
  CheckFlattening(counts, subValues.size());
  const auto spans = DescriptionBounds::SubItemSpans(counts, kinds.size(), present);
  Require(spans.size() == kinds.size());
  std::size_t end = 0;
  const auto at = [](const std::vector<std::string>& texts, std::size_t i) { return i < texts.size() ? texts[i] : std::string(); };
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    Require(spans[i].offset == end && spans[i].offset + spans[i].count <= std::max(present, spans[i].offset));
    end = spans[i].offset + spans[i].count;
    double minimum = Number(at(subIds, spans[i].offset));
    double maximum = Number(at(subLabels, spans[i].offset));
    DescriptionBounds::OrderRange(minimum, maximum);
    Require(minimum <= maximum);
    if (kinds[i] == CG_GUI_DATAVIEW_LIST) {
      std::vector<int> widths;
      const std::string records = at(defaults, i);
      std::size_t from = 0;
      for (bool number = true; from < records.size(); number = !number) {
        std::size_t stop = records.find('\x1F', from);
        if (stop == std::string::npos) stop = records.size();
        if (number) widths.push_back(IntOf(records.substr(from, stop - from)));
        from = stop + 1;
      }
      int64_t held = 0;
      const std::vector<int> clamped = DescriptionBounds::ClampedColumnWidths(widths);
      for (std::size_t c = 0; c < clamped.size(); ++c) {
        held += std::max(clamped[c], 0);
        // A column keeps its width or at least the narrowest a cut leaves.
        Require(clamped[c] == widths[c] || clamped[c] >= std::min(widths[c], DescriptionBounds::kMinColumnWidth));
      }
      Require(held <= std::max<int64_t>(DescriptionBounds::kMaxListWidth,
                                        int64_t{DescriptionBounds::kMinColumnWidth} * static_cast<int64_t>(clamped.size())));
      const int width = DescriptionBounds::ListWidth(widths);
      Require(width >= -DescriptionBounds::kMaxListWidth && width <= DescriptionBounds::kMaxListWidth);
    }
  }
  Require(end <= present);
}

// The constraint rules: every rule id's conditions take only the values there are.
void CheckRules(const Keys& keys) {
  const std::string rules = "CustomGuiConstraints/Rule/";
  for (const std::string& rule : Texts(keys, rules + "ID")) {
    const std::size_t conditions = Texts(keys, rules + "Key/" + rule).size();
    const std::vector<int> values = Ints(keys, rules + "Value/" + rule);
    const auto taken = DescriptionBounds::RuleConditionValues(conditions, Ints(keys, rules + "Num/" + rule), values);
    Require(taken.size() == conditions);
    std::size_t total = 0;
    for (const auto& condition : taken) total += condition.size();
    Require(total <= values.size());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const Keys keys = ReadTicket(data, size);
  CheckEntries(keys);
  CheckRules(keys);
  return 0;
}
