#pragma once
// The desktop's real message boxes, each moved beside the program's picture
// as it first shows.
#include "platform/messages.h"

#include <windows.h>

namespace win32 {

class ModalBoxes : public MessageSink {
  public:
    ModalBoxes() = default;
    ModalBoxes(const ModalBoxes &) = delete;
    ModalBoxes &operator=(const ModalBoxes &) = delete;
    void show(messagekind kind, const std::string &caption, const std::string &text) override;

  private:
    static LRESULT CALLBACK placing(int code, WPARAM window, LPARAM detail);
    HHOOK placinghook_ = nullptr; // while a box is about to show
};

} // namespace win32
