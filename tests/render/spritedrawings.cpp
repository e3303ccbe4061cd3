#include "render/spritedrawings.h"

// Facing 1 (up) to 4 (left).
const std::vector<std::string> bodydrawings = {
    "...........  ...........  ...........  ...........",
    "...........  ...........  ...........  ...........",
    "....YYY....  ....YYY....  ....YYY....  ....YYY....",
    "...YYYYY...  ...YYYYY...  ...YYYYY...  ...YYYYY...",
    "...YYYYY...  ...YYYYk...  ...YkYkY...  ...kYYYY...",
    "...YYYYY...  ...YYYYY...  ...YYYYY...  ...YYYYY...",
    "...YYYYY...  ...YYYkk...  ...YkkkY...  ...kkYYY...",
    "...YYYYY...  ...YYYYY...  ...YYYYY...  ...YYYYY...",
    "....YYY....  ....YYY....  ....YYY....  ....YYY....",
    "...........  ...........  ...........  ...........",
    "...........  ...........  ...........  ...........",
};

// Rows 1 … 6 of the cell, by grade; the other rows stay untouched.
const std::vector<std::string> helmetdrawings[4] = {
    {
        "...........  ...........  ...........  ...........",
        "...CCCCC...  ....CCCC...  ...CCCCC...  ...CCCC....",
        "...CCCCC...  ...CCCCC...  ...CCCCC...  ...CCCCC...",
        "...........  ...........  ...........  ...........",
        "...........  ...........  ...........  ...........",
        "...........  ...........  ...........  ...........",
    },
    {
        "....CCC....  ....CCC....  ....CCC....  ....CCC....",
        "...CCCCC...  ...CCCCC...  ...CCCCC...  ...CCCCC...",
        "...CCCCC...  ...CCCCC...  ...CCCCC...  ...CCCCC...",
        "...........  ...........  ...........  ...........",
        "...........  ...........  ...........  ...........",
        "...........  ...........  ...........  ...........",
    },
    {
        "....CCC....  ....CCC....  ....CCC....  ....CCC....",
        "...CCCCC...  ...CCCCC...  ...CCCCC...  ...CCCCC...",
        "...CCCCC...  ...CCCCC...  ...CCCCC...  ...CCCCC...",
        "...CCCCC...  ...CCC.....  ...C...C...  .....CCC...",
        "...........  ...........  ...........  ...........",
        "...........  ...........  ...........  ...........",
    },
    {
        "....CCC....  ....CCC....  ....CCC....  ....CCC....",
        "...CCCCC...  ...CCCCC...  ...CCCCC...  ...CCCCC...",
        "...CCCCC...  ...CCkkk...  ...kkkkk...  ...kkkCC...",
        "...CCCCC...  ...CCCkk...  ...CkkkC...  ...kkCCC...",
        "...CCCCC...  ...CCCCC...  ...CCCCC...  ...CCCCC...",
        "...........  ......CC...  ....CCC....  ...CC......",
    },
};

// Rows 8 … 10 of the cell; the rows above stay untouched.
const std::vector<std::string> splashdrawing = {
    "...RRRRRR..",
    ".R..RRR..R.",
    "........R..",
};
