#include "classroom/class_code.h"

#include <algorithm>

ClassCode classCodeFromNumber(std::uint32_t number)
{
    ClassCode code;
    for (char& letter : code.letters) {
        letter = ClassCodeAlphabet[number % ClassCodeAlphabet.size()];
        number /= ClassCodeAlphabet.size();
    }
    return code;
}

bool isClassCode(const std::array<char, ClassCodeLength>& letters)
{
    return std::ranges::all_of(letters,
        [](char letter) { return ClassCodeAlphabet.find(letter) != std::string_view::npos; });
}
