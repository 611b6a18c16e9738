#include "classroom/sender_limits.h"

namespace {

constexpr double MinuteSeconds = 60;

} // namespace

SenderLimits::Minute* SenderLimits::minuteOf(std::uint32_t address, double seconds)
{
    if (auto found = m_counts.find(address); found != m_counts.end()) {
        if (seconds - found->second.start >= MinuteSeconds)
            found->second = Minute{seconds};
        return &found->second;
    }
    if (m_counts.size() >= m_allowance.addresses)
        std::erase_if(m_counts,
            [seconds](const auto& entry) { return seconds - entry.second.start >= MinuteSeconds; });
    if (m_counts.size() >= m_allowance.addresses)
        return nullptr;
    return &m_counts.emplace(address, Minute{seconds}).first->second;
}

bool SenderLimits::allowDatagram(std::uint32_t address, double seconds)
{
    Minute* minute = minuteOf(address, seconds);
    return minute && ++minute->datagrams <= m_allowance.datagramsPerMinute;
}

bool SenderLimits::allowConnection(std::uint32_t address, double seconds)
{
    Minute* minute = minuteOf(address, seconds);
    return minute && ++minute->connections <= m_allowance.connectionsPerMinute;
}
