// What a screen reader is told about a control: Windows' own description of
// its window (role, state, place, value, children), with the name the game
// gives it, which Windows cannot know: a field is named by its label
// (TLabel::SetFocusControl), a click-panel by its caption, the view and the
// log by SetAccessibleName. The names are the ones the Qt desktop gives; so
// is the description, where the game gives one (SetAccessibleDescription).
#include "platform/win32/accessibility.h"

#include "platform/win32/controlhandle.h"
#include "platform/win32/controlwindows.h"
#include "platform/win32/wintext.h"

#include <oleacc.h>

namespace win32 {

namespace {

// The name of the control, empty when it has none: the one given, else the
// text of the label that names it, else a window's, panel's or label's own
// text.
std::wstring controlname(const TControlHandle &control) {
    if (!control.accessiblename.empty()) return widen(control.accessiblename);
    if (const TControlHandle *label = handleofwindow(control.label); label != nullptr)
        if (label->as<LabelPart>() != nullptr) return windowtext(label->window);
    if (control.as<FormPart>() != nullptr || control.as<PanelPart>() != nullptr ||
        control.as<LabelPart>() != nullptr)
        return windowtext(control.window);
    return {};
}

bool isself(const VARIANT &child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// Windows' own object for the window, asked everything but the name. It is
// also its own children's enumerator and tells its window, as Windows' own
// object does, so a reader walks the controls as it would without it.
class NamedControl final : public IAccessible, public IOleWindow, public IEnumVARIANT {
  public:
    NamedControl(HWND window, IAccessible *standard) : window_(window), standard_(standard) {}
    NamedControl(const NamedControl &) = delete;
    NamedControl &operator=(const NamedControl &) = delete;

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **object) override {
        if (object == nullptr) return E_POINTER;
        *object = nullptr;
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == __uuidof(IAccessible))
            *object = static_cast<IAccessible *>(this);
        else if (iid == __uuidof(IOleWindow))
            *object = static_cast<IOleWindow *>(this);
        else if (iid == __uuidof(IEnumVARIANT) && children() != nullptr)
            *object = static_cast<IEnumVARIANT *>(this);
        else
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
    ULONG STDMETHODCALLTYPE Release() override {
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0) delete this;
        return left;
    }

    // IAccessible: the name ours, the rest Windows' own.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR *name) override {
        const TControlHandle *control = handleofwindow(window_);
        if (!isself(child) || control == nullptr) return standard_->get_accName(child, name);
        if (name == nullptr) return E_POINTER;
        const std::wstring text = controlname(*control);
        *name = nullptr;
        if (text.empty()) return S_FALSE;
        *name = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
        return *name != nullptr ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch **parent) override {
        return standard_->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG *count) override {
        return standard_->get_accChildCount(count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch **object) override {
        return standard_->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR *value) override {
        return standard_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR *description) override {
        const TControlHandle *control = handleofwindow(window_);
        if (!isself(child) || control == nullptr || control->accessibledescription.empty())
            return standard_->get_accDescription(child, description);
        if (description == nullptr) return E_POINTER;
        const std::wstring text = widen(control->accessibledescription);
        *description = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
        return *description != nullptr ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT *role) override {
        return standard_->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT *state) override {
        return standard_->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR *help) override {
        return standard_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR *file, VARIANT child, LONG *topic) override {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR *shortcut) override {
        return standard_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT *child) override {
        return standard_->get_accFocus(child);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT *children) override {
        return standard_->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR *action) override {
        return standard_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG how, VARIANT child) override {
        return standard_->accSelect(how, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG *left, LONG *top, LONG *width, LONG *height,
                                          VARIANT child) override {
        return standard_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT *end) override {
        return standard_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG left, LONG top, VARIANT *child) override {
        return standard_->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return standard_->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return standard_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return standard_->put_accValue(child, value);
    }

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *count) override {
        return standard_->GetTypeInfoCount(count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo **info) override {
        return standard_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR *names, UINT count, LCID locale,
                                            DISPID *ids) override {
        return standard_->GetIDsOfNames(iid, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID iid, LCID locale, WORD flags,
                                     DISPPARAMS *parameters, VARIANT *result, EXCEPINFO *exception,
                                     UINT *wrongargument) override {
        return standard_->Invoke(member, iid, locale, flags, parameters, result, exception,
                                 wrongargument);
    }

    // IOleWindow
    HRESULT STDMETHODCALLTYPE GetWindow(HWND *window) override {
        if (window == nullptr) return E_POINTER;
        *window = window_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    // IEnumVARIANT, over the children as Windows' own object lists them.
    HRESULT STDMETHODCALLTYPE Next(ULONG count, VARIANT *items, ULONG *fetched) override {
        return children()->Next(count, items, fetched);
    }
    HRESULT STDMETHODCALLTYPE Skip(ULONG count) override { return children()->Skip(count); }
    HRESULT STDMETHODCALLTYPE Reset() override { return children()->Reset(); }
    HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT **copy) override {
        return children()->Clone(copy);
    }

  private:
    ~NamedControl() {
        if (children_ != nullptr) children_->Release();
        standard_->Release();
    }

    // Windows' own enumerator, asked for once; nullptr when it has none.
    IEnumVARIANT *children() {
        if (children_ == nullptr)
            standard_->QueryInterface(__uuidof(IEnumVARIANT),
                                      reinterpret_cast<void **>(&children_));
        return children_;
    }

    LONG references_ = 1;
    HWND window_;
    IAccessible *standard_; // owned
    IEnumVARIANT *children_ = nullptr;
};

} // namespace

LRESULT describecontrol(HWND window, WPARAM wparam, LPARAM lparam) {
    // The object asked for comes as a 32-bit number in the low half.
    if (static_cast<LONG>(static_cast<DWORD>(lparam)) != OBJID_CLIENT) return 0;
    IAccessible *standard = nullptr;
    if (FAILED(CreateStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                         reinterpret_cast<void **>(&standard))))
        return 0;
    auto *named = new NamedControl(window, standard);
    const LRESULT answer =
        LresultFromObject(__uuidof(IAccessible), wparam, static_cast<IAccessible *>(named));
    named->Release();
    return answer;
}

} // namespace win32
