/*
 * Strips a caption in one pass, looking one character ahead: "&&" uses up both characters and
 * leaves the mark unspent, so "&A&B" gives "A&B".
 */
#include "platform/keymark.h"

std::string unmarked(const std::string &text) {
    std::string name;
    bool marked = false;
    for (std::string::size_type at = 0; at < text.size(); ++at) {
        if (text[at] == '&' && at + 1 < text.size()) {
            if (text[at + 1] == '&') {
                name += '&';
                ++at;
                continue;
            }
            if (!marked) {
                marked = true;
                continue;
            }
        }
        name += text[at];
    }
    return name;
}
