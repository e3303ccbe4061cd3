#pragma once
// A recorded game: the seed the run used, the four settings as typed and the
// keys in the order they reached the command field, each with a hash of the
// view's picture after it. The recordings a player keeps and shares (.qvx)
// and the golden games' headers are this one text, read and written here:
//
//   quorvex recording 1
//   # lines starting with '#' are notes
//   seed 2
//   screensize 15
//   level 22
//   actors 7
//   walls 20
//   key w 400ad1dd2d37d37c
//   key backspace 400ad1dd2d37d37c
//
// UTF-8 text, one "name value" line each, the version line first. A
// setting's value is its field's text, with a backslash and the control
// characters written \xNN. A key is one character (a letter, a digit, any
// visible character), `space` or `backspace`; its hash is the view's
// picture after the game handled it, 16 hexadecimal digits (framehash). A
// change of the command field that is neither a character typed at its end
// nor Backspace (a character typed before others, Delete, a paste, an input
// method's text) is a `change` line: the byte of the field's text where it
// starts, how many bytes of the text it took away, the text it put there
// (written as a setting's), then the hash; so a line holds what changed,
// not the whole field:
//
//   change 0 1 w 9d3cf0b1e2a4c5d6
//
// An `edit` line, as earlier games wrote such a change, holds the text the
// field was left with, whole:
//
//   edit wq 9d3cf0b1e2a4c5d6
//
// A key's hash may be 8 hexadecimal digits, the low half of the picture's
// hash alone, as a game's link carries it (app/recordinglink.h). A
// line starting with "---" ends the recording: what follows (a golden
// game's transcript) is not the recording's.
#include <cstdint>
#include <string>
#include <vector>

// An edit that leaves the field's whole text (an `edit` line).
constexpr std::size_t wholetext = static_cast<std::size_t>(-1);

// One key as it reached the field: the UTF-8 of the one character it typed,
// or "\b" for Backspace; for an edit, the text it put into the field, in
// place of `cut` bytes from byte `at` on (or of the whole text).
struct recordedkey {
    std::string key;
    std::uint64_t picture = 0; // framehash of the view after the key
    bool edit = false;
    bool shorthash = false; // only the picture's low 32 bits are kept
    std::size_t at = 0, cut = wholetext;
};

// The text an edit leaves in a field that held `text`; `text` as it was
// when the edit does not fit it (a recording the game no longer plays, whose
// picture then parts from the recorded one).
std::string editedtext(const std::string &text, const recordedkey &edit);

struct recording {
    std::vector<std::string> notes; // the '#' lines, as written
    std::uint64_t seed = 0;
    std::string screensize, level, actors, walls;
    std::vector<recordedkey> keys;
};

// The limits a reader holds a file to, so that no file makes it hang or
// run out of memory: a line of this many bytes or more, or a file of more
// bytes, is refused. The writer keeps within them: a recording that would
// pass them stops there (app/recorder.h), so that every file the game writes
// is one it reads.
constexpr std::size_t recordinglinelimit = 200'000;
constexpr std::size_t recordingsizelimit = 8u << 20;

// Reads a recording from its text; on a fault, `error` says in one line what
// is wrong and where ("line 7: ..."), and the recording is not to be used.
recording readrecording(const std::string &text, std::string &error);

// Reads the file at `path` (its first recordingsizelimit + 1 bytes at most);
// `error` as above, or why the file could not be read.
recording readrecordingfile(const std::string &path, std::string &error);

// The lines of a recording, as the reader reads them: the version line,
// the notes, the seed and settings, then the keys.
std::vector<std::string> recordinglines(const recording &game);

// The same, one kind of line at a time, for a recording written as the game
// goes. Each is a whole line without its line break.
std::string recordingversionline();
std::string recordingseedline(std::uint64_t seed);
// name: screensize, level, actors or walls; text: the field's text.
std::string recordingsettingline(const std::string &name, const std::string &text);
std::string recordingkeyline(const recordedkey &key);

// A key as a recording spells it: the character, `space` or `backspace`;
// an edit as "edit `TEXT`", a change as "change `TEXT` at AT for CUT".
std::string keyname(const recordedkey &key);

// Whether the text is one character of UTF-8 that a key line can hold: no
// control character, no tab.
bool onekey(const std::string &text);

// FNV-1a (64-bit) over pixel words, each taken low byte first; `hash` is
// the hash of the words before them, so a picture is hashed a row at a time.
constexpr std::uint64_t emptyframehash = 0xcbf29ce484222325ULL;
std::uint64_t framehash(const std::uint32_t *pixels, std::size_t count,
                        std::uint64_t hash = emptyframehash);

// The hash as a recording writes it: 16 lower-case hexadecimal digits, or
// the low 8 for a short hash.
std::string hashtext(std::uint64_t hash, bool shorthash = false);
// Whether the picture after a key is the recorded one, as far as its hash
// keeps it.
bool samepicture(const recordedkey &key, std::uint64_t picture);
