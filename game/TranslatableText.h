// Marks a text of the engine that the window shows in the player's language. The engine
// and qntaro-sim see the plain English text; Qt's lupdate reads the marker as its own
// QT_TRANSLATE_NOOP (see the translations in tablewindow/CMakeLists.txt) and collects the text
// under `context`, where the window looks it up (session/TableTexts.h).
#pragma once

#define TRANSLATABLE(context, text) text
