#pragma once
// An adapter made only to re-attach the driver's local ticket copy to a new session's container.
#include "Adapter/PropertyAdapter.h"

class CVeltropeAdapterHelper : public BasePropertyAdapter {};
