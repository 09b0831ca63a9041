// A problem the pack checker reports: where it is, how bad, and what it is.
#pragma once

#include <string>

struct Problem {
    std::string file;  // the mission file's name, as in the pack folder
    int line = 1;      // 0 for problems of the whole file or pack
    bool error = true;  // else a warning
    std::string text;

    // "m3.zdl:12: error: unknown placeholder {atack_ip}". A control character quoted from the
    // file shows as \xNN, so that a problem stays one line of output.
    std::string Text() const {
        std::string shown = file + ":";
        if (line > 0) shown += std::to_string(line) + ":";
        shown += error ? " error: " : " warning: ";
        shown.reserve(shown.size() + text.size());
        // Printable runs are copied whole; a problem's text is mostly one.
        std::size_t run = 0;
        for (std::size_t i = 0; i <= text.size(); ++i) {
            const auto byte = i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
            if (i < text.size() && byte >= 0x20 && byte != 0x7F) continue;
            shown.append(text, run, i - run);
            run = i + 1;
            if (i == text.size()) break;
            static const char* const kHex = "0123456789ABCDEF";
            shown += "\\x";
            shown += kHex[byte >> 4];
            shown += kHex[byte & 15];
        }
        return shown;
    }
};
