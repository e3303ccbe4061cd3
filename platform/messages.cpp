#include "platform/messages.h"

#include "platform/application.h"
#include "platform/backend/backend.h"
#include "platform/backend/quitkey.h"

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
int boxmilliseconds = 0;        // milliseconds a real box stays open; 0: until closed

// A box through the sink; a real one only until the Quit key is pressed.
void showbox(messagekind kind, const std::string &text) {
    if (current != nullptr)
        current->show(kind, Application.Title, shown(text));
    else if (!leaving())
        modalboxes().show(kind, Application.Title, shown(text));
}

} // namespace

void ShowMessage(const std::string &text) {
    showbox(messagekind::message, text);
}

void ShowErrorBox(const std::string &text) {
    showbox(messagekind::error, text);
}

MessageSink *setmessagesink(MessageSink *sink) {
    MessageSink *previous = current;
    current = sink;
    return previous;
}

void setboxpause(int milliseconds) {
    boxmilliseconds = milliseconds;
}

int boxpause() {
    return boxmilliseconds;
}
