#pragma once
// Modules beside the program: parts that bring in many libraries (the sound backend, the charts)
// are built as modules and loaded when first needed, not at start.
#include <QFunctionPointer>
#include <QString>

namespace platform {

// The entry `entry` of the module `fileName`, looked for beside the program (the build's stage
// folder) and in lib/kavelund of an installation; nullptr when it cannot be found or loaded. The
// module stays loaded for the rest of the process: what the entry makes lives in its code.
QFunctionPointer resolveProgramModule(const QString& fileName, const char* entry);

}  // namespace platform
