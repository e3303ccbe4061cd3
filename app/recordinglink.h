#pragma once
// A recorded game as a link, quorvex.html#game=PAYLOAD: the same recording
// (app/recording.h) packed into bytes and written in base64url (A-Z a-z 0-9
// - _, no padding), which an address carries as it stands. The bytes:
//
//   1                      the link's version
//   seed                   LEB128 (7 bits a byte, low first, 0x80 = more)
//   4 x (length, text)     the four settings as typed, length in LEB128
//   then each key:
//     one byte             0x21 ... 0x7e: that character; 0x20: space;
//                          0x08: Backspace; 1 ... 4: a character of that
//                          many bytes of UTF-8 follows; 5: an edit, its
//                          text's length (LEB128) and text follow; 6: a
//                          change, where it starts and how many bytes it
//                          took away (LEB128 each), then its text's length
//                          and text
//     4 bytes              the low half of the picture's hash, low first
//
// So a letter takes five bytes, a 300-key game about two thousand
// characters. Notes are not carried. The link is read back into the
// recording's text and that is read by the one reader of recordings, so a
// link holds what a file may hold and is refused where a file would be.
#include "app/recording.h"

#include <string>

// The link's payload (what follows "#game=") for a recording.
std::string recordinglink(const recording &game);

// The recording a payload holds; on a fault `error` says in one line what
// is wrong, as for a file.
recording readrecordinglink(const std::string &payload, std::string &error);
