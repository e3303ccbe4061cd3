// Reading a recording (app/recording.h): the one reader of the recordings a
// player opens and of the golden games' headers. It trusts nothing in the
// file: each fault is named in one line, with the line it is on.
#include "app/recording.h"
#include "app/seedchoice.h"

#include "platform/files.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

// The length of the UTF-8 character at text[at], or 0 when the bytes there
// are no character of UTF-8 (a stray byte, an overlong form, a surrogate,
// beyond U+10FFFF, cut short).
std::size_t utf8length(const std::string &text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    std::uint32_t point = 0, least = 0;
    if (lead < 0x80) return 1;
    if (lead >= 0xc2 && lead <= 0xdf)
        length = 2, point = lead & 0x1fu, least = 0x80;
    else if (lead >= 0xe0 && lead <= 0xef)
        length = 3, point = lead & 0x0fu, least = 0x800;
    else if (lead >= 0xf0 && lead <= 0xf4)
        length = 4, point = lead & 0x07u, least = 0x10000;
    else
        return 0;
    if (text.size() - at < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0u) != 0x80) return 0;
        point = (point << 6) | (byte(i) & 0x3fu);
    }
    if (point < least || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff)) return 0;
    return length;
}

// Why the bytes are no text a recording can be, or empty: a zero byte or
// another control character than the line breaks (LF, or CR LF) and tabs,
// or no UTF-8.
std::string nottext(const std::string &text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto c = static_cast<unsigned char>(text[at]);
        const bool linebreak = c == '\n' || (c == '\r' && text.compare(at + 1, 1, "\n") == 0);
        if ((c < 0x20 && !linebreak && c != '\t') || c == 0x7f)
            return "byte " + std::to_string(at + 1) + " is a control character: this is no text";
        const std::size_t length = utf8length(text, at);
        if (length == 0) return "byte " + std::to_string(at + 1) + " is not UTF-8 text";
        at += length;
    }
    return {};
}

int hexvalue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A setting's text from its line's value, \xNN undone; false on a
// backslash that starts no \xNN of a control character or a backslash
// (the only ones written: the rest of the text is UTF-8 as it stands).
bool unescape(const std::string &value, std::string &text) {
    text.clear();
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\') {
            text += value[i];
            continue;
        }
        if (i + 3 >= value.size() || value[i + 1] != 'x') return false;
        const int high = hexvalue(value[i + 2]), low = hexvalue(value[i + 3]);
        const int byte = high * 16 + low;
        if (high < 0 || low < 0 || (byte >= 0x20 && byte != 0x7f && byte != '\\')) return false;
        text += static_cast<char>(byte);
        i += 3;
    }
    return true;
}

} // namespace

bool onekey(const std::string &text) {
    const auto first = text.empty() ? 0 : static_cast<unsigned char>(text[0]);
    return first > 0x20 && first != 0x7f && utf8length(text, 0) == text.size();
}

namespace {

// A key from its name: one visible character, `space` or `backspace`.
bool readkey(const std::string &name, std::string &key) {
    if (name == "backspace")
        key = "\b";
    else if (name == "space")
        key = " ";
    else if (onekey(name))
        key = name;
    else
        return false;
    return true;
}

bool readhash(const std::string &text, std::uint64_t &hash, bool &shorthash) {
    shorthash = text.size() == 8;
    if (text.size() != 16 && !shorthash) return false;
    hash = 0;
    for (const char c : text) {
        const int digit = hexvalue(c);
        if (digit < 0) return false;
        hash = hash << 4 | static_cast<std::uint64_t>(digit);
    }
    return true;
}

// A change's start and length, each a whole number of at most nine digits
// followed by a space, taken from the front of `rest`.
bool readplace(std::string &rest, std::size_t &at, std::size_t &cut) {
    for (std::size_t *number : {&at, &cut}) {
        const std::size_t space = rest.find(' ');
        if (space == 0 || space > 9 || rest.find_first_not_of("0123456789") != space) return false;
        *number = 0;
        for (std::size_t i = 0; i < space; ++i)
            *number = *number * 10 + static_cast<std::size_t>(rest[i] - '0');
        rest.erase(0, space + 1);
    }
    return true;
}

void trimend(std::string &line) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
        line.pop_back();
}

class Reader {
  public:
    recording read(const std::string &text, std::string &error);

  private:
    // Reads one line; false with error_ set on a fault.
    bool line(std::string text);
    bool fail(const std::string &what) {
        error_ = "line " + std::to_string(number_) + ": " + what;
        return false;
    }

    recording game_;
    std::string error_;
    std::size_t number_ = 0;
    // Which of seed, screensize, level, actors, walls have been read.
    bool seen_[5] = {};
};

constexpr const char *headernames[5] = {"seed", "screensize", "level", "actors", "walls"};

