// The driver's embedding of a ticket into a job, alone: the reference is `cp` of the same file.
//   bench-embed JOB    embeds a ticket of the driver's usual size in place of JOB's placeholder
#include "PostScriptTicket.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench-embed JOB\n");
        return 2;
    }
    const std::string ticket(4096, 't');
    return EmbedBinTicket(ticket, argv[1]) == EmbedResult::Embedded ? 0 : 1;
}
