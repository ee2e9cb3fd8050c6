/*
 * Defines plain records whose field order, widths and padding are the interface: a reader finds
 * each field by its offset, not by its name. The assertions at the end stop a build whose sizes or
 * checked offsets differ, as one with 32-bit pointers would. Text is char16_t because Linux's
 * wchar_t is four bytes wide.
 */
#pragma once
// The records of the standard control queries that drawn controls answer about their items,
// laid out as automation tools expect them from a 64-bit process.
#include <cstddef>
#include <cstdint>

namespace plat {

struct QueryRect {
  std::int32_t left, top, right, bottom;
};

// Three 32-bit fields end at 12; the compiler pads to 16 so that the pointer is aligned.
struct TabItemQuery {
  std::uint32_t mask;
  std::uint32_t state;
  std::uint32_t stateMask;
  char16_t* text;
  std::int32_t textCapacity;
  std::int32_t image;
  std::intptr_t param;
};

// idealWidth ends at 52, and four bytes of tail padding make 56.
struct ListColumnQuery {
  std::uint32_t mask;
  std::int32_t format;
  std::int32_t width;
  char16_t* text;
  std::int32_t textCapacity;
  std::int32_t subItem;
  std::int32_t image;
  std::int32_t order;
  std::int32_t minWidth;
  std::int32_t defaultWidth;
  std::int32_t idealWidth;
};

// Two 32-bit fields precede text, so it sits at 8 without padding.
struct HeaderItemQuery {
  std::uint32_t mask;
  std::int32_t width;
  char16_t* text;
  void* bitmap;
  std::int32_t textCapacity;
  std::int32_t format;
  std::intptr_t param;
  std::int32_t image;
  std::int32_t order;
  std::uint32_t filterType;
  void* filter;
  std::uint32_t state;
};

// Padding falls before text (20 to 24), before columns (60 to 64) and after group (84 to 88).
struct ListItemQuery {
  std::uint32_t mask;
  std::int32_t item;
  std::int32_t subItem;
  std::uint32_t state;
  std::uint32_t stateMask;
  char16_t* text;
  std::int32_t textCapacity;
  std::int32_t image;
  std::intptr_t param;
  std::int32_t indent;
  std::int32_t groupId;
  std::uint32_t columnCount;
  std::uint32_t* columns;
  std::int32_t* columnFormats;
  std::int32_t group;
};

// item is as wide as a pointer, so it starts at 8, after four bytes of padding.
struct TreeItemQuery {
  std::uint32_t mask;
  std::uintptr_t item;
  std::uint32_t state;
  std::uint32_t stateMask;
  char16_t* text;
  std::int32_t textCapacity;
  std::int32_t image;
  std::int32_t selectedImage;
  std::int32_t children;
  std::intptr_t param;
};

static_assert(sizeof(QueryRect) == 16);
// The size alone would miss reordered fields, hence the offsets. Swapping neighbours of equal
// width, such as state and stateMask, still passes, so keep their order by hand.
static_assert(sizeof(TabItemQuery) == 40 && offsetof(TabItemQuery, text) == 16 && offsetof(TabItemQuery, param) == 32);
static_assert(sizeof(ListColumnQuery) == 56 && offsetof(ListColumnQuery, text) == 16 &&
              offsetof(ListColumnQuery, idealWidth) == 48);
static_assert(sizeof(HeaderItemQuery) == 72 && offsetof(HeaderItemQuery, text) == 8 &&
              offsetof(HeaderItemQuery, filter) == 56 && offsetof(HeaderItemQuery, state) == 64);
static_assert(sizeof(ListItemQuery) == 88 && offsetof(ListItemQuery, text) == 24 &&
              offsetof(ListItemQuery, param) == 40 && offsetof(ListItemQuery, group) == 80);
static_assert(sizeof(TreeItemQuery) == 56 && offsetof(TreeItemQuery, item) == 8 &&
              offsetof(TreeItemQuery, text) == 24 && offsetof(TreeItemQuery, param) == 48);

}  // namespace plat
