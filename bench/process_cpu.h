// The processor time this process has used, as the kernel counts it for any
// process in /proc/PID/stat: user and system time of all its threads.
#pragma once

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

// Seconds of processor time used so far; 0 where /proc cannot be read.
inline double processCpuSeconds()
{
    std::ifstream file("/proc/self/stat");
    const std::string stat{std::istreambuf_iterator<char>(file), {}};
    // The program's name in parentheses may hold spaces; the fields after it
    // are the state (field 3) onwards, with utime and stime as 14 and 15.
    const auto nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos)
        return 0;
    std::istringstream fields(stat.substr(nameEnd + 1));
    std::string field;
    for (int number = 3; number <= 13; ++number)
        fields >> field;
    unsigned long long userTicks = 0, systemTicks = 0;
    fields >> userTicks >> systemTicks;
    return static_cast<double>(userTicks + systemTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}
