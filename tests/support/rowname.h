#pragma once
// Table rows are named in plain lower-case words, as a reader would say them
// ("view size 0", "W into a wall"; command letters as typed). A parameterised
// test is listed under its row's name with underscores for the spaces.
#include <string>

struct namedbyrow {
    template <class Info> std::string operator()(const Info &info) const {
        std::string name = info.param.name;
        for (char &c : name)
            if (c == ' ') c = '_';
        return name;
    }
};
