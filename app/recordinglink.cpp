// A recorded game as a link (app/recordinglink.h).
#include "app/recordinglink.h"

namespace {

// Turns a recording into a base64url payload and back. Going out, the version, seed, settings and
// keys are appended to one byte string, which is encoded at the end. Coming back, the payload is
// decoded to bytes, a cursor takes them in that same order, and each piece is spelled out as a
// line of recording text for readrecording to judge. Writer and reader share only the byte order,
// so a change to one needs the same change in the other.
constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
// The number that both the writer puts first and the reader demands; a payload starting with any
// other is refused.
constexpr unsigned char linkversion = 1;
// Kinds of key that share their byte with visible characters and the UTF-8 lengths 1 to 4, so they
// must stay outside both ranges.
constexpr unsigned char backspacebyte = 0x08, editbyte = 5, changebyte = 6;

// The loop body runs at least once, so zero still takes one byte. 300 becomes 0xac 0x02: its low
// seven bits, 0x2c, with the more-flag, then the remaining 2.
void putnumber(std::string &bytes, std::uint64_t number) {
    do {
        const auto low = static_cast<unsigned char>(number & 0x7fu);
        number >>= 7;
        bytes += static_cast<char>(number != 0 ? low | 0x80u : low);
    } while (number != 0);
}

void puttext(std::string &bytes, const std::string &text) {
    putnumber(bytes, text.size());
    bytes += text;
}

std::string base64url(const std::string &bytes) {
    std::string out;
    std::uint32_t bits = 0;
    int held = 0;
    for (const char c : bytes) {
        bits = bits << 8 | static_cast<unsigned char>(c);
        // Older bits run off the top of `bits` harmlessly, since fewer than 14 are ever wanted.
        for (held += 8; held >= 6; held -= 6)
            out += alphabet[(bits >> (held - 6)) & 0x3fu];
    }
    // The two or four bits left over are filled up with zeros on the right: the single byte 0x01
    // becomes "AQ".
    if (held > 0) out += alphabet[(bits << (6 - held)) & 0x3fu];
    return out;
}

// The bytes of a payload; false, with `error` set, on a character no link
// holds.
bool unbase64url(const std::string &text, std::string &bytes, std::string &error) {
    std::uint32_t bits = 0;
    int held = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The search covers 64 characters, which leaves out the array's closing zero.
        const char *at = c == '\0' ? nullptr : std::char_traits<char>::find(alphabet, 64, c);
        if (at == nullptr) {
            error = "the link is damaged: character " + std::to_string(i + 1) +
                    " is none that a game's link holds";
            return false;
        }
        bits = bits << 6 | static_cast<std::uint32_t>(at - alphabet);
        held += 6;
        if (held >= 8) {
            held -= 8;
            bytes += static_cast<char>((bits >> held) & 0xffu);
        }
    }
    // Up to seven bits may still be held here; they are the encoder's filling and make no byte.
    return true;
}

// Reads the payload's bytes in order; each read is false once they run out.
class Bytes {
  public:
    // Keeps a reference, so the string must outlive this object.
    explicit Bytes(const std::string &bytes) : bytes_(bytes) {}
    bool byte(unsigned char &out) {
        if (at_ >= bytes_.size()) return false;
        out = static_cast<unsigned char>(bytes_[at_++]);
        return true;
    }
    bool number(std::uint64_t &out) {
        out = 0;
        unsigned char b = 0x80;
        for (int shift = 0; b & 0x80u; shift += 7) {
            // Ten bytes at most, shifts 0 to 63, which is what a 64-bit number can need.
            if (shift > 63 || !byte(b)) return false;
            out |= static_cast<std::uint64_t>(b & 0x7fu) << shift;
        }
        return true;
    }
    // A place in the command field's text, as far as a recording writes one.
    bool place(std::size_t &out) {
        std::uint64_t number = 0;
        // The same nine digits that readplace accepts in a change line.
        if (!this->number(number) || number > 999'999'999) return false;
        out = static_cast<std::size_t>(number);
        return true;
    }
    bool text(std::string &out, std::uint64_t length) {
        // Compares with what remains instead of adding to at_, so a huge length from the link
        // cannot overflow.
        if (length > bytes_.size() - at_) return false;
        out = bytes_.substr(at_, length);
        at_ += length;
        return true;
    }
    bool text(std::string &out) {
        std::uint64_t length = 0;
        return number(length) && text(out, length);
    }

  private:
    const std::string &bytes_;
    std::size_t at_ = 0;
};

