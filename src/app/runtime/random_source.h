// The random source of the run's draws: xoshiro256+, seeded through
// SplitMix64. A run draws once per nucleus and tick, close to a million
// times a second, so the draw's own cost shows in every program running: this
// one costs a fraction of a Mersenne Twister's (bench/README.md has the
// figures). The generator's upper bits, the ones a draw uses, pass the usual
// test batteries; only its lowest few bits are weak.
#pragma once

#include "app/runtime/uniform_draw.h"

#include <array>
#include <cstdint>

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) { reseed(seed); }

    // Fills the whole state from one seed; SplitMix64 spreads any seed, 0
    // too, over the four words, which are then never all zero.
    void reseed(std::uint64_t seed)
    {
        for (std::uint64_t& word : m_state) {
            seed += 0x9E3779B97F4A7C15u;
            std::uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
            word = z ^ (z >> 31);
        }
    }

    // The next 64 random bits; the upper ones are the best.
    std::uint64_t operator()()
    {
        const std::uint64_t result = m_state[0] + m_state[3];
        const std::uint64_t shifted = m_state[1] << 17;
        m_state[2] ^= m_state[0];
        m_state[3] ^= m_state[1];
        m_state[1] ^= m_state[2];
        m_state[0] ^= m_state[3];
        m_state[2] ^= shifted;
        m_state[3] = (m_state[3] << 45) | (m_state[3] >> 19);
        return result;
    }

    // A draw uniform on the multiples of 2^-24 in [0, 1), from the top 24 bits.
    float nextUniform() { return uniformFrom24Bits((*this)() >> 40); }

private:
    std::array<std::uint64_t, 4> m_state{};
};
