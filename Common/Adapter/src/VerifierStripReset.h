#pragma once
// Switching colour management on or off invalidates verification data that a strip would
// generate from the reference profile: such a strip is set back to no data.
void ResetStripsGeneratedFromProfile(int ticketType, int ticketId);
