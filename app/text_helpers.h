// Small text routines of the game: address shape, upper case, splitting and number printing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// True when the text cut at "." gives exactly four pieces; the pieces themselves are not examined.
bool IsAddress(std::string_view text);

// A kind of byte (the control characters, say), for finding the first byte of that kind in a text.
class ByteSet {
public:
    template <typename Predicate>
    constexpr explicit ByteSet(Predicate holds) {
        for (std::size_t byte = 0; byte < in_.size(); ++byte)
            in_[byte] = holds(static_cast<unsigned char>(byte));
    }
    constexpr bool Has(char c) const { return in_[static_cast<unsigned char>(c)]; }

private:
    friend std::size_t FindByteOf(std::string_view text, const ByteSet& set);
    std::array<bool, 256> in_{};
};

// The control characters: C0 and DEL.
inline constexpr ByteSet kControlBytes([](unsigned char byte) { return byte < 0x20 || byte == 0x7F; });

// The index of the text's first byte in the set, or npos. It is the C library's memchr for a kind
// of byte, and like memchr it counts no coverage in the fuzz programs (see
// tests/fuzz/uncounted.txt): a loop over every byte of every line would cost more than the
// reading it serves, and its one branch says nothing about the reader that asks.
std::size_t FindByteOf(std::string_view text, const ByteSet& set);

// Upper case of one byte in the game's single-byte code page (ASCII and the accented letters).
// Windows-1252: the accented lower-case letters sit 32 above their capitals, except a few. A
// table, so that upper-casing a name is a load per byte.
inline constexpr std::array<char, 256> kUpperCaseBytes = [] {
    std::array<char, 256> upper{};
    for (int byte = 0; byte < 256; ++byte) {
        int to = byte;
        if (byte >= 'a' && byte <= 'z') to = byte - 32;
        if (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7) to = byte - 32;
        if (byte == 0x9A) to = 0x8A;
        if (byte == 0x9C) to = 0x8C;
        if (byte == 0x9E) to = 0x8E;
        if (byte == 0xFF) to = 0x9F;
        upper[static_cast<std::size_t>(byte)] = static_cast<char>(to);
    }
    return upper;
}();
inline char UpperCaseChar(char c) {
    return kUpperCaseBytes[static_cast<unsigned char>(c)];
}
std::string UpperCase(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
// A hash of the text, the same for every spelling of its letters' case (FNV-1a of its upper case).
std::uint64_t HashIgnoringCase(std::string_view text);

// The texts one after the other, in a string allocated once.
std::string Concat(std::initializer_list<std::string_view> parts);

// Cuts the text at every occurrence of the separator; consecutive separators give empty pieces,
// and an empty text gives one empty piece.
std::vector<std::string> SplitString(std::string_view text, std::string_view separator);

// A number in the form the game prints it: a blank (or the minus sign), the digits, a blank.
std::string PrintNumber(long long value);

// The numeric value of a text's leading decimal number, as the game reads numbers that players
// type and files hold: blanks and tabs are skipped wherever they stand, a sign may lead, one
// decimal point may follow the digits; the first other character ends the number. A text without
// digits counts as 0.
double LeadingNumber(std::string_view text);

// A truth value as the game's files hold it: True or False in any letter case, or a number (0 is
// false, any other true), blanks around it allowed. Anything else, the empty text included, is
// no truth value.
std::optional<bool> ParseBoolean(std::string_view text);

// A number as a text box shows it: whole numbers without a point, others with up to fifteen
// significant digits ("2000", "2000.5").
std::string NumberText(double value);

inline constexpr std::string_view kCrLf = "\r\n";
