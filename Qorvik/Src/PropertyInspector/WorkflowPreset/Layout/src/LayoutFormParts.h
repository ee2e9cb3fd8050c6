#pragma once
// Controls and rows that the layout tabs' forms build alike.
#include <initializer_list>

#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

// A text that does not wrap, `width` wide (-1: as wide as the text).
static inline wxStaticText* NewText(wxWindow* parent, wxWindowID id, const wxString& label, int width = -1) {
  auto* const text = new wxStaticText(parent, id, label, wxDefaultPosition, wxSize(width, -1));
  text->Wrap(-1);
  return text;
}

// A 16 x 16 picture without a bitmap yet.
static inline wxStaticBitmap* NewIcon(wxWindow* parent, wxWindowID id) {
  auto* const icon = new wxStaticBitmap(parent, id, wxNullBitmap, wxDefaultPosition, wxSize(16, 16));
  icon->SetMinSize(wxSize(16, 16));
  return icon;
}

// The items side by side, centred vertically, 5 apart; `gap` more after the item at `gapAfter`.
static inline wxBoxSizer* Row(std::initializer_list<wxWindow*> items, int gapAfter = -1, int gap = 0) {
  auto* const row = new wxBoxSizer(wxHORIZONTAL);
  int index = 0;
  for (wxWindow* item : items) {
    row->Add(item, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    if (index++ == gapAfter) row->AddSpacer(gap);
  }
  return row;
}
