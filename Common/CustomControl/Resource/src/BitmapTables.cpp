/*
 * Turns a key into a bitmap drawn on the spot from a table of image kinds and sizes. Each public
 * function fetches its own entry list, built once on first use, and reads the key first as an
 * index, then as an image id that maps to an index. The index goes through At, which rejects a
 * missing or out-of-range one, and on to Make, which picks the drawing routine by kind. Bitmaps
 * are not cached, so a repeated key draws again.
 */
#include "Resource/BitmapTables.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <wx/image.h>

namespace {

// The kind decides where transparency comes from: Xpm goes through XPM text with a None colour,
// Raw through RGB pixels where only the optional mask colour can be see-through.
enum class Kind { Xpm, Raw };

struct Entry {
  Kind kind;
  int width;
  int height;
  std::optional<wxColour> mask;  // raw images only
};

// Mask colours must differ from the field and frame colours in RawPlaceholder, or the mask would
// hide those areas too.
const wxColour kMaskDialog(240, 240, 240);
const wxColour kMaskClassic(236, 233, 216);

// Placeholder art: a dark frame around a light field, with a diagonal; masked raw images keep
// their mask colour in the corners so that the mask shows.
bool IsFrame(int x, int y, int width, int height) { return x == 0 || y == 0 || x == width - 1 || y == height - 1; }
// Integer division picks the row for column x: in a 16x8 image columns 2 and 3 both give row 1. An
// image taller than wide skips rows: 7x12 goes from row 1 at x = 1 to row 3 at x = 2.
bool IsDiagonal(int x, int y, int width, int height) { return height > 0 && x * height / std::max(width, 1) == y; }

wxBitmap XpmPlaceholder(int width, int height) {
  std::vector<std::string> lines;
  // XPM header: width, height, three colours, one character per pixel. The colour count must match
  // the colour lines pushed next.
  lines.push_back(std::to_string(width) + " " + std::to_string(height) + " 3 1");
  lines.push_back("  c None");
  lines.push_back(". c #3C6E9E");
  lines.push_back("# c #D8E4EE");
  for (int y = 0; y < height; ++y) {
    std::string row(static_cast<std::size_t>(width), '#');
    for (int x = 0; x < width; ++x) {
      if (IsFrame(x, y, width, height) || IsDiagonal(x, y, width, height)) row[static_cast<std::size_t>(x)] = '.';
    }
    // Comes after the column loop, which would otherwise paint the frame over it.
    row[0] = ' ';  // one transparent corner pixel keeps every XPM entry masked
    lines.push_back(row);
  }
  // Pointers are collected only once lines is complete, since a growing vector can move its
  // strings and leave earlier c_str results dangling.
  std::vector<const char*> pointers;
  for (const std::string& line : lines) pointers.push_back(line.c_str());
  return wxBitmap(pointers.data());
}

wxBitmap RawPlaceholder(const Entry& entry) {
  const int width = entry.width;
  const int height = entry.height;
  // wxImage over static data in the original; a buffer of our own is handed over here.
  auto* const data = static_cast<unsigned char*>(malloc(static_cast<std::size_t>(width * height * 3)));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      unsigned char* const pixel = data + (y * width + x) * 3;
      wxColour colour(120, 160, 90);
      if (IsFrame(x, y, width, height)) colour = wxColour(40, 70, 30);
      // Tested after the frame, as corners are frame pixels too and the later colour wins.
      if (entry.mask && (x == 0 || x == width - 1) && (y == 0 || y == height - 1)) colour = *entry.mask;
      pixel[0] = colour.Red();
      pixel[1] = colour.Green();
      pixel[2] = colour.Blue();
    }
  }
  // The buffer comes from malloc because wxImage releases it with free; it must not be freed here.
  wxImage image(width, height, data);  // takes the buffer
  if (entry.mask) image.SetMaskColour(entry.mask->Red(), entry.mask->Green(), entry.mask->Blue());
  return wxBitmap(image);
}

wxBitmap Make(const Entry& entry) {
  return entry.kind == Kind::Xpm ? XpmPlaceholder(entry.width, entry.height) : RawPlaceholder(entry);
}

Entry Xpm(int width, int height) { return {Kind::Xpm, width, height, std::nullopt}; }
Entry Raw(int width, int height) { return {Kind::Raw, width, height, std::nullopt}; }
Entry Masked(int width, int height, const wxColour& mask) { return {Kind::Raw, width, height, mask}; }

// Entries in index order; a run of equal entries is added at once.
class Table {
 public:
  // The count must not be negative, as the cast to size_t would make it huge.
  Table& Add(const Entry& entry, int count = 1) {
    m_entries.insert(m_entries.end(), static_cast<std::size_t>(count), entry);
    return *this;
  }
  const std::vector<Entry>& Entries() const { return m_entries; }

 private:
  std::vector<Entry> m_entries;
};