// The text of the key-th key of the link's (1 for the first); empty, with
// `error` set, when the bytes run out or hold no key of the game.
std::string keyline(Bytes &in, unsigned char kind, std::size_t number, std::string &error) {
    // `error` must be empty on entry, because the result at the end depends on it.
    recordedkey key;
    key.shorthash = true;
    bool read = true;
    if (kind == backspacebyte)
        key.key = "\b";
    else if (kind == editbyte)
        key.edit = true, read = in.text(key.key);
    else if (kind == changebyte)
        key.edit = true, read = in.place(key.at) && in.place(key.cut) && in.text(key.key);
    else if (kind >= 1 && kind <= 4)
        read = in.text(key.key, kind);
    else
        key.key = std::string(1, static_cast<char>(kind));
    // Starts only if the key itself was read whole; the hash is rebuilt low byte first into the
    // lower 32 bits.
    for (int i = 0; i < 4 && read; ++i) {
        unsigned char b = 0;
        read = in.byte(b);
        key.picture |= static_cast<std::uint64_t>(b) << (8 * i);
    }
    if (!read)
        error = "the link is damaged: it is cut short in key " + std::to_string(number);
    else if (!key.edit && key.key != "\b" && key.key != " " && !onekey(key.key))
        error =
            "the link is damaged: its key " + std::to_string(number) + " is not a key of the game";
    return error.empty() ? recordingkeyline(key) : std::string();
}

} // namespace

std::string recordinglink(const recording &game) {
    std::string bytes(1, static_cast<char>(linkversion));
    putnumber(bytes, game.seed);
    for (const std::string *setting : {&game.screensize, &game.level, &game.actors, &game.walls})
        puttext(bytes, *setting);
    for (const recordedkey &key : game.keys) {
        const auto first = key.key.empty() ? 0u : static_cast<unsigned char>(key.key[0]);
        // Tested before other edits because wholetext is a marker, not a count to be written as a
        // change's cut.
        if (key.edit && key.cut == wholetext) {
            bytes += static_cast<char>(editbyte);
            puttext(bytes, key.key);
        } else if (key.edit) {
            bytes += static_cast<char>(changebyte);
            putnumber(bytes, key.at);
            putnumber(bytes, key.cut);
            puttext(bytes, key.key);
        } else if (key.key == "\b") {
            bytes += static_cast<char>(backspacebyte);
        } else if (key.key.size() == 1 && first >= 0x20 && first < 0x7f) {
            bytes += key.key;
        } else {
            // Here the byte is the character's UTF-8 length, so "é" is written as 2 and then its
            // two bytes.
            bytes += static_cast<char>(key.key.size());
            bytes += key.key;
        }
        for (int i = 0; i < 4; ++i)
            bytes += static_cast<char>((key.picture >> (8 * i)) & 0xffu);
    }
    return base64url(bytes);
}

recording readrecordinglink(const std::string &payload, std::string &error) {
    error.clear();
    if (payload.empty()) {
        error = "the link holds no game";
        return {};
    }
    // A file's limit, in the characters that carry it.
    if (payload.size() > recordingsizelimit) {
        error = "the link is longer than " + std::to_string(recordingsizelimit >> 20) +
                " MiB, far more than any game's";
        return {};
    }
    std::string bytes;
    if (!unbase64url(payload, bytes, error)) return {};
    Bytes in(bytes);
    unsigned char version = 0;
    in.byte(version);
    // `version` stays 0 when the payload decodes to no byte, as a single character does, so that
    // case is refused here too.
    if (version != linkversion) {
        error = "the link is of version " + std::to_string(version) +
                ", which this game does not read (it reads " + std::to_string(linkversion) + ")";
        return {};
    }
    const std::string cut = "the link is damaged: it is cut short before its keys";
    std::uint64_t seed = 0;
    std::string text = recordingversionline() + '\n';
    if (!in.number(seed)) {
        error = cut;
        return {};
    }
    text += recordingseedline(seed) + '\n';
    for (const char *name : {"screensize", "level", "actors", "walls"}) {
        std::string setting;
        if (!in.text(setting)) {
            error = cut;
            return {};
        }
        text += recordingsettingline(name, setting) + '\n';
    }
    std::size_t number = 0;
    // No key count is stored: bytes running out where a key would start are the normal end, while
    // inside a key they are keyline's error.
    for (unsigned char kind = 0; in.byte(kind);) {
        const std::string line = keyline(in, kind, ++number, error);
        if (!error.empty()) return {};
        text += line + '\n';
    }
    return readrecording(text, error);
}
