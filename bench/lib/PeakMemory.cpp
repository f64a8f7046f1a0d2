/*
 * Asks getrusage for the process's peak resident size; -1 means it failed.
 */
#include "lib/PeakMemory.h"

#include <sys/resource.h>

namespace PeakMemory {

long peakRssKb()
{
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0)
        return -1;
    return usage.ru_maxrss; // kilobytes on Linux
}

}
