#pragma once
// An adapter with nothing of its own, for running the base's operations on any ticket.
#include "Adapter/PropertyAdapter.h"

class SpecialAdapter : public BasePropertyAdapter {};