// Holds 109 entries, indexes 0 to 108. Positions are the keys, so an entry inserted in the middle
// shifts each later index and image id.
const std::vector<Entry>& JobTicketEntries() {
  static const std::vector<Entry> entries = [] {
    Table table;
    table.Add(Masked(33, 33, kMaskClassic)).Add(Raw(33, 33)).Add(Xpm(16, 16), 2);
    table.Add(Xpm(512, 32)).Add(Raw(512, 32)).Add(Xpm(128, 32)).Add(Raw(128, 32));
    // Fills indexes 8 to 91 and relies on exactly eight entries having been added before it.
    for (int index = 8; index <= 91; ++index)
      table.Add(index == 9 || index == 26 || index == 88 ? Xpm(16, 8) : Xpm(8, 8));
    table.Add(Raw(128, 16), 2).Add(Raw(256, 16), 5).Add(Raw(128, 16), 2);
    table.Add(Xpm(591, 378)).Add(Xpm(160, 59), 2).Add(Xpm(79, 49)).Add(Xpm(12, 12));
    table.Add(Masked(225, 225, kMaskDialog)).Add(Xpm(64, 64)).Add(Xpm(8, 8));
    return table.Entries();
  }();
  return entries;
}

const std::vector<Entry>& JobTicketDialogEntries() {
  static const std::vector<Entry> entries = [] {
    Table table;
    table.Add(Masked(12, 12, kMaskDialog), 2).Add(Masked(16, 16, kMaskDialog)).Add(Xpm(24, 24));
    table.Add(Xpm(16, 16), 6).Add(Xpm(16, 15)).Add(Raw(24, 24), 4).Add(Masked(16, 16, kMaskDialog));
    table.Add(Xpm(64, 64)).Add(Masked(16, 16, kMaskDialog), 2).Add(Xpm(16, 16), 11);
    table.Add(Xpm(22, 13)).Add(Xpm(13, 19)).Add(Xpm(16, 16), 9).Add(Xpm(9, 12), 2).Add(Xpm(16, 16), 2);
    table.Add(Masked(39, 21, kMaskDialog)).Add(Raw(16, 16), 3).Add(Raw(48, 48)).Add(Xpm(64, 64));
    table.Add(Xpm(16, 16), 3).Add(Masked(16, 16, kMaskDialog)).Add(Xpm(16, 16)).Add(Masked(16, 16, kMaskDialog));
    table.Add(Xpm(16, 16), 2).Add(Xpm(50, 50)).Add(Xpm(16, 16), 3).Add(Xpm(19, 17)).Add(Xpm(19, 22));
    return table.Entries();
  }();
  return entries;
}

const std::vector<Entry>& ListIconEntries() {
  static const std::vector<Entry> entries = [] {
    Table table;
    table.Add(Xpm(7, 12), 7).Add(Masked(39, 21, kMaskDialog)).Add(Raw(16, 16), 2);
    return table.Entries();
  }();
  return entries;
}

wxBitmap At(const std::vector<Entry>& entries, std::optional<std::size_t> index) {
  // Covers both a failed id lookup and an index past the end.
  if (!index || *index >= entries.size()) return wxNullBitmap;
  return Make(entries[*index]);
}

// Index of the image id in a list of ids given in index order.
std::optional<std::size_t> ByImageId(std::size_t key, const std::vector<std::pair<std::size_t, std::size_t>>& ids) {
  for (const auto& [imageId, index] : ids)
    if (imageId == key) return index;
  return std::nullopt;
}

}  // namespace

wxBitmap JobTicketBitmapsFunc(std::size_t key) {
  const std::vector<Entry>& entries = JobTicketEntries();
  constexpr std::size_t kFirstImageId = 9048;
  if (key < entries.size()) return At(entries, key);
  // Ids have no gaps here, so subtraction is enough: 9050 gives index 2, while 9157 gives 109, one
  // past the end, which At turns into an invalid bitmap.
  if (key >= kFirstImageId) return At(entries, key - kFirstImageId);
  return wxNullBitmap;
}

wxBitmap JobTicketDialogBitmapsFunc(std::size_t key) {
  static const std::vector<std::pair<std::size_t, std::size_t>> ids = [] {
    // Indexes that have an image id. Ids are handed out consecutively, so index 1 gets 13779,
    // index 3 gets 13780 and index 49 gets 13796; adding an index in the middle renumbers the ids
    // after it.
    const std::size_t withIds[] = {0, 1, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 16, 43, 44, 47, 48, 49};
    std::vector<std::pair<std::size_t, std::size_t>> list;
    std::size_t imageId = 13778;
    for (const std::size_t index : withIds) list.emplace_back(imageId++, index);
    return list;
  }();
  const std::vector<Entry>& entries = JobTicketDialogEntries();
  if (key < entries.size()) return At(entries, key);
  return At(entries, ByImageId(key, ids));
}

wxBitmap ListIconBitmapsFunc(std::size_t key) {
  // Index 8 has no image id and is reachable only as a plain index.
  static const std::vector<std::pair<std::size_t, std::size_t>> ids = {
      {20001, 0}, {20002, 1}, {20003, 2}, {20004, 3}, {20005, 4}, {20006, 5}, {20007, 6}, {10000, 7}, {10001, 9}};
  const std::vector<Entry>& entries = ListIconEntries();
  // The smallest image id, 10000, lies far above the ten indexes, so the two readings of a key
  // cannot collide.
  if (key < entries.size()) return At(entries, key);
  return At(entries, ByImageId(key, ids));
}
