#pragma once
// Model text is bytes: std::string holding Latin-1. QString appears only at the widget edge.
#include <QString>
#include <string>
#include <string_view>

namespace platform {

// Latin-1 bytes of a QString; characters Latin-1 cannot hold become '?'.
std::string toBytes(const QString& text);
QString fromBytes(std::string_view bytes);
// True when every character of the text fits Latin-1 (names typed by the player).
bool fitsLatin1(const QString& text);
// Model texts use a single CR as their line break; the widgets want LF.
std::string crToNewline(std::string_view text);
// A model text ready to show in a widget.
QString displayText(std::string_view bytes);

}  // namespace platform
