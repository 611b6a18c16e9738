// The code a class view shows in large letters, by which a pupil picks the
// view on the projector among the views that answer.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The letters and digits a code is made of: none that a pupil copying from the
// back of a room could take for another (no 0/O, 1/I/L, 2/Z, 5/S, 8/B, U/V, G).
inline constexpr std::string_view ClassCodeAlphabet = "ACDEFHJKMNPQRTWXY34679";
inline constexpr std::size_t ClassCodeLength = 4;

// Four characters of ClassCodeAlphabet.
struct ClassCode {
    std::array<char, ClassCodeLength> letters{};

    std::string text() const { return {letters.begin(), letters.end()}; }
    friend bool operator==(const ClassCode&, const ClassCode&) = default;
};

// The code for a random number: each letter from the number's digits in base
// ClassCodeAlphabet.size(), so every number gives a valid code.
ClassCode classCodeFromNumber(std::uint32_t number);

// Whether the four characters are all letters of the alphabet.
bool isClassCode(const std::array<char, ClassCodeLength>& letters);
