// How much one sender address may send a class view in a minute. A whole
// class behind one address (a terminal server, or pupils behind one router)
// must get through, while a flood is cut off. The addresses are kept in
// memory only, for these counts, and forgotten with their minute.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

struct SenderAllowance {
    // Discovery queries: sixty pupils each searching twice, a search asking
    // five times on up to three paths; a flood of thousands a second is cut
    // within its first second.
    int datagramsPerMinute = 3000;
    // Result connections: sixty pupils each sending a few results or retries.
    int connectionsPerMinute = 300;
    // Addresses counted at once; beyond it a new address is refused, so that
    // a flood from made-up addresses cannot grow the table without end.
    std::size_t addresses = 4096;
};

class SenderLimits {
public:
    explicit SenderLimits(SenderAllowance allowance = {}) : m_allowance(allowance) { }

    // Whether a datagram or a connection from the IPv4 address, at the
    // monotonic time in seconds, is within its minute's allowance; counts it.
    bool allowDatagram(std::uint32_t address, double seconds);
    bool allowConnection(std::uint32_t address, double seconds);

    std::size_t addressesCounted() const { return m_counts.size(); }

private:
    struct Minute {
        double start = 0;
        int datagrams = 0;
        int connections = 0;
    };
    Minute* minuteOf(std::uint32_t address, double seconds);

    SenderAllowance m_allowance;
    std::unordered_map<std::uint32_t, Minute> m_counts;
};
