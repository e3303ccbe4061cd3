#pragma once
// The Return key in a one-line field, for the backends to call: it clicks
// the default panel of the field's window (TPanel::SetDefault), as a
// dialog's default button takes Return, while that panel is shown and
// enabled. True when it clicked one; the key is then spent.
class TControl;

bool pressreturn(TControl &field);