recording Reader::read(const std::string &text, std::string &error) {
    error.clear();
    if (text.empty()) {
        error = "the file is empty";
        return {};
    }
    if (text.size() > recordingsizelimit) {
        error = "the file is larger than " + std::to_string(recordingsizelimit >> 20) +
                " MiB, far more than any recording";
        return {};
    }
    if (const std::string fault = nottext(text); !fault.empty()) {
        error = fault;
        return {};
    }
    // A byte-order mark, as some editors write before UTF-8, is no part of
    // the first line.
    const std::size_t bom = text.rfind("\xef\xbb\xbf", 0) == 0 ? 3 : 0;
    for (std::size_t start = bom; start < text.size();) {
        ++number_;
        // The last line may lack its line break, as an editor leaves it.
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::size_t length = end - start;
        if (length >= recordinglinelimit) {
            fail("the line is " + std::to_string(length) + " bytes long, too long for a recording");
            break;
        }
        std::string current = text.substr(start, length);
        if (!current.empty() && current.back() == '\r') current.pop_back();
        if (number_ == 1) {
            trimend(current);
            if (current.rfind("quorvex recording ", 0) != 0) {
                fail("this is no Quorvex recording: it does not begin with `" +
                     recordingversionline() + "`");
                break;
            }
            if (current != recordingversionline()) {
                fail("version `" + current.substr(18) + "` is not one this game reads (it reads " +
                     recordingversionline().substr(18) + ")");
                break;
            }
        } else if (current.rfind("---", 0) == 0) {
            break;
        } else if (!line(current)) {
            break;
        }
        start = end + 1;
    }
    for (int i = 0; i < 5 && error_.empty(); ++i)
        if (!seen_[i])
            error_ =
                std::string("the recording is cut short: it has no ") + headernames[i] + " line";
    error = error_;
    return error.empty() ? game_ : recording{};
}

bool Reader::line(std::string text) {
    const std::string name = text.substr(0, text.find(' '));
    // Spaces an editor left at a line's end are no part of it; a setting's
    // value alone is the field's text as typed, spaces and all.
    if (std::find(std::begin(headernames) + 1, std::end(headernames), name) ==
        std::end(headernames))
        trimend(text);
    if (text.empty()) return true;
    if (text[0] == '#') {
        game_.notes.push_back(text);
        return true;
    }
    const std::size_t space = text.find(' ');
    const std::string value = space == std::string::npos ? "" : text.substr(space + 1);
    if (name == "key" || name == "edit" || name == "change") {
        for (int i = 0; i < 5; ++i)
            if (!seen_[i]) return fail(std::string("a key before the ") + headernames[i] + " line");
        recordedkey key;
        key.edit = name != "key";
        std::string rest = value;
        if (name == "change" && !readplace(rest, key.at, key.cut))
            return fail("the change `" + value +
                        "` does not begin with where it starts and how much it took away (two "
                        "whole numbers)");
        const std::size_t gap = rest.rfind(' ');
        if (gap == std::string::npos)
            return fail("the " + name + " line `" + value + "` has no picture's hash after it");
        const std::string keytext = rest.substr(0, gap);
        if (key.edit && !unescape(keytext, key.key))
            return fail("the " + name + " `" + keytext +
                        "` has a backslash that starts no \\xNN of a control character or a "
                        "backslash");
        if (!key.edit && !readkey(keytext, key.key))
            return fail("`" + keytext +
                        "` is not a key of the game (one character, space or backspace)");
        if (!readhash(rest.substr(gap + 1), key.picture, key.shorthash))
            return fail("`" + rest.substr(gap + 1) +
                        "` is not a picture's hash (16 hexadecimal digits, or 8)");
        game_.keys.push_back(key);
        return true;
    }
    std::string *settings[5] = {nullptr, &game_.screensize, &game_.level, &game_.actors,
                                &game_.walls};
    for (int i = 0; i < 5; ++i) {
        if (name != headernames[i]) continue;
        if (seen_[i]) return fail("a second " + name + " line");
        if (!game_.keys.empty()) return fail("the " + name + " line comes after the keys");
        seen_[i] = true;
        if (i == 0) {
            const auto seed = value.empty() ? std::nullopt : readseed(value.c_str()).seed;
            if (!seed)
                return fail("the seed `" + value +
                            "` is not a whole number 0 ... 18446744073709551615");
            game_.seed = *seed;
        } else if (!unescape(value, *settings[i])) {
            return fail(
                "the " + name + " `" + value +
                "` has a backslash that starts no \\xNN of a control character or a backslash");
        }
        return true;
    }
    return fail("`" + name + "` is no line of a recording");
}

} // namespace

recording readrecording(const std::string &text, std::string &error) {
    return Reader().read(text, error);
}

recording readrecordingfile(const std::string &path, std::string &error) {
    if (isfolder(path)) {
        error = "is a folder, not a recording";
        return {};
    }
    std::FILE *file = openfile(path, "rb");
    if (file == nullptr) {
        error = "cannot be opened (it is missing, or not to be read)";
        return {};
    }
    std::string text(recordingsizelimit + 1, '\0');
    text.resize(std::fread(text.data(), 1, text.size(), file));
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        error = "cannot be read";
        return {};
    }
    return readrecording(text, error);
}
