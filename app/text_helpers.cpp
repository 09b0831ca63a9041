// Small text routines of the game.
#include "text_helpers.h"

#include <cstdio>
#include <cstdlib>

bool IsAddress(std::string_view text) {
    return SplitString(text, ".").size() == 4;
}

std::size_t FindByteOf(std::string_view text, const ByteSet& set) {
    // The test is one table load per byte of the text.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (set.in_[static_cast<unsigned char>(text[i])]) return i;
    return std::string_view::npos;
}

std::string UpperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) c = UpperCaseChar(c);
    return upper;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (UpperCaseChar(a[i]) != UpperCaseChar(b[i])) return false;
    return true;
}

std::uint64_t HashIgnoringCase(std::string_view text) {
    // These are the 64-bit FNV offset basis and prime; folding each byte through UpperCaseChar
    // first makes "Key" and "KEY" hash alike.
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(UpperCaseChar(c))) * 1099511628211ull;
    return hash;
}

std::string Concat(std::initializer_list<std::string_view> parts) {
    std::size_t size = 0;
    for (const std::string_view part : parts) size += part.size();
    std::string text;
    text.reserve(size);
    for (const std::string_view part : parts) text += part;
    return text;
}

std::vector<std::string> SplitString(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // With separator "." the text "a..b" gives "a", "", "b"; the last piece is always added after
    // the loop.
    for (std::size_t found; (found = text.find(separator, start)) != std::string_view::npos;
         start = found + separator.size()) {
        pieces.emplace_back(text.substr(start, found - start));
    }
    pieces.emplace_back(text.substr(start));
    return pieces;
}

std::string PrintNumber(long long value) {
    // The absolute value goes through to_string, so -5 prints as "-5 " and 5 as " 5 ".
    return (value < 0 ? "-" : " ") + std::to_string(value < 0 ? -value : value) + " ";
}

double LeadingNumber(std::string_view text) {
    std::string number;
    bool digitsSeen = false, pointSeen = false;
    for (char c : text) {
        if (c == ' ' || c == '\t') continue;
        // A sign counts only first, so "+-3" stops at '-' with no digits and gives 0; "1 2" gives
        // 12, since blanks are skipped anywhere.
        if ((c == '-' || c == '+') && number.empty()) {
            number += c;
        } else if (c >= '0' && c <= '9') {
            number += c;
            digitsSeen = true;
        } else if (c == '.' && !pointSeen) {
            number += c;
            pointSeen = true;
        } else {
            break;
        }
    }
    // "-12.5abc" collects "-12.5" and gives -12.5, ".5" gives 0.5, and a lone "-" gives 0 without
    // calling strtod.
    return digitsSeen ? std::strtod(number.c_str(), nullptr) : 0.0;
}

std::string NumberText(double value) {
    char text[32];
    // %.15g drops a zero fraction, so 2000.0 prints "2000".
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

std::optional<bool> ParseBoolean(std::string_view text) {
    // Only spaces are trimmed here, not tabs.
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    const std::string value(text.substr(first, text.find_last_not_of(' ') - first + 1));
    const std::string upper = UpperCase(value);
    if (upper == "TRUE") return true;
    if (upper == "FALSE") return false;

    // A plain decimal number, signed, with an optional fraction and exponent.
    const char* start = value.c_str();
    char* end = nullptr;
    const double number = std::strtod(start, &end);
    // strtod would also take hex, infinity and nan spellings, so any of these letters makes the
    // text no truth value; "1e3" still passes and is true.
    const bool onlyDigits = value.find_first_of("xXpPnNiI") == std::string::npos;
    if (end == start || *end != '\0' || !onlyDigits) return std::nullopt;
    return number != 0.0;
}
