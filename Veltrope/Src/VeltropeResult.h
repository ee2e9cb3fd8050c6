#pragma once
// The result of a driver request, as the helper program reports it to the print spooler: named
// once, beside what each result makes of a job on the print path.
#include "print_path/driver_result.h"
