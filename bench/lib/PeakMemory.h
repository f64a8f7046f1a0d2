#pragma once

// The highest resident set size this process has reached so far.
namespace PeakMemory {

long peakRssKb();

}
