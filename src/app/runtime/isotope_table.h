// IsotopeTable: the fixed catalogue of the five isotopes the user can choose.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

struct Isotope {
    std::string_view listText;
    float HalfLife; // s
    std::int16_t XMax; // s, length of the time axis
    std::int16_t XStep; // s, grid spacing along time
    std::int16_t YStep; // counts/s, grid spacing along rate
};

// In list order: the list of the isotope combo box is not sorted, so the list
// index is the row.
inline constexpr std::array<Isotope, 5> IsotopeTable{{
    {"Ba137", 153, 1000, 50, 5},
    {"Bi 211", 128, 1000, 50, 5},
    {"Pb 201", 61, 500, 20, 5},
    {"Al28", 138, 1000, 50, 5},
    {"Tm174", 312, 1200, 50, 2},
}};
