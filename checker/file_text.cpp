// Reading a text file the game's way, for the checkers.
#include "file_text.h"

#include "app/file_routines.h"
#include "app/text_helpers.h"

std::optional<std::string> ReadAsTheGameDoes(const std::filesystem::path& path,
                                             const FileStore& files) {
    try {
        // The game's own reader decides whether the file can be read at all (a folder, past the
        // size limits, unreadable).
        LineReader reader = files.Open(path);
        while (!reader.AtEnd()) ReadLineView(reader);
        return reader.TakeBytes();
    } catch (const FileReadError&) {
        return std::nullopt;
    }
}

std::vector<TextLine> CutLines(std::string_view bytes) {
    std::vector<TextLine> lines;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t cr = bytes.find('\r', at);
        if (cr == std::string_view::npos) {
            lines.push_back({bytes.substr(at), static_cast<int>(lines.size()) + 1});
            break;
        }
        lines.push_back({bytes.substr(at, cr - at), static_cast<int>(lines.size()) + 1});
        at = cr + 2;
    }
    return lines;
}

std::optional<std::string> LineEndProblem(std::string_view bytes) {
    // Every LF right after a CR ends a line; every other CR or LF is a stray one.
    std::size_t crs = 0, lfs = 0, crLfs = 0;
    for (std::size_t at = bytes.find('\r'); at != std::string_view::npos; at = bytes.find('\r', at + 1))
        ++crs;
    for (std::size_t at = bytes.find('\n'); at != std::string_view::npos; at = bytes.find('\n', at + 1)) {
        ++lfs;
        if (at > 0 && bytes[at - 1] == '\r') ++crLfs;
    }
    const std::size_t loneLf = lfs - crLfs, loneCr = crs - crLfs;
    if (loneLf > 0 && crLfs == 0) return "the lines end in LF only: the game reads them as one line";
    if (loneLf > 0 || loneCr > 0) return "mixed line ends: only CR LF ends a line for the game";
    return std::nullopt;
}

std::optional<std::string> UnshownByteProblem(std::string_view line) {
    // Control characters but tab and LF, and the five bytes Windows-1252 leaves undefined.
    static constexpr ByteSet kUnshown([](unsigned char byte) {
        return (byte < 0x20 && byte != '\t' && byte != '\n') || byte == 0x7F || byte == 0x81 ||
               byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
    });
    const std::size_t at = FindByteOf(line, kUnshown);
    if (at == std::string_view::npos) return std::nullopt;
    static const char* const kHex = "0123456789ABCDEF";
    const auto byte = static_cast<unsigned char>(line[at]);
    const char digits[] = {kHex[byte >> 4], kHex[byte & 15]};
    return Concat({"byte 0x", std::string_view(digits, 2), " is no character the game can show"});
}
