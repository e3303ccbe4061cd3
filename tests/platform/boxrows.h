#pragma once
// The cases of the box-placement rule (platform/backend/boxrule.h), shared by its
// check on every desktop and by the Qt backend's rectangles: each box, the
// picture it announces and the screen, as left, top, width and height.
#include <ostream>
#include <vector>

struct boxarea {
    int left = 0, top = 0, width = 0, height = 0;
};

struct boxspot {
    int left = 0, top = 0;
};

struct PlaceRow {
    const char *name;
    boxarea box, picture, screen;
    boxspot expected; // where the box's top-left corner goes
};

inline void PrintTo(const PlaceRow &row, std::ostream *out) {
    *out << row.name;
}

inline const std::vector<PlaceRow> &placerows() {
    static const boxarea desktop{0, 0, 1280, 1024};
    static const boxarea small{0, 0, 800, 600};
    static const boxarea view{51, 51, 671, 671}; // the default mission's view at 50, 50
    static const boxarea nopicture{};
    static const std::vector<PlaceRow> rows{
        {"right of the picture", {300, 400, 217, 72}, view, desktop, {730, 51}},
        {"left when the right has no room",
         {0, 0, 200, 72},
         {600, 100, 600, 300},
         desktop,
         {392, 100}},
        {"right just fits", {0, 0, 200, 72}, {600, 100, 472, 300}, desktop, {1080, 100}},
        {"no room beside stays as proposed", {300, 400, 217, 72}, view, small, {300, 400}},
        {"no room beside kept on the screen", {700, 580, 217, 72}, view, small, {583, 528}},
        {"low picture keeps the box on the screen",
         {0, 0, 200, 72},
         {10, 550, 100, 100},
         small,
         {118, 528}},
        {"no picture only kept on the screen", {-50, -20, 217, 72}, nopicture, desktop, {0, 0}},
        {"larger than the screen from its top left",
         {100, 100, 900, 700},
         nopicture,
         small,
         {0, 0}},
        {"second screen", {0, 0, 217, 72}, {1300, 20, 300, 300}, {1280, 0, 1024, 768}, {1608, 20}},
    };
    return rows;
}
