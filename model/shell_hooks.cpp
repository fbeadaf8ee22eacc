/*
 * Holds the hooks the model calls through, so callers never get a null object.
 */
#include "model/shell_hooks.h"

namespace model {
namespace {
ShellHooks doNothing;
ShellHooks* current = &doNothing;
}  // namespace

ShellHooks& shellHooks() { return *current; }

void setShellHooks(ShellHooks* hooks) { current = hooks ? hooks : &doNothing; }

}  // namespace model
