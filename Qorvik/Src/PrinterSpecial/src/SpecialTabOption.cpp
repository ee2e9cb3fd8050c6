#include "PrinterSpecial/SpecialTabOption.h"

IQorvikSpecialTabOption::IQorvikSpecialTabOption(wxWindow* parent, wxWindowID id) : wxPanel(parent, id) {}

bool IQorvikSpecialTabOption::Load(int /*ticketType*/, int /*ticketId*/) { return false; }
