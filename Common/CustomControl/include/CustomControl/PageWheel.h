#pragma once
// In a scrolled page the mouse wheel scrolls the page, as a person reading down it expects: a
// choice under the pointer changes by wheel only while it has the keyboard focus. The rule holds
// for every scrolled window of the program once a scrolled page has been created; it goes with
// the toolkit.
void InstallPageWheel();
