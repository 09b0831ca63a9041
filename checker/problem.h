// A problem the pack checker reports: where it is, how bad, and what it is.
#pragma once

#include <charconv>
#include <string>
#include <string_view>

#include "app/text_helpers.h"

// Adds the text to the end of a line of output, every control character shown as \xNN, so that
// a name quoted from a file cannot break the line.
inline void AppendOneLine(std::string& line, std::string_view text) {
    // Printable runs are copied whole; a text is mostly one.
    for (std::size_t control; (control = FindByteOf(text, kControlBytes)) != std::string_view::npos;
         text.remove_prefix(control + 1)) {
        line.append(text.substr(0, control));
        static const char* const kHex = "0123456789ABCDEF";
        const auto byte = static_cast<unsigned char>(text[control]);
        line += "\\x";
        line += kHex[byte >> 4];
        line += kHex[byte & 15];
    }
    line.append(text);
}

struct Problem {
    std::string file;  // the mission file's name, as in the pack folder
    int line = 1;      // 0 for problems of the whole file or pack
    bool error = true;  // else a warning
    std::string text;

    // "m3.zdl:12: error: unknown placeholder {atack_ip}". A control character quoted from the
    // file, or in a file's name, shows as \xNN, so that a problem stays one line of output.
    std::string Text() const {
        std::string shown;
        AppendTo(shown);
        return shown;
    }

    // The same line added to the end of a text, for a caller that composes many in one buffer.
    void AppendTo(std::string& shown) const {
        // Room for the line at once; only quoted control characters, three bytes longer each, may
        // ask for more.
        shown.reserve(shown.size() + file.size() + text.size() + 24);
        AppendOneLine(shown, file);
        shown += ':';
        if (line > 0) {
            char digits[12];
            shown.append(digits, std::to_chars(digits, digits + sizeof digits, line).ptr);
            shown += ':';
        }
        shown += error ? " error: " : " warning: ";
        AppendOneLine(shown, text);
    }
};
