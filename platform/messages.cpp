#include "platform/messages.h"

#include "platform/application.h"
#include "platform/modalboxes.h"

namespace {

// The text as a box shows it: a control character (a NUL typed into a
// field, say) would end or garble the line, so each shows as its picture,
// U+2400 … U+241F; line breaks stay.
std::string shown(const std::string &text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x20 && c != '\n') {
            out += "\xe2\x90";
            out += static_cast<char>(0x80 + code);
        } else {
            out += c;
        }
    }
    return out;
}

MessageSink *current = nullptr; // nullptr: the real modal boxes

MessageSink &sink() {
    return current != nullptr ? *current : modalboxes();
}

} // namespace

void ShowMessage(const std::string &text) {
    sink().show(messagekind::message, Application.Title, shown(text));
}

void ShowErrorBox(const std::string &text) {
    sink().show(messagekind::error, Application.Title, shown(text));
}

MessageSink *setmessagesink(MessageSink *sink) {
    MessageSink *previous = current;
    current = sink;
    return previous;
}
