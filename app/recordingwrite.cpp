// Writing a recording (app/recording.h): the one writer of the recordings a
// player keeps and of the golden games' headers.
#include "app/recording.h"

namespace {

constexpr char hexdigits[] = "0123456789abcdef";

// A field's text on one line: a backslash and the control characters as
// \xNN, everything else as it is.
std::string escaped(const std::string &text) {
    // A line break (0x0a) comes out as \x0a. Spaces and UTF-8 bytes pass unchanged, and escaping
    // the backslash too keeps a typed \x0a, written \x5cx0a, distinct from a real line break.
    std::string out;
    for (const char c : text) {
        // Where char is signed, a byte from 0x80 up would be negative, pass the test below 0x20
        // and index hexdigits wrongly.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f || c == '\\') {
            out += "\\x";
            out += hexdigits[byte >> 4];
            out += hexdigits[byte & 0xf];
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

std::string recordingversionline() {
    return "quorvex recording 1";
}

std::string recordingseedline(std::uint64_t seed) {
    return "seed " + std::to_string(seed);
}

std::string recordingsettingline(const std::string &name, const std::string &text) {
    return name + ' ' + escaped(text);
}

std::string keyname(const recordedkey &key) {
    if (key.edit && key.cut == wholetext) return "edit `" + escaped(key.key) + '`';
    if (key.edit)
        return "change `" + escaped(key.key) + "` at " + std::to_string(key.at) + " for " +
               std::to_string(key.cut);
    if (key.key == "\b") return "backspace";
    if (key.key == " ") return "space";
    return key.key;
}

std::string recordingkeyline(const recordedkey &key) {
    const std::string hash = hashtext(key.picture, key.shorthash);
    if (key.edit && key.cut == wholetext) return "edit " + escaped(key.key) + ' ' + hash;
    if (key.edit)
        return "change " + std::to_string(key.at) + ' ' + std::to_string(key.cut) + ' ' +
               escaped(key.key) + ' ' + hash;
    // An ordinary key is written through keyname, so a space or backspace becomes a word and can't
    // be lost among the separating blanks.
    return "key " + keyname(key) + ' ' + hash;
}

std::vector<std::string> recordinglines(const recording &game) {
    std::vector<std::string> lines{recordingversionline()};
    lines.insert(lines.end(), game.notes.begin(), game.notes.end());
    lines.push_back(recordingseedline(game.seed));
    lines.push_back(recordingsettingline("screensize", game.screensize));
    lines.push_back(recordingsettingline("level", game.level));
    lines.push_back(recordingsettingline("actors", game.actors));
    lines.push_back(recordingsettingline("walls", game.walls));
    for (const recordedkey &key : game.keys)
        lines.push_back(recordingkeyline(key));
    return lines;
}

std::string editedtext(const std::string &text, const recordedkey &edit) {
    // wholetext is a marker, not a length, so it is dealt with before the range check.
    if (edit.cut == wholetext) return edit.key;
    // Testing `at` first keeps the subtraction from wrapping below zero. With "abc", at 2 and cut
    // 2, 2 exceeds 3 - 2 and the text stays as it was; at 3 with cut 0 appends.
    if (edit.at > text.size() || edit.cut > text.size() - edit.at) return text;
    std::string edited = text;
    return edited.replace(edit.at, edit.cut, edit.key);
}

std::uint64_t framehash(const std::uint32_t *pixels, std::size_t count, std::uint64_t hash) {
    for (std::size_t i = 0; i < count; ++i)
        for (int shift = 0; shift < 32; shift += 8) {
            // The FNV-1a step, low byte of the pixel first. Taking bytes by shift rather than from
            // memory gives the same hash on any byte order, and passing an earlier result as
            // `hash` continues it over more pixels.
            hash ^= (pixels[i] >> shift) & 0xffu;
            hash *= 0x100000001b3ULL;
        }
    return hash;
}

std::string hashtext(std::uint64_t hash, bool shorthash) {
    const int digits = shorthash ? 8 : 16;
    std::string text(static_cast<std::size_t>(digits), '0');
    // Filled from the right, so leading zeros stay: 0x1f in short form is 0000001f. The short form
    // keeps just the low 32 bits.
    for (int i = digits - 1; i >= 0; --i, hash >>= 4)
        text[static_cast<std::size_t>(i)] = hexdigits[hash & 0xf];
    return text;
}

bool samepicture(const recordedkey &key, std::uint64_t picture) {
    // Only the played picture is cut to 32 bits, so a short key's own `picture` must already fit
    // in them to match.
    return key.shorthash ? (picture & 0xffffffffULL) == key.picture : picture == key.picture;
}
