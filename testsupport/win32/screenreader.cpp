/*
 * Reads what a window tells assistive software and sets it beside what the system's standard
 * object tells for the same window. A control is turned into its window handle, then read alone or
 * together with everything nested in it. Each reading starts from the defaults of screenreading
 * and is filled in as calls succeed, so a failed call shows up as a default or a marker value and
 * not as an error.
 */
#include "testsupport/win32/screenreader.h"

#include "platform/win32/wintext.h"
#include "testsupport/win32/testaccess.h"

using win32::narrow;
using win32::windowtext;

#include <oleacc.h>
#include <windows.h>

namespace {

// Gives 0 when the call fails and also when the role comes back as something other than a number,
// since the interface allows a text there.
long roleof(IAccessible &object) {
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    VARIANT role{};
    if (FAILED(object.get_accRole(self, &role)) || role.vt != VT_I4) return 0;
    return role.lVal;
}

// One of the object's texts (its name, its description), empty when it has
// none.
std::string textof(IAccessible &object,
                   HRESULT (STDMETHODCALLTYPE IAccessible::*asked)(VARIANT, BSTR *)) {
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    std::string read;
    // Compared with S_OK and not through SUCCEEDED, because S_FALSE also counts as success but
    // means there is no such text.
    if ((object.*asked)(self, &text) == S_OK && text != nullptr)
        read = narrow(std::wstring(text, SysStringLen(text)));
    SysFreeString(text);
    return read;
}

// The children as a reader walks them (AccessibleChildren); -1 if it cannot.
long childcount(IAccessible &object) {
    LONG count = 0;
    if (FAILED(object.get_accChildCount(&count)) || count < 0) return -1;
    if (count == 0) return 0;
    std::vector<VARIANT> children(static_cast<std::size_t>(count));
    LONG walked = 0;
    if (FAILED(AccessibleChildren(&object, 0, count, children.data(), &walked))) return -1;
    // Child objects arrive with a reference that clearing gives back. Entries that were not filled
    // are still empty variants, for which clearing does nothing.
    for (VARIANT &child : children)
        VariantClear(&child);
    return walked;
}

screenreading readwindow(HWND window) {
    screenreading read;
    wchar_t windowclass[64] = {};
    GetClassNameW(window, windowclass, 64);
    read.window = narrow(windowclass) + " \"" + narrow(windowtext(window)) + "\"";
    IAccessible *object = nullptr;
    if (SUCCEEDED(AccessibleObjectFromWindow(window, OBJID_CLIENT, __uuidof(IAccessible),
                                             reinterpret_cast<void **>(&object))) &&
        object != nullptr) {
        read.answered = true;
        read.name = textof(*object, &IAccessible::get_accName);
        read.description = textof(*object, &IAccessible::get_accDescription);
        read.role = roleof(*object);
        read.children = childcount(*object);
        HWND told = nullptr;
        read.toldwindow = SUCCEEDED(WindowFromAccessibleObject(object, &told)) && told == window;
        object->Release();
    }
    // Asked for even when the window handed out nothing, so the standard values can still be read.
    IAccessible *standard = nullptr;
    if (SUCCEEDED(CreateStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                            reinterpret_cast<void **>(&standard)))) {
        read.standardrole = roleof(*standard);
        read.standardchildren = childcount(*standard);
        standard->Release();
    }
    return read;
}

void readtree(HWND window, std::vector<screenreading> &read) {
    read.push_back(readwindow(window));
    // Depth first: a window holding A and C, with B inside A, is read as window, A, B, C.
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT))
        readtree(child, read);
}

} // namespace

screenreading readforscreenreader(const TControl &control) {
    return readwindow(controlaccess::window(control));
}

std::vector<screenreading> readwindowtree(const TControl &control) {
    std::vector<screenreading> read;
    readtree(controlaccess::window(control), read);
    return read;
}
