#pragma once
// The designer's drawings of the actor sprites, one character a pixel of an
// 11 × 11 cell: '.' untouched, Y yellow, k black, C the helmet colour, R red.
// Drawings of the four facings lie side by side (see facingdrawing).
#include <string>
#include <vector>

// The body with its face; all 11 rows.
extern const std::vector<std::string> bodydrawings;
// The helmet by grade 1 … 4; rows 1 … 6.
extern const std::vector<std::string> helmetdrawings[4];
// The splash; rows 8 … 10.
extern const std::vector<std::string> splashdrawing;
