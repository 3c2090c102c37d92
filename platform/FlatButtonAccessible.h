// What a screen reader finds of a flat button: a push button named by its hint, whose
// "press" does what a click does, opening the button's drop-down menu where it has one
// (Qt's own tool-button interface knows nothing of that menu). Installed once for the
// program.
#pragma once

void InstallFlatButtonAccessibility();
