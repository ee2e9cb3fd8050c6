#pragma once
// Where the ticket library reports failures a caller must be able to see (a save that did
// not reach the disk, a file it refuses to overwrite). Nothing is written until a sink is set.
using TicketLogSink = void (*)(int level, const char* text);
void SetTicketLogSink(TicketLogSink sink);
