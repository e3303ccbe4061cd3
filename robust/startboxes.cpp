/*
 * Works out which message boxes a mission start should show and compares them with those that
 * came. startboxes builds the expected list from the settings and the free floor; startboxesdiffer
 * sets such a list against the recorded one and words the difference. The floor count comes from
 * floorforactors, which reads the shared levelgrid, so the level must already stand when it is
 * called.
 */
#include "robust/startboxes.h"

#include "testsupport/stagemessages.h"
#include "world/world.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

using box = RecordingMessages::Shown;

const std::string title = "Quorvex";

// The walls text is read in the first of the level's stages.
constexpr std::size_t stagesuntilwalls = 1;

std::string toolittleroom(std::int32_t room) {
    if (room == 0) return "No actor fits on this level.";
    return "Only " + std::to_string(room) + (room == 1 ? " actor fits" : " actors fit") +
           " on this level.";
}

// "expected 2 boxes:" (or "1 box:"), then a line a box: "  1 message 'Quorvex': Random level...".
std::string listed(const char *what, const std::vector<box> &boxes) {
    std::string out = std::string(what) + " " + std::to_string(boxes.size()) +
                      (boxes.size() == 1 ? " box:" : " boxes:");
    for (std::size_t i = 0; i < boxes.size(); ++i)
        out += "\n  " + std::to_string(i + 1) + " " +
               (boxes[i].kind == messagekind::error ? "error" : "message") + " '" +
               boxes[i].caption + "': " + boxes[i].text;
    return out;
}

bool same(const box &a, const box &b) {
    return a.kind == b.kind && a.caption == b.caption && a.text == b.text;
}

} // namespace

bool isnumber(const std::string &text) {
    try {
        (void)std::stoi(text);
        // std::stoi throws on "abc", on empty text and beyond the range of int, but it skips
        // leading blanks and stops at the first odd character: " 5" and "20%" would convert, and
        // the character check turns them away.
        return !text.empty() && text.find_first_not_of("-0123456789") == std::string::npos;
    } catch (...) {
        return false;
    }
}

std::vector<box> startboxes(const missionsettings &settings, std::int32_t room) {
    std::vector<box> boxes;
    const bool wallsread = isnumber(settings.walls);
    for (std::size_t i = 0; i < (wallsread ? stagemessages.size() : stagesuntilwalls); ++i)
        boxes.push_back({messagekind::message, title, stagemessages[i]});
    if (!wallsread) {
        boxes.push_back(
            {messagekind::error, title, "'" + settings.walls + "' is not a valid integer value."});
        return boxes;
    }
    // Exactly as many actors as cells gives no box: with room 13, 13 actors pass and 14 bring
    // "Only 13 actors fit on this level."
    if (std::stoi(settings.actors) > room)
        boxes.push_back({messagekind::message, title, toolittleroom(room)});
    return boxes;
}

std::int32_t floorforactors() {
    std::int32_t room = 0;
    for (std::int32_t x = 1; x < levelsize; ++x)
        for (std::int32_t y = 1; y < levelsize; ++y)
            room += levelgrid[x][y].wall == 0;
    return room;
}

std::string startboxesdiffer(const std::vector<box> &expected, const std::vector<box> &shown) {
    // With both ends given, std::mismatch stops at the end of the shorter list, so a missing or
    // surplus box counts too: 7 expected and the first 6 shown part at index 6, reported as box 7.
    const auto parted =
        std::mismatch(expected.begin(), expected.end(), shown.begin(), shown.end(), same);
    if (parted.first == expected.end() && parted.second == shown.end()) return "";
    return "other boxes than expected, from box " +
           std::to_string(parted.first - expected.begin() + 1) + " on\n" +
           listed("expected", expected) + "\n" + listed("came", shown);
}
