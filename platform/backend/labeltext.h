#pragma once
// A label's text as the desktop shows it and as a screen reader reads it for
// the control the label names: its first single '&' marks the key that
// reaches the control and is dropped, and "&&" is one '&' shown, as the Qt
// desktop reads a label. For the backends that do not do this themselves.
#include <string>

std::string labelname(const std::string &text);
