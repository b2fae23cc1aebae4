#pragma once

// The keystroke rules of the entry boxes: each takes the code of one typed character and gives
// the code that the box receives. They look at the character only, never at the box's text.

inline constexpr char32_t CommaCode = U',';

// Digits and Backspace pass; every other character, Enter, Escape and Ctrl+letter codes
// included, becomes a comma.
[[nodiscard]] constexpr char32_t NumericKeyFilter(char32_t code)
{
    return (code >= U'0' && code <= U'9') || code == 8 ? code : CommaCode;
}

// Temperature and altitude boxes: a point becomes a comma, everything else passes.
[[nodiscard]] constexpr char32_t PointToCommaFilter(char32_t code)
{
    return code == U'.' ? CommaCode : code;
}
