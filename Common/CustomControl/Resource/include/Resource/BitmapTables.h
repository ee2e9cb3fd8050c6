#pragma once
// Image tables of form-designed dialogs: each entry answers to its index and, where it has
// one, to its image id; any other key gives an invalid bitmap.
#include <cstddef>

#include <wx/bitmap.h>

wxBitmap JobTicketBitmapsFunc(std::size_t key);
wxBitmap JobTicketDialogBitmapsFunc(std::size_t key);
wxBitmap ListIconBitmapsFunc(std::size_t key);
