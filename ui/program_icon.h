#pragma once
// The program's icon, as the desktop shows it: read from the icon tree that lies beside the
// program's data (share/icons beside share/kavelund once installed, <build>/icons beside the stage).
#include <QIcon>
#include <QString>

namespace ui {

// The icon's name in the desktop's icon theme, the desktop entry's and the metadata's id.
inline const QString kProgramIconName = QStringLiteral("example.kavelund.Kavelund");

// The largest size the first screen's windows are given: the window system is handed every size
// for each window, and the largest picture cost as much start-up time as the rest of the icon.
inline constexpr int kFirstScreenIconSide = 128;

// Every size found up to `largestSide`; an empty icon when the tree is missing (the window then
// has the toolkit's).
QIcon programIcon(int largestSide = 1 << 16);

// Lets go of the pictures read for the first windows; later windows read the icon's files.
void letGoOfProgramIconPictures();

}  // namespace ui
