#pragma once
// Each benchmark file adds its rows to the table; the entry adds them in
// table order.
void addframerows();
void addgenerationrows();
void addcontinuerows();
void addstartuprows();
